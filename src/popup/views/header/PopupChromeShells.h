#pragma once

#include "settings/SchemeColor.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace tovanel {

class AppSettings;
class EasedFlag;
class FooterHint;
class HoverHint;
class PasteTargetTracker;
class PrimaryConfirmHint;
class TovanelButton;

// The popup's header band: 46 × scale high, full width, the bar fill, a light line along its top edge and a hairline
// along its bottom. Its layers (the filter bar; on the detail page the detail top bar over it) fill the band.
class PopupHeaderShell final : public QWidget {
    Q_OBJECT

public:
    static constexpr double kHeight = 46;

    explicit PopupHeaderShell(QWidget* parent = nullptr);

    // Adds a layer over the previous ones; each fills the band.
    void addLayer(QWidget* layer);

    static SchemeColor topLine();
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    QList<QPointer<QWidget>> m_layers;
};

// The popup's footer band: 38 × scale high with 10 points of padding, the bar fill and a hairline along its top. Its
// row: the Return hint (or the override's verb), the content layers taking the free width, the Keep on Top indicator
// while Keep on Top is on, and the cheat-sheet and settings buttons. Its controls only call back.
class PopupFooterShell final : public QWidget {
    Q_OBJECT

public:
    static constexpr double kHeight = 38;
    static constexpr double kPadding = 10;
    static constexpr double kSpacing = 8;

    struct Inputs {
        bool keepOpenActive = false;
        // The key caps of the Keep on Top chord, for the indicator's hint; may be empty.
        QString keepOpenShortcutCaps;
        // Replaces the Return hint's verb ("Next match" while the detail page's find field has focus).
        std::optional<QString> primaryVerbOverride;
        bool offersCheatSheet = true; // the "?" button shows only while the cheat sheet can open
        bool operator==(const Inputs&) const = default;
    };
    struct Callbacks {
        std::function<void()> onCheatSheet;
        std::function<void()> onSettings;
        std::function<void()> onKeepOpenOff;
    };

    PopupFooterShell(
        AppSettings& settings, PasteTargetTracker* tracker, Callbacks callbacks, QWidget* parent = nullptr);

    void setInputs(const Inputs& inputs);
    const Inputs& inputs() const { return m_inputs; }
    // Adds a content layer over the previous ones; each fills the content's slot.
    void addLayer(QWidget* layer);

    TovanelButton* keepOnTopIndicator() const { return m_keepOpen; }
    TovanelButton* cheatSheetButton() const { return m_cheatSheet; }
    TovanelButton* settingsButton() const { return m_settings; }
    // The Return hint on screen: the paste target's one, or the override's.
    FooterHint* returnHint() const;
    HoverHint* keepOnTopHint() const { return m_keepOpenHint; }
    // The indicator's presence as drawn: 0 gone, 1 in, between while it comes or goes.
    double keepOnTopPresence() const;
    // The slot the content layers fill.
    QRect contentRect() const { return m_contentRect; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void relayout();

    Inputs m_inputs;
    Callbacks m_callbacks;
    PrimaryConfirmHint* m_primary;
    FooterHint* m_override;
    TovanelButton* m_keepOpen;
    HoverHint* m_keepOpenHint;
    TovanelButton* m_cheatSheet;
    TovanelButton* m_settings;
    QList<QPointer<QWidget>> m_layers;
    QRect m_contentRect;
    // Keep on Top as drawn: the indicator's fade and the room it takes from the content.
    EasedFlag* m_keepOpenEase;
};

} // namespace tovanel
