#pragma once

#include "clipboard/ClipboardEntry.h"
#include "ui/ViewEnvironment.h"

#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace tovanel {

class RowThumbnailSource;

// The small square picture of a history item, painted: the image itself, a colour swatch, a file icon, a letter tile
// for text, a code miniature, a link glyph. Its side is `size` × scale; the corner radius (6) is not scaled.
namespace EntryThumbnail {

// The letter of a text tile: the display title trimmed of spaces and tabs, its first character upper-cased; "T"
// when nothing is left.
QString letter(const ClipboardEntry& entry);

// The first three pieces of the text split at line feeds, split by user-perceived characters (CR LF is one
// character and does not split); empty pieces kept.
QStringList codeLines(const QString& text);

// The label of a colour swatch (only at sizes of 32 and more): "#RRGGBB" of the parsed colour, else the text.
std::optional<QString> colorLabel(const ClipboardEntry& entry, double size);

// Whether an image of that pixel size is drawn without smoothing (its longer side is at most 32).
bool drawsNearestNeighbour(const QSize& imageSize);

// Paints the thumbnail with its top-left corner at `origin`.
void paint(QPainter& painter, const QPointF& origin, const ClipboardEntry& entry, double size,
    const ViewEnvironment& environment, RowThumbnailSource& source);

} // namespace EntryThumbnail

} // namespace tovanel
