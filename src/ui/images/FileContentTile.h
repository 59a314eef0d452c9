#pragma once

#include "ui/images/FilePreviewCache.h"

#include <QImage>
#include <QWidget>

class QPainter;

namespace tovanel {

// The standard picture of a file's content preview: a picture fitted whole inside the frame less its padding, or a
// poster frame filling the frame (cropped, anchored at `videoAlignment`) with the play badge centred over it.
// The widget scales its picture to its own size once, on the pool, and draws that copy as it is: the smooth scaling
// of a large picture on every paint (each frame of a cross-fade over it) held the GUI thread for milliseconds. Until
// the copy for the current size has come it draws the picture unsmoothed, which costs next to nothing.
class FileContentTile final : public QWidget {
    Q_OBJECT
public:
    struct Style {
        double imagePadding = 0;
        Qt::Alignment videoAlignment = Qt::AlignCenter;
        double videoBadgeDiameter = 56;
    };

    FileContentTile(FilePreview preview, Style style, QWidget* parent = nullptr);

    const FilePreview& preview() const { return m_preview; }
    // The copy scaled for the current size has arrived (tests).
    bool hasFittedPicture() const;

    // The painted tile, for views that draw without a widget (the rows).
    static void paint(QPainter& painter, const QRectF& frame, const FilePreview& preview, const Style& style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The picture part of `paint` (no badge), smoothed or not.
    static void paintPicture(
        QPainter& painter, const QRectF& frame, const FilePreview& preview, const Style& style, bool smooth);
    QSize pixelSize() const;
    void requestFitted();

    FilePreview m_preview;
    Style m_style;
    QImage m_fitted; // the picture drawn at m_fittedFor device pixels, transparent where it leaves the frame bare
    QSize m_fittedFor;
    QSize m_requestedFor;
};

} // namespace tovanel
