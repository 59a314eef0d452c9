/*
 * Checks how text in the search field becomes the committed query and then rows, highlight and
 * selection. Typed text is committed at once, while text that an input method is still composing
 * arrives through updateCompositionFromFieldEditor and can be searched in place of the query. A
 * short history is filtered on the spot. With thousands of entries the ranking runs in the
 * background, and the old rows stay until runJobs lets the result land or flushQuery brings the
 * rows up to date itself.
 */
#include "PopupModelTestSupport.h"

namespace tovanel::testing {
namespace {

using PopupModelQuery = PopupModelFixture;

// The first flag marks an open composition. The second says that the text belongs to the search
// field; the note editor case further down passes false for it.
PopupModel::FieldEditorState composing(const QString& text)
{
    return PopupModel::FieldEditorState {true, true, text};
}

// The composition has ended, but the state still carries the whole text of the field, which is
// compared with the query to decide who commits.
PopupModel::FieldEditorState confirmed(const QString& text)
{
    return PopupModel::FieldEditorState {false, true, text};
}

TEST_F(PopupModelQuery, TypingCommitsAtOnceAndClearingCommitsTheEmptyQueryOnce)
{
    setHistory(items({"alpha", "beta"}));
    makeModel();
    // take() returns the signals since the previous take(), so each check below counts one step
    // only.
    Emissions commits(&model->search(), &PopupSearch::debouncedQueryChanged);
    type(QStringLiteral("b"));
    EXPECT_EQ(commits.take(), 1);
    EXPECT_EQ(texts(model->results().filteredEntries()), QStringList {"beta"});
    // The same text again is committed again.
    model->queryDidChange();
    EXPECT_EQ(commits.take(), 1);

    type(QString());
    EXPECT_EQ(commits.take(), 1);
    EXPECT_EQ(model->search().debouncedQuery(), QString());
    // Unlike the repeated "b", an empty query that is already committed is not committed again.
    type(QString());
    EXPECT_EQ(commits.take(), 0);
}

TEST_F(PopupModelQuery, AComposingInputMethodSearchesTheWholeFieldOnlyWhileSearchingWhileConverting)
{
    setHistory(items({"東京", "東北", "大阪"}));
    makeModel();
    // This is the text to fall back on once the composition is dropped.
    model->search().setQuery(QStringLiteral("東"));
    model->updateCompositionFromFieldEditor(composing(QStringLiteral("東京")), true);
    EXPECT_EQ(model->search().compositionQuery(), QStringLiteral("東京"));
    EXPECT_EQ(model->search().debouncedQuery(), QStringLiteral("東京"));
    // "東" alone would list "東北" too, so the single row shows that the composition was searched.
    EXPECT_EQ(texts(model->results().filteredEntries()), QStringList {"東京"});

    // Turned off: the composition is dropped and the query alone is searched.
    model->updateCompositionFromFieldEditor(composing(QStringLiteral("東京")), false);
    EXPECT_FALSE(model->search().compositionQuery().has_value());
    EXPECT_EQ(model->search().debouncedQuery(), QStringLiteral("東"));

    // Another text view of the panel (a note editor) never composes the query, nor does the field behind a layer.
    model->updateCompositionFromFieldEditor({true, false, QStringLiteral("note")}, true);
    EXPECT_FALSE(model->search().compositionQuery().has_value());
    // Each function puts up one layer and takes it down again.
    const std::vector<std::function<void(bool)>> layers {
        [this](bool on) { model->layers().setAddPickerOpen(on); },
        [this](bool on) { model->layers().setFilterMenuOpen(on); },
        [this](bool on) { model->layers().setEditingNoteID(on ? std::optional(QUuid::createUuid()) : std::nullopt); },
        [this](bool on) {
            model->layers().setRoute(on ? PopupModel::Route::detail(QUuid::createUuid()) : PopupModel::Route::list());
        },
    };
    for (const auto& layer : layers) {
        layer(true);
        model->updateCompositionFromFieldEditor(composing(QStringLiteral("東京")), true);
        EXPECT_FALSE(model->search().compositionQuery().has_value());
        // Without this the earlier layers would stay up and block the composition themselves,
        // hiding a layer that fails to.
        layer(false);
    }
}

TEST_F(PopupModelQuery, ConfirmingTheCompositionCommitsTheQueryOnce)
{
    setHistory(items({"東京", "東北"}));
    makeModel();
    Emissions commits(&model->search(), &PopupSearch::debouncedQueryChanged);

    // The query already holds the confirmed text: the confirmation itself commits it.
    model->search().setQuery(QStringLiteral("東"));
    model->updateCompositionFromFieldEditor(composing(QStringLiteral("東")), true);
    // Throws away the commits caused by composing, so that the next count holds the confirmation
    // alone.
    commits.take();
    model->updateCompositionFromFieldEditor(confirmed(QStringLiteral("東")), true);
    EXPECT_EQ(commits.take(), 1);
    EXPECT_EQ(model->search().debouncedQuery(), QStringLiteral("東"));

    // The field is about to write another text to the query: that write commits it, not the confirmation.
    model->updateCompositionFromFieldEditor(composing(QStringLiteral("東北")), true);
    commits.take();
    // The query is still "東" here while the field says "東北". Committing now and again on the write
    // below would search twice for one confirmation.
    model->updateCompositionFromFieldEditor(confirmed(QStringLiteral("東北")), true);
    EXPECT_EQ(commits.take(), 0);
    type(QStringLiteral("東北"));
    EXPECT_EQ(commits.take(), 1);
    EXPECT_EQ(texts(model->results().filteredEntries()), QStringList {"東北"});
}

TEST_F(PopupModelQuery, ABackgroundResultMovesTheSelectionToItsFirstRowWhenItLands)
{
    // Long enough for the ranking to go to the background. The only match is the last entry, so
    // the selection can't be on it before the result lands.
    QList<ClipboardEntry> entries = numberedItems(3000);
    entries.append(item("the wanted one"));
    setHistory(entries);
    makeModel();
    // Reads the rows once, so that there is an unfiltered list to go on showing while the typed
    // query is ranked.
    model->results().filteredEntries();
    type(QStringLiteral("wanted"));
    EXPECT_TRUE(model->results().selectionFollowsAsyncPublish());
    EXPECT_EQ(model->results().selectionFollowsScope(), model->search().currentScopeIdentity());
    // Meanwhile the selection is on the first of the rows still shown, and the highlight on their query.
    EXPECT_EQ(model->selection().selectedID(), entries.first().id);
    EXPECT_EQ(model->results().rowHighlightQuery(), QString());

    model->selection().selectNextEntry(); // the user moves while the result is pending
    // The result still takes the selection to its own first row, overriding the move made just
    // before.
    runJobs();
    EXPECT_EQ(model->selection().selectedID(), entries.last().id);
    EXPECT_FALSE(model->results().selectionFollowsAsyncPublish());
    EXPECT_EQ(model->results().rowHighlightQuery(), QStringLiteral("wanted"));
}

TEST_F(PopupModelQuery, FlushingBringsRowsAndHighlightUpToTheFieldForAnyHistorySize)
{
    QList<ClipboardEntry> entries = numberedItems(2500);
    entries.append(item("needle"));
    setHistory(entries);
    makeModel();
    model->results().filteredEntries();
    // Sets the text without committing it, so flushQuery has to do both the commit and the
    // ranking.
    model->search().setQuery(QStringLiteral("needle"));
    model->flushQuery();
    // No runJobs is needed: the rows are final when flushQuery returns, even though 2501 entries
    // would otherwise be ranked in the background.
    EXPECT_FALSE(model->results().ranking().asyncFilterRunning());
    EXPECT_EQ(texts(model->results().filteredEntries()), QStringList {"needle"});
    EXPECT_EQ(model->results().rowHighlightQuery(), QStringLiteral("needle"));
    EXPECT_EQ(model->selection().selectedID(), entries.last().id);
    EXPECT_FALSE(model->results().selectionFollowsAsyncPublish());

    model->clearQuery();
    EXPECT_EQ(model->results().filteredEntries().size(), 2501);
    EXPECT_EQ(model->results().rowHighlightQuery(), QString());
}

} // namespace
} // namespace tovanel::testing
