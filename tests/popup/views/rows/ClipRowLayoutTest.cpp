/*
 * Pins the geometry and state rules of one clipboard row: its height and thumbnail size, which
 * parts it shows, how its text line is drawn, and when two rows count as equal. Most tests build a
 * ClipRowRender with rowOf, change its flags, pair it with a frame from frameAt and read
 * rectangles off the ClipRowLayout that compute returns. The line-drawing test goes further and
 * compares painted images, so it rests on real font metrics. The truncation probe and the copied
 * flash keep state between calls, so the order of calls inside their tests matters.
 */
#include "popup/views/rows/ClipRowLayout.h"

#include "popup/views/rows/CopiedFlash.h"
#include "popup/views/rows/CornerTagShape.h"
#include "popup/views/rows/RowLineStyle.h"
#include "popup/views/rows/RowTestSupport.h"
#include "popup/views/rows/RowTruncationProbe.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

using testing_rows::entryOf;
using testing_rows::rowOf;

// The height is given unscaled and multiplied here, so frameAt(480, 1.25, 32) has a rect 40 high,
// while the width is taken as it is. The rect starts at the origin, which lets the tests read x
// positions as insets from the row's left edge.
ClipRowFrame frameAt(double width, double scale = 1.0, double height = 32)
{
    ClipRowFrame frame;
    frame.rect = QRectF(0, 0, width, height * scale);
    frame.uiScale = scale;
    frame.timeText = QStringLiteral("5m");
    return frame;
}

// Covers tests that need only the entry's plain text. Tests that change other frame fields or set
// highlight ranges call compute themselves.
ClipRowLayout layoutOf(const ClipRowRender& row, const ClipRowFrame& frame = frameAt(480))
{
    return ClipRowLayout::compute(row, ClipRowText::plain(row.entry), frame);
}

TEST(ClipRowMetrics, HeightsAndThumbnailSizes)
{
    struct Case {
        ClipboardContentType kind;
        QString text;
        bool large;
        double scale;
        double height;
        double thumbnail;
    };
    const Case cases[] = {
        {ClipboardContentType::Image, "", true, 1.0, 56, 44},
        {ClipboardContentType::Image, "", true, 1.25, 70, 44},
        {ClipboardContentType::File, "/home/u/clip.mov", true, 1.0, 56, 44},
        {ClipboardContentType::File, "/home/u/photo.PNG", true, 1.0, 56, 44},
        {ClipboardContentType::File, "/home/u/notes.txt", true, 1.0, 32, 24},
        {ClipboardContentType::File, "/home/u/README", true, 1.0, 32, 24},
        {ClipboardContentType::Text, "hello", true, 1.25, 40, 24},
        {ClipboardContentType::Image, "", false, 1.0, 32, 24},
        {ClipboardContentType::File, "/home/u/clip.mov", false, 1.15, 32 * 1.15, 24},
    };
    for (const Case& c : cases) {
        const auto sizes = ClipRowMetrics::metrics(entryOf(c.kind, c.text), c.large, c.scale);
        EXPECT_DOUBLE_EQ(sizes.rowHeight, c.height) << c.text.toStdString();
        EXPECT_DOUBLE_EQ(sizes.thumbnailSize, c.thumbnail) << c.text.toStdString();
    }
    // The minimum does not scale as a whole, which would give 97.5 at 1.25. Both values fit a
    // scaled part of 66 and a fixed part of 12: 66 * 1.25 + 12 = 94.5.
    EXPECT_DOUBLE_EQ(ClipRowMetrics::trailingMinWidth(1.0), 78);
    EXPECT_DOUBLE_EQ(ClipRowMetrics::trailingMinWidth(1.25), 94.5);
}

TEST(ClipRowLayout, LeadingVisualByKindAndTypeIcons)
{
    ClipRowRender text = rowOf(ClipboardContentType::Text, "hello");
    text.showTypeIcons = false;
    ClipRowLayout layout = layoutOf(text);
    EXPECT_FALSE(layout.leading);
    // With no leading visual the line starts at x = 11, the same inset that the divider and the
    // trailing parts keep in the tests below.
    EXPECT_DOUBLE_EQ(layout.line.left(), 5 + 6);

    text.showTypeIcons = true;
    // The 24 wide icon becomes 30 and the gap behind it 15, while the insets 5 and 6 stay
    // unscaled, so the line starts at 56.
    layout = layoutOf(text, frameAt(480, 1.25, 32));
    ASSERT_TRUE(layout.leading);
    EXPECT_DOUBLE_EQ(layout.leading->width(), 30);
    EXPECT_EQ(layout.glyphSymbol, "doc.plaintext");
    EXPECT_FALSE(layout.leadingIsThumbnail);
    EXPECT_DOUBLE_EQ(layout.line.left(), 5 + 6 + 30 + 15);

    // Turning type icons off removes the glyph of a text row but not these visuals, because they
    // are thumbnails of the content.
    for (auto kind : {ClipboardContentType::Image, ClipboardContentType::Color, ClipboardContentType::File}) {
        ClipRowRender row = rowOf(kind, "#ff8000");
        row.showTypeIcons = false;
        row.largeImageThumbnail = true;
        layout = layoutOf(row, frameAt(480, 1.0, 56));
        ASSERT_TRUE(layout.leading);
        EXPECT_TRUE(layout.leadingIsThumbnail);
    }
    ClipRowRender image = rowOf(ClipboardContentType::Image, "");
    image.largeImageThumbnail = true;
    EXPECT_DOUBLE_EQ(layoutOf(image, frameAt(480, 1.0, 56)).leading->width(), 44);
}

// Selection, hover and belowActive each hide the divider on their own, and hoverInactive cancels
// the effect of the hover.
TEST(ClipRowLayout, DividerRule)
{
    struct Case {
        bool selected, hovered, hoverInactive, belowActive, divider;
    };
    const Case cases[] = {
        {false, false, false, false, true},
        {true, false, false, false, false},
        {false, true, false, false, false},
        {false, true, true, false, true}, // hover suppressed: the divider is drawn
        {false, false, false, true, false},
    };
    for (const Case& c : cases) {
        ClipRowRender row = rowOf(ClipboardContentType::Text, "x");
        row.selected = c.selected;
        row.hovered = c.hovered;
        row.hoverInactive = c.hoverInactive;
        row.belowActive = c.belowActive;
        // The divider must not depend on who draws the wash, so the flag is on for each case.
        row.washDrawnExternally = true;
        const auto layout = layoutOf(row);
        EXPECT_EQ(layout.divider.has_value(), c.divider);
        if (layout.divider) {
            // One unit high at the bottom of the 32 high row, hence y = 31, and inset by 11 on
            // both sides.
            EXPECT_EQ(*layout.divider, QRectF(11, 31, 480 - 22, 1));
        }
    }
}

TEST(ClipRowLayout, KeycapsAndPin)
{
    // The index counts from 0 and the label from 1, so index 8 reads 9 and index 9 has no label
    // left. The second argument swaps ⌘ for ⌃, which is what a pinned row shows further down.
    EXPECT_EQ(quickPasteKeycapLabel(0, false), QStringLiteral("⌘1"));
    EXPECT_EQ(quickPasteKeycapLabel(8, false), QStringLiteral("⌘9"));
    EXPECT_EQ(quickPasteKeycapLabel(9, false), std::nullopt);
    EXPECT_EQ(quickPasteKeycapLabel(0, true), QStringLiteral("⌃1"));

    // rowOf leaves the index at its default; the label ⌃1 below depends on that being 0.
    ClipRowRender pinned = rowOf(ClipboardContentType::Text, "x");
    pinned.entry.isPinned = true;
    auto layout = layoutOf(pinned);
    ASSERT_TRUE(layout.keycap && layout.pin);
    EXPECT_EQ(layout.keycapLabel, QStringLiteral("⌃1"));
    // The parts are packed from the right: the pin ends at x = 469 and the keycap stands 3 to the
    // left of it.
    EXPECT_DOUBLE_EQ(layout.pin->right(), 480 - 11);
    EXPECT_DOUBLE_EQ(layout.keycap->right() + 3, layout.pin->left());

    pinned.index = 9;
    layout = layoutOf(pinned);
    EXPECT_FALSE(layout.keycap);
    EXPECT_TRUE(layout.pin);

    ClipRowRender plain = rowOf(ClipboardContentType::Text, "x");
    plain.index = 9;
    layout = layoutOf(plain);
    EXPECT_FALSE(layout.keycap);
    EXPECT_FALSE(layout.pin);
    // With neither keycap nor pin the time moves out to the right inset, so their places are not
    // kept free.
    EXPECT_DOUBLE_EQ(layout.time.right(), 480 - 11);
}

TEST(ClipRowLayout, DotsPlusAndWedge)
{
    ClipRowRender row = rowOf(ClipboardContentType::Text, "x");
    row.membershipColorIDs = {QStringLiteral("red"), QStringLiteral("blue"), QStringLiteral("green")};
    auto layout = layoutOf(row);
    EXPECT_EQ(layout.dots.size(), 3);
    EXPECT_FALSE(layout.dotsPlus);
    EXPECT_DOUBLE_EQ(layout.dots.at(0).width(), 6);
    EXPECT_DOUBLE_EQ(layout.dots.at(1).left() - layout.dots.at(0).right(), 2);

    // Three dots are the limit. A fourth membership adds no dot and is counted in the text
    // instead, 4 - 3 = 1.
    row.membershipColorIDs.append(QStringLiteral("amber"));
    layout = layoutOf(row);
    EXPECT_EQ(layout.dots.size(), 3);
    EXPECT_EQ(layout.dotsPlusText, "+1");

    // The wedge takes the first usable colour, so the membership without one is passed over and
    // blue is chosen. The side of the wedge scales, 11 * 1.25 = 13.75, but its x offset of 5 does
    // not.
    row.membershipColorIDs = {std::nullopt, QStringLiteral("blue")};
    row.showCollectionMarkers = true;
    layout = layoutOf(row, frameAt(480, 1.25, 32));
    EXPECT_EQ(layout.wedgeColorID, QStringLiteral("blue"));
    EXPECT_EQ(*layout.wedge, QRectF(5, 0, 13.75, 13.75));
    row.showCollectionMarkers = false;
    EXPECT_FALSE(layoutOf(row).wedge);
    // The membership without a colour still gets a dot here, although the wedge skips it.
    EXPECT_EQ(layoutOf(row).dots.size(), 2); // the dots do not depend on the markers switch

    // An unknown colour name is treated like a missing one: mauve is passed over, and stone is
    // taken although it comes second.
    EXPECT_EQ(wedgeColorID({std::nullopt, QStringLiteral("mauve")}), std::nullopt);
    EXPECT_EQ(wedgeColorID({QStringLiteral("mauve"), QStringLiteral("stone")}), QStringLiteral("stone"));
}

// The trailing zone has one front at a time: markers at rest, actions under the pointer, and the
// copied badge ahead of both.
TEST(ClipRowLayout, FrontLayerAndZoneWidth)
{
    ClipRowRender row = rowOf(ClipboardContentType::Text, "x");
    EXPECT_EQ(layoutOf(row).front, ClipRowLayout::Front::markers);
    row.hovered = true;
    auto layout = layoutOf(row);
    EXPECT_EQ(layout.front, ClipRowLayout::Front::actions);
    EXPECT_DOUBLE_EQ(layout.trailingZone.width(), 78);
    EXPECT_DOUBLE_EQ(layout.actions[2].right(), 480 - 11);
    EXPECT_DOUBLE_EQ(layout.actions[1].left() - layout.actions[0].right(), 6);
    EXPECT_EQ(layout.actionAt(layout.actions[1].center()), RowHoverAction::copy);
    row.hoverInactive = true;
    EXPECT_EQ(layoutOf(row).front, ClipRowLayout::Front::markers);
    // Hit testing follows the front layer. `layout` still holds the hovered geometry, and the same
    // point that gave copy a moment ago now gives nothing.
    EXPECT_EQ(layoutOf(row).actionAt(layout.actions[1].center()), std::nullopt);

    ClipRowFrame copied = frameAt(480);
    copied.copiedShowing = true;
    // The row counts as hovered again, so this shows that the badge replaces the actions and not
    // just the markers.
    row.hoverInactive = false;
    layout = ClipRowLayout::compute(row, ClipRowText::plain(row.entry), copied);
    EXPECT_EQ(layout.front, ClipRowLayout::Front::copied);
    EXPECT_DOUBLE_EQ(layout.trailingZone.width(), 78);
    EXPECT_DOUBLE_EQ(layout.copiedBadge.right(), 480 - 11);
}

TEST(ClipRowLayout, WithoutAnItemPageTheDetailsActionIsNeitherDrawnNorHit)
{
    ClipRowRender row = rowOf(ClipboardContentType::Text, "x");
    row.hovered = true;
    ClipRowFrame frame = frameAt(480);
    frame.offersDetails = false;
    const ClipRowLayout layout = ClipRowLayout::compute(row, ClipRowText::plain(row.entry), frame);
    // This layout supplies the points to probe, because the withheld action has an empty rectangle
    // and so no centre of its own to aim at.
    const ClipRowLayout offered = layoutOf(row);
    EXPECT_TRUE(layout.actions[0].isEmpty());
    EXPECT_EQ(layout.actionAt(offered.actions[0].center()), std::nullopt);
    // Copy and Pin keep their places.
    EXPECT_EQ(layout.actions[1], offered.actions[1]);
    EXPECT_EQ(layout.actionAt(offered.actions[2].center()), RowHoverAction::pin);
}

// The row line drawn in `rect` on a clear image as wide as the row.
QImage drawnLine(const ClipRowText& text, const QRectF& rect, const QFont& font, std::optional<double> measured)
{
    QImage image(800, 40, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so without the fill two identical drawings could compare
    // as different.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawRowLine(painter, RowLineStyle::build(text.line, text.lineRanges, Qt::yellow), rect, font, Qt::black, measured);
    return image;
}

TEST(ClipRowLayout, ALineThatFitsItsRowIsDrawnWholeWithOrWithoutHits)
{
    // Two-line items show their first line. Shaping it with its marks may come out a pixel wider than the layout's
    // measure; the line the layout gave its whole width is still drawn whole, never cut with "…".
    const QStringList texts {QStringLiteral("bulk item 287 lorem ipsum wIL7Du7hYDUQ2c+L\nsecond line of the item"),
        QStringLiteral("bulk item 288 lorem ipsum dolor sit\nmore"),
        QStringLiteral("Wavy AVATAR kerning: To, Ta, Yo, fi fl ffi\nnext")};
    for (const QString& text : texts) {
        for (const bool highlighted : {false, true}) {
            SCOPED_TRACE(qPrintable(text.left(20) + (highlighted ? " with hits" : "")));
            const ClipRowRender row = rowOf(ClipboardContentType::Text, text);
            ClipRowText rowText = ClipRowText::plain(row.entry);
            // The ranges are half open: {0, 4} covers "bulk" or "Wavy". {10, 13} covers the number
            // in the first two texts and starts inside "AVATAR" in the third, where the mark's
            // edge falls between letters that may be kerned.
            if (highlighted)
                rowText.lineRanges = {{0, 4}, {10, 13}};
            for (const double width : {620.0, 500.0}) {
                const ClipRowLayout layout = ClipRowLayout::compute(row, rowText, frameAt(width));
                // Equal widths mean the layout cut nothing. Without that the comparison below
                // would set a shortened line against a whole one.
                ASSERT_DOUBLE_EQ(layout.line.width(), layout.lineNaturalWidth) << "the row has room at " << width;
                // The reference keeps the origin and height but is 700 wide, so the line has room
                // to spare and no measured width is needed.
                const QRectF roomy(layout.line.topLeft(), QSizeF(700, layout.line.height()));
                EXPECT_EQ(drawnLine(rowText, layout.line, layout.lineFont, layout.lineNaturalWidth),
                    drawnLine(rowText, roomy, layout.lineFont, std::nullopt))
                    << "drawn whole at " << width;
            }
        }
    }
    // A line the layout cuts is still cut.
    const ClipRowRender longRow = rowOf(ClipboardContentType::Text, QString(120, QLatin1Char('m')));
    const ClipRowText longText = ClipRowText::plain(longRow.entry);
    const ClipRowLayout cut = ClipRowLayout::compute(longRow, longText, frameAt(500));
    // The second half only means something if the 120 letters really overflow the 500 wide row, so
    // this is asserted first.
    ASSERT_LT(cut.line.width(), cut.lineNaturalWidth);
    const QRectF roomy(cut.line.topLeft(), QSizeF(780, cut.line.height()));
    EXPECT_NE(drawnLine(longText, cut.line, cut.lineFont, cut.lineNaturalWidth),
        drawnLine(longText, roomy, cut.lineFont, std::nullopt));
}

TEST(CornerTagShape, StaysInTheTopLeftSquare)
{
    // The rect is 40 wide but 10 high, and the shape uses a square of side 10 at its top left: x
    // runs from 10 to 20 and y from 20 to 30.
    const QPainterPath path = CornerTagShape {7, 5}.path(QRectF(10, 20, 40, 10));
    // s = 10, r = 7, t = 2.5: the path starts at (x + r, y) and never reaches right of x + s.
    EXPECT_EQ(path.elementAt(0).x, 17);
    EXPECT_EQ(path.elementAt(0).y, 20);
    EXPECT_LE(path.boundingRect().right(), 20 + 1e-9);
    EXPECT_LE(path.boundingRect().bottom(), 30 + 1e-9);
    EXPECT_FALSE(path.contains(QPointF(19.5, 29.5))); // beyond the hypotenuse
    EXPECT_TRUE(path.contains(QPointF(12, 25)));
    // The tips: the left leg ends t above the bottom, the top leg t before the right.
    bool leftTip = false;
    // A curve takes up several elements in a QPainterPath, so the tip is looked for by its
    // position and not at a fixed index. Its y is 30 - 2.5 = 27.5.
    for (int i = 0; i < path.elementCount(); ++i) {
        leftTip |= path.elementAt(i).isLineTo() && path.elementAt(i).x == 10 && path.elementAt(i).y == 27.5;
    }
    EXPECT_TRUE(leftTip);
}

TEST(ClipRowTruncation, ReadingAndReports)
{
    // An excess of half a unit is tolerated, so rounding in the measured width does not make a
    // fitting line count as truncated.
    EXPECT_FALSE(truncationReading(100.5, 100));
    EXPECT_TRUE(truncationReading(100.6, 100));

    RowTruncationProbe probe;
    QList<bool> reports;
    const auto report = [&](const QUuid&, bool truncated) { reports.append(truncated); };
    const QUuid a = QUuid::createUuid();
    // The probe reports a change of answer, not each measurement. The first reading is reported
    // even though it is false, the repeat is silent, 150 turns the answer to true, and 160 leaves
    // it there.
    probe.measure(a, 50, 100, report);
    probe.measure(a, 50, 100, report);
    probe.measure(a, 150, 100, report);
    probe.measure(a, 160, 100, report);
    EXPECT_EQ(reports, (QList<bool> {false, true}));
    // A new ID has no earlier answer, so its true is reported although the last report was true as
    // well.
    probe.measure(QUuid::createUuid(), 160, 100, report);
    EXPECT_EQ(reports, (QList<bool> {false, true, true}));
}

// Equality must see each input in the list below and ignore who draws the wash. An input added to
// ClipRowRender needs a line in that list, or this test will not notice when the comparison leaves
// it out.
TEST(ClipRowRender, EqualityLeavesOutWashAndVisitsEveryInput)
{
    const ClipRowRender base = rowOf(ClipboardContentType::Text, "x");
    ClipRowRender washed = base;
    washed.washDrawnExternally = true;
    EXPECT_EQ(base, washed);

    // Each change has to move its field away from the default. That is why showTypeIcons,
    // showCollectionMarkers and pinAllTarget are set to false while the other switches are set to
    // true.
    const std::function<void(ClipRowRender&)> changes[] = {
        [](ClipRowRender& r) { r.entry.text = "y"; },
        [](ClipRowRender& r) { r.index = 3; },
        [](ClipRowRender& r) { r.selected = true; },
        [](ClipRowRender& r) { r.query = "q"; },
        [](ClipRowRender& r) { r.maskSensitive = true; },
        [](ClipRowRender& r) { r.maskLinks = true; },
        [](ClipRowRender& r) { r.largeImageThumbnail = true; },
        [](ClipRowRender& r) { r.showTypeIcons = false; },
        [](ClipRowRender& r) { r.showCollectionMarkers = false; },
        [](ClipRowRender& r) { r.titleWeight = QFont::DemiBold; },
        [](ClipRowRender& r) { r.canReorder = true; },
        [](ClipRowRender& r) { r.hoverInactive = true; },
        [](ClipRowRender& r) { r.hovered = true; },
        [](ClipRowRender& r) { r.belowActive = true; },
        [](ClipRowRender& r) { r.editingNote = true; },
        [](ClipRowRender& r) { r.measuresTruncation = true; },
        [](ClipRowRender& r) { r.membershipColorIDs = {std::nullopt}; },
        [](ClipRowRender& r) { r.marked = true; },
        [](ClipRowRender& r) { r.bulkCount = 2; },
        [](ClipRowRender& r) { r.pinAllTarget = false; },
        [](ClipRowRender& r) { r.canCopyPlain = true; },
        [](ClipRowRender& r) { r.canShare = true; },
    };
    int index = 0;
    for (const auto& change : changes) {
        // Starting from a fresh copy tests one field at a time; with changes piling up, the first
        // difference would hide an ignored field after it.
        ClipRowRender other = base;
        change(other);
        EXPECT_NE(base, other) << "input " << index;
        ++index;
    }
}

TEST(CopiedFlash, ShowsForPointNineSecondsAndIsNeverExtended)
{
    CopiedFlash flash;
    const QUuid id = QUuid::createUuid();
    // Times are passed in as seconds, so nothing has to wait. The start at 10.5 is ignored while
    // the first flash shows, so it ends at 10.0 + 0.9 = 10.9 and not at 11.4, and the end itself
    // no longer counts as showing.
    flash.start(id, 10.0);
    flash.start(id, 10.5); // a second copy while it shows
    EXPECT_TRUE(flash.isShowing(id, 10.85));
    EXPECT_FALSE(flash.isShowing(id, 10.9));
    EXPECT_FALSE(flash.isShowing(QUuid::createUuid(), 10.1));

    // It comes in from 0.6 with an overshoot, fades out over 0.12 s; under reduce motion it only appears.
    EXPECT_NEAR(CopiedFlash::lookAt(0, false)->scale, 0.6, 1e-9);
    // Sampling in steps of 0.01 finds the overshoot wherever it peaks, so the curve may change as
    // long as it passes 1 before 0.26 s.
    double largest = 0;
    for (double t = 0; t < 0.26; t += 0.01) {
        largest = std::max(largest, CopiedFlash::lookAt(t, false)->scale);
    }
    EXPECT_GT(largest, 1.0);
    EXPECT_NEAR(CopiedFlash::lookAt(0.5, false)->scale, 1.0, 1e-9);
    // The fade runs from 0.9 to 1.02: at 0.96 it is under way, and at 1.03 there is no look left
    // to draw.
    EXPECT_LT(CopiedFlash::lookAt(0.96, false)->opacity, 1.0);
    EXPECT_FALSE(CopiedFlash::lookAt(1.03, false));
    EXPECT_EQ(CopiedFlash::lookAt(0, true), (CopiedBadgeLook {1, 1}));
    // Reduced motion has no fade, so the badge is gone as soon as the 0.9 s are over.
    EXPECT_FALSE(CopiedFlash::lookAt(0.9, true));

    // isActive outlasts isShowing, because the fade still has to be drawn up to 11.02. After the
    // prune at 11.1 the same ID can flash anew.
    EXPECT_TRUE(flash.isActive(10.95));
    flash.prune(11.1);
    EXPECT_FALSE(flash.isActive(11.1));
    flash.start(id, 11.2);
    EXPECT_TRUE(flash.isShowing(id, 11.3));
}

} // namespace
} // namespace tovanel
