#pragma once

#include "app/windows/LightboxGeometry.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QVariantAnimation>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace tovanel {

class LightboxPanel;
struct ClipboardEntry;

// Shows one image item at full size in its own window over the popup, which keeps the keyboard: sized from the
// image and the popup's screen, centred on the screen's visible area, above the popup (transient for it), titled
// "W × H · fmt". It fades in from 98.5 % over 0.16 s and out over 0.12 s when a compositing manager draws window
// opacity and motion is allowed; otherwise it appears and goes at once. The window's close button only runs the
// close callback; the owner then hides. The maximise button toggles between the user's frame and the zoom frame.
//
// Main thread only. Every show and hide advances a generation, so a fade-out that ends after a newer show leaves
// the window up.
class LightboxController final : public QObject {
    Q_OBJECT
public:
    static constexpr int kFadeInMs = 160;
    static constexpr int kFadeOutMs = 120;
    static constexpr double kFadeInStartScale = 0.985;

    struct Host {
        // Whether a compositing manager draws translucent windows (none: no).
        std::function<bool()> compositing;
        // Asks the window manager to show a window on every desktop, as the popup is, so that the image opens on
        // whichever desktop the popup is on.
        std::function<void(quint64 window)> placeOnAllDesktops = {};
    };

    explicit LightboxController(Host host, QObject* parent = nullptr);
    ~LightboxController() override;

    // Shows or updates the window for the entry above `source` (the popup panel); `onClose` runs when the user asks
    // to close. Over a hidden source, or without a screen, it hides at once and keeps the previous callback.
    void show(const ClipboardEntry& entry, QWidget* source, std::function<void()> onClose);
    void hide(bool animated);
    // The maximise button: the zoom frame, or back to the frame the user had.
    void toggleZoom();

    LightboxPanel* panel() const { return m_panel.get(); }
    bool visible() const;
    // The window's frame with the window manager's decorations, y-down, where it is or last was (empty before the
    // first show).
    QRect frame() const;
    quint64 generation() const { return m_generation; }
    const std::optional<QSizeF>& imagePixels() const { return m_imagePixels; }

private:
    void makePanel();
    bool animates() const;
    std::optional<UpRect> visibleFrameForPanel() const;

    Host m_host;
    std::unique_ptr<LightboxPanel> m_panel;
    std::function<void()> m_onClose;
    quint64 m_generation = 0;
    std::optional<QSizeF> m_imagePixels;
    std::optional<QRect> m_userFrame; // the frame before zooming, y-down
    QVariantAnimation m_fade;
};

} // namespace tovanel
