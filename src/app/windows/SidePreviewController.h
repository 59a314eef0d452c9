#pragma once

#include "app/windows/SidePreviewCard.h"
#include "paste/ScreenGeometry.h"

#include <QObject>
#include <QPointer>
#include <QVariantAnimation>

#include <functional>
#include <memory>
#include <optional>

namespace tovanel {

class SidePreviewPanel;

// Where the side preview stands beside the popup, worked out in y-up screen coordinates.
struct SidePreviewFrame {
    bool onRight = true;
    double finalX = 0; // the window's resting x
    double startX = 0; // where a first show starts its slide, 10 points further out
    double originY = 0; // the window's bottom edge
    double cardHeight = 0;
    QSizeF windowSize;
    double anchorY = 0; // the point the beak aims at
    std::optional<double> beakCenterFromTop; // none: the beak stays at mid-height (and always in the grid)
    bool operator==(const SidePreviewFrame&) const = default;
};

// Shows the side preview card beside the popup: one window, made on the first show and reused, placed right of the
// popup when the screen has room there, else left, else nowhere, its beak on the row's anchor as far as the card can
// stay 8 points inside the visible area. A first show slides the card 10 points toward the popup in 0.2 s; a show
// while it is up glides to the new place; a hide with animation fades it out in 0.12 s (at once without a
// compositing manager, where the window cannot fade). Every show and hide advances a generation, so the end of an
// older slide or fade leaves the window alone.
//
// Main thread only.
class SidePreviewController final : public QObject {
    Q_OBJECT
public:
    struct Host {
        // Whether a compositing manager draws translucent windows (read when the window is made).
        std::function<bool()> compositing;
        // Puts a native window on every desktop, out of the taskbar and pager.
        std::function<void(quint64 window)> placeOnAllDesktops;
        // Whether slides and fades are off (none: the desktop's setting).
        std::function<bool()> reduceMotion;
        // Whether the diagnostic lines are written (none: the process-wide switch).
        std::function<bool()> diagnostics;
    };

    static constexpr int kSlideMs = 200;
    static constexpr int kFadeMs = 120;
    static constexpr double kSlideDistance = 10;
    static constexpr double kScreenInset = 8;
    static constexpr double kMaxCardHeight = 420;
    static constexpr double kPopupHeightReserve = 24;

    explicit SidePreviewController(Host host, QObject* parent = nullptr);
    ~SidePreviewController() override;

    // Shows or moves the card for `inputs.entry` beside `popup`; `anchorY` is the row's centre below the popup's top
    // edge (none: the popup's middle). The beak's side and place are the controller's.
    void show(QWidget* popup, std::optional<double> anchorY, bool grid, SidePreviewCardInputs inputs);
    void hide(bool animated);

    SidePreviewPanel* panel() const { return m_panel.get(); }
    bool visible() const;
    bool sliding() const { return m_slide.state() == QAbstractAnimation::Running; }
    bool fading() const { return m_fade.state() == QAbstractAnimation::Running; }
    quint64 generation() const { return m_generation; }
    // The frame of the last show, y-up.
    const std::optional<SidePreviewFrame>& lastFrame() const { return m_frame; }

    // The card's frame beside the popup: `span` is the popup's painted left and right x, `fittingHeight` the card's
    // natural height and `cardWidth` its width with the beak. None when neither side has room.
    static std::optional<SidePreviewFrame> frameFor(const UpRect& popup, std::pair<double, double> span,
        const UpRect& visibleArea, double cardWidth, double fittingHeight, std::optional<double> anchorY, bool grid);

private:
    void makePanel();
    bool reduceMotion() const;
    void slideEnded(quint64 generation);
    void logRest() const;

    Host m_host;
    std::unique_ptr<SidePreviewPanel> m_panel;
    QPointer<QWidget> m_popup;
    std::optional<SidePreviewFrame> m_frame;
    bool m_grid = false;
    quint64 m_generation = 0;
    QVariantAnimation m_slide;
    QVariantAnimation m_fade;
};

} // namespace tovanel
