/*
 * Works out where a grid tile's parts go and paints them. `layout` gathers the scale, age text,
 * icon presence and flash state into a frame for GridTileLayout::compute, and `paint` takes the
 * result and draws background, well, ring, badges, caption line and footer, later ones over
 * earlier ones. Both need the same tile and context, because the age text and the source icon are
 * looked up in each. The well and the key cap go through RowPixmapCache under text keys, so
 * whatever changes their pixels must be part of the key. Hover and mark strengths come from the
 * context while they animate, else from the tile.
 */
#include "popup/views/grid/GridTilePainter.h"

#include "core/ColorHelpers.h"
#include "core/TextHelpers.h"
#include "core/keys/KeyDisplay.h"
#include "popup/views/rows/ClipRowActions.h"
#include "popup/views/rows/EntryThumbnail.h"
#include "popup/views/rows/RowFonts.h"
#include "popup/views/rows/RowLineStyle.h"
#include "popup/views/rows/RowPixmapCache.h"
#include "popup/views/rows/RowThumbnailSource.h"
#include "settings/ThemePalette.h"
#include "ui/SystemSymbols.h"
#include "ui/controls/Keycap.h"
#include "ui/images/FileContentTile.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <variant>

namespace tovanel {

namespace {

QColor white(double opacity = 1)
{
    return QColor::fromRgbF(1, 1, 1, opacity);
}

QColor black(double opacity)
{
    return QColor::fromRgbF(0, 0, 0, opacity);
}

QColor ink(ColorScheme scheme, double opacity)
{
    return scheme == ColorScheme::dark ? QColor::fromRgbF(0.949, 0.949, 0.9686, opacity)
                                       : QColor::fromRgbF(0.102, 0.102, 0.1216, opacity);
}

QPainterPath rounded(const QRectF& rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// The pen straddles its path, so the path is pulled in by half the width and the stroke's outer
// edge lands on the rectangle. A 2.5 wide ring on a radius of 6 follows a path 1.25 further in
// with a radius of 4.75. The pen and the empty brush stay set on the painter, so callers restore
// it or draw nothing after this.
void strokeInside(QPainter& painter, const QRectF& rect, double radius, const QColor& color, double width)
{
    const double half = width / 2;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, width));
    painter.drawRoundedRect(rect.adjusted(half, half, -half, -half), radius - half, radius - half);
}

// A value in the context wins even when it is 0: a tile that is already hovered still counts as 0
// at the start of its ease.
double hoverAmountOf(const GridTileRender& tile, const GridTilePaintContext& context)
{
    return context.hoverAmount.value_or(tile.showsHover() ? 1.0 : 0.0);
}

// The same rule as for hover: a tile whose mark was just removed keeps its look for as long as the
// context gives an amount above 0.
double markAmountOf(const GridTileRender& tile, const GridTilePaintContext& context)
{
    return context.markAmount.value_or(tile.marked ? 1.0 : 0.0);
}

// Draws exactly one background. The tile's own flags do not choose it directly: a copy has its
// flags set from the eased amounts first.
void paintBackground(
    QPainter& painter, const GridTileLayout& layout, const GridTileRender& tile, const GridTilePaintContext& context)
{
    const ViewEnvironment& env = context.environment;
    const SelectionStyle& style = env.theme.selection;
    const QRectF box = layout.box;
    const double r = GridTileLayout::cornerRadius;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // While the hover or the mark look eases in or out, its fill is drawn at that much of its strength.
    GridTileRender look = tile;
    const double markAmount = markAmountOf(tile, context);
    const double hoverAmount = hoverAmountOf(tile, context);
    // Any amount above 0 counts as on. During a fade-out the tile's own flag may already be false,
    // and the fill would vanish at once if that flag decided.
    look.marked = markAmount > 0;
    look.hovered = hoverAmount > 0;
    // Suppressed hover is already part of the amount when the tile's state supplies it. Left set,
    // this flag would make showsHover() false and cut off a hover look that is still fading.
    look.hoverInactive = false;
    const GridTileBackground background = gridTileBackground(look, style);
    // Selection comes before the mark and the mark before hover, so only the chosen fill is
    // weakened and a selection keeps full strength. The amount multiplies the opacity already on
    // the painter: 0.5 there and a mark at 0.4 give 0.2.
    if (background == GridTileBackground::marked)
        painter.setOpacity(painter.opacity() * markAmount);
    else if (background == GridTileBackground::hover)
        painter.setOpacity(painter.opacity() * hoverAmount);
    switch (background) {
    case GridTileBackground::selectionFill:
        // std::get throws when the variant holds another alternative. That cannot happen here,
        // because gridTileBackground chose the case by testing this same style.
        painter.setBrush(std::get<SelectionStyle::Solid>(style.value).fill);
        painter.drawRoundedRect(box, r, r);
        break;
    case GridTileBackground::selectionGradient: {
        const auto& gradient = std::get<SelectionStyle::Gradient>(style.value);
        QLinearGradient fill(box.topLeft(), box.topRight());
        fill.setColorAt(0, gradient.start);
        fill.setColorAt(1, gradient.end);
        painter.setBrush(fill);
        painter.drawRoundedRect(box, r, r);
        break;
    }
    case GridTileBackground::selectionRaisedCard:
        painter.setBrush(std::get<SelectionStyle::RaisedCard>(style.value).fill);
        painter.drawRoundedRect(box, r, r);
        strokeInside(painter, box, r, env.colorScheme == ColorScheme::dark ? white(0.1) : black(0.06), 0.5);
        break;
    case GridTileBackground::selectionTint: {
        // The tint is what gridTileBackground returns when no other selection style matches. A new
        // alternative in the variant needs its own case there, or it would arrive here and
        // std::get would throw.
        const auto& tint = std::get<SelectionStyle::Tint>(style.value);
        painter.setBrush(tint.fill);
        painter.drawRoundedRect(box, r, r);
        strokeInside(painter, box, r, tint.ring, 1);
        break;
    }
    case GridTileBackground::marked: {
        painter.setBrush(env.resolve(env.accent.soft));
        painter.drawRoundedRect(box, r, r);
        const QColor base = env.resolve(env.accent.base);
        QColor border = base;
        // Scales the accent's own alpha instead of replacing it: a base at 0.8 gives a border at
        // 0.28, and the painter's mark opacity weakens that further.
        border.setAlphaF(0.35 * base.alphaF());
        strokeInside(painter, box, r, border, 1);
        break;
    }
    case GridTileBackground::hover:
        painter.setBrush(GridTileColors::hoverFill(env.colorScheme));
        painter.drawRoundedRect(box, r, r);
        break;
    case GridTileBackground::none:
        break;
    }
    painter.restore();
}

// Draws an image filling the rectangle, cropped, its top edge kept.
void drawFilledTop(QPainter& painter, const QRectF& rect, const QImage& image)
{
    // An image without a size would make the divisions below divide by zero.
    if (image.isNull() || rect.isEmpty())
        return;
    const QSizeF size = image.deviceIndependentSize();
    // The larger ratio covers the whole rectangle. A 400 × 200 image in a 120 × 96 well has ratios
    // 0.3 and 0.48, so it is drawn 192 × 96 with 36 hanging over on each side. A 200 × 400 image
    // is drawn 120 × 240 and loses its lower 144. The overhang is cut only by the clip set by the
    // caller.
    const double scale = std::max(rect.width() / size.width(), rect.height() / size.height());
    const QSizeF drawn = size * scale;
    const QRectF target(rect.center().x() - drawn.width() / 2, rect.top(), drawn.width(), drawn.height());
    painter.save();
    // The choice between smooth and hard pixels goes by the image's real pixel count, not by the
    // device-independent size used for the scale.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !EntryThumbnail::drawsNearestNeighbour(image.size()));
    painter.drawImage(target, image);
    painter.restore();
}

// Draws the ornaments the layout has a place for. The key cap and the hover strip share one amount
// in opposite directions, so they cross-fade: at 0.25 the cap has 0.75 of its strength and the
// strip 0.25.
void paintBadges(
    QPainter& painter, const GridTileLayout& layout, const GridTileRender& tile, const GridTilePaintContext& context)
{
    const ViewEnvironment& env = context.environment;
    const double s = env.uiScale;
    if (layout.pinnedBadge) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(black(0.55));
        painter.drawEllipse(*layout.pinnedBadge);
        painter.restore();
        drawSymbol(painter, *layout.pinnedBadge, u"pin.fill", 8.5 * s, white());
    }
    if (layout.markedBadge) {
        // Two tones: the check in white on the accent's disc.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(white());
        // This disc lies under the symbol and shows through its check. The inset keeps the white
        // back from the badge's edge.
        painter.drawEllipse(layout.markedBadge->adjusted(2.5 * s, 2.5 * s, -2.5 * s, -2.5 * s));
        painter.restore();
        drawSymbol(painter, *layout.markedBadge, u"checkmark.circle.fill", 15 * s, env.resolve(env.accent.base));
    }
    const double hoverAmount = hoverAmountOf(tile, context);
    if (layout.keycap && hoverAmount < 1) {
        // The key cap fades out as the strip fades in; it keeps its place.
        painter.save();
        painter.setOpacity(painter.opacity() * (1 - hoverAmount));
        // The key cap and its plate always take the dark look.
        const KeycapColors colors
            = keycapColors(ColorScheme::dark, env.theme.selection, env.accent, tile.selected, false);
        const QString label = displayKeyText(layout.keycapLabel);
        // Label, both colours and scale are the inputs of the cached drawing that vary. Another
        // varying input in the lambda must join the key, or a stale cap would be copied. The fade
        // is set on the outer painter, so its steps need no new key.
        const QString key = QStringLiteral("tilecap|%1|%2|%3|%4")
                                .arg(label)
                                .arg(colors.text.rgba64().toArgb32())
                                .arg(colors.fill.rgba64().toArgb32())
                                .arg(s);
        RowPixmapCache::draw(painter, *layout.keycap, key, [&](QPainter& piece, const QRectF& local) {
            piece.setRenderHint(QPainter::Antialiasing);
            piece.setPen(Qt::NoPen);
            piece.setBrush(black(0.55));
            piece.drawRoundedRect(local, 5, 5);
            paintKeycap(piece, local, label, 10.5, s, colors);
        });
        painter.restore();
    }
    if (hoverAmount > 0) {
        painter.save();
        painter.setOpacity(painter.opacity() * hoverAmount);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(black(0.55));
        painter.drawRoundedRect(layout.strip, 6, 6);
        const ClipRowRender row = tile.asRow();
        for (int i = 0; i < 3; ++i) {
            // The loop index serves both as the action's value and as the position in
            // `stripButtons`, so the enum's first three values must keep the order of that array.
            const auto action = static_cast<RowHoverAction>(i);
            const QRectF box = layout.stripButtons[static_cast<std::size_t>(i)];
            // Details has an empty rectangle while it is not offered; drawing it would put a
            // symbol at a place that was never laid out.
            if (box.isEmpty())
                continue;
            double scale = 1;
            // Pressed is tested before hovered, since a pressed button is usually under the
            // pointer too.
            if (context.pressedButton == action)
                scale = 0.9;
            else if (context.hoveredButton == action)
                scale = 1.06;
            painter.save();
            // Moving the centre to the origin and back makes the button grow or shrink in place;
            // scaling alone would also shift it, as it works from the painter's origin.
            painter.translate(box.center());
            painter.scale(scale, scale);
            painter.translate(-box.center());
            drawSymbol(painter, box, ClipRowActions::hoverActionSymbol(action, row), 11 * s, white(0.92));
            painter.restore();
        }
        painter.restore();
    }
}

} // namespace

// Cuts from the last separator backwards and measures again after each cut. "320 × 200 · PNG · 7
// KB" becomes "320 × 200 · PNG", then "320 × 200", which is returned even when it is too wide
// because no separator is left. The result is always a start of the caption, and paintLine relies
// on that for its match ranges.
QString GridTilePainter::wholePiecesThatFit(const QString& caption, const QFont& font, double width)
{
    const QFontMetricsF metrics(font);
    if (metrics.horizontalAdvance(caption) <= width)
        return caption;
    const QString separator = QStringLiteral(" \u00B7 ");
    QString shown = caption;
    // A separator at position 0 ends the loop as well, so the caption is never cut down to
    // nothing.
    for (qsizetype cut = shown.lastIndexOf(separator); cut > 0; cut = shown.lastIndexOf(separator)) {
        shown.truncate(cut);
        if (metrics.horizontalAdvance(shown) <= width)
            return shown;
    }
    return shown;
}

namespace {

void paintLine(QPainter& painter, const GridTileLayout& layout, const GridTileRender& tile, const ClipRowText& text,
    const QColor& color, ColorScheme scheme)
{
    if (tile.entry.kind == ClipboardContentType::File) {
        // A path keeps its start and its file name: cut in the middle.
        const QFontMetricsF metrics(layout.lineFont);
        // Match ranges count characters of the uncut path and would point at the wrong ones after
        // a cut in the middle, so the shortened path is drawn without highlights. A path that fits
        // goes on to the highlighted drawing at the end.
        if (metrics.horizontalAdvance(text.line) > layout.line.width()) {
            painter.save();
            painter.setFont(layout.lineFont);
            painter.setPen(color);
            painter.drawText(layout.line, Qt::AlignLeft | Qt::AlignVCenter,
                metrics.elidedText(text.line, Qt::ElideMiddle, layout.line.width()));
            painter.restore();
            return;
        }
    }
    if (tile.entry.kind == ClipboardContentType::Image) {
        // An image's caption is pieces ("320 × 200 · PNG · 7 KB"): the ones that do not fit go whole, from the end.
        const QString shown = GridTilePainter::wholePiecesThatFit(text.line, layout.lineFont, layout.line.width());
        QList<HistorySearch::HighlightRange> ranges;
        for (const HistorySearch::HighlightRange& range : text.lineRanges) {
            // Offsets stay valid because the shown text is a start of the full line. With "320 ×
            // 200 · PNG" left, 15 characters, a match on "PNG" at 12 to 15 stays and one on "KB"
            // at 20 to 22 is dropped.
            if (range.end <= shown.size())
                ranges.append(range);
        }
        drawRowLine(painter, RowLineStyle::build(shown, ranges, matchHighlightColor(scheme)), layout.line,
            layout.lineFont, color);
        return;
    }
    const RowLineStyle style = RowLineStyle::build(text.line, text.lineRanges, matchHighlightColor(scheme));
    drawRowLine(painter, style, layout.line, layout.lineFont, color);
}

void paintFooter(QPainter& painter, const GridTileLayout& layout, const GridTileRender& tile,
    const GridTilePaintContext& context, const QString& ageText, RowThumbnailSource& source)
{
    const ViewEnvironment& env = context.environment;
    const double s = env.uiScale;
    const bool filled = tileFilledSelection(tile.selected, env.theme.selection);
    const QColor secondary = GridTileColors::secondaryText(filled, env.colorScheme);
    if (layout.sourceIcon) {
        const auto bundle = tile.entry.sourceAppBundleID;
        // The layout kept a place because an icon existed when it was computed. The icon is asked
        // for again here, and the place stays empty if there is none now.
        if (auto icon = source.appIcon(bundle ? std::optional<QString>(*bundle) : std::nullopt)) {
            painter.save();
            painter.setOpacity(painter.opacity() * 0.9);
            // QIcon paints into whole-number rectangles. The aligned one encloses the laid-out
            // one, so it can be slightly larger: 10.5 to 22.5 becomes 10 to 23.
            icon->paint(&painter, layout.sourceIcon->toAlignedRect());
            painter.restore();
        }
    }
    drawRowLine(painter, RowLineStyle::build(ageText, {}, QColor()), layout.age, GridTileLayout::ageFont(s), secondary);
    if (layout.noteMark)
        drawSymbol(painter, *layout.noteMark, u"text.quote", 8.5 * s, filled ? white(0.85) : env.theme.noteAccent);
    if (!layout.dots.isEmpty()) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // Dots and colour IDs are paired by position, so the layout must not hold more dots than
        // the tile has memberships; `at` requires a valid index.
        for (int i = 0; i < layout.dots.size(); ++i) {
            // The selection never turns the dots white.
            const auto color = CollectionColor::color(tile.membershipColorIDs.at(i));
            // A membership that yields no colour still gets its dot, in muted ink.
            painter.setBrush(color.value_or(ink(env.colorScheme, 0.38)));
            painter.drawEllipse(layout.dots.at(i));
        }
        painter.restore();
        if (layout.dotsPlus) {
            painter.save();
            painter.setFont(GridTileLayout::dotsPlusFont(s));
            painter.setPen(secondary);
            painter.drawText(*layout.dotsPlus, Qt::AlignLeft | Qt::AlignVCenter, layout.dotsPlusText);
            painter.restore();
        }
    }
    // Both are needed: `copiedShowing` alone makes the layout reserve the place, but the opacity
    // and scale to draw with come from `copiedBadge`.
    if (layout.copiedFlash && context.copiedBadge) {
        const QRectF badge = *layout.copiedFlash;
        const QColor green = Palette::success();
        painter.save();
        painter.setOpacity(painter.opacity() * context.copiedBadge->opacity);
        painter.translate(badge.center());
        painter.scale(context.copiedBadge->scale, context.copiedBadge->scale);
        painter.translate(-badge.center());
        const double glyph = 8 * s;
        drawSymbol(
            painter, QRectF(badge.left(), badge.center().y() - glyph / 2, glyph, glyph), u"checkmark", glyph, green);
        painter.setFont(GridTileLayout::copiedFont(s));
        painter.setPen(green);
        // The text starts after the check and a gap of 3 that does not scale: 11 from the left at
        // scale 1, 15 at scale 1.5. Taking the same amount off the width keeps the right edge on
        // the badge's edge.
        painter.drawText(QRectF(badge.left() + glyph + 3, badge.top(), badge.width() - glyph - 3, badge.height()),
            Qt::AlignLeft | Qt::AlignVCenter, RowFonts::copiedText());
        painter.restore();
    }
}

// Layout, cache key and painting all pick their source here, so they agree on which pictures and
// icons exist.
RowThumbnailSource& sourceOf(const GridTilePaintContext& context)
{
    return context.previews != nullptr ? *context.previews : RowThumbnailSource::shared();
}

// Without a valid `now` in the context the clock is read at each call. Pass the same `now` to
// `layout` and `paint`, so the age drawn is the one that was measured.
QString ageOf(const GridTileRender& tile, const GridTilePaintContext& context)
{
    const QDateTime now = context.now.isValid() ? context.now : QDateTime::currentDateTimeUtc();
    return compactRowTimestamp(tile.entry.copiedAt.toDateTime(), now);
}

// Everything a well's pixels depend on besides its size and pixel ratio.
QString previewKey(const ClipboardEntry& entry, const GridTilePaintContext& context)
{
    const ViewEnvironment& env = context.environment;
    RowThumbnailSource& source = sourceOf(context);
    QString key = QStringLiteral("tilewell|%1|%2|%3|")
                      .arg(static_cast<int>(entry.kind))
                      .arg(env.uiScale)
                      .arg(env.colorScheme == ColorScheme::dark ? 1 : 0);
    // Each kind adds what its branch of paintPreview reads. A new input there has to be added here
    // too, or the well keeps showing the old picture.
    switch (entry.kind) {
    case ClipboardContentType::Color:
        key += entry.text;
        break;
    case ClipboardContentType::Image: {
        const auto image = source.image(entry);
        // The key changes from "placeholder" to the image's own key once the source has the image,
        // and that is what gets the well drawn again.
        key += image ? QString::number(image->cacheKey()) : QStringLiteral("placeholder");
        break;
    }
    case ClipboardContentType::File: {
        const auto preview = source.filePreview(entry, env.previewRevalidationToken);
        // The preview's kind counts besides its image, because paintPreview lays a fill under
        // image previews only.
        key += preview ? QStringLiteral("preview|%1|%2").arg(preview->image.cacheKey()).arg(int(preview->kind))
                       : QStringLiteral("icon|%1").arg(source.fileIcon(entry.text).cacheKey());
        break;
    }
    case ClipboardContentType::Text:
    case ClipboardContentType::Link:
    case ClipboardContentType::Code:
        // The hash keeps the key short however long the text is. The accent colours are included
        // so that a change of accent draws the well anew.
        key += QStringLiteral("%1|%2|%3")
                   .arg(qHash(entry.text))
                   .arg(env.resolve(env.accent.soft).rgba64().toArgb32())
                   .arg(env.resolve(env.accent.base).rgba64().toArgb32());
        break;
    }
    return key;
}

} // namespace

// Only solid and gradient selections count as filled; on a raised card or a tint the text keeps
// the scheme's ink.
QColor GridTileColors::primaryText(bool filledSelection, ColorScheme scheme)
{
    return filledSelection ? white() : ink(scheme, 1);
}

QColor GridTileColors::secondaryText(bool filledSelection, ColorScheme scheme)
{
    return filledSelection ? white(0.78) : ink(scheme, 0.38);
}

QColor GridTileColors::subtleFill(ColorScheme scheme)
{
    return scheme == ColorScheme::dark ? white(0.05) : ink(scheme, 0.04);
}

// These colours are opaque; the fade comes from the opacity that paintBackground sets.
QColor GridTileColors::hoverFill(ColorScheme scheme)
{
    return scheme == ColorScheme::dark ? QColor::fromRgbF(0.1725, 0.1725, 0.1922)
                                       : QColor::fromRgbF(0.898, 0.898, 0.9137);
}

QColor GridTileColors::wellBorder(ColorScheme scheme)
{
    return black(scheme == ColorScheme::dark ? 0.22 : 0.08);
}

GridTileLayout GridTilePainter::layout(
    const GridTileRender& tile, const QRectF& rect, const GridTilePaintContext& context)
{
    GridTileFrame frame;
    frame.rect = rect;
    frame.uiScale = context.environment.uiScale;
    frame.ageText = ageOf(tile, context);
    // A badge look alone also reserves the place, so the flash has room for as long as it is being
    // drawn.
    frame.copiedShowing = context.copiedShowing || context.copiedBadge.has_value();
    frame.offersDetails = context.offersDetails;
    const auto bundle = tile.entry.sourceAppBundleID;
    // Only the icon's existence matters for the layout; paintFooter fetches the icon itself.
    frame.hasSourceIcon
        = sourceOf(context).appIcon(bundle ? std::optional<QString>(*bundle) : std::nullopt).has_value();
    return GridTileLayout::compute(tile, frame);
}

// Does not clip: a cropped image reaches beyond the well, so the caller must set the clip first.
// Whatever is read here has to be reflected in previewKey.
void GridTilePainter::paintPreview(
    QPainter& painter, const QRectF& well, const ClipboardEntry& entry, const GridTilePaintContext& context)
{
    const ViewEnvironment& env = context.environment;
    const double s = env.uiScale;
    RowThumbnailSource& source = sourceOf(context);
    const QColor subtle = GridTileColors::subtleFill(env.colorScheme);
    switch (entry.kind) {
    case ClipboardContentType::Color:
        // Text that is not a hex colour paints nothing, and the tile's background shows through
        // the well.
        if (const auto rgb = parseHexRGB(entry.text))
            painter.fillRect(well, QColor(rgb->red, rgb->green, rgb->blue));
        break;
    case ClipboardContentType::Image:
        if (const auto image = source.image(entry)) {
            drawFilledTop(painter, well, *image);
        } else {
            painter.fillRect(well, subtle);
            drawSymbol(painter, well, u"photo", 20 * s, ink(env.colorScheme, 0.38));
        }
        break;
    case ClipboardContentType::File:
        if (const auto preview = source.filePreview(entry, env.previewRevalidationToken)) {
            if (preview->kind == FileContentPreviewKind::image)
                painter.fillRect(well, subtle);
            FileContentTile::paint(painter, well, *preview, {12 * s, Qt::AlignTop | Qt::AlignHCenter, 28 * s});
        } else {
            painter.fillRect(well, subtle);
            // The well is 96 × scale high, so the icon takes half of its height and leaves 24 ×
            // scale above and below.
            const double side = 48 * s;
            const QRectF icon(well.center().x() - side / 2, well.center().y() - side / 2, side, side);
            source.fileIcon(entry.text).paint(&painter, icon.toAlignedRect());
        }
        break;
    case ClipboardContentType::Text:
    case ClipboardContentType::Link:
    case ClipboardContentType::Code: {
        painter.fillRect(well, subtle);
        // The kind thumbnail keeps its 40 points at every scale.
        ViewEnvironment unscaled = env;
        unscaled.uiScale = 1;
        // Half of 40 is taken off the centre to get the top left corner. At scale 1.5 the well is
        // 144 high and the thumbnail has 52 above and below it.
        EntryThumbnail::paint(painter, well.center() - QPointF(20, 20), entry, 40, unscaled, source);
        break;
    }
    }
}

void GridTilePainter::paint(QPainter& painter, const GridTileLayout& layout, const GridTileRender& tile,
    const ClipRowText& text, const GridTilePaintContext& context)
{
    const ViewEnvironment& env = context.environment;
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintBackground(painter, layout, tile, context);

    const double wr = GridTileLayout::wellCornerRadius;
    // The preview looks the same from one repaint to the next: drawn once, clipped to the well, then copied.
    RowPixmapCache::draw(
        painter, layout.well, previewKey(tile.entry, context), [&](QPainter& piece, const QRectF& local) {
            piece.setRenderHint(QPainter::Antialiasing);
            piece.save();
            piece.setClipPath(rounded(local, wr));
            paintPreview(piece, local, tile.entry, context);
            // Drops the clip before the border is stroked, so the border's soft outer edge is not
            // trimmed a second time by the clip path.
            piece.restore();
            strokeInside(piece, local, wr, GridTileColors::wellBorder(env.colorScheme), 1);
        });
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor ring = env.resolve(env.accent.base);
    const double hoverAmount = hoverAmountOf(tile, context);
    // The ring stays outside the cached picture, so selecting or hovering does not redraw the
    // preview. Selection wins over hover; otherwise a hover amount of 0.5 on an opaque accent
    // gives a ring at 0.3.
    if (tile.selected) {
        strokeInside(painter, layout.well, wr, ring, 2.5);
    } else if (hoverAmount > 0) {
        ring.setAlphaF(0.6 * hoverAmount * ring.alphaF());
        strokeInside(painter, layout.well, wr, ring, 2);
    }
    painter.restore();
    // Comes after the ring so that the badges and the strip lie on top of it.
    paintBadges(painter, layout, tile, context);

    const bool filled = tileFilledSelection(tile.selected, env.theme.selection);
    paintLine(painter, layout, tile, text, GridTileColors::primaryText(filled, env.colorScheme), env.colorScheme);
    paintFooter(painter, layout, tile, context, ageOf(tile, context), sourceOf(context));
    painter.restore();
}

} // namespace tovanel
