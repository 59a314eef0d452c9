/*
 * Checks the decision rules behind the type menu, the placement of the two dropdown panels and the
 * footer's texts, all as plain function calls on values. Most of these functions keep no state, so
 * a case is just its arguments and the expected result. Two small objects do remember earlier
 * calls, the menu's filter latch and the paste target watch, and the order of the calls on them is
 * part of what is tested. The footer counter takes its marked count as a callback, which lets the
 * test see when the count is asked for.
 */
#include "popup/views/header/FilterMenuPlacement.h"
#include "popup/views/header/FooterTexts.h"
#include "popup/views/header/TypeMenuRows.h"

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

ClipboardFilter kind(ClipboardContentType type)
{
    return ClipboardFilter::ofKind(type);
}

} // namespace

TEST(TypeMenuRows, OpenMenuCountsDimsChecksAndShowsLiveChords)
{
    PopupBindings bindings;
    // Clearing one chord shows that the rows read the bindings passed in and not a fixed table;
    // Image is then the one row without a shortcut.
    bindings.unbind(PopupShortcut::filterImage);
    // Link, File, Color and Code are left out of the hash on purpose. A missing kind has to give a
    // row with no count, not a zero, and a dimmed one.
    const QHash<ClipboardFilter, qint64> counts {
        {ClipboardFilter::all(), 12}, {kind(ClipboardContentType::Text), 9}, {kind(ClipboardContentType::Image), 3}};
    const QList<TypeMenuRow> rows = typeMenuRows(true, 3, counts, kind(ClipboardContentType::Image), bindings);
    // Stops the test here on a wrong size, since the loop below indexes seven rows and seven
    // expected values.
    ASSERT_EQ(rows.size(), 7);
    const QStringList titles = {"All Types", "Text", "Image", "Link", "File", "Color", "Code"};
    const QStringList symbols = {"line.3.horizontal.decrease", "doc.plaintext", "photo", "link", "doc", "paintpalette",
        "chevron.left.forwardslash.chevron.right"};
    const QList<std::optional<QString>> chords
        = {"⌘0", "⌘T", std::nullopt /* cleared: the column stays */, "⌘U", "⌘F", "⌘R", "⌘K"};
    const QList<std::optional<qint64>> expectedCounts = {12, 9, 3, {}, {}, {}, {}};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(rows[i].title, titles[i]);
        EXPECT_EQ(rows[i].systemImage, symbols[i]);
        EXPECT_EQ(rows[i].shortcut, chords[i]) << i;
        EXPECT_EQ(rows[i].count, expectedCounts[i]) << i;
        // The check follows the filter and the highlight follows the index, so Image can be
        // selected while the row after it is highlighted.
        EXPECT_EQ(rows[i].selected, i == 2);
        EXPECT_EQ(rows[i].highlighted, i == 3); // highlight 3 is the Link row
        EXPECT_EQ(rows[i].dimmed, i >= 3) << i; // no clips of the kind; All Types never dims
    }
}

TEST(TypeMenuRows, ClosedMenuShowsNoCountsAndDimsNothingAndHighlightsNone)
{
    // The counts are empty here as well, which in an open menu would dim the six kinds. Closed, a
    // missing count means nothing, and -1 matches no row.
    const QList<TypeMenuRow> rows = typeMenuRows(false, -1, {}, ClipboardFilter::all(), PopupBindings());
    for (const TypeMenuRow& row : rows) {
        EXPECT_FALSE(row.count.has_value());
        EXPECT_FALSE(row.dimmed);
        EXPECT_FALSE(row.highlighted);
    }
}

TEST(TypeMenuRows, LatchKeepsTheFilterShownWhileOpen)
{
    // The three calls build on each other. Before the menu has ever been open the latch answers
    // with the unfiltered choice, even though the current filter is Code; the open call then
    // records Image.
    TypeMenuLatch latch;
    EXPECT_EQ(latch.selectedFilter(false, kind(ClipboardContentType::Code)), ClipboardFilter::all());
    EXPECT_EQ(latch.selectedFilter(true, kind(ClipboardContentType::Image)), kind(ClipboardContentType::Image));
    // Picked Link: the model moved on while the panel fades out with its check mark where it was.
    EXPECT_EQ(latch.selectedFilter(false, kind(ClipboardContentType::Link)), kind(ClipboardContentType::Image));
}

TEST(FilterMenuPlacement, PanelsStayEightPointsInsideTheOverlay)
{
    using namespace FilterMenuPlacement;
    // Types button ending 4 points from the right edge at standard size: the panel ends 8 from it.
    EXPECT_DOUBLE_EQ(typeMenuX(QRectF(300, 10, 80, 24), 384, 1.0), 384 - 230 - 8);
    // With room to spare the panel's right edge lines up with the button's: 380 − 230 = 150. The
    // case above would end at 380 of 384 and is moved left to 146.
    EXPECT_DOUBLE_EQ(typeMenuX(QRectF(300, 10, 80, 24), 600, 1.0), 380 - 230);
    // Right alignment would give 100 − 230 = −130, so the left margin of 8 takes over.
    EXPECT_DOUBLE_EQ(typeMenuX(QRectF(20, 10, 80, 24), 600, 1.0), 8);
    EXPECT_DOUBLE_EQ(collectionsMenuX(QRectF(4, 10, 80, 24), 600, 1.0), 8);
    EXPECT_DOUBLE_EQ(collectionsMenuX(QRectF(200, 10, 80, 24), 600, 1.0), 200);
    // The Collections panel lines up with its button's left edge and is 270 wide times the scale,
    // 310.5 here. Starting at 500 it would run out of the overlay, so it moves back to 281.5.
    EXPECT_DOUBLE_EQ(collectionsMenuX(QRectF(500, 10, 80, 24), 600, 1.15), 600 - 310.5 - 8);
    // Narrower than the panel plus 16: both start at 8 and run over.
    EXPECT_DOUBLE_EQ(typeMenuX(QRectF(100, 10, 80, 24), 200, 1.0), 8);
    // The two margins conflict: keeping 8 free on the right would mean 200 − 270 − 8 = −78. The
    // left margin wins.
    EXPECT_DOUBLE_EQ(collectionsMenuX(QRectF(100, 10, 80, 24), 200, 1.0), 8);
    // The button ends at 10 + 24 = 34 and the gap is 4. The height limit below starts from this 38
    // and also keeps 8 free at the bottom, giving 454.
    EXPECT_DOUBLE_EQ(menuY(QRectF(100, 10, 80, 24)), 38);
    EXPECT_DOUBLE_EQ(collectionsMaxHeight(QRectF(100, 10, 80, 24), 500), 500 - 38 - 8);
}

TEST(FilterMenuPlacement, TargetRowSelectionAndHopsFollowTheBundleIdentifier)
{
    const PasteTargetApp firefox {"org.mozilla.firefox", "Firefox"};
    // The name plays no part in the comparison, so a renamed application stays selected.
    EXPECT_TRUE(pasteTargetSelected(firefox, PasteTargetApp {"org.mozilla.firefox", "Other name"}));
    EXPECT_FALSE(pasteTargetSelected(firefox, std::nullopt));
    EXPECT_FALSE(pasteTargetSelected(std::nullopt, firefox));

    // The watch compares with the target it was last given, so these calls cannot be reordered.
    TargetHopWatch watch;
    EXPECT_FALSE(watch.note(firefox)); // the first appearance
    EXPECT_FALSE(watch.note(PasteTargetApp {"org.mozilla.firefox", "Firefox Nightly"})); // a rename alone
    EXPECT_TRUE(watch.note(PasteTargetApp {"org.gnome.gedit", "Text Editor"}));
    // Losing the target counts as a hop, but only once: the second empty note finds nothing
    // changed.
    EXPECT_TRUE(watch.note(std::nullopt));
    EXPECT_FALSE(watch.note(std::nullopt));
}

TEST(FooterTexts, HintListsDropUnboundKeysAndCopyWhenReturnCopies)
{
    using Hints = QList<FooterHintText>;
    const PopupBindings defaults;
    // The first flag allows the Actions hint and the second says that Return already copies, which
    // makes the Copy hint redundant. The last argument is the key shown for Details.
    EXPECT_EQ(
        footerHintList(true, false, defaults, "→"), (Hints {{"⌘C", "Copy"}, {"→", "Details"}, {"⌘↵", "Actions"}}));
    EXPECT_EQ(footerHintList(false, false, defaults, "⌘D"), (Hints {{"⌘C", "Copy"}, {"⌘D", "Details"}}));
    EXPECT_EQ(footerHintList(true, true, defaults, "→"), (Hints {{"→", "Details"}, {"⌘↵", "Actions"}}));
    PopupBindings unbound;
    unbound.unbind(PopupShortcut::showRowActions);
    unbound.unbind(PopupShortcut::copySelected);
    // With both chords unbound and no key for Details, not one hint is left, and the list is empty
    // instead of holding hints without keys.
    EXPECT_EQ(footerHintList(true, false, unbound, ""), Hints {});
    EXPECT_EQ(footerHintList(true, false, unbound, "→"), footerHintList(false, false, unbound, "→"));
}

TEST(FooterTexts, CounterPrefersLiveMarksThenTheNarrowingThenTheHistory)
{
    int asked = 0;
    // Builds a callback that returns n and counts its calls. The inner lambda copies n, because
    // the outer call has ended by the time the footer uses it, and shares the one counter.
    const auto marked = [&asked](int n) {
        return [&asked, n] {
            ++asked;
            return n;
        };
    };
    EXPECT_EQ(footerCounter(true, marked(2), true, 12, 340), (FooterCounter {"2 selected", true}));
    // Marks win whether or not the list is narrowed.
    EXPECT_EQ(footerCounter(true, marked(1), false, 12, 340), (FooterCounter {"1 selected", true}));
    EXPECT_EQ(asked, 2);
    // Marks the detail page does not count fall back to the other texts.
    EXPECT_EQ(footerCounter(true, marked(0), true, 12, 340), (FooterCounter {"12 of 340", false}));
    // "No matches" belongs to a narrowed list only; an empty history that is not narrowed reads "0
    // items".
    EXPECT_EQ(footerCounter(false, marked(5), true, 0, 340), (FooterCounter {"No matches", false}));
    EXPECT_EQ(asked, 3); // without marks the count is not asked for
    // An empty function is fine here because without marks it is not called.
    EXPECT_EQ(footerCounter(false, {}, false, 12, 340), (FooterCounter {"340 items", false}));
    EXPECT_EQ(footerCounter(false, {}, false, 0, 1), (FooterCounter {"1 item", false}));
    EXPECT_EQ(footerCounter(false, {}, false, 0, 0), (FooterCounter {"0 items", false}));
}

// The note shows while nothing of this run is saved and the list has items (the empty history says it itself), and
// while the history takes no new copies, saying why, whatever it holds.
TEST(FooterTexts, MemoryNoteWhileKeptInMemoryWithItemsOrWhileNewCopiesAreNotSaved)
{
    using Refused = HistoryWritesRefused;
    const struct {
        bool inMemoryOnly;
        // A refusal outranks the memory-only state: the last row has both and reads "new copies
        // not saved". It also ignores the item count, as the full disk with 0 items shows.
        Refused refused;
        qint64 historyCount;
        std::optional<QString> note;
    } cases[] = {{true, Refused::none, 12, QStringLiteral("not saved")},
        {true, Refused::none, 1, QStringLiteral("not saved")}, {true, Refused::none, 0, std::nullopt},
        {false, Refused::none, 12, std::nullopt}, {false, Refused::none, 0, std::nullopt},
        {false, Refused::folderReadOnly, 12, QStringLiteral("not saved: read-only folder")},
        {false, Refused::diskFull, 0, QStringLiteral("not saved: disk full")},
        {true, Refused::other, 3, QStringLiteral("new copies not saved")}};
    for (const auto& c : cases)
        EXPECT_EQ(footerMemoryNote(c.inMemoryOnly, c.refused, c.historyCount), c.note)
            << c.inMemoryOnly << " " << int(c.refused) << " " << c.historyCount;
}

TEST(FooterTexts, CandidateChoiceVerbsAndKeepOnTopTexts)
{
    // Candidates are listed widest first and the answer is the index of the first that fits. An
    // exact fit counts, so 220 takes the second.
    EXPECT_EQ(firstFittingCandidate({300, 220, 60}, 400), 0);
    EXPECT_EQ(firstFittingCandidate({300, 220, 60}, 220), 1);
    EXPECT_EQ(firstFittingCandidate({300, 220, 60}, 100), 2);
    EXPECT_EQ(firstFittingCandidate({300, 220, 60}, 10), 2); // none fits: the last

    // Copying on Return overrides the second flag, which only chooses between "Paste to" and
    // "Paste".
    EXPECT_EQ(primaryConfirmVerb(true, true), "Copy");
    EXPECT_EQ(primaryConfirmVerb(true, false), "Copy");
    EXPECT_EQ(primaryConfirmVerb(false, true), "Paste to");
    EXPECT_EQ(primaryConfirmVerb(false, false), "Paste");
    EXPECT_EQ(nextMatchVerb(), "Next match");

    // The chord comes in as key glyphs and is written out by name; without a chord the brackets go
    // too.
    EXPECT_EQ(keepOnTopHintText("⌃⌘K"), "Keep on Top (Ctrl+Super+K)");
    EXPECT_EQ(keepOnTopHintText(""), "Keep on Top");

    // The Return glyph is replaced by a word a screen reader can say. The application name joins
    // the verb, and an empty key drops the colon along with it.
    EXPECT_EQ(footerHintAccessibleName("Paste to", "↵", QString("Firefox")), "Paste to Firefox: Return");
    EXPECT_EQ(footerHintAccessibleName("Paste", "↵", std::nullopt), "Paste: Return");
    EXPECT_EQ(footerHintAccessibleName("Copy", "", std::nullopt), "Copy");
}
