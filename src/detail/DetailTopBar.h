#pragma once

#include "detail/model/DetailToolbarActions.h"

#include <QWidget>

#include <functional>

class QHBoxLayout;

namespace tovanel {

class PaintedView;
class ShareAnchorStore;
class TovanelButton;
class WindowDragHandle;

// The bar across the top of the detail page: "‹ Back", the title cut at its end with the item's caption at the
// right end of the title area (which drags the panel), then one icon square per action. It draws no band of its own;
// the header shell does. Its buttons only call back; the button of an action that anchors the sharing picker
// registers itself in the given store. It holds the keyboard while the page shows: to screen readers it is a panel
// named by the title, the caption and the item's short measure ("Clip details, Text, 8 words").
class DetailTopBar final : public QWidget {
    Q_OBJECT
public:
    DetailTopBar(std::function<void()> onBack, std::function<void(const DetailActionSpec&)> onAction,
        ShareAnchorStore* shareAnchor = nullptr, QWidget* parent = nullptr);

    // `spokenMeasure` is heard after the caption and never shown (detailSpokenMeasure).
    void setContent(const QString& title, const QString& meta, const QList<DetailActionSpec>& actions,
        const QString& spokenMeasure = {});

    const QString& title() const { return m_title; }
    const QString& meta() const { return m_meta; }
    const QList<DetailActionSpec>& actions() const { return m_actions; }
    TovanelButton* backButton() const { return m_back; }
    // The action square with this identifier, or none.
    TovanelButton* actionButton(const QString& identifier) const;
    // The title as drawn at the current width.
    QString shownTitle() const;
    // Whether the caption shows beside the title in a title area of this width: only while both fit.
    bool showsMeta(double width, double uiScale) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuildActions();

    std::function<void()> m_onBack;
    std::function<void(const DetailActionSpec&)> m_onAction;
    ShareAnchorStore* m_shareAnchor;
    QString m_title;
    QString m_meta;
    QList<DetailActionSpec> m_actions;
    QHBoxLayout* m_row;
    TovanelButton* m_back;
    QWidget* m_titleArea;
    PaintedView* m_titleView;
    WindowDragHandle* m_drag;
    QList<TovanelButton*> m_actionButtons;
};

} // namespace tovanel
