/*
 * Pins the pure rules behind a content editor, then the mapping between an item's exact text and
 * the form a text document holds. The rules take plain values and return a decision, so no widget
 * is created. The mapping matters because a document keeps one separator for each line end:
 * positions shift after every "\r\n", and an edit has to be carried back without rewriting line
 * ends the user did not touch.
 */
#include "detail/model/ContentEditorRules.h"
#include "detail/model/EditorTextMapping.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace tovanel;

TEST(ContentEditorRulesTests, LargeModeStartsStrictlyAboveTheThreshold)
{
    EXPECT_FALSE(usesLargeDocumentMode(64000));
    EXPECT_TRUE(usesLargeDocumentMode(64001));
    // Emoji take two units each: fewer characters than the threshold can still be large.
    const QString emoji = QString::fromUtf8("😀").repeated(32001);
    // QString::size() counts UTF-16 units: 32001 emoji make 64002, which is above 64000.
    EXPECT_TRUE(usesLargeDocumentMode(emoji.size()));
}

TEST(ContentEditorRulesTests, ReplacementComparesWithWhatWasLastSetOrTyped)
{
    // With nothing set before, even an empty text has to be set; nullopt and an empty string are
    // different states.
    EXPECT_TRUE(needsTextReplacement(std::nullopt, QString()));
    EXPECT_FALSE(needsTextReplacement(QStringLiteral("abc"), QStringLiteral("abc")));
    EXPECT_TRUE(needsTextReplacement(QStringLiteral("abc"), QStringLiteral("abd")));
}

TEST(ContentEditorRulesTests, HeightsInsetsAndTolerance)
{
    // A measured height is rounded up to whole pixels, then raised to the minimum. Without a
    // measurement 16 stands in for it, and a minimum of 20 still wins over that.
    EXPECT_EQ(intrinsicTextHeight(15.2, 0), 16);
    EXPECT_EQ(intrinsicTextHeight(15.2, 48), 48);
    EXPECT_EQ(intrinsicTextHeight(std::nullopt, 0), 16);
    EXPECT_EQ(intrinsicTextHeight(std::nullopt, 20), 20);
    // Half of the spare height: (40 - 16) / 2 = 12. Text taller than its container gets 0, not a
    // negative inset.
    EXPECT_EQ(centringInset(40, 16), 12);
    EXPECT_EQ(centringInset(41, 16), 13); // 12.5 rounds away from zero
    EXPECT_EQ(centringInset(10, 16), 0);
    // The tolerance of 0.5 is inclusive: a move of exactly 0.5 does not count, 0.51 does.
    EXPECT_FALSE(movedBeyondTolerance(10, 10.5));
    EXPECT_TRUE(movedBeyondTolerance(10, 10.51));
    EXPECT_EQ(largeDocumentHeight(300, 100), 220);
    EXPECT_EQ(largeDocumentHeight(800, 100), 620);
    EXPECT_EQ(largeDocumentHeight(800.9, 100.2), 620);
}

TEST(ContentEditorRulesTests, ScrollMetrics)
{
    // Half a pixel of excess does not make the text scrollable. Otherwise the second value is
    // viewport over content, 300 / 1200 = 0.25, and the third is offset over scrollable distance,
    // 450 / (1200 - 300) = 0.5, clamped to 0 and 1 when the offset overshoots.
    EXPECT_EQ(scrollMetrics(300, 300.5, 0), (ScrollMetrics {false, 1, 0}));
    EXPECT_EQ(scrollMetrics(300, 1200, 900), (ScrollMetrics {true, 0.25, 1}));
    EXPECT_EQ(scrollMetrics(300, 1200, 450), (ScrollMetrics {true, 0.25, 0.5}));
    EXPECT_EQ(scrollMetrics(300, 1200, -20), (ScrollMetrics {true, 0.25, 0}));
    EXPECT_EQ(scrollMetrics(300, 1200, 2000), (ScrollMetrics {true, 0.25, 1}));
}

TEST(ContentEditorRulesTests, RangeAndIndexValidity)
{
    // A range is a start and a length: {3, 2} ends at 5, exactly the text's length, while {4, 2}
    // would end at 6.
    EXPECT_TRUE(isUsableRange({3, 2}, 5));
    EXPECT_FALSE(isUsableRange({4, 2}, 5));
    EXPECT_TRUE(isUsableIndex(0, 1));
    EXPECT_FALSE(isUsableIndex(1, 1));
    EXPECT_FALSE(isUsableIndex(-1, 3));
    EXPECT_FALSE(isUsableIndex(std::nullopt, 3));
}

TEST(ContentEditorRulesTests, DeleteToLineStartJoinsOnlyAtTheStartOfALaterLine)
{
    const QString text = QStringLiteral("one\ntwo");
    // Offset 4 is just after the line feed, so there is nothing left on the line to delete and the
    // lines join. A selection, or an offset past the end such as 8 in 7 units, gets the plain
    // deletion.
    EXPECT_EQ(lineStartDeletion(text, 4, 0), LineStartDeletion::joinWithPreviousLine);
    EXPECT_EQ(lineStartDeletion(text, 0, 0), LineStartDeletion::deleteToLineStart);
    EXPECT_EQ(lineStartDeletion(text, 5, 0), LineStartDeletion::deleteToLineStart);
    EXPECT_EQ(lineStartDeletion(text, 4, 2), LineStartDeletion::deleteToLineStart);
    EXPECT_EQ(lineStartDeletion(text, 8, 0), LineStartDeletion::deleteToLineStart);
    // A paragraph separator ends a line just as "\n" does.
    EXPECT_EQ(lineStartDeletion(QStringLiteral("a\u2029b"), 2, 0), LineStartDeletion::joinWithPreviousLine);
}

TEST(ContentEditorRulesTests, CommitRuleHandsOverChangedDraftsOnceAndExactly)
{
    const QString item = QStringLiteral("caf\u00E9");
    // Both flags must be true, and the draft must differ from the item and from the draft handed
    // over last; otherwise there is nothing to commit.
    EXPECT_EQ(textToCommit(true, true, std::nullopt, item, item), std::nullopt);
    // Canonically equivalent (e + combining acute) counts as unchanged.
    EXPECT_EQ(textToCommit(true, true, std::nullopt, QStringLiteral("cafe\u0301"), item), std::nullopt);
    const QString draft = QStringLiteral("  cafe au lait\r\n");
    // The draft comes back exactly as typed, with its leading blanks and "\r\n".
    EXPECT_EQ(textToCommit(true, true, std::nullopt, draft, item), draft);
    EXPECT_EQ(textToCommit(true, true, draft, draft, item), std::nullopt);
    EXPECT_EQ(textToCommit(false, true, std::nullopt, draft, item), std::nullopt);
    EXPECT_EQ(textToCommit(true, false, std::nullopt, draft, item), std::nullopt);
}

TEST(EditorTextMappingTests, DocumentFormsAndPositions)
{
    const QString exact = QStringLiteral("a\r\nb\rc\u2028d\u2029e\u00A0f\ng");
    EXPECT_EQ(documentTextFor(exact), QStringLiteral("a\nb\nc\nd\ne\u00A0f\ng"));
    EXPECT_EQ(documentFormOf(exact), QStringLiteral("a\u2029b\u2029c\u2029d\u2029e\u00A0f\u2029g"));
    const CrLfIndex index(exact);
    // "b" is exact offset 3 and document offset 2; "g" is 13 and 12.
    EXPECT_EQ(index.documentPosition(3), 2);
    EXPECT_EQ(index.documentPosition(13), 12);
    EXPECT_EQ(index.documentPosition(2), 1); // inside the pair: its start
    EXPECT_EQ(index.exactPosition(2), 3);
    EXPECT_EQ(index.exactPosition(1), 1);
    EXPECT_EQ(index.exactPosition(12), 13);
    // The start moves back by one for the pair before it; the length stays 4 because no pair lies
    // inside the range.
    EXPECT_EQ(index.documentRange({3, 4}), (TextRange {2, 4}));
}

TEST(EditorTextMappingTests, EditsChangeOnlyWhatTheDocumentChanged)
{
    const QString exact = QStringLiteral("a\r\nb\u00A0c\u2028d");
    const QString form = documentFormOf(exact);
    // Nothing changed: the very same text, line ends and no-break space kept.
    EXPECT_EQ(applyDocumentEdit(exact, form), exact);
    // Typing "X" after "b" (document offset 3).
    QString typed = form;
    typed.insert(3, QLatin1Char('X'));
    EXPECT_EQ(applyDocumentEdit(exact, typed), QStringLiteral("a\r\nbX\u00A0c\u2028d"));
    // A new line typed at the end comes in as "\n".
    EXPECT_EQ(applyDocumentEdit(exact, form + QChar(0x2029)), exact + QStringLiteral("\n"));
    // Joining the first two lines removes the whole "\r\n".
    QString joined = form;
    // Position 1 holds the single separator that stands for both units of "\r\n".
    joined.remove(1, 1);
    EXPECT_EQ(applyDocumentEdit(exact, joined), QStringLiteral("ab\u00A0c\u2028d"));
}
