/*
 * Tests groups of label and value rows, their section headers and the text measuring below them. A
 * row compares its label, gap and value with its width and then either sets them side by side or
 * puts the value underneath. The geometry checks need a shown window and processed events, since
 * the layout is not settled before that. Colours come from the environment of the window a widget
 * sits in, which the tests override to dark.
 */
#include "settings/ThemePalette.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/InfoGroup.h"
#include "ui/controls/SectionHeader.h"

#include <QApplication>
#include <QLabel>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace tovanel;

TEST(InfoGroup, RowIdentityIsLabelSeparatorValue)
{
    const InfoRow a {QStringLiteral("Size"), QStringLiteral("12 KB"), false, std::nullopt};
    const InfoRow b {QStringLiteral("Size"), QStringLiteral("12 KB"), true, QStringLiteral("org.gnome.Nautilus")};
    // The unit separator keeps label and value apart, so "ab" with "c" and "a" with "bc" get
    // different ids. The flag and the last field are left out, which is why both rows match.
    EXPECT_EQ(a.id(), QStringLiteral("Size\u001F12 KB"));
    EXPECT_EQ(a.id(), b.id()) << "same label and value, same row";
}

TEST(InfoGroup, OneLineWhenLabelGapAndValueFit)
{
    EXPECT_TRUE(infoRowFitsOneLine(200, 50, 100));
    // The gap counts as 16: 50 + 16 + 134 = 200 is the last width that fits, and half a point more
    // wraps.
    EXPECT_TRUE(infoRowFitsOneLine(200, 50, 134)) << "exactly the width still fits";
    EXPECT_FALSE(infoRowFitsOneLine(200, 50, 134.5));
    EXPECT_FALSE(infoRowFitsOneLine(10, 0, 0)) << "the 16 pt gap alone is too wide";
}

TEST(InfoGroup, LongValueWrapsUnderItsLabelOthersStayOnOneLine)
{
    QWidget window;
    window.resize(260, 300);
    // One short value, one path without spaces that is far too long for 260, and one with markup
    // that must appear literally.
    const QList<InfoRow> rows {
        {QStringLiteral("Kind"), QStringLiteral("Text"), false, std::nullopt},
        {QStringLiteral("Path"),
            QStringLiteral("/home/someone/Documents/projects/tovanel/notes/meeting-2026-12-16.txt"), true,
            std::nullopt},
        {QStringLiteral("Source"), QStringLiteral("<b>Files</b>"), false, std::nullopt},
    };
    auto* group = new InfoGroup(QStringLiteral("Details"), rows, &window);
    // The window has no layout, so the group has to be given its size by hand.
    group->setGeometry(0, 0, 260, 300);
    window.show();
    QApplication::processEvents();
    ASSERT_EQ(group->rowViews().size(), 3);
    // Dividers stand between rows only, so three rows have two and a single row has none.
    EXPECT_EQ(group->dividerCount(), 2);
    const auto& views = group->rowViews();
    EXPECT_TRUE(views[0]->isOneLineAt(views[0]->width()));
    EXPECT_FALSE(views[1]->isOneLineAt(views[1]->width()));
    EXPECT_TRUE(views[2]->isOneLineAt(views[2]->width()));
    // One line: the label at the left padding, the value ending at the right padding.
    EXPECT_EQ(views[0]->captionLabel()->x(), 12);
    // QRect::right() is x + width - 1, hence the + 1 to get the true edge. It should lie 12 from
    // the row's end, give or take a rounding pixel.
    EXPECT_NEAR(views[0]->valueView()->geometry().right() + 1, views[0]->width() - 12, 1);
    // The mask removes any vertical alignment bits, which would otherwise break the comparison.
    EXPECT_EQ(
        views[0]->valueView()->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // Two lines: the value under the label, left-aligned, wrapping; the row is taller.
    EXPECT_EQ(views[1]->valueView()->x(), 12);
    EXPECT_GT(views[1]->valueView()->y(), views[1]->captionLabel()->y());
    // A path offers few places to break between words, so breaking anywhere has to be allowed as a
    // fallback.
    EXPECT_EQ(
        views[1]->valueView()->document()->defaultTextOption().wrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The margin of 10 asks for a real second line, not just a rounding difference.
    EXPECT_GT(views[1]->height(), views[0]->height() + 10);
    // Values are selectable plain text, never rich text.
    EXPECT_EQ(views[2]->valueView()->toPlainText(), QStringLiteral("<b>Files</b>"));
    EXPECT_FALSE(views[2]->valueView()->acceptRichText());
    EXPECT_TRUE(views[2]->valueView()->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_TRUE(views[2]->valueView()->isReadOnly());
    EXPECT_EQ(views[1]->captionLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(group->header()->text(), QStringLiteral("DETAILS"));

    InfoGroup single(QStringLiteral("One"), {rows[0]});
    EXPECT_EQ(single.dividerCount(), 0);
}

// A word longer than the line (a hash) breaks anywhere instead of being cut: its height grows by whole lines.
TEST(InfoGroup, AnUnbreakableValueWrapsAnywhere)
{
    const QFont font = monospacedFont(12);
    const QString hash = QStringLiteral("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08");
    // Four digits surely fit into 200, so this is the height of one line in the same font.
    const double one = wrappedTextHeight(QStringLiteral("9f86"), font, 200);
    // Any count from 22 to 31 digits per line gives three lines for 64, so small font differences
    // do no harm. Wrapping at words alone would leave a single line that is too wide.
    EXPECT_NEAR(wrappedTextHeight(hash, font, 200), 3 * one, 1) << "64 monospaced digits, about 26 to a line";
}

TEST(SectionHeader, UpperCaseTrackingAndTints)
{
    // Upper-casing may lengthen the text, as ß becomes SS, and an İ that is already upper case
    // stays as it is.
    EXPECT_EQ(sectionHeaderText(QStringLiteral("Straße und İzmir"), true), QStringLiteral("STRASSE UND İZMIR"));
    EXPECT_EQ(sectionHeaderText(QStringLiteral("istanbul"), true), QStringLiteral("ISTANBUL")) << "no Turkish rule";
    EXPECT_EQ(sectionHeaderText(QStringLiteral("Pinned"), false), QStringLiteral("Pinned"));
    // Qt keeps letter spacing in 1/64 px: 0.66 is stored as 0.65625.
    EXPECT_NEAR(sectionHeaderFont(11).letterSpacing(), 0.66, 1.0 / 64);
    EXPECT_EQ(sectionHeaderFont(11).letterSpacingType(), QFont::AbsoluteSpacing);
    EXPECT_EQ(sectionHeaderFont(11).weight(), QFont::DemiBold);

    QWidget window;
    // Set on the window before the headers exist; they find it through their parent.
    ViewEnvironment::setOverride(&window, [](ViewEnvironment& e) { e.colorScheme = ColorScheme::dark; });
    SectionHeader muted(QStringLiteral("a"), 11, SectionHeaderTint::muted, true, &window);
    SectionHeader faint(QStringLiteral("a"), 11, SectionHeaderTint::faint, true, &window);
    SectionHeader inherit(QStringLiteral("a"), 11, SectionHeaderTint::inherit, true, &window);
    QPalette accent = window.palette();
    accent.setColor(QPalette::WindowText, QColor(10, 120, 250));
    // Changed after the headers were built, so the inheriting one must follow a later palette
    // change while the muted and faint ones keep their own colours.
    window.setPalette(accent);
    EXPECT_EQ(muted.textColor(), Palette::textTertiary().dark);
    EXPECT_EQ(faint.textColor(), Palette::textQuaternary().dark);
    EXPECT_EQ(inherit.textColor(), QColor(10, 120, 250)) << "the colour of its surroundings";
}

TEST(InfoGroup, RowsTakeTheColoursOfTheWindowTheyEndUpIn)
{
    QWidget window;
    ViewEnvironment::setOverride(&window, [](ViewEnvironment& e) { e.colorScheme = ColorScheme::dark; });
    // Built without a parent on purpose: at this point the group cannot see the window's dark
    // override.
    auto* group = new InfoGroup(
        QStringLiteral("Details"), {{QStringLiteral("Kind"), QStringLiteral("Text"), false, std::nullopt}});
    // Moving into the window must make the existing rows take up its colours; colours fixed at
    // construction would fail the checks below.
    group->setParent(&window);
    window.show();
    const InfoRowView* row = group->rowViews().first();
    EXPECT_EQ(row->valueView()->palette().color(QPalette::Text), Palette::textPrimary().dark);
    EXPECT_EQ(row->captionLabel()->palette().color(QPalette::WindowText), Palette::textTertiary().dark);
}
