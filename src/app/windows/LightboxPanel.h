#pragma once

#include <QSizeF>
#include <QWidget>

#include <functional>
#include <optional>

namespace tovanel {

class BlobImage;
struct ClipboardEntry;

// The full-size image window: a decorated top-level window (the window manager's title bar with close and maximise)
// that never takes the keyboard, so the popup keeps it while the image is up. The window manager's close and the
// maximise button only report (onCancel, onZoom); the owner hides the window and sets its frames. A resize by the
// user is brought back to the image's proportions once the resize settles, as a window manager may ignore the
// aspect hint. The content is the image on the window colour, fitted, at most 4096 pixels, hard pixels up to 64
// points, with the cached 2048-pixel picture standing in while it loads.
class LightboxPanel final : public QWidget {
    Q_OBJECT
public:
    explicit LightboxPanel(QWidget* parent = nullptr);
    ~LightboxPanel() override;

    // Run when the user asks to close (the title bar's close button).
    std::function<void()> onCancel;
    // Run when the user asks to zoom (the title bar's maximise button).
    std::function<void()> onZoom;

    // Shows the entry's image (the window is sized by the owner).
    void setEntry(const ClipboardEntry& entry);
    // The proportions a user's resize is brought back to; none keeps any shape.
    void setAspect(const std::optional<QSizeF>& aspect);
    // Sets the frame (y-down, client area) without it counting as a user's resize.
    void setFrameFromOwner(const QRect& rect);

    BlobImage* image() const { return m_image; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void correctAspect();

    BlobImage* m_image;
    std::optional<QSizeF> m_aspect;
    bool m_ownerResize = false;
    bool m_correctionPending = false;
};

} // namespace tovanel
