/*
 * Computes where each part of a grid tile goes, without painting anything. `compute` works down
 * from the tile's frame: the well, the caption line, the footer row, then the ornaments and the
 * hover strip over the well. In the footer the trailing part is placed before the age, which takes
 * the width left over. `tileHeight` adds up the same vertical pieces without looking at a tile, so
 * the two must be changed together.
 */
#include "popup/views/grid/GridTileLayout.h"

#include "core/keys/KeyDisplay.h"
#include "popup/views/grid/GridTileRender.h"
#include "popup/views/rows/RowFonts.h"
#include "ui/UiFont.h"
#include "ui/controls/Keycap.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace tovanel {

namespace {

constexpr double keycapFontSize = 10.5;
constexpr double keycapHeight = 16;
constexpr double stripButton = 20; // × scale
// Spacing and padding are not scaled, unlike the button. At scale 1.5 a strip of three buttons is
// 3 × 30 + 2 × 4 + 2 × 3 = 104 wide.
constexpr double stripSpacing = 4;
constexpr double stripPadding = 3;

double footerHeight(double s)
{
    // The row must hold both the 10 × scale source icon and note mark and the taller of its two
    // text fonts.
    return std::max(
        {10 * s, RowFonts::height(GridTileLayout::ageFont(s)), RowFonts::height(GridTileLayout::copiedFont(s))});
}

double captionLineHeight(double s)
{
    // Measured in one fixed weight, although the line is set in the tile's own title weight, so
    // that the height is the same for every tile.
    return RowFonts::height(GridTileLayout::captionFont(QFont::DemiBold, s));
}

} // namespace

namespace {

// The caption's fonts, made once per size, weight and digit style: every tile of every repaint asks for them.
QFont cachedFont(double size, QFont::Weight weight, bool tabular)
{
    // Entries are never dropped, so the cache grows with each new size, weight and digit style. It
    // has no lock and relies on being used from one thread.
    static QHash<QString, QFont> fonts;
    const QString key = QStringLiteral("%1|%2|%3").arg(size).arg(int(weight)).arg(tabular ? 1 : 0);
    auto it = fonts.constFind(key);
    if (it == fonts.cend())
        it = fonts.insert(key, tabular ? TextRun {QString(), size, weight, true}.font() : uiFont(size, weight));
    return *it;
}

} // namespace

QFont GridTileLayout::captionFont(QFont::Weight weight, double uiScale)
{
    return cachedFont(11.5 * uiScale, weight, false);
}

QFont GridTileLayout::ageFont(double uiScale)
{
    return cachedFont(10 * uiScale, QFont::Medium, true);
}

QFont GridTileLayout::copiedFont(double uiScale)
{
    return cachedFont(9 * uiScale, QFont::DemiBold, false);
}

QFont GridTileLayout::dotsPlusFont(double uiScale)
{
    return RowFonts::dotsPlus(uiScale);
}

double GridTileLayout::tileHeight(double s)
{
    // Padding, the well, the stack's spacing, the caption (its line, 2 apart from the footer row, 1 below).
    return std::ceil(2 * padding + wellHeight * s + stackSpacing + captionLineHeight(s) + 2 + footerHeight(s) + 1);
}

GridTileLayout GridTileLayout::compute(const GridTileRender& tile, const GridTileFrame& frame)
{
    const double s = frame.uiScale;
    GridTileLayout layout;
    layout.box = frame.rect;
    const QRectF content = frame.rect.adjusted(padding, padding, -padding, -padding);
    layout.well = QRectF(content.left(), content.top(), content.width(), wellHeight * s);

    // Caption: 2 in from each side, the line, then the footer row.
    const double captionLeft = content.left() + 2;
    const double captionRight = content.right() - 2;
    const double captionWidth = std::max(0.0, captionRight - captionLeft);
    layout.lineFont = captionFont(tile.titleWeight, s);
    const double lineTop = layout.well.bottom() + stackSpacing;
    layout.line = QRectF(captionLeft, lineTop, captionWidth, captionLineHeight(s));
    const double rowHeight = footerHeight(s);
    layout.footer = QRectF(captionLeft, layout.line.bottom() + 2, captionWidth, rowHeight);
    const double centreY = layout.footer.center().y();

    // Leading: source icon, age, note mark.
    double x = captionLeft;
    if (frame.hasSourceIcon) {
        layout.sourceIcon = QRectF(x, centreY - 5 * s, 10 * s, 10 * s);
        x += 10 * s + footerSpacing;
    }
    // Trailing first, so the age gets what is left.
    double trailingLeft = captionRight;
    // The flash takes the place of the collection dots while it shows; the two never share the
    // footer.
    if (frame.copiedShowing) {
        const double width = 8 * s + 3 + RowFonts::width(copiedFont(s), RowFonts::copiedText());
        layout.copiedFlash = QRectF(captionRight - width, layout.footer.top(), width, rowHeight);
        trailingLeft = layout.copiedFlash->left() - footerSpacing;
    } else if (!tile.membershipColorIDs.isEmpty()) {
        const qsizetype count = tile.membershipColorIDs.size();
        const int shown = static_cast<int>(std::min<qsizetype>(3, count));
        // Five collections at scale 1 give three dots, 3 × 6 + 2 × 2 = 22 wide, then a gap of 2
        // and the text "+2". Three collections give the same 22 and no text.
        double width = shown * 6 * s + (shown - 1) * 2;
        if (count >= 4) {
            layout.dotsPlusText = QStringLiteral("+%1").arg(count - 3);
            width += 2 + RowFonts::width(dotsPlusFont(s), layout.dotsPlusText);
        }
        double dx = captionRight - width;
        layout.dotsGroup = QRectF(dx, layout.footer.top(), width, rowHeight);
        for (int i = 0; i < shown; ++i) {
            layout.dots.append(QRectF(dx, centreY - 3 * s, 6 * s, 6 * s));
            dx += 6 * s + 2;
        }
        // Each dot moved `dx` on by its width and a gap, so what remains up to the caption's right
        // edge is the measured width of the text.
        if (count >= 4)
            layout.dotsPlus = QRectF(dx, layout.footer.top(), captionRight - dx, rowHeight);
        trailingLeft = layout.dotsGroup->left() - footerSpacing;
    }
    const double noteWidth = tile.hasNote() ? 10 * s : 0;
    // The note mark's width and its gap are set aside first, so a long age is narrowed before it
    // can push the mark into the trailing part. The clamp keeps the width from going negative in a
    // narrow tile.
    const double ageRoom = std::max(0.0, trailingLeft - x - (noteWidth > 0 ? noteWidth + footerSpacing : 0));
    const double ageWidth = std::min(ageRoom, RowFonts::width(ageFont(s), frame.ageText) + 1);
    layout.age = QRectF(x, layout.footer.top(), ageWidth, rowHeight);
    // The mark follows the age's actual width, so it sits right after a short age instead of at
    // the trailing edge.
    x += ageWidth + footerSpacing;
    if (tile.hasNote())
        layout.noteMark = QRectF(x, centreY - 5 * s, noteWidth, 10 * s);

    // Corner ornaments of the well, each 4 × scale from its edges.
    const double inset = 4 * s;
    if (tile.entry.isPinned)
        layout.pinnedBadge = QRectF(layout.well.right() - inset - 17 * s, layout.well.top() + inset, 17 * s, 17 * s);
    if (tile.marked)
        layout.markedBadge = QRectF(layout.well.left() + inset, layout.well.top() + inset, 15 * s, 15 * s);
    if (const auto label = tile.quickKeyLabel()) {
        layout.keycapLabel = *label;
        // Sized from the display form of the key, while the layout keeps the label itself.
        const QSizeF size = keycapSize(displayKeyText(*label), keycapFontSize, 0, keycapHeight, s);
        layout.keycap = QRectF(
            layout.well.left() + inset, layout.well.bottom() - inset - size.height(), size.width(), size.height());
    }
    const double box = stripButton * s;
    const int buttons = frame.offersDetails ? 3 : 2;
    const double stripWidth = buttons * box + (buttons - 1) * stripSpacing + 2 * stripPadding;
    const double stripHeight = box + 2 * stripPadding;
    layout.strip = QRectF(
        layout.well.right() - inset - stripWidth, layout.well.bottom() - inset - stripHeight, stripWidth, stripHeight);
    // Without details the first slot is skipped and keeps its empty rectangle, which
    // `GridHoverStrip::show` takes as not offered. Slots 1 and 2 then move to the left, at offsets
    // 3 and 27 in a strip 50 wide at scale 1.
    const int first = 3 - buttons;
    for (int i = first; i < 3; ++i) {
        layout.stripButtons[static_cast<std::size_t>(i)]
            = QRectF(layout.strip.left() + stripPadding + (i - first) * (box + stripSpacing),
                layout.strip.top() + stripPadding, box, box);
    }
    return layout;
}

// Expects the point in the coordinates of the frame given to `compute`. The slot index doubles as
// the `RowHoverAction` value, so the enum's order must match the strip's. A point in the padding
// or between two buttons gives nothing.
std::optional<RowHoverAction> GridTileLayout::stripButtonAt(const QPointF& point) const
{
    for (int i = 0; i < 3; ++i) {
        const QRectF& button = stripButtons[static_cast<std::size_t>(i)];
        if (!button.isEmpty() && button.contains(point))
            return static_cast<RowHoverAction>(i);
    }
    return std::nullopt;
}

} // namespace tovanel
