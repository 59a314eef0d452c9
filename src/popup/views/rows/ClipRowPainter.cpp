/*
 * Draws one clip row from its render value, texts and context. The context is first boiled down to
 * a frame (scale, age text, whether a source icon exists), the layout is computed from that frame,
 * and painting then fills the finished rectangles from back to front. Inks are settled once per
 * paint and handed to the helpers, so text, glyphs and markers agree on whether they sit on a
 * filled selection. A caller that keeps a layout for hit testing can paint with it directly, but
 * it has to stem from the same row, text and context.
 */
#include "popup/views/rows/ClipRowPainter.h"

#include "core/TextHelpers.h"
#include "core/keys/KeyDisplay.h"
#include "popup/model/notes/RowNoteLine.h"
#include "popup/views/rows/ClipRowActions.h"
#include "popup/views/rows/CornerTagShape.h"
#include "popup/views/rows/EntryThumbnail.h"
#include "popup/views/rows/RowFonts.h"
#include "popup/views/rows/RowLineStyle.h"
#include "popup/views/rows/RowPixmapCache.h"
#include "popup/views/rows/RowThumbnailSource.h"
#include "popup/views/rows/SelectionBackground.h"
#include "settings/ThemePalette.h"
#include "ui/SystemSymbols.h"
#include "ui/controls/Keycap.h"

#include <QPainter>

namespace tovanel {

namespace {

using namespace ClipRowMetrics;

std::optional<QString> bundleIDOf(const ClipboardEntry& entry)
{
    return entry.sourceAppBundleID.has_value() ? std::optional<QString>(*entry.sourceAppBundleID) : std::nullopt;
}

QColor white(double opacity = 1)
{
    return QColor::fromRgbF(1, 1, 1, opacity);
}

// The states exclude one another in this order: selected, marked, hovered. A row that is both
// selected and marked therefore shows the selection alone, without the accent outline.
void paintBackground(
    QPainter& painter, const ClipRowLayout& layout, const ClipRowRender& row, const ViewEnvironment& env)
{
    if (row.selected) {
        paintSelectionBackground(painter, layout.box, env.theme.selection, env.colorScheme, cornerRadius);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (row.marked) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(env.resolve(env.accent.soft));
        painter.drawRoundedRect(layout.box, cornerRadius, cornerRadius);
        painter.setBrush(Qt::NoBrush);
        // The outline's opacity is taken relative to the accent's own alpha, so an accent with
        // alpha 0.8 gives 0.35 × 0.8 = 0.28.
        painter.setPen(QPen(colorAt(env.resolve(env.accent.base), 0.35 * env.resolve(env.accent.base).alphaF()), 1));
        // Insetting by half the pen width keeps the 1-wide stroke inside the box; the radius
        // shrinks by the same half, from 7 to 6.5, to stay concentric with the fill.
        painter.drawRoundedRect(layout.box.adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius - 0.5, cornerRadius - 0.5);
    } else if (row.hoverActive() && !row.washDrawnExternally) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(env.resolve(Palette::rowFill()));
        painter.drawRoundedRect(layout.box, cornerRadius, cornerRadius);
    }
    painter.restore();
}

// The rule and the quote glyph are drawn in both states. While the note is edited only the editor
// box joins them, and the text is left to the field that sits inside it.
void paintNote(
    QPainter& painter, const ClipRowNoteLayout& note, const ClipRowText& text, const ViewEnvironment& env, bool onFill)
{
    const double s = env.uiScale;
    const RowNoteLine::Metrics metrics = RowNoteLine::metrics(s);
    const RowNoteLine::Colors colors = RowNoteLine::colors(env.colorScheme, env.theme, onFill);
    painter.fillRect(note.rail, colors.rule);
    if (note.editorBox) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        // Half the border width, taken off each side and off the radius, so that the stroke stays
        // within the editor box.
        const double half = metrics.editorBorder / 2;
        painter.setBrush(colors.editorFill);
        painter.setPen(QPen(colors.editorBorder, metrics.editorBorder));
        painter.drawRoundedRect(note.editorBox->adjusted(half, half, -half, -half), metrics.editorRadius - half,
            metrics.editorRadius - half);
        painter.restore();
    }
    drawSymbol(painter, note.glyph, u"text.quote", metrics.glyphSize, colors.glyph);
    if (!note.editorBox) {
        const RowLineStyle style
            = RowLineStyle::build(text.noteDisplay, text.noteRanges, matchHighlightColor(env.colorScheme));
        const QFont font = RowFonts::note(s);
        // The natural width is measured here with the same font that draws the text, unlike the
        // row's main line, whose width arrives with the layout.
        drawRowLine(painter, style, note.text, font, colors.text, RowFonts::width(font, text.noteDisplay));
    }
}

// Apart from the time, each marker is drawn only if the layout gave it a place, so decisions about
// space stay in the layout and are not repeated here.
void paintMarkers(QPainter& painter, const ClipRowLayout& layout, const ClipRowRender& row,
    const ClipRowPaintContext& context, RowThumbnailSource& source, const ClipRowInks& inks)
{
    const ViewEnvironment& env = context.environment;
    const double s = env.uiScale;
    if (layout.check) {
        drawSymbol(painter, *layout.check, u"checkmark.circle.fill", 11 * s,
            inks.onFill ? white() : env.resolve(env.accent.base));
    }
    if (!layout.dots.isEmpty()) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < layout.dots.size(); ++i) {
            // Dot i takes the i-th membership colour, so the layout may not hold more dots than
            // the row has memberships; a layout kept from a row with more collections would index
            // past the end. An identifier without a colour still gets a dot, in the quaternary
            // ink.
            const auto color = CollectionColor::color(row.membershipColorIDs.at(i));
            painter.setBrush(color.value_or(env.resolve(Palette::textQuaternary())));
            painter.drawEllipse(layout.dots.at(i));
        }
        painter.restore();
        if (layout.dotsPlus) {
            // This font and pen stay set until the final restore in paint(), so later steps have
            // to set their own.
            painter.setFont(RowFonts::dotsPlus(s));
            painter.setPen(inks.time);
            painter.drawText(*layout.dotsPlus, Qt::AlignCenter, layout.dotsPlusText);
        }
    }
    if (layout.sourceIcon) {
        // The layout reserved this space because the icon was found while the frame was built. If
        // the lookup finds nothing now, the space stays empty.
        if (auto icon = source.appIcon(bundleIDOf(row.entry))) {
            painter.save();
            // Multiplying keeps an opacity the caller has already set: 0.5 becomes 0.45 instead of
            // jumping to 0.9.
            painter.setOpacity(painter.opacity() * 0.9);
            icon->paint(&painter, layout.sourceIcon->toAlignedRect());
            painter.restore();
        }
    }
    drawTextRuns(painter, {RowFonts::time(layout.timeText, s)}, layout.time, inks.time, Qt::AlignLeft);
    if (layout.keycap) {
        const KeycapColors colors = keycapColors(env.colorScheme, env.theme.selection, env.accent, row.selected, false);
        const QString label = displayKeyText(layout.keycapLabel);
        // Label, text colour, fill colour and scale make up the key, so a change in one of them
        // asks for a different cached piece. The font size is a constant and needs no part in it.
        const QString key = QStringLiteral("keycap|%1|%2|%3|%4")
                                .arg(label)
                                .arg(colors.text.rgba64().toArgb32())
                                .arg(colors.fill.rgba64().toArgb32())
                                .arg(s);
        // The callback paints into the local rectangle it receives, not at the cap's place in the
        // row, which is why the key carries no position.
        RowPixmapCache::draw(painter, *layout.keycap, key,
            [&](QPainter& piece, const QRectF& local) { paintKeycap(piece, local, label, keycapFontSize, s, colors); });
    }
    if (layout.pin) {
        drawSymbol(painter, *layout.pin, u"pin.fill", 9.5 * s, inks.onFill ? white() : env.theme.accent);
    }
}

// The loop index serves both as the RowHoverAction value and as the position in layout.actions, so
// the enum and the array have to keep the same order: 0 details, 1 copy, 2 pin.
void paintActions(QPainter& painter, const ClipRowLayout& layout, const ClipRowRender& row,
    const ClipRowPaintContext& context, const ClipRowInks& inks)
{
    const ViewEnvironment& env = context.environment;
    const QColor color = inks.onFill ? white() : env.resolve(Palette::textTertiary());
    for (int i = 0; i < 3; ++i) {
        const auto action = static_cast<RowHoverAction>(i);
        double scale = 1;
        // Pressed is tested before hovered because a pressed action is usually also under the
        // pointer; it then shrinks to 0.9 instead of growing to 1.06.
        if (context.pressedAction == action) {
            scale = 0.9;
        } else if (context.hoveredAction == action) {
            scale = 1.06;
        }
        const QRectF box = layout.actions[i];
        // An action that is not offered has an empty rectangle. Skipping it leaves the other two
        // in their places.
        if (box.isEmpty())
            continue;
        painter.save();
        // These three steps scale about the box's centre; scaling alone would also shift the
        // symbol away from its place. The rectangle in the layout is unchanged.
        painter.translate(box.center());
        painter.scale(scale, scale);
        painter.translate(-box.center());
        drawSymbol(painter, box, ClipRowActions::hoverActionSymbol(action, row), 12 * env.uiScale, color);
        painter.restore();
    }
}

// Opacity and scale come from the flash's look, and the scale can pass 1 for a moment while the
// badge springs in. The check mark takes 8 × scale at the left, then a gap of 3, and the label
// gets the rest: at scale 1 it starts 11 from the left edge.
void paintCopiedBadge(QPainter& painter, const ClipRowLayout& layout, const CopiedBadgeLook& look, double s)
{
    const QColor green = Palette::success();
    const QRectF badge = layout.copiedBadge;
    painter.save();
    painter.setOpacity(painter.opacity() * look.opacity);
    painter.translate(badge.center());
    painter.scale(look.scale, look.scale);
    painter.translate(-badge.center());
    const double glyph = 8 * s;
    drawSymbol(painter, QRectF(badge.left(), badge.center().y() - glyph / 2, glyph, glyph), u"checkmark", glyph, green);
    painter.setFont(RowFonts::copiedLabel(s));
    painter.setPen(green);
    painter.drawText(QRectF(badge.left() + glyph + 3, badge.top(), badge.width() - glyph - 3, badge.height()),
        Qt::AlignLeft | Qt::AlignVCenter, RowFonts::copiedText());
    painter.restore();
}

ClipRowFrame frameFor(const ClipRowRender& row, const QRectF& rect, const ClipRowPaintContext& context)
{
    ClipRowFrame frame;
    frame.rect = rect;
    frame.uiScale = context.environment.uiScale;
    // A context without a valid time falls back to the current UTC time, so the age text can still
    // be computed.
    const QDateTime now = context.now.isValid() ? context.now : QDateTime::currentDateTimeUtc();
    frame.timeText = compactRowTimestamp(row.entry.copiedAt.toDateTime(), now);
    frame.copiedShowing = context.copiedShowing;
    frame.offersDetails = context.offersDetails;
    // This is the same choice of source as in paint(), so the icon that reserves space and the
    // icon that is drawn come from one place.
    RowThumbnailSource& source = context.thumbnails != nullptr ? *context.thumbnails : RowThumbnailSource::shared();
    frame.hasSourceIcon = source.appIcon(bundleIDOf(row.entry)).has_value();
    return frame;
}

} // namespace

ClipRowInks ClipRowInks::of(const ClipRowRender& row, const ViewEnvironment& env)
{
    ClipRowInks inks;
    inks.onFill = row.selected && selectionIsFilled(env.theme.selection);
    if (row.isImageOrFile()) {
        inks.line = inks.onFill ? white(0.88) : env.resolve(Palette::textSecondary());
    } else {
        inks.line = inks.onFill ? white() : env.resolve(Palette::textPrimary());
    }
    inks.glyph = inks.onFill ? white(0.85) : env.resolve(Palette::textTertiary());
    inks.secondaryText = inks.onFill ? white(0.78) : env.resolve(Palette::textTertiary());
    // The test is for selected, not for onFill: on a selection without a fill the age still rises
    // from the quaternary to the tertiary ink.
    inks.time = row.selected ? inks.secondaryText : env.resolve(Palette::textQuaternary());
    return inks;
}

ClipRowLayout ClipRowPainter::layout(
    const ClipRowRender& row, const ClipRowText& text, const QRectF& rect, const ClipRowPaintContext& context)
{
    return ClipRowLayout::compute(row, text, frameFor(row, rect, context));
}

void ClipRowPainter::paint(QPainter& painter, const QRectF& rect, const ClipRowRender& row, const ClipRowText& text,
    const ClipRowPaintContext& context)
{
    paint(painter, layout(row, text, rect, context), row, text, context);
}

void ClipRowPainter::paint(QPainter& painter, const ClipRowLayout& layout, const ClipRowRender& row,
    const ClipRowText& text, const ClipRowPaintContext& context)
{
    const ViewEnvironment& env = context.environment;
    const double s = env.uiScale;
    RowThumbnailSource& source = context.thumbnails != nullptr ? *context.thumbnails : RowThumbnailSource::shared();
    const ClipRowInks inks = ClipRowInks::of(row, env);
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);

    paintBackground(painter, layout, row, env);

    if (layout.leading) {
        if (layout.leadingIsThumbnail) {
            EntryThumbnail::paint(painter, layout.leading->topLeft(), row.entry, layout.thumbnailSize, env, source);
        } else {
            drawSymbol(painter, *layout.leading, layout.glyphSymbol, 13 * s, inks.glyph);
        }
    }

    const RowLineStyle style = RowLineStyle::build(text.line, text.lineRanges, matchHighlightColor(env.colorScheme));
    drawRowLine(painter, style, layout.line, layout.lineFont, inks.line, layout.lineNaturalWidth);

    if (layout.note) {
        paintNote(painter, *layout.note, text, env, inks.onFill);
    }

    switch (layout.front) {
    case ClipRowLayout::Front::markers:
        paintMarkers(painter, layout, row, context, source, inks);
        break;
    case ClipRowLayout::Front::actions:
        paintActions(painter, layout, row, context, inks);
        break;
    // Markers and actions are both left out here. The badge is drawn below, outside the switch,
    // because it outlasts this state.
    case ClipRowLayout::Front::copied:
        break;
    }
    // While the badge fades out, the front layer is already back to markers or actions, and the
    // badge is painted over them.
    if (context.copiedBadge) {
        paintCopiedBadge(painter, layout, *context.copiedBadge, s);
    }

    if (layout.wedge && layout.wedgeColorID) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // An identifier that gives no colour paints a transparent wedge, which shows nothing. The
        // shape gets the same corner radius as the backgrounds, so its rounded corner follows
        // theirs.
        painter.setBrush(CollectionColor::color(layout.wedgeColorID).value_or(Qt::transparent));
        painter.drawPath(CornerTagShape {cornerRadius, wedgeTipRadius}.path(*layout.wedge));
        painter.restore();
    }
    if (layout.divider) {
        painter.fillRect(*layout.divider, env.resolve(Palette::hairline()));
    }
    painter.restore();
}

} // namespace tovanel
