#pragma once

#include "onboarding/CheatSheetCard.h"
#include "paste/ScreenGeometry.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QVariantAnimation>

#include <functional>
#include <memory>

namespace tovanel {

class CheatSheetPanel;

// Shows the keyboard cheat sheet over the popup: one panel, made on first show and kept, centred on the popup and
// held inside the visible area of the popup's screen, above the popup in the stacking order. It never takes the
// keyboard. It fades in and out with a compositing manager and motion allowed; otherwise it appears and goes at
// once. A card shown again under the same identity is kept and given the new inputs; another identity makes a new
// card.
//
// Main thread only. Every show and hide advances a generation, so a fade-out that ends after a newer show or hide
// leaves the panel alone.
class CheatSheetController final : public QObject {
    Q_OBJECT
public:
    struct Host {
        // Whether a compositing manager draws translucent windows (read when the panel is made).
        std::function<bool()> compositing;
        // Puts a native window on every desktop, out of the taskbar and pager.
        std::function<void(quint64 window)> placeOnAllDesktops;
    };

    static constexpr int kFadeInMs = 160;
    static constexpr int kFadeOutMs = 120;
    // Room kept between the panel and the visible area's edges, and the budget the card's rows lose to its title,
    // footer, padding and margin.
    static constexpr double kScreenInset = 8;
    static constexpr double kHeightReserve = 116;

    explicit CheatSheetController(Host host, QObject* parent = nullptr);
    ~CheatSheetController() override;

    // Shows or refreshes the cheat sheet over `source` (the popup panel); hides it when the source is not visible
    // or no screen shows it. The card's maxHeight is set here from the screen.
    void show(
        QWidget* source, CheatSheetCardInputs inputs, std::function<void()> onDismiss, std::function<void()> onExpand);
    void hide(bool animated);

    CheatSheetPanel* panel() const { return m_panel.get(); }
    CheatSheetCard* card() const;
    bool visible() const;
    // The visible panel's frame, y-down; empty while hidden.
    QRect visibleFrame() const;
    quint64 generation() const { return m_generation; }

    // The panel's origin, y-up: centred on the source, then held `kScreenInset` inside the visible frame; a panel
    // larger than the frame less the insets sits at its minimum edge plus the inset.
    static QPointF placedOrigin(const UpRect& source, const QSizeF& size, const UpRect& visibleFrame);
    // The first screen whose frame meets the source's, else the main screen.
    static std::optional<ScreenFrames> screenFor(
        const UpRect& source, const QList<ScreenFrames>& screens, const std::optional<ScreenFrames>& main);

private:
    void makePanel();
    bool reduceMotion() const;

    Host m_host;
    std::unique_ptr<CheatSheetPanel> m_panel;
    quint64 m_generation = 0;
    QVariantAnimation m_fade;
};

} // namespace tovanel
