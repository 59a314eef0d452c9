#pragma once

#include "ui/images/FilePreviewCache.h"

#include <QWidget>

class QPainter;

namespace tovanel {

// The standard picture of a file's content preview: a picture fitted whole inside the frame less its padding, or a
// poster frame filling the frame (cropped, anchored at `videoAlignment`) with the play badge centred over it.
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

    // The painted tile, for views that draw without a widget (the rows).
    static void paint(QPainter& painter, const QRectF& frame, const FilePreview& preview, const Style& style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FilePreview m_preview;
    Style m_style;
};

} // namespace tovanel
