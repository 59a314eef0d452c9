// When the search field may take the keyboard back, how it is given back, and the panel's key-window handlers, with
// a real panel on the offscreen platform.

#include "ActionsTestSupport.h"
#include "popup/views/PopupPanel.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWindow>

using namespace tovanel;
using namespace tovanel::testing;

namespace {

// A panel holding the search field, a note editor, a line edit standing for another single-line field and a button
// standing for the list.
class SearchRefocusTest : public ActionsFixture {
protected:
    // The panel has to be shown before activate() runs, because a widget has no windowHandle()
    // until its native window exists and activate() dereferences it. One history item is seeded,
    // so rowIDs().first() is valid in the tests.
    SearchRefocusTest()
    {
        auto* content = new QWidget;
        auto* layout = new QVBoxLayout(content);
        search = new QLineEdit;
        search->setPlaceholderText(QStringLiteral("Search clipboard…"));
        note = new QTextEdit;
        find = new QLineEdit;
        list = new QPushButton(QStringLiteral("list"));
        list->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(search);
        layout->addWidget(note);
        layout->addWidget(find);
        layout->addWidget(list);
        panel = std::make_unique<PopupPanel>(content);
        host.panelWidget = panel.get();
        panel->show();
        activate(panel.get());
        seed({item(QStringLiteral("a"))});
    }

    // Activation can arrive later than the request, so this waits until the application reports
    // the window as its focus window. Without the wait, a following setFocus() could fail to move
    // QApplication::focusWidget(), which follows the active window.
    static void activate(QWidget* window)
    {
        window->activateWindow();
        window->windowHandle()->requestActivate();
        waitUntil([window] { return QGuiApplication::focusWindow() == window->windowHandle(); }, 1000);
    }

    // The layout makes the content widget the parent of the four widgets, so the raw pointers
    // below own nothing and must not be deleted by a test.
    std::unique_ptr<PopupPanel> panel;
    QLineEdit* search = nullptr;
    QTextEdit* note = nullptr;
    QLineEdit* find = nullptr;
    QPushButton* list = nullptr;
};

} // namespace

// The six conditions, each of which keeps the search field from taking the keyboard back.
TEST_F(SearchRefocusTest, TheRuleHasSixConditions)
{
    // The untouched fixture must pass the rule first; otherwise the refusals below could come from
    // something other than the blocker under test.
    EXPECT_TRUE(actions.searchRefocus().searchRefocusAllowed());
    const QUuid id = rowIDs().first();
    // Each entry is a name and a switch that turns one blocker on or off. The find bar is open as
    // soon as its optional holds a string, so an empty query blocks too, and nullopt is what
    // closes it.
    const QList<std::pair<const char*, std::function<void(bool)>>> blockers {
        {"collection editor",
            [this](bool on) {
                on ? model->collectionEditing().openNewCollectionEditor(false)
                   : model->collectionEditing().closeCollectionEditor();
            }},
        {"context editor",
            [this](bool on) {
                on ? model->collectionEditing().openNewContextEditor(PasteTargetApp {"a.b", "B"})
                   : model->collectionEditing().closeContextEditor();
            }},
        {"add picker", [this](bool on) { model->layers().setAddPickerOpen(on); }},
        {"filter menu", [this](bool on) { model->layers().setFilterMenuOpen(on); }},
        {"inline note",
            [this, id](bool on) { model->layers().setEditingNoteID(on ? std::optional(id) : std::nullopt); }},
        {"find bar, even empty",
            [this](bool on) { model->layers().setDetailFindQuery(on ? std::optional(QString()) : std::nullopt); }},
    };
    // A blocker is switched off again before the next one goes on. The second check proves both
    // that it alone caused the refusal and that the next entry starts clean.
    for (const auto& [name, set] : blockers) {
        SCOPED_TRACE(name);
        set(true);
        EXPECT_FALSE(actions.searchRefocus().searchRefocusAllowed());
        set(false);
        EXPECT_TRUE(actions.searchRefocus().searchRefocusAllowed());
    }
}

// refocusSearch over snapshots of who holds the keyboard: the writes of searchFocused now and after one turn.
TEST_F(SearchRefocusTest, RefocusOverFocusSnapshots)
{
    // The holder is the widget with the real Qt focus, while the three flags are what the host
    // reports, so the two can disagree. Both write lists count from the start of the case: {false,
    // true} means false during the call and true one turn later.
    struct Case {
        const char* name;
        QWidget* holder;
        bool searchFocused;
        bool findFocused;
        bool textEditor;
        QList<bool> writesNow;
        QList<bool> writesAfterTurn;
    };
    // A state that is still false gets a single true. A state already true while another widget
    // has the keyboard is written false at once and true a turn later, as in the third row. When
    // the search field really holds the keyboard, as in the first row, one true is enough.
    const QList<Case> cases {
        {"field editor holds it", search, true, false, false, {true}, {true}},
        {"not focused yet, the list holds it", list, false, false, false, {true}, {true}},
        {"focused but the list holds it", list, true, false, false, {false}, {false, true}},
        {"the find field holds it", find, true, true, false, {false}, {false, true}},
        {"a multi-line editor holds it", note, true, false, true, {false}, {false, true}},
        {"a note editor, unfocused state", note, false, false, true, {true}, {true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.holder->setFocus();
        // Qt moves the focus only if the panel is the active window. The assertion stops the test
        // here rather than letting a case run with the wrong holder.
        ASSERT_EQ(QApplication::focusWidget(), c.holder);
        host.search = c.searchFocused;
        host.findField = c.findFocused;
        host.textEditor = c.textEditor;
        // The record grows over the cases, so it is emptied after the setup and just before the
        // call.
        host.searchWrites.clear();
        actions.searchRefocus().refocusSearch();
        EXPECT_EQ(host.searchWrites, c.writesNow);
        // This runs the deferred half and also leaves no pending write that could land in the next
        // case's record.
        drainMainThread();
        EXPECT_EQ(host.searchWrites, c.writesAfterTurn);
    }
}

TEST_F(SearchRefocusTest, TheSelectionCollapsesToTheEnd)
{
    search->setText(QStringLiteral("hello"));
    search->setFocus();
    search->selectAll();
    note->setPlainText(QStringLiteral("note"));
    note->selectAll();
    // The search field holds the keyboard and the state agrees, which is the case with no
    // off-then-on. The state can therefore be checked right after the call, without draining.
    host.search = true;
    actions.searchRefocus().refocusSearch();
    EXPECT_FALSE(search->hasSelectedText());
    // "hello" has five characters, so a caret at the end stands at position 5.
    EXPECT_EQ(search->cursorPosition(), 5);
    EXPECT_EQ(QApplication::focusWidget(), search);
    EXPECT_TRUE(host.search);
    // A blocked editor keeps its selection.
    note->setFocus();
    // The note has the real focus and the host reports a multi-line editor. That report keeps the
    // collapse away from it, so the selection made over "note" above survives.
    host.textEditor = true;
    actions.searchRefocus().refocusSearch();
    EXPECT_TRUE(note->textCursor().hasSelection());
}

// The off-then-on takes one turn and gives up when the rule fails by then.
TEST_F(SearchRefocusTest, TheDeferredHalfReadsTheRuleAgain)
{
    // With the list holding the keyboard and the state already true, the call takes the
    // off-then-on path and leaves a true waiting for the next turn.
    list->setFocus();
    host.search = true;
    actions.searchRefocus().refocusSearch();
    EXPECT_FALSE(host.search);
    // The picker opens between the two halves. If the rule were read only at the start, the
    // waiting true would still be written and would pull the keyboard out from under the picker.
    model->layers().setAddPickerOpen(true);
    drainMainThread();
    EXPECT_FALSE(host.search);

    // The picker is closed first, so that the call starts out allowed and only the change made
    // after it can stop the second half.
    model->layers().setAddPickerOpen(false);
    host.search = true;
    actions.searchRefocus().refocusSearch();
    // Leaving the list for the detail page between the halves also stops the waiting write.
    model->notes().openDetail(rowIDs().first());
    drainMainThread();
    EXPECT_FALSE(host.search);
}

TEST_F(SearchRefocusTest, BecomingKeyOnTheListFocusesTheField)
{
    list->setFocus();
    host.search = false;
    actions.searchRefocus().panelDidBecomeKey(panel->windowHandle());
    EXPECT_TRUE(search->hasFocus());
    EXPECT_EQ(host.searchWrites, QList<bool> {true});
    drainMainThread();
    // The handler writes true during the call and again after a turn. No false comes between them,
    // unlike refocusSearch() over a state that was already true.
    EXPECT_EQ(host.searchWrites, (QList<bool> {true, true}));

    // Not allowed now: nothing.
    list->setFocus();
    host.searchWrites.clear();
    // An open filter menu makes the rule refuse. Draining before the checks shows that no late
    // write was queued either.
    model->layers().setFilterMenuOpen(true);
    actions.searchRefocus().panelDidBecomeKey(panel->windowHandle());
    drainMainThread();
    EXPECT_TRUE(host.searchWrites.isEmpty());
    EXPECT_TRUE(list->hasFocus());
}

TEST_F(SearchRefocusTest, BecomingKeyOnTheDetailPageReleasesAFieldEditor)
{
    model->notes().openDetail(rowIDs().first());
    // Both assertions are preconditions: the handler must see the detail page, and the panel must
    // really be key, or the focus checks below would mean nothing.
    ASSERT_FALSE(model->layers().route().isList());
    ASSERT_TRUE(panel->isKey());
    search->setFocus();
    actions.searchRefocus().panelDidBecomeKey(panel->windowHandle());
    EXPECT_TRUE(search->hasFocus()); // on the next turn
    drainMainThread();
    EXPECT_FALSE(search->hasFocus());
    // The keyboard goes to the panel widget itself, so a widget inside the panel's window still
    // has the focus.
    EXPECT_EQ(QApplication::focusWidget(), panel.get());

    // The open find bar's field keeps it; so does a multi-line editor.
    model->layers().setDetailFindQuery(QString());
    host.findField = true;
    find->setFocus();
    actions.searchRefocus().panelDidBecomeKey(panel->windowHandle());
    drainMainThread();
    EXPECT_TRUE(find->hasFocus());
    // The same line edit keeps the real focus and only the host's report changes. It stays focused
    // because the host now reports a multi-line editor, so the report decides here and not the
    // widget's class.
    host.findField = false;
    host.textEditor = true;
    actions.searchRefocus().panelDidBecomeKey(panel->windowHandle());
    drainMainThread();
    EXPECT_TRUE(find->hasFocus());
}

TEST_F(SearchRefocusTest, ResigningKeyLetsGoUnlessCandidatesShow)
{
    search->setFocus();
    host.search = true;
    // While the input method shows its window, losing the key window must change neither the state
    // nor the real focus.
    loads.inputMethodVisible = true;
    actions.searchRefocus().panelDidResignKey(panel->windowHandle());
    EXPECT_TRUE(host.search);
    EXPECT_TRUE(search->hasFocus());

    loads.inputMethodVisible = false;
    // The release happens inside the call, so nothing is drained before the checks. On the detail
    // page the release comes a turn later.
    actions.searchRefocus().panelDidResignKey(panel->windowHandle());
    EXPECT_FALSE(host.search);
    EXPECT_FALSE(search->hasFocus());
}

// Only the popup panel's window counts; the focus-window changes route to the two handlers.
TEST_F(SearchRefocusTest, OtherWindowsAreIgnored)
{
    // Showing this window gives it a handle of its own, so the calls below test a real foreign
    // window as well as a null one.
    QWidget other;
    other.show();
    search->setFocus();
    host.search = true;
    actions.searchRefocus().panelDidResignKey(other.windowHandle());
    actions.searchRefocus().panelDidBecomeKey(other.windowHandle());
    actions.searchRefocus().panelDidResignKey(nullptr);
    drainMainThread();
    EXPECT_TRUE(host.search);
    // Setting host.search directly leaves no entry in searchWrites, so an empty list means that
    // the handlers wrote nothing, now or after the turn.
    EXPECT_TRUE(host.searchWrites.isEmpty());

    // The argument is the window that gains the focus. The panel's own window leads to the
    // become-key path, and any other window after it means that the panel has lost the keyboard.
    actions.searchRefocus().focusWindowChanged(panel->windowHandle());
    EXPECT_EQ(host.searchWrites, QList<bool> {true});
    actions.searchRefocus().focusWindowChanged(other.windowHandle());
    EXPECT_FALSE(host.search);
    host.searchWrites.clear();
    // The panel had already lost the keyboard in the call before, so a further change to no window
    // must not resign it a second time.
    actions.searchRefocus().focusWindowChanged(nullptr);
    EXPECT_TRUE(host.searchWrites.isEmpty());
}

// Made to follow the focus window, the actions hear the panel gain and lose the keyboard by themselves.
TEST_F(SearchRefocusTest, FollowingTheFocusWindowCallsTheHandlers)
{
    PopupActions::Services services = fakeServices();
    services.followFocusWindow = true;
    // This second PopupActions works on the same host as the fixture's, so its writes show up in
    // the same fields. No handler is called by hand below; real window activation has to trigger
    // them.
    PopupActions following(host, services);
    QWidget other;
    other.show();
    search->setFocus();
    host.search = true;
    host.searchWrites.clear();
    activate(&other);
    EXPECT_FALSE(host.search);
    // The panel is not active at this point, so this only sets which of its widgets gets the focus
    // on return. Coming back on the list rather than the search field makes the last check prove
    // that the handler moved the focus.
    list->setFocus();
    activate(panel.get());
    EXPECT_TRUE(host.search);
    EXPECT_TRUE(search->hasFocus());
}
