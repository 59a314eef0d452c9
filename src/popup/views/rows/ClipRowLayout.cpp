/*
 * Computes where the parts of a clip row go, without drawing anything. compute works from both
 * ends inwards: the markers are laid out from the right edge and fix the trailing zone, the
 * leading visual is placed from the left, and the line and note divide what remains. Rectangles
 * are filled in for markers, actions and copied badge together, and front tells which of them
 * shows, so a reader of the layout must check front first, as actionAt does. Box and glyph sizes
 * grow with uiScale, while several small gaps are fixed.
 */
#include "popup/views/rows/ClipRowLayout.h"

#include "clipboard/FileContentPreviewPolicy.h"
#include "core/keys/KeyDisplay.h"
#include "popup/model/notes/RowNoteLine.h"
#include "popup/views/rows/RowFonts.h"
#include "popup/views/rows/RowLineStyle.h"
#include "settings/ThemePalette.h"
#include "ui/controls/Keycap.h"

#include <algorithm>

namespace tovanel {

namespace ClipRowMetrics {

Sizes metrics(const ClipboardEntry& entry, bool largeImageThumbnail, double uiScale)
{
    // The first value is already scaled and the second is not: compute multiplies thumbnailSize by
    // the scale itself, so scaling it here would apply it twice.
    const Sizes standard {32 * uiScale, 24};
    if (!largeImageThumbnail) {
        return standard;
    }
    // A file qualifies by its text, which the preview policy judges; other kinds keep the standard
    // sizes even when large thumbnails are on.
    if (entry.kind == ClipboardContentType::Image
        || (entry.kind == ClipboardContentType::File && FileContentPreviewPolicy::isImageOrMovie(entry.text))) {
        return {56 * uiScale, 44};
    }
    return standard;
}

double trailingMinWidth(double uiScale)
{
    // Three scaled boxes and two fixed gaps, the same sum that compute uses to place the actions,
    // so they fit the zone exactly.
    return 2 * hoverActionSpacing + 3 * hoverActionBox * uiScale;
}

} // namespace ClipRowMetrics

std::optional<QString> wedgeColorID(const QList<std::optional<QString>>& membershipColorIDs)
{
    // List order decides: missing ids and ids outside the palette are passed over, and the first
    // known one wins.
    for (const auto& id : membershipColorIDs) {
        if (id && CollectionColor::palette().contains(*id)) {
            return id;
        }
    }
    return std::nullopt;
}

bool truncationReading(double fullWidth, double displayedWidth)
{
    // The half-unit margin absorbs rounding in the measurements: 100.4 against 100 is not
    // truncated, 100.6 is.
    return fullWidth > displayedWidth + 0.5;
}

std::optional<QString> quickPasteKeycapLabel(int index, bool pinned)
{
    // Only nine positions have a digit: index 0 gives 1 and index 8 gives 9, while a negative
    // index or 9 and above gives no label.
    if (index < 0 || index > 8) {
        return std::nullopt;
    }
    return (pinned ? QStringLiteral("\u2303") : QStringLiteral("\u2318")) + QString::number(index + 1);
}

std::optional<RowHoverAction> ClipRowLayout::actionAt(const QPointF& point) const
{
    // The action rectangles are filled in even while something else is in front, so without this
    // check a click on the markers could trigger an action.
    if (front != Front::actions) {
        return std::nullopt;
    }
    for (int i = 0; i < 3; ++i) {
        if (actions[i].contains(point)) {
            return static_cast<RowHoverAction>(i);
        }
    }
    return std::nullopt;
}

namespace {

using namespace ClipRowMetrics;

QRectF centredSquare(double x, double side, double centreY)
{
    return {x, centreY - side / 2, side, side};
}

// Text, links and code show their kind's glyph; the other kinds show a thumbnail or an icon instead.
QString glyphFor(ClipboardContentType kind)
{
    // Kinds without a glyph give an empty name.
    const bool glyphed = kind == ClipboardContentType::Text || kind == ClipboardContentType::Link
        || kind == ClipboardContentType::Code;
    return glyphed ? contentTypeSymbolName(kind) : QString();
}

// Lays the markers out right-aligned ending at `right`; returns their total width.
double layoutMarkers(
    ClipRowLayout& layout, const ClipRowRender& row, const ClipRowFrame& frame, double right, double centreY)
{
    // From here x is the left edge of what has been placed so far; each part is set to its left
    // and then moves x on.
    const double s = frame.uiScale;
    // Right to left: the shortcut-or-pin element, 6, then the marker group (spacing 4).
    double x = right;
    const auto keycapLabel = quickPasteKeycapLabel(row.index, row.entry.isPinned);
    if (row.entry.isPinned) {
        const double pinSide = 9.5 * s;
        layout.pin = centredSquare(x - pinSide, pinSide, centreY);
        x -= pinSide;
        // This gap separates pin and keycap, so it is left out when the pin stands alone.
        if (keycapLabel) {
            x -= 3;
        }
    }
    if (keycapLabel) {
        layout.keycapLabel = *keycapLabel;
        // The size is measured on the display form of the label, while the layout keeps the raw
        // label.
        const QSizeF size = keycapSize(displayKeyText(*keycapLabel), keycapFontSize, 0, keycapHeight, s);
        layout.keycap = QRectF(x - size.width(), centreY - size.height() / 2, size.width(), size.height());
        x -= size.width();
    }
    const bool hasShortcutOrPin = row.entry.isPinned || keycapLabel.has_value();
    if (hasShortcutOrPin) {
        x -= 6;
    }

    // The group, from its last item back: time, source icon, dots, check.
    const QList<TextRun> timeRuns {RowFonts::time(frame.timeText, s)};
    layout.timeText = frame.timeText;
    const double timeWidth = textRunsWidth(timeRuns);
    const double timeHeight = textRunsHeight(timeRuns);
    layout.time = QRectF(x - timeWidth, centreY - timeHeight / 2, timeWidth, timeHeight);
    x -= timeWidth;
    if (frame.hasSourceIcon) {
        const double side = 12 * s;
        x -= 4;
        layout.sourceIcon = centredSquare(x - side, side, centreY);
        x -= side;
    }
    const auto& ids = row.membershipColorIDs;
    if (!ids.isEmpty()) {
        x -= 4;
        const double groupRight = x;
        // Beyond three memberships the surplus goes into a text right of the dots: five ids give
        // "+2" and three dots.
        if (ids.size() > 3) {
            layout.dotsPlusText = QStringLiteral("+%1").arg(ids.size() - 3);
            const QFont plusFont = RowFonts::dotsPlus(s);
            const double w = RowFonts::width(plusFont, layout.dotsPlusText);
            const double h = RowFonts::height(plusFont);
            layout.dotsPlus = QRectF(x - w, centreY - h / 2, w, h);
            x -= w + 2;
        }
        const int shown = static_cast<int>(std::min<qsizetype>(3, ids.size()));
        const double dot = 6 * s;
        QList<QRectF> dots;
        // Runs backwards because x moves left, and prepends so that dots[0] is the leftmost and
        // belongs to the first id. The gap is skipped after the last step: at scale 1 three dots
        // take 6 + 2 + 6 + 2 + 6 = 22.
        for (int i = shown - 1; i >= 0; --i) {
            dots.prepend(centredSquare(x - dot, dot, centreY));
            x -= dot + (i > 0 ? 2 : 0);
        }
        layout.dots = dots;
        // The plus text can be taller than a dot, so the group takes the larger height to enclose
        // both.
        const double groupHeight = std::max(dot, layout.dotsPlus ? layout.dotsPlus->height() : 0.0);
        layout.dotsGroup = QRectF(x, centreY - groupHeight / 2, groupRight - x, groupHeight);
    }
    if (row.marked) {
        const double side = 11 * s;
        x -= 4;
        layout.check = centredSquare(x - side, side, centreY);
        x -= side;
    }
    return right - x;
}

} // namespace

ClipRowLayout ClipRowLayout::compute(const ClipRowRender& row, const ClipRowText& text, const ClipRowFrame& frame)
{
    ClipRowLayout layout;
    const double s = frame.uiScale;
    const Sizes sizes = metrics(row.entry, row.largeImageThumbnail, s);
    layout.rect = frame.rect;
    layout.box = frame.rect.adjusted(outerInset, 0, -outerInset, 0);
    layout.thumbnailSize = sizes.thumbnailSize;
    const double centreY = layout.box.center().y();
    const double spacing = contentSpacing * s;
    const double left = layout.box.left() + innerPadding;
    const double right = layout.box.right() - innerPadding;

    // Trailing zone: as wide as the markers, and never narrower than the hover actions.
    ClipRowLayout markers;
    const double markersWidth = layoutMarkers(markers, row, frame, right, centreY);
    // The markers are measured even when hidden, so the zone keeps its width, and the line its
    // space, when hovering swaps them for the actions.
    const double zoneWidth = std::max(trailingMinWidth(s), markersWidth);
    layout.trailingZone = QRectF(right - zoneWidth, layout.box.top(), zoneWidth, layout.box.height());
    // layoutMarkers wrote into a separate layout, so a field added there must be copied here too
    // or it is lost.
    layout.check = markers.check;
    layout.dots = markers.dots;
    layout.dotsPlus = markers.dotsPlus;
    layout.dotsPlusText = markers.dotsPlusText;
    layout.dotsGroup = markers.dotsGroup;
    layout.sourceIcon = markers.sourceIcon;
    layout.time = markers.time;
    layout.timeText = markers.timeText;
    layout.keycap = markers.keycap;
    layout.keycapLabel = markers.keycapLabel;
    layout.pin = markers.pin;

    // The order sets the priority: the copied badge covers the actions even while the row is
    // hovered.
    if (frame.copiedShowing) {
        layout.front = Front::copied;
    } else if (row.hoverActive()) {
        layout.front = Front::actions;
    } else {
        layout.front = Front::markers;
    }
    const double box = hoverActionBox * s;
    for (int i = 0; i < 3; ++i) {
        // Counts back from the right edge. With a box of 20 and a gap of 4, say, the boxes would
        // start 68, 44 and 20 before it.
        const double x = right - (3 - i) * box - (2 - i) * hoverActionSpacing;
        layout.actions[i] = QRectF(x, centreY - box / 2, box, box);
    }
    // Emptied only after the placing, so the other two actions keep their positions.
    if (!frame.offersDetails)
        layout.actions[int(RowHoverAction::details)] = QRectF();
    {
        const QFont checkFont = RowFonts::copiedLabel(s);
        const double labelWidth = RowFonts::width(checkFont, RowFonts::copiedText());
        const double glyph = 8 * s;
        const double width = glyph + 3 + labelWidth;
        const double height = std::max(glyph, RowFonts::height(checkFont));
        layout.copiedBadge = QRectF(right - width, centreY - height / 2, width, height);
    }

    // Leading visual.
    double x = left;
    const bool thumbnail = row.entry.kind == ClipboardContentType::Image
        || row.entry.kind == ClipboardContentType::Color || row.entry.kind == ClipboardContentType::File;
    // Thumbnails show whatever showTypeIcons says; the setting governs glyphs only. With neither,
    // x stays at the left padding and the line starts there.
    if (thumbnail || row.showTypeIcons) {
        const double side = sizes.thumbnailSize * s;
        layout.leading = centredSquare(x, side, centreY);
        layout.leadingIsThumbnail = thumbnail;
        if (!thumbnail) {
            layout.glyphSymbol = glyphFor(row.entry.kind);
        }
        x += side + spacing;
    }

    // The line and the note share what the spacer leaves.
    const double middleRight = layout.trailingZone.left() - spacing - spacerMinimum - spacing;
    // Goes no lower than zero, since in a narrow row the trailing zone can reach past the start of
    // the line.
    const double available = std::max(0.0, middleRight - x);
    layout.lineFont = RowFonts::line(row.isImageOrFile() ? QFont::Normal : row.titleWeight, s);
    // Measured as drawn: on one line (RowLineStyle).
    layout.lineNaturalWidth = RowFonts::width(layout.lineFont, RowLineStyle::oneLine(text.line));
    const double lineHeight = RowFonts::height(layout.lineFont);

    const bool noteVisible = row.editingNote || text.hasNote();
    const RowNoteLine::Metrics noteMetrics = RowNoteLine::metrics(s);
    const QFont noteFont = RowFonts::note(s);
    const double noteHeight = RowFonts::height(noteFont);
    double noteContentWidth = 0;
    double noteWidth = 0;
    if (noteVisible) {
        // An open editor is sized by the text being typed, a resting note by its display text up
        // to maxTextWidth.
        noteContentWidth = row.editingNote
            ? RowNoteLine::fieldWidth(RowFonts::width(noteFont, text.noteEditingText))
            : std::min(noteMetrics.maxTextWidth, RowFonts::width(noteFont, text.noteDisplay));
        // Laid out at the origin just to learn the full width including rule and glyph; the real
        // position is known only after the line is measured, and the layout is repeated there.
        noteWidth = RowNoteLine::layout(noteMetrics, 0, 0, noteContentWidth, noteHeight, row.editingNote).width();
        if (row.editingNote) {
            noteWidth = std::min(noteWidth, noteMetrics.maxEditingWidth);
        }
        // A narrow row shrinks the note before the line vanishes altogether.
        const double room = std::max(0.0, available - spacing);
        if (noteWidth > room) {
            // The content gives up exactly the excess, so the parts around it keep their size: a
            // note of 120 with content 100 and room 92 loses 28, leaving content 72.
            noteContentWidth = std::max(0.0, noteContentWidth - (noteWidth - room));
            noteWidth = room;
        }
    }
    const double lineSpace = noteVisible ? std::max(0.0, available - noteWidth - spacing) : available;
    // A short line takes only its natural width, so the note follows right after the text: with
    // 212 to spare, a text of 150 and a spacing of 8, the note starts at x + 158.
    const double lineWidth = std::min(layout.lineNaturalWidth, lineSpace);
    layout.line = QRectF(x, centreY - lineHeight / 2, lineWidth, lineHeight);
    if (noteVisible) {
        const double noteX = x + lineWidth + spacing;
        const RowNoteLine::Geometry geometry
            = RowNoteLine::layout(noteMetrics, noteX, centreY, noteContentWidth, noteHeight, row.editingNote);
        ClipRowNoteLayout note;
        // Spans the full height of the row's box, unlike the parts inside it, which keep the
        // height RowNoteLine gives them.
        note.whole = QRectF(noteX, layout.box.top(), geometry.width(), layout.box.height());
        note.rail = geometry.rule;
        note.glyph = geometry.glyph;
        // Either the editor box and field are set or the text is, never both, so the two forms
        // cannot be drawn together.
        if (row.editingNote) {
            note.editorBox = geometry.box;
            note.field = geometry.content;
        } else {
            note.text = geometry.content;
        }
        layout.note = note;
    }

    // Decorations.
    if (row.showCollectionMarkers) {
        // The qualifier is needed because inside this member function the plain name means the
        // layout's own wedgeColorID field.
        if (auto id = tovanel::wedgeColorID(row.membershipColorIDs)) {
            layout.wedgeColorID = id;
            layout.wedge = QRectF(layout.box.topLeft(), QSizeF(wedgeSide * s, wedgeSide * s));
        }
    }
    // The line at the bottom edge is left out next to a highlight, whether this row has it or the
    // one below does.
    if (!row.selected && !row.hoverActive() && !row.belowActive) {
        layout.divider = QRectF(
            layout.box.left() + innerPadding, layout.box.bottom() - 1, layout.box.width() - 2 * innerPadding, 1);
    }
    return layout;
}

} // namespace tovanel
