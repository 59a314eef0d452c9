/*
 * Tests the detail controls on two levels: first the plain functions that choose their text, fit
 * and colour, then real widgets that must show those results. The functions keep Mac key glyphs
 * such as ⌘, while the widgets turn them into words such as "Ctrl+" for display. Sizes are
 * therefore read from the widgets themselves where they depend on the font. A widget is either a
 * local declared after its parent window or a heap object the window owns, so each is destroyed
 * once.
 */
#include "settings/ThemePalette.h"
#include "ui/controls/ConfidenceDot.h"
#include "ui/controls/DetailPillButton.h"
#include "ui/controls/DetailSaveHint.h"
#include "ui/controls/Keycap.h"
#include "ui/controls/SecondaryActionButton.h"

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>

#include <gtest/gtest.h>

using namespace tovanel;

TEST(DetailPillButton, HelpTextCapsAndIdentifier)
{
    EXPECT_EQ(detailPillHelpText(QStringLiteral("Edit"), QStringLiteral("⌘E")), QStringLiteral("Edit (⌘E)"));
    EXPECT_EQ(detailPillHelpText(QStringLiteral("Edit"), QString()), QStringLiteral("Edit"));
    EXPECT_EQ(detailPillHelpText(QStringLiteral("Edit"), std::nullopt), QStringLiteral("Edit"));
    // Only a null or empty cap drops the brackets; blanks are neither trimmed nor treated as
    // empty.
    EXPECT_EQ(detailPillHelpText(QStringLiteral("Edit"), QStringLiteral("  ")), QStringLiteral("Edit (  )"))
        << "spaces count as caps";

    // Declared before the pills so that it outlives them: a pill on the stack detaches from its
    // parent when destroyed, and the window then has nothing left to delete.
    QWidget window;
    DetailPillButton plain(QStringLiteral("pencil"), QStringLiteral("Edit"), QString(), std::nullopt, &window);
    EXPECT_EQ(plain.keycap(), nullptr);
    EXPECT_EQ(plain.helpText(), QStringLiteral("Edit"));
    EXPECT_EQ(plain.objectName(), QStringLiteral("Edit")) << "the title stands in for the identifier";

    DetailPillButton done(
        QStringLiteral("checkmark"), QStringLiteral("Done"), QStringLiteral("⌘↩"), QString(), &window);
    ASSERT_NE(done.keycap(), nullptr);
    EXPECT_EQ(done.keycap()->shownLabel(), QStringLiteral("Ctrl+↩"));
    EXPECT_EQ(done.shownHelpText(), QStringLiteral("Done (Ctrl+↩)"));
    // A missing identifier and an empty one differ here: std::nullopt falls back to the title, as
    // with the first pill, but an empty string is kept.
    EXPECT_EQ(done.objectName(), QString()) << "an empty identifier stays empty";
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&done);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Done"));
    EXPECT_EQ(face->childCount(), 0) << "the key cap is not read out";
    EXPECT_EQ(done.height(), 28);
}

TEST(DetailPillButton, DisabledPillDimsAndIgnoresHover)
{
    QWidget window;
    DetailPillButton pill(
        QStringLiteral("pencil"), QStringLiteral("Edit"), QStringLiteral("⌘E"), std::nullopt, &window);
    pill.setEnabled(false);
    // Reported directly, without a mouse event, and after the disabling, so the expected look
    // shows that a disabled pill drops the hover.
    pill.hoverReported(true);
    EXPECT_EQ(pill.currentLook(), (ButtonLook {0, 0, 1, 0.4}));
}

TEST(SecondaryActionButton, FillsTheOfferedWidthAt30High)
{
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    row->setContentsMargins(0, 0, 0, 0);
    // Created without a parent; adding it to the row, which is installed on the window, makes the
    // window its owner.
    auto* button = new SecondaryActionButton(QStringLiteral("Recognize Text"), std::nullopt);
    row->addWidget(button);
    window.resize(320, 60);
    window.show();
    // Lets the pending layout work finish, since the sizes below are only valid afterwards.
    QApplication::processEvents();
    EXPECT_EQ(button->width(), 320);
    EXPECT_EQ(button->height(), 30);
    EXPECT_EQ(button->accessibleName(), QStringLiteral("Recognize Text"));
    SecondaryActionButton withSymbol(QStringLiteral("Recognize Text"), QStringLiteral("text.viewfinder"));
    // Both buttons have the same title, so the text width cancels out and only the 18 added by the
    // symbol remains. The natural width must not follow the 320 the first button was stretched to.
    EXPECT_DOUBLE_EQ(withSymbol.naturalWidth() - button->naturalWidth(), 12 + 6);
}

TEST(DetailSaveHint, ShowsTheShortLineWhenTheLongOneDoesNotFitWhole)
{
    EXPECT_EQ(saveHintLongText(), QStringLiteral("⌘↵ or click away to save"));
    EXPECT_EQ(saveHintShortText(), QStringLiteral("⌘↵"));
    // Takes the offered width, then the width of the long line; 0 picks the long line and 1 the
    // short one.
    EXPECT_EQ(saveHintChoice(200, 150), 0);
    EXPECT_EQ(saveHintChoice(150, 150), 0) << "equal still fits";
    EXPECT_EQ(saveHintChoice(149.9, 150), 1);
    EXPECT_EQ(saveHintChoice(5, 150), 1) << "the short line when nothing fits";

    QWidget window;
    auto* hint = new DetailSaveHint(&window);
    // Measured rather than written as a number, so the test holds for whatever font is installed.
    const int full = hint->sizeHint().width();
    hint->resize(full, hint->sizeHint().height());
    EXPECT_EQ(hint->shownText(), QStringLiteral("Ctrl+↵ or click away to save"));
    // The window is never shown, so Qt holds resize events back; the shown text has to follow the
    // current width without them.
    hint->resize(full - 2, hint->sizeHint().height());
    EXPECT_EQ(hint->shownText(), QStringLiteral("Ctrl+↵"));
    hint->resize(3, hint->sizeHint().height());
    EXPECT_EQ(hint->shownText(), QStringLiteral("Ctrl+↵"));
    // A minimum below the full width lets a layout squeeze the hint far enough to reach the short
    // line.
    EXPECT_LT(hint->minimumSizeHint().width(), full);
    // The key glyph is drawn larger, in medium weight.
    const QList<TextRun> runs = DetailSaveHint::runsFor(saveHintShortText());
    // The glyph gets 10 + 1.5 = 11.5. The first run is just "C", because ⌘ has become "Ctrl+" and
    // the text is split into single characters.
    EXPECT_EQ(runs.last(), (TextRun {QStringLiteral("↵"), 11.5, QFont::Medium, false}));
    EXPECT_EQ(runs.first(), (TextRun {QStringLiteral("C"), 10, QFont::Normal, false}));
}

TEST(ConfidenceDot, ColourAndWordsPerConfidence)
{
    EXPECT_EQ(confidenceColor(OCRConfidence::High), QColor::fromRgbF(0.1804F, 0.7451F, 0.4353F));
    EXPECT_EQ(confidenceColor(OCRConfidence::Med), QColor::fromRgbF(0.898F, 0.6471F, 0.2392F));
    EXPECT_EQ(confidenceColor(OCRConfidence::Low), QColor::fromRgbF(0.8863F, 0.3608F, 0.3608F));
    EXPECT_EQ(confidenceText(OCRConfidence::High), QStringLiteral("High confidence"));
    EXPECT_EQ(confidenceText(OCRConfidence::Med), QStringLiteral("Medium confidence"));
    EXPECT_EQ(confidenceText(OCRConfidence::Low), QStringLiteral("Low confidence"));
    ConfidenceDot dot(OCRConfidence::Low);
    // The dot itself shows only a colour, so the words have to reach assistive tools through the
    // accessible name.
    EXPECT_EQ(dot.accessibleName(), QStringLiteral("Low confidence"));
}
