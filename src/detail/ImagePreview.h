#pragma once

#include "clipboard/ClipboardEntry.h"

#include <QVariantAnimation>
#include <QWidget>

#include <functional>

namespace tovanel {

class BlobImage;
class WidgetHoverProbe;

// The accessible label of an image preview, by whether it zooms and whether text was recognised in it.
QString imagePreviewAccessibleLabel(bool canZoom, bool hasRecognizedText);

// An image item shown large: the blob image (at most 2048 pixels on its longer side, tiny images enlarged with hard
// pixel edges) on a faint backdrop in a rounded rectangle, between 200 points and the maximum height tall. When it
// can zoom, hovering tints it and shows a zoom hint in the top-trailing corner, and a click asks for the zoomed view.
class ImagePreview final : public QWidget {
    Q_OBJECT
public:
    ImagePreview(const ClipboardEntry& entry, std::function<void()> onZoom, QWidget* parent = nullptr);
    ~ImagePreview() override;

    void setEntry(const ClipboardEntry& entry);
    void setOnZoom(std::function<void()> onZoom);
    void setMaximumImageHeight(double height);

    bool canZoom() const;
    // Asks for the zoomed view when there is one (the click's and the accessible press's action).
    void zoom();
    bool zoomHovering() const { return m_hovering; }
    // How far the zoom hint has come in (0 gone, 1 shown).
    double hintProgress() const { return m_hintProgress; }
    BlobImage* image() const { return m_image; }
    // The size the image is drawn at, when known.
    std::optional<QSizeF> displaySize() const;
    // What the hover probe reports; tests and the gallery call it directly.
    void hoverReported(bool hovering);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void refresh();
    void layoutImage();

    ClipboardEntry m_entry;
    std::function<void()> m_onZoom;
    double m_maxHeight = 360;
    BlobImage* m_image;
    QWidget* m_overlay;
    WidgetHoverProbe* m_probe = nullptr;
    bool m_hovering = false;
    double m_hintProgress = 0;
    QVariantAnimation m_hint;
};

} // namespace tovanel
