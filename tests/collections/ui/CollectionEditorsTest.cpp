/*
 * Runs the collection editor and the context editor as real widgets, sends them keys, clicks and
 * input-method events, and checks the focus, the state and what reaches the callbacks. The base
 * fixture replaces the card's scheduler, so focus steps that are normally delayed run inside the
 * call that asks for them and the checks need no waiting. Each editor is shown and made the active
 * window, since Qt gives a widget keyboard focus only there. Saved values, cancels and deletes are
 * gathered in the fixture, and the context tests build on the same one.
 */
#include "UiEvents.h"
#include "collections/ui/CollectionColorPicker.h"
#include "collections/ui/CollectionEditor.h"
#include "collections/ui/ConditionRow.h"
#include "collections/ui/ContextEditor.h"
#include "collections/ui/EditorKit.h"
#include "collections/ui/RuleBuilderSection.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "settings/AppSettings.h"
#include "ui/controls/SegmentedControl.h"
#include "ui/controls/TovanelButton.h"

#include <QAbstractButton>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace tovanel::testing {
namespace {

// Delivers press and release straight to the widget, without the window system. The events carry
// no text, which suits navigation keys; where Space matters, a test builds the events itself.
void sendKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(widget, &release);
}

// Selecting everything first makes the insertion replace the old text instead of adding to it. The
// closing signal gives listeners of user edits the complete new text.
void type(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    field->insert(text);
    Q_EMIT field->textEdited(field->text());
}

// The name stays blank, and that keeps Save disabled until a test types or sets one.
SmartCollection newSeed()
{
    SmartCollection seed;
    seed.id = QUuid::createUuid();
    seed.kind = CollectionKind::manual;
    return seed;
}

// Holds the settings the editor uses and the results its callbacks write. The callbacks capture
// the fixture, so an editor must not outlive the test; the tests keep theirs in a local pointer.
class CollectionEditorsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The delayed focus steps run at once, in order; the timers are the editor's own business.
        EditorCard::setSchedulerForTesting([](int, QObject*, std::function<void()> step) { step(); });
    }
    // The scheduler is set through a static call and would stay in force for later tests if it
    // were not cleared.
    void TearDown() override { EditorCard::setSchedulerForTesting({}); }

    std::unique_ptr<CollectionEditor> collectionEditor(bool isNew, const SmartCollection& seed)
    {
        CollectionEditor::Callbacks callbacks;
        callbacks.onSave = [this](const SmartCollection& saved) { savedCollections.append(saved); };
        callbacks.onCancel = [this] { ++cancels; };
        // A new collection gets no onDelete; the delete test expects its editor to have no delete
        // button.
        if (!isNew)
            callbacks.onDelete = [this] { ++deletes; };
        auto editor = std::make_unique<CollectionEditor>(
            isNew, seed, QList<SourceAppOption> {}, settings, std::move(callbacks));
        editor->resize(480, 600);
        editor->show();
        QApplication::setActiveWindow(editor.get());
        return editor;
    }

    InMemoryUserDefaults defaults;
    // Built on defaults, so it has to be declared after it: members are initialised in the order
    // of declaration.
    AppSettings settings {defaults, {}};
    QList<SmartCollection> savedCollections;
    int cancels = 0;
    int deletes = 0;
};

// Return depends on the kind. For a manual collection it saves from the name field; for an auto
// one it moves from the name to the rule text and saves from there.
TEST_F(CollectionEditorsTest, ReturnSavesAManualCollectionAndWalksAnAutoOne)
{
    auto editor = collectionEditor(true, newSeed());
    EXPECT_TRUE(editor->nameField()->hasFocus()); // a new collection opens on its name
    EXPECT_FALSE(editor->saveButton()->isEnabled());
    sendKey(editor->nameField(), Qt::Key_Return); // blank name: nothing to save
    EXPECT_TRUE(savedCollections.isEmpty());

    // The outer spaces are there to be trimmed: the saved name is "Work", and the rule text typed
    // below ends up as "invoice".
    type(editor->nameField(), QStringLiteral("  Work  "));
    sendKey(editor->nameField(), Qt::Key_Right); // → the Auto Collection tab, the focus stays on the name
    EXPECT_EQ(editor->state().kind, CollectionKind::smart);
    EXPECT_TRUE(editor->nameField()->hasFocus());
    sendKey(editor->nameField(), Qt::Key_Return);
    EXPECT_TRUE(editor->simpleField()->hasFocus());
    sendKey(editor->simpleField(), Qt::Key_Return); // blank text: stays
    EXPECT_TRUE(savedCollections.isEmpty());
    type(editor->simpleField(), QStringLiteral(" invoice "));
    // Enter on the keypad has to count as Return.
    sendKey(editor->simpleField(), Qt::Key_Enter);
    ASSERT_EQ(savedCollections.size(), 1);
    EXPECT_EQ(savedCollections[0].name, "Work");
    EXPECT_EQ(savedCollections[0].rule, CollectionRule::simple("invoice"));

    // Saving does not close the editor by itself, so the same one is used to go back: Up to the
    // name, Left to the manual kind, where Return saves straight away although the rule text is
    // still filled in.
    sendKey(editor->simpleField(), Qt::Key_Up);
    EXPECT_TRUE(editor->nameField()->hasFocus());
    sendKey(editor->nameField(), Qt::Key_Left);
    EXPECT_EQ(editor->state().kind, CollectionKind::manual);
    sendKey(editor->nameField(), Qt::Key_Return);
    ASSERT_EQ(savedCollections.size(), 2);
    EXPECT_EQ(savedCollections[1].kind, CollectionKind::manual);
}

// Where the keyboard is, and the controls Tab passes through from there until it is back.
QList<QWidget*> tabWalk(QWidget* from, int key, Qt::KeyboardModifiers modifiers, int steps)
{
    // The starting widget is not recorded, so a walk as long as the whole chain should end on it
    // again.
    QList<QWidget*> visited;
    QWidget* at = from;
    for (int i = 0; i < steps; ++i) {
        // The key goes to the widget that received the focus in the step before, just as it would
        // for a user.
        sendKey(at, key, modifiers);
        at = QApplication::focusWidget();
        visited.append(at);
    }
    return visited;
}

// A new collection: Tab and Shift+Tab reach every control in reading order (Cancel, the kind tabs, the name, each
// colour, Create) and come back round, never leaving the card; a focused control takes the keys it presses with.
TEST_F(CollectionEditorsTest, TabWalksEveryControlOfANewCollectionInReadingOrder)
{
    auto editor = collectionEditor(true, newSeed());
    QWidget* name = editor->nameField();
    ASSERT_TRUE(name->hasFocus());
    type(editor->nameField(), QStringLiteral("Work")); // Create is enabled, so Tab reaches it
    const QList<QWidget*> chain = editor->focusChain();
    // The list mixes pointer types, and the casts give it the single element type that a braced
    // list in a for loop needs.
    for (QWidget* control : {static_cast<QWidget*>(editor->kindTabs()->segment(0)),
             static_cast<QWidget*>(editor->kindTabs()->segment(1)), name, static_cast<QWidget*>(editor->saveButton())})
        EXPECT_TRUE(chain.contains(control)) << control->objectName().toStdString();
    const QList<QWidget*> swatches
        = editor->colorPicker()->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^colorPicker\\.dot\\.")));
    // Without this check an empty result, for instance after a change of the object names, would
    // let the loop below pass without testing a dot.
    ASSERT_FALSE(swatches.isEmpty());
    for (QWidget* swatch : swatches)
        EXPECT_TRUE(chain.contains(swatch)) << swatch->objectName().toStdString();
    // Reading order: each control starts no higher than the one before it, or beside it on its line.
    for (qsizetype i = 1; i < chain.size(); ++i) {
        // Both rectangles are mapped to the editor, because the controls have different parents.
        // Say the first spans y 100 to 120, with its centre at 110: a control that starts at 112
        // counts as being on the next line, while one that starts at 100 has to lie further right.
        const QRect before(chain[i - 1]->mapTo(editor.get(), QPoint()), chain[i - 1]->size());
        const QRect after(chain[i]->mapTo(editor.get(), QPoint()), chain[i]->size());
        EXPECT_TRUE(
            after.top() >= before.center().y() || (after.left() > before.left() && after.top() < before.bottom()))
            << i;
    }

    const qsizetype at = chain.indexOf(name);
    // Step 0 should land on the control after the name. The last step, i = size - 1, gives (at +
    // size) % size, which is the name again.
    const QList<QWidget*> forward = tabWalk(name, Qt::Key_Tab, Qt::NoModifier, int(chain.size()));
    for (qsizetype i = 0; i < chain.size(); ++i)
        EXPECT_EQ(forward[i], chain[(at + 1 + i) % chain.size()]) << i;
    // Qt reports Shift+Tab as Backtab with Shift. In the expected index the added 2 * size keeps
    // the left side positive, since % in C++ keeps a negative sign. For a chain of 10 with the
    // name at 3, the last step gives 3 - 1 - 9 + 20 = 13, and 13 % 10 = 3, the name itself.
    const QList<QWidget*> back = tabWalk(name, Qt::Key_Backtab, Qt::ShiftModifier, int(chain.size()));
    for (qsizetype i = 0; i < chain.size(); ++i)
        EXPECT_EQ(back[i], chain[(at - 1 - i + 2 * chain.size()) % chain.size()]) << i;

    // On the Auto Collection tab the arrows do not switch kinds behind it, Space chooses it; Return on Create creates.
    TovanelButton* autoTab = editor->kindTabs()->segment(1);
    autoTab->setFocus(Qt::TabFocusReason);
    sendKey(autoTab, Qt::Key_Left);
    EXPECT_EQ(editor->state().kind, CollectionKind::manual);
    // The arrow key may have moved the focus, so it is put back on the tab before Space is sent.
    autoTab->setFocus(Qt::TabFocusReason);
    // Press and release are both needed, because a Qt button clicks when Space is released. Unlike
    // in sendKey(), the events carry the text of the key.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(autoTab, &space);
    QKeyEvent spaceUp(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(autoTab, &spaceUp);
    EXPECT_EQ(editor->state().kind, CollectionKind::smart);
    EXPECT_TRUE(name->hasFocus()) << "choosing a kind puts the keyboard back on the name";
    // Back to the manual kind, for which the name is enough; an auto collection with a blank rule
    // text could not be saved.
    editor->selectKind(CollectionKind::manual);
    editor->saveButton()->setFocus(Qt::TabFocusReason);
    sendKey(editor->saveButton(), Qt::Key_Return);
    ASSERT_EQ(savedCollections.size(), 1);
    EXPECT_EQ(savedCollections[0].name, QStringLiteral("Work"));
}

// An auto collection's conditions: Tab goes through their fields and pickers in reading order among the other
// controls, and keys that are not the editor's pass.
TEST_F(CollectionEditorsTest, TabReachesTheConditionsAndOtherKeysPass)
{
    SmartCollection seed = newSeed();
    seed.kind = CollectionKind::smart;
    seed.name = QStringLiteral("Invoices");
    // The middle condition takes no text, which is why the test uses the value fields of rows 0
    // and 2.
    seed.rule = CollectionRule::advanced(GroupOperator::all,
        {{QUuid::createUuid(), ConditionTest::contentContains("a"), false},
            {QUuid::createUuid(), ConditionTest::hasNote(), false},
            {QUuid::createUuid(), ConditionTest::contentRegex("b"), false}});
    auto editor = collectionEditor(false, seed);
    RuleBuilderSection* builder = editor->ruleBuilder();
    ASSERT_NE(builder, nullptr);
    QLineEdit* first = builder->rows()[0]->valueField();
    QLineEdit* third = builder->rows()[2]->valueField();
    const QList<QWidget*> chain = editor->focusChain();
    const qsizetype name = chain.indexOf(editor->nameField());
    ASSERT_GE(name, 0);
    EXPECT_LT(name, chain.indexOf(first));
    EXPECT_LT(chain.indexOf(first), chain.indexOf(third));
    EXPECT_LT(chain.indexOf(third), chain.indexOf(editor->saveButton()));
    // The number of steps is the distance between the two in the chain, so the walk has to end
    // exactly on the first condition's field, with the controls in between as stops.
    const QList<QWidget*> forward
        = tabWalk(editor->nameField(), Qt::Key_Tab, Qt::NoModifier, int(chain.indexOf(first) - name));
    EXPECT_EQ(forward.last(), first);
    EXPECT_TRUE(first->hasFocus());
    third->setFocus(Qt::TabFocusReason);

    // Ctrl+Tab, and Tab while an input method composes, are not the editor's.
    const qint64 seq = editor->nav().commandSeq();
    sendKey(third, Qt::Key_Tab, Qt::ControlModifier);
    // A preedit string without a commit puts the field into composing. The later event that clears
    // the preedit and commits the character ends it, and Tab belongs to the editor again.
    QInputMethodEvent compose(QStringLiteral("か"), {});
    QApplication::sendEvent(third, &compose);
    sendKey(third, Qt::Key_Tab);
    EXPECT_EQ(editor->nav().commandSeq(), seq);
    QInputMethodEvent commit(QString(), {});
    commit.setCommitString(QStringLiteral("か"));
    QApplication::sendEvent(third, &commit);
    third->setFocus(); // the Tab that passed went on to the next widget, as an input method would not let it
    sendKey(third, Qt::Key_Tab);
    EXPECT_EQ(editor->nav().commandSeq(), seq + 1);

    // Return in a condition field belongs to the field; an existing collection ignores the tab keys.
    sendKey(editor->nameField(), Qt::Key_Right);
    EXPECT_EQ(editor->state().kind, CollectionKind::smart);
}

// Each condition added grows the card while the popup has room; once the card holds the most it can, its body scrolls
// so that "Add condition", under the new row, stays in sight.
TEST_F(CollectionEditorsTest, AddingConditionsGrowsTheCardAndKeepsAddConditionInSight)
{
    SmartCollection seed = newSeed();
    seed.kind = CollectionKind::smart;
    seed.name = QStringLiteral("Invoices");
    seed.rule = CollectionRule::advanced(
        GroupOperator::all, {{QUuid::createUuid(), ConditionTest::typeIs(ClipboardContentType::Image), false}});
    auto editor = collectionEditor(false, seed);
    // Lower than the 600 set by the helper, which leaves the card less room to grow before its
    // body has to scroll.
    editor->resize(480, 420);
    const auto settle = [] {
        // Several rounds, because handling one layout event can post another. After a single round
        // the height or the scroll position could still be the old one.
        for (int i = 0; i < 4; ++i)
            QApplication::processEvents();
    };
    settle();
    auto* add = editor->findChild<QAbstractButton*>(QStringLiteral("collection.editor.addCondition"));
    ASSERT_NE(add, nullptr);
    QScrollArea* scroll = editor->scrollArea();
    ASSERT_NE(scroll, nullptr);
    // The button's rectangle is mapped to the viewport and must lie inside it as a whole; a button
    // cut off at the edge counts as out of sight.
    const auto inSight = [&] {
        const QRect shown(add->mapTo(scroll->viewport(), QPoint(0, 0)), add->size());
        return scroll->viewport()->rect().contains(shown);
    };
    EXPECT_TRUE(inSight());
    int height = scroll->height();
    // The seed brings one condition, hence added + 1 rows. The height is compared with that of the
    // round before and may stay equal, since the card stops growing once it is at its limit.
    for (int added = 1; added <= 4; ++added) {
        add->click();
        settle();
        EXPECT_EQ(editor->ruleBuilder()->rows().size(), added + 1);
        EXPECT_TRUE(inSight()) << "after " << added << " added: add at "
                               << add->mapTo(scroll->viewport(), QPoint(0, 0)).y() << " viewport "
                               << scroll->viewport()->height() << " content " << scroll->widget()->height() << " bar "
                               << scroll->verticalScrollBar()->value() << "/" << scroll->verticalScrollBar()->maximum();
        EXPECT_GE(scroll->height(), height) << "the card never shrinks as conditions come";
        height = scroll->height();
    }
}

TEST_F(CollectionEditorsTest, ARefusedPatternShowsItsMessageAndBlocksSaving)
{
    SmartCollection seed = newSeed();
    seed.kind = CollectionKind::smart;
    seed.name = QStringLiteral("Codes");
    seed.rule = CollectionRule::advanced(
        GroupOperator::all, {{QUuid::createUuid(), ConditionTest::contentRegex("a"), false}});
    auto editor = collectionEditor(false, seed);
    ConditionRow* row = editor->ruleBuilder()->rows()[0];
    EXPECT_TRUE(editor->saveButton()->isEnabled());
    // The unclosed parenthesis cannot be compiled as a pattern. Typing alone must bring up the
    // message and disable Save, and the balanced pattern below must undo both.
    type(row->valueField(), QStringLiteral("("));
    EXPECT_FALSE(row->regexMessage().isEmpty());
    EXPECT_FALSE(editor->saveButton()->isEnabled());
    editor->save(); // a default button or an accessibility action cannot pass it either
    EXPECT_TRUE(savedCollections.isEmpty());
    type(row->valueField(), QStringLiteral("(a)"));
    EXPECT_TRUE(row->regexMessage().isEmpty());
    EXPECT_TRUE(editor->saveButton()->isEnabled());

    // A narrow card puts the value on a line of its own.
    EXPECT_TRUE(row->isWide());
    // One pixel below wideWidth() tests the limit itself, where a clearly narrow size would not.
    // The height is worked out for the same width.
    row->resize(row->wideWidth() - 1, row->heightForWidth(row->wideWidth() - 1));
    EXPECT_FALSE(row->isWide());
}

TEST_F(CollectionEditorsTest, DeleteAsksFirstAndTheBackdropCancels)
{
    SmartCollection seed = newSeed();
    seed.name = QStringLiteral("Old");
    auto editor = collectionEditor(false, seed);
    ASSERT_NE(editor->deleteButton(), nullptr);
    // The first click just asks; the count stays at 0 until the confirming button is clicked.
    editor->deleteButton()->click();
    EXPECT_TRUE(editor->confirmingDelete());
    EXPECT_EQ(deletes, 0);
    editor->confirmDeleteButton()->click();
    EXPECT_EQ(deletes, 1);

    // The point lies outside the card, so the click cancels. The next click goes to the card
    // itself and must leave the count at 1.
    mouseClick(editor.get(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(cancels, 1);
    mouseClick(editor->card(), Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(collectionEditor(true, newSeed())->deleteButton(), nullptr);
}

TEST_F(CollectionEditorsTest, CardWidthAndScrollFallback)
{
    // The width is that of the container less 40, up to 460: 400 gives 360, 500 just reaches 460,
    // and 900 stays there. The editor made below is 480 wide, hence its card of 440.
    EXPECT_EQ(EditorCard::cardWidth(400), 360);
    EXPECT_EQ(EditorCard::cardWidth(500), 460);
    EXPECT_EQ(EditorCard::cardWidth(900), 460);
    // Even with no height to give, the scroll area keeps a minimum of 120.
    EXPECT_EQ(EditorCard::scrollHeight(0), 120);
    auto editor = collectionEditor(true, newSeed());
    EXPECT_EQ(editor->card()->width(), 440);
}

// Adds the inputs and results of the context editor to the base fixture. The collections are read
// when contextEditor() is called, so a test has to fill them in before that.
class ContextEditorTest : public CollectionEditorsTest {
protected:
    std::unique_ptr<ContextEditor> contextEditor(const AppContext& seed, bool isNew)
    {
        ContextEditor::Inputs inputs;
        inputs.seed = seed;
        inputs.isNew = isNew;
        inputs.allCollections = collections;
        // Passed as a function, so the editor can ask for the tallies when it needs them.
        inputs.historyAppTallies = [] { return QList<SourceAppTally> {{{"org.b", "Browser"}, 12}}; };
        ContextEditor::Callbacks callbacks;
        callbacks.onSave = [this](const AppContext& context) { savedContexts.append(context); };
        callbacks.onCancel = [this] { ++cancels; };
        // Set for new contexts too, unlike in collectionEditor(). A missing remove button on a new
        // context therefore comes from isNew and not from a missing callback.
        callbacks.onDelete = [this] { ++deletes; };
        auto editor = std::make_unique<ContextEditor>(std::move(inputs), std::move(callbacks));
        editor->resize(480, 600);
        editor->show();
        QApplication::setActiveWindow(editor.get());
        return editor;
    }
    // Has no extra rule, so the conditions start hidden behind the reveal button.
    static AppContext seed()
    {
        AppContext context;
        context.id = QUuid::createUuid();
        context.appBundleID = QStringLiteral("org.example.Editor");
        context.appName = QStringLiteral("Editor");
        context.name = context.appName;
        return context;
    }
    static QAction* action(QMenu* menu, const QString& text)
    {
        // Matches the exact text and gives null if no entry has it; the tests assert the result
        // before they use it.
        for (QAction* each : menu->actions())
            if (each->text() == text)
                return each;
        return nullptr;
    }

    QList<SmartCollection> collections;
    QList<AppContext> savedContexts;
};

TEST_F(ContextEditorTest, RevealingTheConditionsFocusesTheFirstAndStays)
{
    auto editor = contextEditor(seed(), true);
    EXPECT_EQ(editor->removeButton(), nullptr);
    ASSERT_NE(editor->revealButton(), nullptr);
    EXPECT_EQ(editor->ruleBuilder(), nullptr);
    // No condition yet: Tab still walks the card's controls (the reveal button among them) and stays in the card.
    const QList<QWidget*> chain = editor->focusChain();
    EXPECT_TRUE(chain.contains(editor->revealButton()));
    // If nothing has the focus, the key goes to the editor itself. That widget may not be in the
    // chain, in which case indexOf() gives -1 and Tab is expected to start at the first entry;
    // otherwise it moves one on and wraps at the end.
    QWidget* from = QApplication::focusWidget() ? QApplication::focusWidget() : editor.get();
    const qsizetype at = chain.indexOf(from);
    sendKey(from, Qt::Key_Tab);
    EXPECT_EQ(editor->nav().commandSeq(), 1);
    EXPECT_EQ(QApplication::focusWidget(), chain.at(at < 0 ? 0 : (at + 1) % chain.size()));

    // Revealing swaps the button for the builder with one blank row. The field has the focus by
    // the next check because the fixture runs the focus step at once.
    editor->revealButton()->click();
    ASSERT_NE(editor->ruleBuilder(), nullptr);
    EXPECT_EQ(editor->revealButton(), nullptr); // it cannot be hidden again
    ASSERT_EQ(editor->ruleBuilder()->rows().size(), 1);
    QLineEdit* field = editor->ruleBuilder()->rows()[0]->valueField();
    EXPECT_TRUE(field->hasFocus());
    type(field, QStringLiteral("word"));
    // The rule is saved beside the own clips and does not replace them as a source.
    editor->save();
    ASSERT_EQ(savedContexts.size(), 1);
    EXPECT_TRUE(savedContexts[0].extraRule.has_value());
    EXPECT_TRUE(savedContexts[0].includesOwnClips);
}

TEST_F(ContextEditorTest, ChipsAndTheAddMenu)
{
    SmartCollection work;
    work.id = QUuid::createUuid();
    work.name = QStringLiteral("R&D");
    work.colorID = QStringLiteral("green");
    collections = {work};
    AppContext stored = seed();
    stored.kinds = {ClipboardContentType::Image};
    auto editor = contextEditor(stored, false);
    ASSERT_NE(editor->removeButton(), nullptr);
    QStringList names;
    for (TovanelButton* chip : editor->chipButtons())
        names.append(chip->objectName());
    EXPECT_EQ(names, (QStringList {"context.editor.ownClips", "context.editor.kind.image"}));

    // Built without a parent, so the test owns the menu. The actions fetched from it belong to it
    // and are valid only as long as it lives.
    std::unique_ptr<QMenu> menu(editor->buildAddMenu(nullptr));
    QAction* apps = action(menu.get(), "App");
    ASSERT_NE(apps, nullptr);
    ASSERT_EQ(apps->menu()->actions().size(), 1);
    // Qt shows the part after the tab in the shortcut column, which sets the count apart from the
    // name.
    EXPECT_EQ(apps->menu()->actions()[0]->text(), "Browser\t12");
    QAction* types = action(menu.get(), "Type");
    ASSERT_NE(types, nullptr);
    // The image type stands at index 3 and is checked because the stored context already contains
    // it.
    EXPECT_TRUE(types->menu()->actions()[3]->isChecked());
    QAction* collection = action(menu.get(), "Collection");
    ASSERT_NE(collection, nullptr);
    // A menu reads a single ampersand as a shortcut mark, so it has to be doubled for the name to
    // show as R&D.
    EXPECT_EQ(collection->menu()->actions()[0]->text(), "R&&D");
    collection->menu()->actions()[0]->trigger();
    // The type at index 0 is not yet picked, so this adds a chip. With own clips, image and the
    // collection that makes 4; triggering index 3 would have taken one away.
    types->menu()->actions()[0]->trigger();
    EXPECT_EQ(editor->chipButtons().size(), 4);

    // Removing every chip leaves Save disabled.
    while (!editor->chipButtons().isEmpty())
        editor->chipButtons().first()->click();
    // No source and no condition is left at this point. The loop asks for the buttons afresh in
    // each round, since a click changes the set of chips and a list kept from before could hold
    // buttons that are gone.
    EXPECT_FALSE(editor->saveButton()->isEnabled());
    // Works although the state cannot be saved, and calls back on the first click, whereas the
    // collection editor asks for confirmation.
    editor->removeButton()->click();
    EXPECT_EQ(deletes, 1);
}

} // namespace
} // namespace tovanel::testing
