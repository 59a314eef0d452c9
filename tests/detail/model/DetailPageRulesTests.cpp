/*
 * Exercises the detail page's decisions as plain calls: which toolbar buttons and footer hints an
 * entry gets, how columns, scroll targets and the note header are worked out, when a note is
 * committed and when the file chip shows. Many of the tests walk a table of inputs and expected
 * results, so a new case is usually one more row. Small helpers build entries and key chords and
 * reduce toolbar actions to their help strings. The chip probe carries state from call to call, so
 * the order of calls in its test matters, as does the order of changes to a bindings object.
 */
#include "detail/model/DetailFooterHints.h"
#include "detail/model/DetailPageLayout.h"
#include "detail/model/DetailScrollStep.h"
#include "detail/model/DetailToolbarActions.h"
#include "detail/model/FileQuickLookProbe.h"
#include "detail/model/NoteCommitRules.h"

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

// Each call creates a new id, so two entries with the same text are still different items wherever
// ids are compared.
ClipboardEntry item(ClipboardContentType kind, const QString& text = QStringLiteral("hello world"))
{
    ClipboardEntry entry;
    entry.id = QUuid::createUuid();
    entry.kind = kind;
    entry.text = text;
    return entry;
}

// Comparing the help strings checks the order, the labels and the shortcuts in one go; symbols and
// identifiers are not covered and need their own expectations.
QStringList helps(const QList<DetailActionSpec>& actions)
{
    QStringList out;
    for (const DetailActionSpec& action : actions)
        out.append(action.help());
    return out;
}

PopupChord chord(const QString& key, bool command, bool shift = false, bool option = false)
{
    PopupChord result;
    result.key = key;
    result.command = command;
    result.shift = shift;
    result.option = option;
    return result;
}

// --- Toolbar ---

TEST(DetailToolbarActions, ListsButtonsPerKindWithTheirShortcutsInTheHelp)
{
    const PopupBindings& defaults = PopupBindings::defaultBindings();
    ClipboardEntry link = item(ClipboardContentType::Link, QStringLiteral("https://example.com/a"));
    ClipboardEntry file = item(ClipboardContentType::File, QStringLiteral("/tmp/report.pdf"));
    ClipboardEntry image = item(ClipboardContentType::Image, QString());
    // A copy that differs only in its recognized text, so the extra "Search web" button in its row
    // can come from nothing else.
    ClipboardEntry searchableImage = image;
    searchableImage.ocrText = QStringLiteral("receipt total");
    struct Case {
        ClipboardEntry entry;
        WebSearchEngine engine;
        QStringList help;
    };
    // "Search web" needs both an engine and some text, while a link keeps "Open link" on the same
    // ⌘L with the engine off. For an image the plain ⌘C copies the picture, so copying its text
    // takes the shifted chord.
    const QList<Case> cases {
        {item(ClipboardContentType::Text), WebSearchEngine::Google,
            {"Copy (⌘C)", "Save to file (⌘S)", "Share (⇧⌘S)", "Search web (⌘L)"}},
        {item(ClipboardContentType::Text), WebSearchEngine::Off, {"Copy (⌘C)", "Save to file (⌘S)", "Share (⇧⌘S)"}},
        {link, WebSearchEngine::Off, {"Copy (⌘C)", "Save to file (⌘S)", "Share (⇧⌘S)", "Open link (⌘L)"}},
        {image, WebSearchEngine::Google, {"Copy text (⇧⌘C)", "Save to file (⌘S)", "Share (⇧⌘S)", "Copy image (⌘C)"}},
        {searchableImage, WebSearchEngine::Google,
            {"Copy text (⇧⌘C)", "Save to file (⌘S)", "Share (⇧⌘S)", "Copy image (⌘C)", "Search web (⌘L)"}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(helps(detailToolbarActions(test.entry, defaults, test.engine, false, false)), test.help)
            << test.entry.text.toStdString();

    const QList<DetailActionSpec> fileActions
        = detailToolbarActions(file, defaults, WebSearchEngine::Off, false, false);
    // A fatal check, because first() and last() below must not be called on an empty list.
    ASSERT_EQ(fileActions.size(), 4);
    EXPECT_EQ(fileActions.last().symbol, QStringLiteral("folder"));
    // The fourth button keeps this identifier for a file too, although it shows a folder and web
    // search is off: the identifier follows the button's place, not its action.
    EXPECT_EQ(fileActions.last().identifier, QStringLiteral("detail.searchWeb"));
    EXPECT_EQ(fileActions.first().identifier, QStringLiteral("detail.copy"));
}

TEST(DetailToolbarActions, RebindingAndUnbindingChangeTheHelpAndTheFindButtonFollowsTheLightbox)
{
    PopupBindings bindings;
    // One override moves two buttons: "Copy image" takes ⌘Y itself and "Copy text" adds Shift to
    // it, giving ⇧⌘Y. The unbound save action keeps its button and loses only the chord in
    // brackets.
    bindings.setOverride(chord(QStringLiteral("y"), true), PopupShortcut::copySelected);
    bindings.unbind(PopupShortcut::saveToFile);
    ClipboardEntry image = item(ClipboardContentType::Image, QString());
    EXPECT_EQ(helps(detailToolbarActions(image, bindings, WebSearchEngine::Off, false, false)),
        (QStringList {"Copy text (⇧⌘Y)", "Save to file", "Share (⇧⌘S)", "Copy image (⌘Y)"}));

    // A shifted copy chord that already acts on the detail page leaves "Copy text" without caps.
    PopupBindings taken;
    // Copy is still on its default ⌘C, so its shifted form would be ⇧⌘C, the very chord given to
    // share here.
    taken.setOverride(chord(QStringLiteral("c"), true, true), PopupShortcut::share);
    EXPECT_EQ(detailToolbarActions(image, taken, WebSearchEngine::Off, false, false).first().help(),
        QStringLiteral("Copy text"));

    // With both closing flags set the find button is added after the others and is disabled.
    const QList<DetailActionSpec> withFind = detailToolbarActions(
        item(ClipboardContentType::Code), PopupBindings::defaultBindings(), WebSearchEngine::Off, true, true);
    ASSERT_EQ(withFind.last().verb, DetailActionVerb::find);
    EXPECT_TRUE(withFind.last().disabled);
}

// --- Footer ---

TEST(DetailFooterHints, GroupsFollowTheKindTheSettingsAndTheBindings)
{
    const PopupBindings& defaults = PopupBindings::defaultBindings();
    const DetailFooterGroups text = detailFooterGroups(
        item(ClipboardContentType::Text), defaults, false, WebSearchEngine::Google, std::nullopt, false);
    // The first row has every group switched on, so this is the full set for the entry. No find
    // status was passed, hence no find hints.
    EXPECT_EQ(text.hints(detailFooterRows().first()),
        (QList<DetailFooterHint> {{"⌘C", "Copy"}, {"⌘L", "Search web"}, {"←", "Back"}}));

    const DetailFooterGroups image = detailFooterGroups(
        item(ClipboardContentType::Image, QString()), defaults, false, WebSearchEngine::Google, std::nullopt, false);
    // The entry has no recognized text, which is why the web hint is missing below even though an
    // engine is chosen.
    EXPECT_EQ(image.copy, (QList<DetailFooterHint> {{"⌘C", "Copy image"}, {"⇧⌘C", "Copy text"}}));
    EXPECT_FALSE(image.web);

    // Return copies: no copy group; web search off: no web hint on text, still "Open link" on a link.
    EXPECT_TRUE(detailFooterGroups(
        item(ClipboardContentType::Image, QString()), defaults, true, WebSearchEngine::Google, std::nullopt, false)
                    .copy.isEmpty());
    EXPECT_FALSE(
        detailFooterGroups(item(ClipboardContentType::Text), defaults, false, WebSearchEngine::Off, std::nullopt, false)
            .web);
    EXPECT_EQ(detailFooterGroups(item(ClipboardContentType::Link, QStringLiteral("https://a.example")), defaults, false,
                  WebSearchEngine::Off, std::nullopt, false)
                  .web,
        (DetailFooterHint {"⌘L", "Open link"}));

    PopupBindings rebound;
    // The arguments after the key are command, shift and option, so this is ⌥⌘X. The text copy
    // adds Shift to whatever chord is bound, which gives ⌥⇧⌘X.
    rebound.setOverride(chord(QStringLiteral("x"), true, false, true), PopupShortcut::copySelected);
    rebound.unbind(PopupShortcut::webSearch);
    const DetailFooterGroups reboundImage = detailFooterGroups(
        item(ClipboardContentType::Image, QString()), rebound, false, WebSearchEngine::Google, std::nullopt, false);
    EXPECT_EQ(reboundImage.copy, (QList<DetailFooterHint> {{"⌥⌘X", "Copy image"}, {"⌥⇧⌘X", "Copy text"}}));
}

TEST(DetailFooterHints, FindGroupAndNarrowingOrder)
{
    const PopupBindings& defaults = PopupBindings::defaultBindings();
    const ClipboardEntry text = item(ClipboardContentType::Text);
    const DetailFindStatus none {0, std::nullopt, false};
    const DetailFindStatus some {3, 0, false};
    // The next-match hint needs at least one match and the last argument off: zero matches drop
    // it, and so do three matches with that argument set.
    EXPECT_FALSE(detailFooterGroups(text, defaults, false, WebSearchEngine::Google, none, false).nextMatch);
    EXPECT_FALSE(detailFooterGroups(text, defaults, false, WebSearchEngine::Google, some, true).nextMatch);
    EXPECT_TRUE(detailFooterGroups(text, defaults, false, WebSearchEngine::Google, some, false).nextMatch);

    // The web hint goes first, then the copy hints, then the find group; Back stays.
    const QList<DetailFooterRowSwitches>& rows = detailFooterRows();
    ASSERT_EQ(rows.size(), 4);
    // The switches stand for copy, web and find in that order, so the second goes off first, then
    // the first, then the third.
    EXPECT_EQ(rows[0], (DetailFooterRowSwitches {true, true, true}));
    EXPECT_EQ(rows[1], (DetailFooterRowSwitches {true, false, true}));
    EXPECT_EQ(rows[2], (DetailFooterRowSwitches {false, false, true}));
    EXPECT_EQ(rows[3], (DetailFooterRowSwitches {false, false, false}));
    const DetailFooterGroups groups = detailFooterGroups(text, defaults, false, WebSearchEngine::Google, some, false);
    // Text, engine and matches are all present here, so only the row's switches can have removed
    // the other hints; Back has no switch.
    EXPECT_EQ(groups.hints(rows[3]), (QList<DetailFooterHint> {detailFooterBackHint()}));
}

// --- Layout and scrolling ---

TEST(DetailPageLayout, ColumnsSwitchAtTheThresholdAndWidthsFollowTheRule)
{
    struct Case {
        double width, scale;
        bool two;
        double content;
    };
    // Four rows fit 0.6 × (width − 10 × scale): 0.6 × 590 = 354 for the first and 0.6 × 980 = 588
    // at scale 2. At width 1000 and scale 1 that sum would be 594, but the content gets 674, more
    // than its usual share. The last two rows show that 460 itself still has two columns at scale
    // 1.
    const QList<Case> cases {{600, 1, true, 354}, {1000, 1, true, 674}, {1000, 2, true, 588}, {460, 1, true, 270},
        {459.9, 1, false, 269.94}};
    for (const Case& test : cases) {
        const DetailPageLayout layout = DetailPageLayout::of(test.width, 500, test.scale);
        EXPECT_EQ(layout.twoColumns, test.two) << test.width;
        EXPECT_NEAR(layout.contentColumnWidth, test.content, 1e-9) << test.width;
    }
    // A page only 300 high still allows an image 360 high, so the limit has a floor that can
    // exceed the page. At height 500 it is 460, below the page's height.
    EXPECT_EQ(DetailPageLayout::of(600, 300, 1).imageMaxHeight, 360);
    EXPECT_EQ(DetailPageLayout::of(600, 500, 1.25).imageMaxHeight, 460);
}

TEST(DetailScrollStep, StepsClampAndStopAtTheEnds)
{
    struct Case {
        DetailScrollStep step;
        double current, visible, document, lineUnit;
        std::optional<double> target;
    };
    // The last offset is document minus visible, and targets are clamped between 0 and that. A
    // line step is 64 × lineUnit, so 0.9 gives 57.6. A page of 400 moves 340, which is 85 percent;
    // the same share of 30 would be 25.5, yet the step is 40, here also the last offset (70 − 30).
    const QList<Case> cases {
        {DetailScrollStep::lines(1), 0, 100, 100.5, 1, std::nullopt}, // overflow of 0.5 does not scroll
        {DetailScrollStep::lines(1), 0, 100, 100.6, 1, 0.6}, // 0.6 does
        {DetailScrollStep::lines(1), 0, 100, 1000, 1, 64},
        {DetailScrollStep::lines(1), 0, 100, 1000, 0.9, 57.6},
        {DetailScrollStep::lines(1), 0, 100, 1000, 1.15, 73.6},
        {DetailScrollStep::lines(1), 899.6, 100, 1000, 1, std::nullopt}, // 0.4 above the bottom
        {DetailScrollStep::pages(-1), 20, 100, 1000, 1, 0},
        {DetailScrollStep::pages(1), 0, 30, 70, 1, 40}, // the least page
        {DetailScrollStep::pages(1), 0, 400, 2000, 1, 340},
        {DetailScrollStep::edge(false), 10, 100, 1000, 1, 900},
        {DetailScrollStep::edge(false), 900, 100, 1000, 1, std::nullopt},
        {DetailScrollStep::edge(true), 900, 100, 1000, 1, 0},
    };
    for (const Case& test : cases) {
        const std::optional<double> target
            = detailScrollTarget(test.step, test.current, test.visible, test.document, test.lineUnit);
        // Must be fatal: the loop goes on to read the expected target whenever the computed one
        // exists, and both have to hold a value for that.
        ASSERT_EQ(target.has_value(), test.target.has_value()) << test.current << " " << test.document;
        if (target) {
            EXPECT_NEAR(*target, *test.target, 1e-9);
        }
    }
    // A single line is animated for less time than a jump to an edge; with the second argument
    // set, the page step takes no time.
    EXPECT_EQ(detailScrollDurationMs(DetailScrollStep::lines(1), false), 120);
    EXPECT_EQ(detailScrollDurationMs(DetailScrollStep::edge(true), false), 200);
    EXPECT_EQ(detailScrollDurationMs(DetailScrollStep::pages(1), true), 0);
}

// --- Note ---

TEST(NoteCommitRules, CommitTableSkipsWhatWouldRepeat)
{
    const std::optional<QString> none;
    const std::optional<QString> hello = QStringLiteral("hello");
    struct Case {
        QString draft;
        std::optional<QString> note;
        NoteLastCommit last;
        NoteCommitDecision decision;
    };
    // An empty decision commits nothing, while {true, none} commits the removal of the note. The
    // draft is held against both the note and the last commit, so "word" is not sent twice even
    // though the note is still absent.
    const QList<Case> cases {
        {"   \n", none, NoteLastCommit::nothingYet(), {}}, // blank, no note: nothing
        {"  ", hello, NoteLastCommit::nothingYet(), {true, none}}, // blank removes the note
        {"  ", hello, NoteLastCommit::noNote(), {}}, // ... once
        {"  word  ", none, NoteLastCommit::nothingYet(), {true, QStringLiteral("word")}}, // trimmed
        {"word", none, NoteLastCommit::committed("word"), {}},
        {"hello", hello, NoteLastCommit::nothingYet(), {}}, // unchanged
        {QStringLiteral("caf\u00e9"), QStringLiteral("cafe\u0301"), NoteLastCommit::nothingYet(), {}}, // NFC equal
        {"hello!", hello, NoteLastCommit::nothingYet(), {true, QStringLiteral("hello!")}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(noteToCommit(test.draft, test.note, test.last), test.decision) << test.draft.toStdString();
}

TEST(NoteCommitRules, IdentityStripFoldsAndNamesItsAffordance)
{
    const std::optional<QString> none;
    // Folding needs all four at once: both flags off, no note and a blank draft. What counts for
    // the note is that it is present, not what it contains, while the draft is judged by its
    // content.
    EXPECT_TRUE(identityNoteCollapsed(false, false, none, QString()));
    EXPECT_TRUE(identityNoteCollapsed(false, false, none, QStringLiteral(" \n ")));
    EXPECT_FALSE(identityNoteCollapsed(false, false, QStringLiteral("  "), QString())); // blank note stays open
    EXPECT_FALSE(identityNoteCollapsed(true, false, none, QString()));
    EXPECT_FALSE(identityNoteCollapsed(false, true, none, QString()));
    EXPECT_FALSE(identityNoteCollapsed(false, false, none, QStringLiteral("x")));

    // Each row sets at most one flag, so these expectations do not settle which flag wins when
    // several are set.
    EXPECT_EQ(identityNoteAffordance(true, false, false), NoteAffordance::addNote);
    EXPECT_EQ(identityNoteAffordance(false, true, false), NoteAffordance::save);
    EXPECT_EQ(identityNoteAffordance(false, false, true), NoteAffordance::save);
    EXPECT_EQ(identityNoteAffordance(false, false, false), NoteAffordance::editNote);

    PopupBindings bindings;
    EXPECT_EQ(addNoteChordText(bindings), QStringLiteral("⌘N"));
    bindings.setOverride(chord(QStringLiteral("n"), false, false, true), PopupShortcut::addNote);
    EXPECT_EQ(addNoteChordText(bindings), QStringLiteral("⌥N"));
    bindings.unbind(PopupShortcut::addNote);
    // QString() compares equal to any empty string, so an unbound action may give either a null or
    // an empty text.
    EXPECT_EQ(addNoteChordText(bindings), QString());
}

TEST(NoteCommitRules, ANarrowCardDropsSaveThenPutsTheHintUnderTheTitleAndDropsTheTitleLast)
{
    // The widths are icon 10, title 30, the slot with Save 50, the slot with caps alone 20 and
    // Remove 40. Spacing brings icon and Remove to 60, the title to 35, and the slot to 55 or 25.
    const NoteHeaderWidths widths {10, 30, 50, 20, 40};
    // Icon and Remove with their spacing take 60, the title 35 more; a second line holds the icon's room and the slot.
    struct Case {
        double available;
        NoteHeaderParts parts;
    };
    // The four flags are title, hint caps, Save and second line.
    const NoteHeaderParts all {true, true, true, false}, titleAndCaps {true, true, false, false},
        hintBelow {true, true, true, true}, capsBelow {true, true, false, true}, hintAndSave {false, true, true, false},
        caps {false, true, false, false}, none {};
    // Everything needs 60 + 35 + 55 = 150, and caps without Save need 120. From 119 down to 95 the
    // title still fits beside Remove, so the slot moves below, where it takes 10 + 5 + 50 = 65. At
    // 94 the title goes and caps need 60 + 25 = 85; at 84 nothing is left.
    const Case cases[] = {{200, all}, {150, all}, {149, titleAndCaps}, {120, titleAndCaps}, {119, hintBelow},
        {95, hintBelow}, {94, caps}, {85, caps}, {84, none}, {0, none}};
    for (const Case& test : cases)
        EXPECT_EQ(noteHeaderParts(test.available, widths), test.parts) << test.available;
    // A slot with "Save" too wide for a line of its own goes there with its caps.
    EXPECT_EQ(noteHeaderParts(100, {10, 30, 90, 20, 40}), capsBelow);
    // Without even the title beside Remove, one line without it.
    EXPECT_EQ(noteHeaderParts(120, {10, 70, 50, 20, 40}), hintAndSave);
}

// --- File card chip ---

TEST(FileQuickLookProbe, OnlyTheAnswerOfTheLatestCheckForTheCurrentTriggerCounts)
{
    FileQuickLookProbeState state;
    // All three triggers share one path and differ only in the later fields, so the state has to
    // compare the whole trigger and not just the file.
    const FileQuickLookProbeTrigger hovered {QStringLiteral("/tmp/a.png"), 0, true, 1};
    const FileQuickLookProbeTrigger left {QStringLiteral("/tmp/a.png"), 0, false, 1};
    const FileQuickLookProbeTrigger again {QStringLiteral("/tmp/a.png"), 0, true, 2};
    // Starting a check makes its trigger the current one and returns a generation, which the
    // answer must hand back.
    const int first = state.start(hovered);
    const int second = state.start(left);
    state.answer(hovered, first, true); // late: the trigger moved on
    EXPECT_FALSE(state.exists);
    state.answer(left, second, true);
    EXPECT_TRUE(state.visibleFor(left));
    // The file is known to exist by now, but that answer belongs to another trigger and is not
    // reused for this one.
    EXPECT_FALSE(state.visibleFor(hovered));

    // A new hover hides the chip at once until its own check answers; a stale generation is dropped.
    const int third = state.start(again);
    EXPECT_FALSE(state.visibleFor(again));
    // The trigger is the current one here, so the old generation alone has to be enough to reject
    // the answer.
    state.answer(again, second, true);
    EXPECT_FALSE(state.visibleFor(again));
    state.answer(again, third, false);
    EXPECT_FALSE(state.visibleFor(again)) << "a deleted file shows no chip";
    // An answer does not use up its generation: a second one for the same check replaces the
    // first.
    state.answer(again, third, true);
    EXPECT_TRUE(state.visibleFor(again));
}

} // namespace
