/*
 * Paints a history item as a small rounded square whose picture depends on the item's kind. paint
 * fetches the image, preview or icon from the source, builds a key from what the picture shows,
 * and hands RowPixmapCache that key with a callback. The callback runs paintContent, which draws
 * into the rectangle it is given, using the inputs already fetched. Fetching comes first because
 * the cache keys of those inputs go into the key. letter, codeLines and colorLabel turn an entry's
 * text into what the tiles show.
 */
#include "popup/views/rows/EntryThumbnail.h"

#include "clipboard/EntryTexts.h"
#include "core/ColorHelpers.h"
#include "popup/views/rows/RowFonts.h"
#include "popup/views/rows/RowPixmapCache.h"
#include "popup/views/rows/RowThumbnailSource.h"
#include "settings/ThemePalette.h"
#include "ui/SystemSymbols.h"
#include "ui/images/FileContentTile.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextBoundaryFinder>

namespace tovanel::EntryThumbnail {

namespace {

constexpr double kCornerRadius = 6;
constexpr double kVideoBadgeDiameter = 14;

// Text that does not parse gives a transparent colour, so a fill with it leaves the square as it
// was.
QColor hexColor(const QString& hex, double opacity = 1)
{
    const auto rgb = parseHexRGB(hex);
    if (!rgb) {
        return QColor(Qt::transparent);
    }
    QColor color(rgb->red, rgb->green, rgb->blue);
    color.setAlphaF(opacity);
    return color;
}

// A 1-wide pen is centred on its path: the inset of 0.5 keeps the whole stroke inside the clip,
// and the radius shrinks to 5.5 so that it follows the same corner.
void strokeInside(QPainter& painter, const QRectF& square, const QColor& color)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, 1));
    painter.drawRoundedRect(square.adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius - 0.5, kCornerRadius - 0.5);
}

// Fills a plain rectangle; the rounded corners come from the clip paintContent has set.
void paintWellWithSymbol(
    QPainter& painter, const QRectF& square, const ViewEnvironment& env, const QString& symbol, double symbolSize)
{
    painter.fillRect(square, env.resolve(Palette::thumbnailBackdrop()));
    drawSymbol(painter, square, symbol, symbolSize, env.resolve(Palette::textQuaternary()));
}

} // namespace

QString letter(const ClipboardEntry& entry)
{
    QString title = EntryTexts::displayTitle(entry);
    qsizetype start = 0;
    qsizetype end = title.size();
    while (start < end && (title.at(start) == u' ' || title.at(start) == u'\t')) {
        ++start;
    }
    while (end > start && (title.at(end - 1) == u' ' || title.at(end - 1) == u'\t')) {
        --end;
    }
    if (start == end) {
        return QStringLiteral("T");
    }
    const QString trimmed = title.mid(start, end - start);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, trimmed);
    const qsizetype first = finder.toNextBoundary();
    // Cuts at a grapheme boundary, so a letter with combining marks or a surrogate pair stays
    // whole. Upper-casing may lengthen it: "ß" becomes "SS".
    return trimmed.left(first > 0 ? first : 1).toUpper();
}

QStringList codeLines(const QString& text)
{
    QStringList lines;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype pieceStart = 0;
    qsizetype position = 0;
    while (lines.size() < 3) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0) {
            break;
        }
        // Only a cluster that is a lone line feed splits; CR LF is a cluster of length 2 and stays
        // in the piece.
        if (next - position == 1 && text.at(position) == u'\n') {
            lines.append(text.mid(pieceStart, position - pieceStart));
            pieceStart = next;
        }
        position = next;
    }
    // The tail after the last split is a piece too, unless three are already there: "a\nb" gives
    // "a" and "b", "a\n" gives "a" and an empty piece, and an empty text gives one empty piece.
    if (lines.size() < 3) {
        lines.append(text.mid(pieceStart));
    }
    return lines;
}

std::optional<QString> colorLabel(const ClipboardEntry& entry, double size)
{
    if (size < 32) {
        return std::nullopt;
    }
    const auto rgb = parseHexRGB(entry.text);
    return rgb ? QString::asprintf("#%02X%02X%02X", rgb->red, rgb->green, rgb->blue) : entry.text.toString();
}

bool drawsNearestNeighbour(const QSize& imageSize)
{
    return std::max(imageSize.width(), imageSize.height()) <= 32;
}

namespace {

// The longest stretch of a code item's text the miniature can show: three lines cut at the square's edge.
constexpr qsizetype kCodeHead = 4096;

// What paint fetched for the entry's kind; the fields of other kinds stay empty.
struct Inputs {
    std::optional<QImage> image;
    std::optional<FilePreview> filePreview;
    QIcon fileIcon;
};

void paintContent(QPainter& painter, const QRectF& square, const ClipboardEntry& entry, double size,
    const ViewEnvironment& env, const Inputs& inputs)
{
    const double s = env.uiScale;
    const bool dark = env.colorScheme == ColorScheme::dark;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(square, kCornerRadius, kCornerRadius);
    // Rounds off whatever the cases below draw. Intersecting keeps a clip the painter already has.
    painter.setClipPath(clip, Qt::IntersectClip);

    switch (entry.kind) {
    case ClipboardContentType::Text: {
        painter.fillRect(square, env.resolve(env.accent.soft));
        painter.setFont(RowFonts::letter(s));
        painter.setPen(env.resolve(env.accent.base));
        painter.drawText(square, Qt::AlignCenter, letter(entry));
        break;
    }
    case ClipboardContentType::Link: {
        painter.fillRect(square, dark ? QColor::fromRgbF(1, 1, 1, 0.08) : QColor(Qt::white));
        drawSymbol(painter, square, u"link", 15 * s, env.resolve(Palette::textTertiary()));
        strokeInside(painter, square, QColor::fromRgbF(0, 0, 0, 0.08));
        break;
    }
    case ClipboardContentType::Code: {
        painter.fillRect(square, hexColor(QStringLiteral("#1A1A1F")));
        const QFont font = RowFonts::codeMiniature(s);
        const QFontMetricsF metrics(font);
        painter.setFont(font);
        painter.setPen(hexColor(QStringLiteral("#C0B6FF"), 0.85));
        double y = square.top() + 4 * s;
        const double x = square.left() + 5 * s;
        const double width = square.width() - 10 * s;
        for (const QString& piece : codeLines(entry.text.left(kCodeHead))) {
            const QString shown = piece.isEmpty() ? QStringLiteral(" ") : piece;
            painter.drawText(QRectF(x, y, width, metrics.height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                metrics.elidedText(shown, Qt::ElideRight, width));
            // Empty pieces move y as well, so a blank line of the code keeps its row.
            y += metrics.height() + 3 * s;
        }
        break;
    }
    case ClipboardContentType::Image: {
        if (const auto& image = inputs.image; image && !image->isNull()) {
            QSizeF drawn = QSizeF(image->size());
            // Covers the square and lets the clip cut the rest: a 200 × 100 image in a 40 square
            // is drawn at 80 × 40, losing 20 on the left and 20 on the right.
            drawn.scale(square.size(), Qt::KeepAspectRatioByExpanding);
            const QRectF target(square.center().x() - drawn.width() / 2, square.center().y() - drawn.height() / 2,
                drawn.width(), drawn.height());
            // Set both ways, since the painter may arrive with smoothing already on.
            painter.setRenderHint(QPainter::SmoothPixmapTransform, !drawsNearestNeighbour(image->size()));
            painter.drawImage(target, *image);
        } else {
            paintWellWithSymbol(painter, square, env, QStringLiteral("photo"), 14 * s);
        }
        break;
    }
    case ClipboardContentType::Color: {
        painter.fillRect(square, hexColor(entry.text));
        // Takes the unscaled size, so whether a label appears does not change with the interface
        // scale.
        if (auto label = colorLabel(entry, size)) {
            const QFont font = RowFonts::colorLabel(s);
            const QFontMetricsF metrics(font);
            const double w = metrics.horizontalAdvance(*label) + 6 * s;
            const double h = metrics.height() + 3 * s;
            // The pill sits 3 × scale above the bottom edge. At scale 1 in a 40 square, a text
            // height of 9 gives a pill 12 high whose top is at 25.
            const QRectF pill(square.center().x() - w / 2, square.bottom() - 3 * s - h, w, h);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor::fromRgbF(0, 0, 0, 0.55));
            painter.drawRoundedRect(pill, 3, 3);
            painter.setFont(font);
            painter.setPen(Qt::white);
            painter.drawText(pill, Qt::AlignCenter, *label);
        }
        // Drawn last, over the fill and the label; a swatch whose text does not parse still gets
        // its outline.
        strokeInside(painter, square, QColor::fromRgbF(0, 0, 0, 0.1));
        break;
    }
    case ClipboardContentType::File: {
        if (const auto& preview = inputs.filePreview) {
            // The file tile: a picture over the placeholder well, a poster frame filling the square with its badge.
            if (preview->kind == FileContentPreviewKind::image) {
                painter.fillRect(square, env.resolve(Palette::thumbnailBackdrop()));
            }
            FileContentTile::paint(
                painter, square, *preview, FileContentTile::Style {2 * s, Qt::AlignCenter, kVideoBadgeDiameter * s});
            // Leaves the switch, not just the if, so the icon below is skipped and the restore at
            // the end still runs.
            break;
        }
        painter.fillRect(square, env.resolve(Palette::thumbnailBackdrop()));
        const QIcon& icon = inputs.fileIcon;
        const double side = 16 * s;
        const QRectF frame(square.center().x() - side / 2, square.center().y() - side / 2, side, side);
        const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
        // Asks for whole logical pixels at the device's ratio: a side of 17.6 asks for 18, at
        // ratio 2 up to 36 device pixels.
        const QPixmap pixmap = icon.pixmap(QSize(qCeil(side), qCeil(side)), ratio);
        if (!pixmap.isNull()) {
            QSizeF drawn = pixmap.deviceIndependentSize();
            // The icon may come back in another size or shape, so it is fitted to the frame and
            // centred: 32 × 16 becomes 16 × 8 in a frame of 16.
            drawn.scale(frame.size(), Qt::KeepAspectRatio);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            // The target is in logical units, the source rectangle in the pixmap's own pixels.
            painter.drawPixmap(QRectF(frame.center().x() - drawn.width() / 2, frame.center().y() - drawn.height() / 2,
                                   drawn.width(), drawn.height()),
                pixmap, QRectF(pixmap.rect()));
        }
        break;
    }
    }
    painter.restore();
}

} // namespace

void paint(QPainter& painter, const QPointF& origin, const ClipboardEntry& entry, double size,
    const ViewEnvironment& env, RowThumbnailSource& source)
{
    const double s = env.uiScale;
    const QRectF square(origin, QSizeF(size * s, size * s));
    Inputs inputs;
    // Whatever changes the picture has to show up in this key; a new input to paintContent needs
    // its part here too.
    QString key = QStringLiteral("thumb|%1|%2|%3|%4|")
                      .arg(static_cast<int>(entry.kind))
                      .arg(size)
                      .arg(s)
                      .arg(env.colorScheme == ColorScheme::dark ? 1 : 0);
    switch (entry.kind) {
    case ClipboardContentType::Text:
        // The tile is filled and lettered in the accent's colours, so a change of accent must give
        // another key.
        key += letter(entry) + u'|' + QString::number(env.resolve(env.accent.soft).rgba64().toArgb32()) + u'|'
            + QString::number(env.resolve(env.accent.base).rgba64().toArgb32());
        break;
    case ClipboardContentType::Link:
        // The link tile draws nothing of the entry itself, so links share one key per size, scale
        // and scheme.
        break;
    case ClipboardContentType::Code:
        // Hashes the same head paintContent draws; the two limits must stay equal, or a visible
        // change could leave the key as it was.
        key += QString::number(qHash(entry.text.left(kCodeHead)));
        break;
    case ClipboardContentType::Image:
        inputs.image = source.image(entry);
        // The key changes once the source has an image, so the placeholder is not reused for it.
        key += inputs.image ? QString::number(inputs.image->cacheKey()) : QStringLiteral("placeholder");
        break;
    case ClipboardContentType::Color:
        key += entry.text;
        break;
    case ClipboardContentType::File:
        inputs.filePreview = source.filePreview(entry, env.previewRevalidationToken);
        if (inputs.filePreview) {
            // The prefix keeps a preview's number apart from an equal number of an icon.
            key += QStringLiteral("preview|") + QString::number(inputs.filePreview->image.cacheKey());
        } else {
            inputs.fileIcon = source.fileIcon(entry.text);
            key += QString::number(inputs.fileIcon.cacheKey());
        }
        break;
    }
    // The callback captures locals by reference, so it must not be kept beyond this call.
    RowPixmapCache::draw(painter, square, key,
        [&](QPainter& piece, const QRectF& local) { paintContent(piece, local, entry, size, env, inputs); });
}

} // namespace tovanel::EntryThumbnail
