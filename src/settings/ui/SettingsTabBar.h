#pragma once

#include "settings/SettingsTab.h"

#include <QFont>
#include <QList>
#include <QRectF>
#include <QWidget>

#include <functional>

class QVariantAnimation;

namespace tovanel {

class HoverArbiter;
class TovanelButton;

// The row of tab pills at the top of the settings window: each pill a symbol (15 pt medium, the accent colour when
// selected) over its title (10.5 pt, semibold when selected, shrinking to 0.85 of its size before it is cut), the
// pills sharing the bar's width. The titles shrink together: one that needs less room keeps the size of the one that
// needs most, so no pill reads smaller than its neighbours. The selected pill stands on a white rounded rectangle
// (radius 8) that slides to a newly selected pill over 0.2 s on the standard curve, at once under reduce motion. A
// click writes the tab through `select`; the owner calls selectionChanged() after every change of the selected tab,
// wherever it came from. The keyboard's ring follows the selection: a pill that holds the keyboard hands it to the
// newly selected one, and the window opens with it on the selected pill.
class SettingsTabBar final : public QWidget {
    Q_OBJECT
public:
    SettingsTabBar(QList<SettingsTab> tabs, std::function<SettingsTab()> selected,
        std::function<void(SettingsTab)> select, QWidget* parent = nullptr, HoverArbiter* arbiter = nullptr);

    void selectionChanged();
    int count() const { return static_cast<int>(m_pills.size()); }
    TovanelButton* pill(int index) const { return m_pills.at(index); }
    int selectedIndex() const { return m_selected; }
    // Where the selection background is drawn now; empty without a selected pill.
    QRectF backgroundRect() const;
    bool isSliding() const;
    // The font a pill's title is drawn with at a pill width.
    QFont titleFont(int index, double width) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QRectF pillRect(int index) const;
    void keepKeyboardOnSelection();

    QList<SettingsTab> m_tabs;
    std::function<SettingsTab()> m_selectedTab;
    std::function<void(SettingsTab)> m_select;
    QList<TovanelButton*> m_pills;
    int m_selected = -1;
    QRectF m_slideFrom;
    QVariantAnimation* m_slide;
};

} // namespace tovanel
