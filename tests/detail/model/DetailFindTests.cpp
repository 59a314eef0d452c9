/*
 * Covers find within an item's detail view, from the search to what the user sees of it. Matches
 * are computed as UTF-16 ranges with a cap, cached by text and query, and stepped through by
 * index; the current one then decides the counter text and whether and where to scroll. The
 * remaining tests cover which items offer find, the query it opens with and its toolbar button.
 * The last one compares the search of a long text with a single search over the whole of it.
 */
#include "detail/model/DetailFind.h"
#include "detail/model/DetailToolbarActions.h"
#include "settings/ThemePalette.h"

#include <gtest/gtest.h>

using namespace tovanel;
using HistorySearch::HighlightMatchMode;

namespace {

DetailFindQuery phrase(const QString& text)
{
    return {text, HighlightMatchMode::Phrase};
}

// Colours come from the light scheme and the occlusion is empty, so tests built on this differ
// only in ranges, current index and navigation token unless they change a field themselves.
DetailFindHighlight highlight(QList<TextRange> ranges, std::optional<qsizetype> current, int navToken = 0)
{
    return {std::move(ranges), current, matchHighlightColor(ColorScheme::light),
        currentMatchHighlightColor(ColorScheme::light), detailFindCurrentTextColor(), QSizeF(0, 0), navToken};
}

} // namespace

TEST(DetailFindTests, MatchesAreUtf16RangesCappedAtTwoThousandWithOverflow)
{
    const auto found = detailFindComputeMatches(u"a😀b ab AB", phrase(QStringLiteral("ab")));
    // The emoji takes units 1 and 2, so "ab" starts at 5 and not 4. "AB" at 8 matches as well
    // because case is ignored.
    EXPECT_EQ(found.ranges, (QList<TextRange> {{5, 2}, {8, 2}}));
    EXPECT_FALSE(found.overflow);

    // An empty phrase and a query of blanks in token mode find nothing; they do not match
    // everywhere.
    EXPECT_EQ(detailFindComputeMatches(u"abc", phrase(QString())), DetailFindMatches {});
    EXPECT_EQ(detailFindComputeMatches(u"abc", DetailFindQuery {QStringLiteral("  "), HighlightMatchMode::Tokens}),
        DetailFindMatches {});

    struct Case {
        int occurrences;
        qsizetype kept;
        bool overflow;
    };
    // Exactly 2000 matches is not an overflow; the 2001st sets the flag and is dropped.
    for (const Case& c : {Case {2500, 2000, true}, Case {2000, 2000, false}, Case {2001, 2000, true}}) {
        const QString text = QStringLiteral("x ").repeated(c.occurrences);
        const auto many = detailFindComputeMatches(text, phrase(QStringLiteral("x")));
        EXPECT_EQ(many.ranges.size(), c.kept) << c.occurrences;
        EXPECT_EQ(many.overflow, c.overflow) << c.occurrences;
        // Each "x " is two units long, so match number k starts at 2k: with 2000 kept, the last
        // starts at 3998. This shows that the earliest matches are the ones kept.
        EXPECT_EQ(many.ranges.constLast(), (TextRange {2 * (c.kept - 1), 1}));
    }
}

TEST(DetailFindTests, CacheSearchesAgainOnlyWhenTextQueryOrModeChange)
{
    DetailFindCache cache;
    // Before the first search the cached value can be read and is empty.
    EXPECT_TRUE(cache.cachedValue().ranges.isEmpty());
    const QString text = QStringLiteral("one two one");
    EXPECT_EQ(cache.matches(text, phrase(QStringLiteral("one"))).ranges.size(), 2);
    cache.matches(text, phrase(QStringLiteral("one")));
    // The second identical call was answered from the cache, so the count stays at 1.
    EXPECT_EQ(cache.computeCount(), 1);
    cache.matches(text, DetailFindQuery {QStringLiteral("one"), HighlightMatchMode::Tokens});
    EXPECT_EQ(cache.computeCount(), 2);
    cache.matches(text + QStringLiteral("!"), DetailFindQuery {QStringLiteral("one"), HighlightMatchMode::Tokens});
    EXPECT_EQ(cache.computeCount(), 3);
}

TEST(DetailFindTests, StepWrapsBothWaysAndStartsFromTheEnds)
{
    // No matches means no index to step to, and a negative count is treated the same way.
    EXPECT_EQ(detailFindStepIndex(std::nullopt, 1, 0), std::nullopt);
    EXPECT_EQ(detailFindStepIndex(2, 1, -1), std::nullopt);
    EXPECT_EQ(detailFindStepIndex(std::nullopt, 1, 3), 0);
    EXPECT_EQ(detailFindStepIndex(std::nullopt, -1, 3), 2);
    // An index outside the range counts as no index: going forward starts at 0, going back starts
    // at the last match.
    EXPECT_EQ(detailFindStepIndex(7, 1, 3), 0);
    EXPECT_EQ(detailFindStepIndex(-1, -1, 3), 2);
    EXPECT_EQ(detailFindStepIndex(2, 1, 3), 0);
    EXPECT_EQ(detailFindStepIndex(0, -1, 3), 2);
    EXPECT_EQ(detailFindStepIndex(0, 1, 3), 1);
    // A producer with no stored index steps from the first match, so "next" goes to the second.
    EXPECT_EQ(detailFindStepIndex(detailFindCurrentMatch(std::nullopt, 3), 1, 3), 1);
    // A stored index that no longer fits, for instance after the matches shrank, falls back to the
    // first match.
    EXPECT_EQ(detailFindCurrentMatch(5, 3), 0);
    EXPECT_EQ(detailFindCurrentMatch(1, 0), std::nullopt);
}

// The arguments are the previous highlight, the new one and whether the user is editing. Typing
// shifts the ranges, and scrolling on each shift would pull the view away from the caret, so
// during an edit only a changed current match or navigation token reveals.
TEST(DetailFindTests, RevealWhileEditingOnlyOnCurrentOrNavigationChange)
{
    const auto base = highlight({{0, 1}, {4, 1}}, 0, 1);
    auto movedRanges = base;
    movedRanges.ranges = {{1, 1}, {5, 1}};
    auto nextCurrent = base;
    nextCurrent.current = 1;
    auto navigated = base;
    navigated.navToken = 2;
    auto noCurrent = base;
    noCurrent.current.reset();

    // The first highlight to appear reveals its match when reading, but not in the middle of an
    // edit.
    EXPECT_FALSE(DetailFindHighlight::needsReveal(std::nullopt, base, true));
    EXPECT_TRUE(DetailFindHighlight::needsReveal(std::nullopt, base, false));
    EXPECT_FALSE(DetailFindHighlight::needsReveal(base, movedRanges, true));
    EXPECT_TRUE(DetailFindHighlight::needsReveal(base, movedRanges, false));
    for (const bool editing : {true, false}) {
        EXPECT_TRUE(DetailFindHighlight::needsReveal(base, nextCurrent, editing));
        EXPECT_TRUE(DetailFindHighlight::needsReveal(base, navigated, editing));
        // Losing the current match counts as a change of it, even though there is no match left to
        // scroll to.
        EXPECT_TRUE(DetailFindHighlight::needsReveal(base, noCurrent, editing));
        EXPECT_FALSE(DetailFindHighlight::needsReveal(base, base, editing));
    }
}

TEST(DetailFindTests, HighlightEqualityCoversColoursOcclusionAndToken)
{
    const auto base = highlight({{0, 1}}, 0);
    auto other = base;
    EXPECT_EQ(base, other);
    other.wash = matchHighlightColor(ColorScheme::dark);
    EXPECT_NE(base, other);
    other = base;
    other.occlusion = QSizeF(260, 30);
    EXPECT_NE(base, other);
    other = base;
    // NaN is unequal to itself, so a highlight holding it never compares as unchanged, not even
    // with itself.
    other.occlusion = QSizeF(qQNaN(), 0);
    EXPECT_NE(other, other);
}

TEST(DetailFindTests, RevealRectKeepsTheMatchClearOfTheFindWidget)
{
    // The widget lies over the top right corner of the visible area: 260 wide out of 400 covers x
    // from 140, and 30 high covers y from 100 to 130. Matches at x 10 to 60 are therefore left of
    // it, those at x 300 under its column.
    const QRectF visible(0, 100, 400, 300);
    const QSizeF widget(260, 30);
    // Visible and clear of the widget: no scroll.
    EXPECT_EQ(detailFindRevealRect(QRectF(10, 200, 50, 16), visible, widget), std::nullopt);
    // Visible but under the widget while scrolled: raised by the widget's height.
    EXPECT_EQ(detailFindRevealRect(QRectF(300, 105, 50, 16), visible, widget), QRectF(300, 75, 50, 46));
    // Under the widget at the very top: nothing to scroll to.
    EXPECT_EQ(detailFindRevealRect(QRectF(300, 5, 50, 16), QRectF(0, 0, 400, 300), widget), std::nullopt);
    // Above the visible area and in the widget's column: raised.
    EXPECT_EQ(detailFindRevealRect(QRectF(300, 20, 50, 16), visible, widget), QRectF(300, -10, 50, 46));
    // Above, left of the widget's column, or below: the match itself.
    EXPECT_EQ(detailFindRevealRect(QRectF(10, 20, 50, 16), visible, widget), QRectF(10, 20, 50, 16));
    // A match below comes in at the bottom edge, away from the widget, so it needs no extra height
    // on top.
    EXPECT_EQ(detailFindRevealRect(QRectF(300, 600, 50, 16), visible, widget), QRectF(300, 600, 50, 16));
    // Without a widget nothing is raised; an empty match never scrolls.
    EXPECT_EQ(detailFindRevealRect(QRectF(300, 20, 50, 16), visible, QSizeF(0, 0)), QRectF(300, 20, 50, 16));
    EXPECT_EQ(detailFindRevealRect(QRectF(300, 20, 0, 16), visible, widget), std::nullopt);
}

TEST(DetailFindTests, TextKindsAreTextCodeAndLink)
{
    EXPECT_TRUE(detailFindIsTextKind(ClipboardContentType::Text));
    EXPECT_TRUE(detailFindIsTextKind(ClipboardContentType::Code));
    EXPECT_TRUE(detailFindIsTextKind(ClipboardContentType::Link));
    EXPECT_FALSE(detailFindIsTextKind(ClipboardContentType::Image));
    EXPECT_FALSE(detailFindIsTextKind(ClipboardContentType::Color));
    EXPECT_FALSE(detailFindIsTextKind(ClipboardContentType::File));
}

TEST(DetailFindTests, AvailabilityFollowsTheKindAndAnImagesRecognisedText)
{
    // With nullopt the recognised text stays unset, which differs from setting an empty string.
    const auto item = [](ClipboardContentType kind, std::optional<QString> ocr) {
        ClipboardEntry entry;
        entry.kind = kind;
        if (ocr)
            entry.ocrText = *ocr;
        return entry;
    };
    EXPECT_TRUE(detailFindIsAvailable(item(ClipboardContentType::Text, std::nullopt)));
    EXPECT_TRUE(detailFindIsAvailable(item(ClipboardContentType::Link, std::nullopt)));
    EXPECT_FALSE(detailFindIsAvailable(item(ClipboardContentType::Image, std::nullopt)));
    // Recognition that found nothing leaves no text to search, so it counts like no recognition.
    EXPECT_FALSE(detailFindIsAvailable(item(ClipboardContentType::Image, QString())));
    // Blanks are text: not trimmed.
    EXPECT_TRUE(detailFindIsAvailable(item(ClipboardContentType::Image, QStringLiteral("  "))));
    // Recognised text matters only for images; on other kinds it does not make find available.
    EXPECT_FALSE(detailFindIsAvailable(item(ClipboardContentType::Color, QStringLiteral("x"))));
    EXPECT_FALSE(detailFindIsAvailable(item(ClipboardContentType::File, QStringLiteral("x"))));
}

TEST(DetailFindTests, InitialQueryIsTheLastNeedleElseTheTrimmedSearch)
{
    // The last needle is reused with its blanks intact, since they are part of the phrase. An
    // empty one counts as none and gives way to the search text, which is trimmed at both ends but
    // keeps its inner blanks.
    EXPECT_EQ(detailFindInitialQuery(QStringLiteral(" gamma "), QStringLiteral("alpha")), " gamma ");
    EXPECT_EQ(detailFindInitialQuery(QString(), QStringLiteral("  foo \n")), "foo");
    EXPECT_EQ(detailFindInitialQuery(std::nullopt, QStringLiteral("  alpha beta  ")), "alpha beta");
    EXPECT_EQ(detailFindInitialQuery(std::nullopt, QStringLiteral(" \n ")), "");
}

TEST(DetailFindTests, CounterTextCapsAtNineHundredNinetyNine)
{
    struct Case {
        qsizetype count;
        std::optional<qsizetype> current;
        bool overflow;
        const char* text;
    };
    // The index is zero-based and shown plus one. Position and count are each capped at 999, and
    // "+" follows when the search overflowed or the count is above 999: index 1499 of 2000 would
    // be 1500 and reads "999/999+". Without a current match, or with a count of 0, only the count
    // is shown.
    for (const Case& c : {Case {3, 0, false, "1/3"}, Case {3, std::nullopt, false, "3"}, Case {0, 0, false, "0"},
             Case {0, std::nullopt, true, "0+"}, Case {2000, 1499, true, "999/999+"}, Case {1000, 4, false, "5/999+"},
             Case {999, 998, false, "999/999"}, Case {2000, 0, true, "1/999+"}})
        EXPECT_EQ(detailFindCounterText(c.count, c.current, c.overflow), QString::fromUtf8(c.text)) << c.text;
    // The sample is the longest text the two caps allow.
    EXPECT_EQ(detailFindCounterSample(), "999/999+");
}

TEST(DetailFindTests, TwentyFiveHundredOccurrencesKeepTwoThousandAndCountAsCapped)
{
    const QString text = QStringLiteral("ab ").repeated(2500);
    const DetailFindMatches found = detailFindComputeMatches(text, phrase(QStringLiteral("ab")));
    ASSERT_EQ(found.ranges.size(), kDetailFindMatchLimit);
    EXPECT_TRUE(found.overflow);
    // Two limits apply in turn: the search keeps 2000 ranges, and the counter stops at 999.
    EXPECT_EQ(detailFindCounterText(found.ranges.size(), 0, found.overflow), "1/999+");
    const DetailFindMatches exact
        = detailFindComputeMatches(QStringLiteral("ab ").repeated(2000), phrase(QStringLiteral("ab")));
    EXPECT_EQ(exact.ranges.size(), kDetailFindMatchLimit);
    EXPECT_FALSE(exact.overflow);
}

TEST(DetailFindTests, TheTopBarButtonShowsTheFindChordAndIsDisabledUnderTheLightbox)
{
    ClipboardEntry text;
    text.kind = ClipboardContentType::Text;
    PopupBindings bindings;
    // Captures the bindings by reference, so a call made after the override below sees the new
    // chord. It returns nullopt when the toolbar has no find action.
    const auto findAction = [&](bool offered, bool lightbox) -> std::optional<DetailActionSpec> {
        for (const DetailActionSpec& action :
            detailToolbarActions(text, bindings, WebSearchEngine::Off, offered, lightbox))
            if (action.verb == DetailActionVerb::find)
                return action;
        return std::nullopt;
    };
    // Stops the test here if the action is absent, because the lines below dereference the result.
    ASSERT_TRUE(findAction(true, false));
    EXPECT_EQ(findAction(true, false)->help(), "Find in clip (⌘F)");
    EXPECT_EQ(findAction(true, false)->identifier, "detail.find");
    EXPECT_FALSE(findAction(true, false)->disabled);
    // Under the lightbox the action stays in the list and is only disabled; when find is not
    // offered it is left out altogether.
    EXPECT_TRUE(findAction(true, true)->disabled);
    EXPECT_FALSE(findAction(false, false));
    PopupChord rebound;
    rebound.key = QStringLiteral("f");
    rebound.command = true;
    rebound.option = true;
    bindings.setOverride(rebound, PopupShortcut::findInDetail);
    EXPECT_EQ(findAction(true, false)->help(), "Find in clip (⌥⌘F)");
}

// A match brought into view comes in a line clear of the edge it came in at: flush with the card's bottom edge it
// read as cut, and half of it was when a line's estimate fell short.
TEST(DetailFindScrollOffset, BringsTheMatchInALineClearOfTheEdge)
{
    struct Case {
        double top, bottom, offset, viewport;
        std::optional<int> scrolled;
    };
    // The margin is the match's own height, but at most half of what the viewport leaves over. For
    // 400 to 416 it is 16, giving 416 + 16 - 300 = 132. For 300 to 440 the height of 140 is cut to
    // (300 - 140) / 2 = 80, giving 440 + 80 - 300 = 220. For 300 to 580 only 10 remains, giving
    // 290.
    const Case cases[] = {
        {100, 116, 0, 300, std::nullopt}, // in view already
        {400, 416, 0, 300, 132}, // below: its bottom 16 above the viewport's
        {20, 36, 200, 300, 4}, // above: its top 16 below the viewport's
        {5, 21, 200, 300, 0}, // never above the start
        {300, 620, 0, 300, 320}, // taller than the viewport: no margin
        {300, 580, 0, 300, 290}, // the margin what the viewport leaves, halved
        {300, 440, 0, 300, 220},
    };
    for (const Case& c : cases)
        EXPECT_EQ(detailFindScrollOffset(c.top, c.bottom, c.offset, c.viewport), c.scrolled)
            << c.top << "–" << c.bottom;
}

// The find field's phrase is looked for in a long text a part at a time (each part ending after a line feed): the
// matches are those of the whole text, beyond ASCII (case and width folded, hiragana as katakana) too, with matches
// on the lines next to every part's end and the cap of 2000 reached across parts.
TEST(DetailFindTests, ALongTextSearchedInPartsHasTheWholeTextsMatches)
{
    const QString filler = QStringLiteral("Grüße aus der Ferne, noch eine Zeile Text ohne das Wort.\n");
    QString text;
    int line = 0;
    while (text.size() < 2'300'000) {
        // Every 997th line holds the words looked for, so some fall beside the parts' ends.
        if (line % 997 == 0)
            text += QStringLiteral("Die STRASSE und die Straße, ヒラガナ und ひらがな.\n");
        else
            text += filler;
        ++line;
    }
    // The reference result: one search over the undivided text, brought to the same order, form
    // and cap as the function under test.
    const auto whole = [&](const QString& query) {
        // Asks for one match more than the limit, since that extra one is what tells an overflow
        // from exactly 2000.
        auto found
            = HistorySearch::highlightRanges(text, query, kDetailFindMatchLimit + 1, false, HighlightMatchMode::Phrase);
        // Sorting by start and then end puts equal ranges side by side, so the loop below can drop
        // duplicates by looking only at the last range kept.
        std::stable_sort(found.begin(), found.end(),
            [](const auto& a, const auto& b) { return a.start != b.start ? a.start < b.start : a.end < b.end; });
        DetailFindMatches matches;
        for (const auto& range : found) {
            // The search reports start and end; TextRange holds start and length.
            const TextRange converted {range.start, range.end - range.start};
            if (matches.ranges.isEmpty() || matches.ranges.constLast() != converted)
                matches.ranges.append(converted);
        }
        if (matches.ranges.size() > kDetailFindMatchLimit) {
            matches.ranges.resize(kDetailFindMatchLimit);
            matches.overflow = true;
        }
        return matches;
    };
    for (const char16_t* query : {u"straße", u"ひらがな", u"grüße aus", u"fehlt"}) {
        const QString q = QString::fromUtf16(query);
        const DetailFindMatches parts = detailFindComputeMatches(text, phrase(q));
        EXPECT_EQ(parts, whole(q)) << q.toStdString();
        // Only "grüße aus" overflows: the filler holds it on nearly every one of some 40,000
        // lines. The words on every 997th line occur on about 41 lines, far below the cap, and
        // "fehlt" occurs nowhere.
        EXPECT_EQ(parts.overflow, q == u"grüße aus") << q.toStdString();
    }
}
