#include "RootViewTestSupport.h"
#include "core/keys/KeyDisplay.h"
#include "core/keys/KeyIdentity.h"
#include "platform/testing/LogCapture.h"
#include "popup/model/keys/PopupKeyResolver.h"
#include "popup/model/selection/MarksModel.h"
#include "popup/views/root/PopupPointerHandler.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace tovanel::testing {
namespace {

class KeyRoutingTest : public RootViewFixture {
protected:
    ~KeyRoutingTest() override { KeyIdentity::setLayoutCharacterProvider({}); }
};

TEST_F(KeyRoutingTest, TheListKeysActAndTypingReachesTheSearchField)
{
    show();
    ASSERT_TRUE(root->searchField()->hasFocus());
    EXPECT_EQ(selectedText(), "alpha");

    key(Qt::Key_Down);
    EXPECT_EQ(selectedText(), "beta");
    EXPECT_TRUE(root->searchField()->text().isEmpty()) << "a claimed key never reaches the field";

    key(Qt::Key_G, Qt::NoModifier, "g");
    EXPECT_EQ(root->searchField()->text(), "g");
    EXPECT_EQ(model->search().query(), "g");

    key(Qt::Key_Return);
    EXPECT_EQ(log.lines, QStringList {"onPaste(gamma)"}) << "Return acts on the rows of the typed text";
}

TEST_F(KeyRoutingTest, ACommandWhoseViewIsMissingDoesNothingAndTheListKeepsTheKeysAndTheMouse)
{
    model->layers().clearInstalledViews(); // a window without an item page, grid, editors, picker or cheat sheet
    show();
    key(Qt::Key_D, Qt::ControlModifier, "\x04"); // Open Details
    key(Qt::Key_Right); // the footer's "→ Details"
    key(Qt::Key_E, Qt::ControlModifier, "\x05"); // Edit Content
    key(Qt::Key_A, Qt::ControlModifier | Qt::AltModifier, "\x01"); // the add-to-collection picker
    key(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier, "\x0e"); // a new collection
    key(Qt::Key_Question, Qt::ControlModifier | Qt::ShiftModifier, "?"); // the cheat sheet
    model->collectionEditing().openNewCollectionEditor(false); // as the row menu's "New Collection…" did
    EXPECT_TRUE(model->layers().route().isList());
    EXPECT_FALSE(model->layers().hasModalOverlay());
    EXPECT_FALSE(model->collectionEditing().editing().has_value());
    EXPECT_FALSE(root->mainColumn()->testAttribute(Qt::WA_TransparentForMouseEvents)) << "clicks still reach the list";

    key(Qt::Key_Down);
    EXPECT_EQ(selectedText(), "beta");
    key(Qt::Key_G, Qt::NoModifier, "g");
    EXPECT_EQ(root->searchField()->text(), "g");
}

TEST_F(KeyRoutingTest, ForeignWindowsKeepTheirKeysButCtrlQInTheLightboxDismisses)
{
    show();
    QWidget other;
    other.show();
    QWidget lightbox;
    lightbox.setProperty("tovanelRole", "lightbox");
    lightbox.show();
    QWidget preview;
    preview.setProperty("tovanelRole", "filePreview");
    preview.show();
    drainMainThread();

    key(&other, Qt::Key_Down);
    key(&other, Qt::Key_Q, Qt::ControlModifier, "\x11");
    EXPECT_EQ(selectedText(), "alpha");
    EXPECT_TRUE(log.lines.isEmpty());

    key(&lightbox, Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier, "\x11");
    key(&lightbox, Qt::Key_Q, Qt::NoModifier, "q");
    EXPECT_TRUE(log.lines.isEmpty()) << "only exactly Ctrl+Q";

    key(&lightbox, Qt::Key_Q, Qt::ControlModifier, "\x11");
    EXPECT_EQ(log.lines, QStringList {"onDismiss"});
    EXPECT_TRUE(model->sessionCompletedPending());
    key(&preview, Qt::Key_Q, Qt::ControlModifier, "\x11");
    EXPECT_EQ(log.lines, (QStringList {"onDismiss", "onDismiss"}));
}

TEST_F(KeyRoutingTest, AKeyStillAddressedToTheImageWindowAfterItWentActsInThePopup)
{
    show();
    QWidget lightbox;
    lightbox.setProperty("tovanelRole", "lightbox");
    lightbox.show();
    drainMainThread();
    model->notes().openDetail(*model->selection().selectedID());
    ASSERT_FALSE(model->layers().route().isList());

    // Gone, but the window system had not told the keyboard's move yet: Escape leaves the page at once.
    lightbox.hide();
    drainMainThread();
    key(&lightbox, Qt::Key_Escape);
    EXPECT_TRUE(model->layers().route().isList());
    drainMainThread();
    key(&lightbox, Qt::Key_G, Qt::NoModifier, "g");
    EXPECT_EQ(root->searchField()->text(), "g") << "a key the popup leaves to its field reaches the field";
}

TEST_F(KeyRoutingTest, NonLatinLayoutUsesTheLayoutCharacterThenTheTypedOne)
{
    show();
    // The C key types "с" and the D key "в"; the layout knows the ASCII character of C only.
    KeyIdentity::setLayoutCharacterProvider([](quint32 keyCode, bool) -> std::optional<QChar> {
        if (keyCode == 8)
            return QChar(u'c');
        return std::nullopt;
    });
    key(panel.get(), 0x0421, Qt::ControlModifier, QStringLiteral("с"), 54);
    EXPECT_EQ(log.lines, (QStringList {"write(alpha)", "onDismiss"})) << "Ctrl+С is Ctrl+C";

    // A shortcut bound to the typed character is found through the alternate chord.
    PopupBindings bindings = settings.popupBindings();
    PopupChord chord;
    chord.key = QStringLiteral("в");
    chord.command = true;
    bindings.setOverride(chord, PopupShortcut::togglePin);
    settings.setPopupBindings(bindings);
    key(panel.get(), 0x0412, Qt::ControlModifier, QStringLiteral("в"), 40);
    EXPECT_TRUE(history.entryWithID(*model->selection().selectedID())->isPinned);
    EXPECT_TRUE(root->searchField()->text().isEmpty());
}

TEST_F(KeyRoutingTest, CopyHandsOverToASelectedReadOnlyText)
{
    show();
    auto* text = new QTextEdit(root);
    text->setReadOnly(true);
    text->setPlainText(QStringLiteral("the whole clip"));
    text->show();
    model->layers().setRoute(PopupRoute::detail(*model->selection().selectedID()));
    drainMainThread();
    text->setFocus();
    QTextCursor cursor = text->textCursor();
    cursor.setPosition(4);
    cursor.setPosition(9, QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);
    ASSERT_TRUE(text->hasFocus());
    ASSERT_TRUE(root->readOnlyTextHasSelection());
    log.lines.clear();

    QGuiApplication::clipboard()->clear();
    key(Qt::Key_C, Qt::ControlModifier, "\x03");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "whole");
    EXPECT_TRUE(log.lines.isEmpty()) << "the clip itself is not copied";

    cursor.clearSelection();
    text->setTextCursor(cursor);
    key(Qt::Key_C, Qt::ControlModifier, "\x03");
    EXPECT_EQ(log.lines.value(0), "write(alpha)") << "without a selection the clip is copied";
}

// Super+1 to Super+9 (⌃1…⌃9) activate the pinned rows: the search field would type the digit of a key held with
// Super, so the router acts on the chord before the field sees it.
TEST_F(KeyRoutingTest, SuperDigitsActivateThePinnedRowsInsteadOfTypingTheDigit)
{
    setHistory({item("alpha"), item("beta", true), item("gamma", true)});
    show();
    ASSERT_TRUE(root->searchField()->hasFocus());
    const std::optional<ClipboardEntry> first = model->results().pinnedEntryAtPosition(1);
    const std::optional<ClipboardEntry> second = model->results().pinnedEntryAtPosition(2);
    ASSERT_TRUE(first && second);
    key(Qt::Key_1, Qt::MetaModifier, "1");
    EXPECT_TRUE(root->searchField()->text().isEmpty()) << root->searchField()->text().toStdString();
    EXPECT_EQ(log.lines, QStringList {"onPaste(" + first->text + ")"});
    log.lines.clear();
    key(Qt::Key_2, Qt::MetaModifier, "2");
    EXPECT_EQ(log.lines, QStringList {"onPaste(" + second->text + ")"});
    // No pinned row at that position: nothing happens, and nothing is typed.
    log.lines.clear();
    key(Qt::Key_3, Qt::MetaModifier, "3");
    EXPECT_TRUE(log.lines.isEmpty());
    EXPECT_TRUE(root->searchField()->text().isEmpty());
    // A Super chord the popup has no use for is still the field's.
    key(Qt::Key_W, Qt::MetaModifier, "w");
    EXPECT_EQ(root->searchField()->text(), "w");
}

// Every built-in chord of the list page against the search field's own key bindings on this platform: a chord the
// field would take as one of its editing keys acts as the popup's, except the editing keys the field keeps
// everywhere (select all, copy, cut, paste, undo).
TEST_F(KeyRoutingTest, TheFieldsOwnEditingKeysNeverShadowAPopupChord)
{
    show();
    const PopupBindings bindings = settings.popupBindings();
    QStringList kept;
    QStringList shadowed;
    for (const PopupShortcut shortcut : allPopupShortcuts()) {
        const PopupChord chord = bindings.chord(shortcut);
        if (chord.key.size() != 1 || !chord.key.at(0).isLetterOrNumber())
            continue; // named keys are always the popup's
        Qt::KeyboardModifiers modifiers;
        modifiers.setFlag(Qt::ControlModifier, chord.command);
        modifiers.setFlag(Qt::AltModifier, chord.option);
        modifiers.setFlag(Qt::MetaModifier, chord.control);
        modifiers.setFlag(Qt::ShiftModifier, chord.shift);
        const int qtKey = chord.key.toUpper().at(0).unicode();
        const QString text = chord.command ? QString(QChar(qtKey & 0x1f)) : chord.key;
        // What a bare line edit does with the key: it takes it when it changes its text, selection or cursor, or
        // accepts it.
        QLineEdit field(QStringLiteral("some search text"));
        field.setCursorPosition(5);
        QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
        QApplication::sendEvent(&field, &press);
        const bool fieldTakes = press.isAccepted()
            && (field.text() != "some search text" || field.cursorPosition() != 5 || field.hasSelectedText());
        if (!fieldTakes)
            continue;
        const QString name = displayKeyText(chord.displayTokens().join(QString()));
        const QString lower = chord.key.toLower();
        if (chord.command && (lower == "a" || lower == "c" || lower == "x" || lower == "v" || lower == "z")) {
            kept << name;
            continue;
        }
        // Typed into the popup's own field with text in it: the field must stay as it was.
        root->searchField()->setText(QStringLiteral("some search text"));
        root->searchField()->setCursorPosition(5);
        drainMainThread();
        key(qtKey, modifiers, text);
        drainMainThread();
        if (root->searchField()->text() != "some search text" || root->searchField()->cursorPosition() != 5)
            shadowed << name;
        root->searchField()->clear();
        drainMainThread();
    }
    EXPECT_TRUE(shadowed.isEmpty()) << shadowed.join(", ").toStdString();
    // The field keeps only its everyday editing keys.
    for (const QString& name : kept)
        EXPECT_TRUE(QStringList({"Ctrl+A", "Ctrl+C", "Ctrl+X", "Ctrl+V", "Ctrl+Z"}).contains(name))
            << name.toStdString();
}

// Ctrl+? pressed again over the open cheat sheet, as a keyboard sends it: Ctrl and Shift go down first, each a key
// press of its own. They only start the chord; "any key closes the sheet" means the chord's own key.
TEST_F(KeyRoutingTest, AModifierPressedOnItsOwnNeverActs)
{
    show();
    key(Qt::Key_Question, Qt::ControlModifier | Qt::ShiftModifier, "?");
    ASSERT_TRUE(model->layers().cheatSheetOpen());
    ASSERT_EQ(model->layers().cheatSheetTier(), CheatSheetTier::Essentials);

    key(Qt::Key_Control, Qt::ControlModifier);
    key(Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(model->layers().cheatSheetOpen()) << "a modifier closed the sheet";
    key(Qt::Key_Question, Qt::ControlModifier | Qt::ShiftModifier, "?");
    EXPECT_TRUE(model->layers().cheatSheetOpen());
    EXPECT_EQ(model->layers().cheatSheetTier(), CheatSheetTier::Full);

    key(Qt::Key_Alt, Qt::AltModifier);
    key(Qt::Key_Meta, Qt::MetaModifier);
    EXPECT_TRUE(model->layers().cheatSheetOpen());
    key(Qt::Key_X, Qt::NoModifier, "x");
    EXPECT_FALSE(model->layers().cheatSheetOpen()) << "a key of its own still closes it";
    EXPECT_TRUE(root->searchField()->text().isEmpty());
}

// Page Up and Page Down page as Ctrl+Up and Ctrl+Down do: ten rows on the list, the first or last tile in the grid;
// with a modifier they are not the popup's.
TEST_F(KeyRoutingTest, PageUpAndPageDownPageTheListAndTheGrid)
{
    QList<ClipboardEntry> entries;
    for (int i = 0; i < 15; ++i)
        entries.append(item(QStringLiteral("item %1").arg(i)));
    setHistory(entries);
    show();
    const auto selectedRow
        = [&] { return model->selection().indexOfSelection(model->results().filteredEntries()).value_or(-1); };
    const struct {
        const char* name;
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        qsizetype from;
        qsizetype to;
    } cases[] {
        {"Page Down", Qt::Key_PageDown, Qt::NoModifier, 0, 10},
        {"Page Down near the end", Qt::Key_PageDown, Qt::NoModifier, 10, 14},
        {"Page Up", Qt::Key_PageUp, Qt::NoModifier, 12, 2},
        {"Page Up from the keypad", Qt::Key_PageUp, Qt::KeypadModifier, 12, 2},
        {"Shift+Page Down", Qt::Key_PageDown, Qt::ShiftModifier, 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model->selection().setSelectedID(model->results().filteredEntries().at(c.from).id);
        key(c.qtKey, c.modifiers);
        EXPECT_EQ(selectedRow(), c.to);
        EXPECT_TRUE(root->searchField()->text().isEmpty());
    }

    setHistory({item("sunset", false, ClipboardContentType::Image), item("harbour", false, ClipboardContentType::Image),
        item("meadow", false, ClipboardContentType::Image)});
    settings.setGridViewEnabled(true);
    model->search().changeFilter(ClipboardFilter::ofKind(ClipboardContentType::Image));
    drainMainThread();
    ASSERT_TRUE(root->keyState().isGrid);
    key(Qt::Key_PageDown);
    EXPECT_EQ(selectedRow(), 2);
    key(Qt::Key_PageUp);
    EXPECT_EQ(selectedRow(), 0);
}

// Users search, then copy: with text typed but none of it selected, Ctrl+C copies the selected item as with an empty
// field. Text selected in the field is copied by the field; Ctrl+X and Ctrl+A stay with it.
TEST_F(KeyRoutingTest, CtrlCWithSearchTextCopiesTheItemUnlessTextIsSelectedInTheField)
{
    show();
    key(Qt::Key_M, Qt::NoModifier, "m");
    key(Qt::Key_M, Qt::NoModifier, "m");
    ASSERT_EQ(selectedText(), "gamma");
    log.lines.clear();
    QGuiApplication::clipboard()->clear();

    key(Qt::Key_C, Qt::ControlModifier, "\x03");
    EXPECT_EQ(log.lines.value(0), "write(gamma)") << log.lines.join(u'|').toStdString();
    EXPECT_EQ(root->searchField()->text(), "mm");

    log.lines.clear();
    root->searchField()->setSelection(0, 1);
    key(Qt::Key_C, Qt::ControlModifier, "\x03");
    EXPECT_TRUE(log.lines.isEmpty()) << log.lines.join(u'|').toStdString();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "m");

    key(Qt::Key_X, Qt::ControlModifier, "\x18");
    EXPECT_EQ(root->searchField()->text(), "m") << "the field cut its selection";
    EXPECT_EQ(history.entries().size(), 3) << "no item was deleted";
    key(Qt::Key_A, Qt::ControlModifier, "\x01");
    EXPECT_TRUE(root->searchField()->hasSelectedText());
    EXPECT_FALSE(model->marks().hasMarks()) << "the field selected its text, not the items";
    EXPECT_TRUE(log.lines.isEmpty()) << log.lines.join(u'|').toStdString();
}

// Back on the list no control has the keyboard until the refocus, which waits for the page's transition: the first
// key the popup does not claim takes the refocus, and reaches the field itself.
TEST_F(KeyRoutingTest, TheFirstUnclaimedKeyTakesThePendingBackRefocus)
{
    show();
    const struct {
        const char* name;
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        QString text;
        QString typed;
        ClipboardFilter filter;
    } cases[] {
        {"a letter types", Qt::Key_X, Qt::NoModifier, "x", "x", ClipboardFilter::all()},
        {"a chord the field leaves alone acts", Qt::Key_T, Qt::ControlModifier, "\x14", "",
            ClipboardFilter::ofKind(ClipboardContentType::Text)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model->search().changeFilter(ClipboardFilter::all());
        root->searchField()->clear();
        root->searchField()->clearFocus();
        root->state().pendingBackRefocus = true;
        key(Qt::Key_Down);
        EXPECT_TRUE(root->state().pendingBackRefocus) << "a claimed key leaves it";
        key(c.qtKey, c.modifiers, c.text);
        EXPECT_FALSE(root->state().pendingBackRefocus);
        EXPECT_EQ(root->searchField()->text(), c.typed);
        EXPECT_EQ(model->search().filter(), c.filter);
        drainMainThread();
        EXPECT_TRUE(root->searchField()->hasFocus());
    }
}

TEST_F(KeyRoutingTest, InputMethodCompositionKeepsTheKeys)
{
    settings.setSearchWhileConverting(true);
    show();
    QInputMethodEvent composing(QStringLiteral("にほ"), {});
    QApplication::sendEvent(root->searchField(), &composing);
    drainMainThread();
    EXPECT_TRUE(root->keyState().isComposing);
    EXPECT_EQ(model->search().compositionQuery().value_or(QString()), "にほ");

    const std::optional<QUuid> before = model->selection().selectedID();
    key(Qt::Key_Down);
    EXPECT_EQ(model->selection().selectedID(), before) << "the arrows belong to the input method while it composes";
    key(Qt::Key_Return);
    EXPECT_TRUE(log.lines.isEmpty());

    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("日本"));
    QApplication::sendEvent(root->searchField(), &committed);
    drainMainThread();
    EXPECT_FALSE(root->keyState().isComposing);
    EXPECT_EQ(root->searchField()->text(), "日本");
}

TEST_F(KeyRoutingTest, MouseMonitorClosesTheCheatSheetAndEndsEditing)
{
    show();
    model->layers().setCheatSheetOpen(true);
    EXPECT_TRUE(root->pointer().pressed(QPoint(100, 300)));
    EXPECT_FALSE(model->layers().cheatSheetOpen());

    auto* editor = new QTextEdit(root);
    editor->setGeometry(20, 100, 200, 80);
    editor->show();
    model->layers().setRoute(PopupRoute::detail(*model->selection().selectedID()));
    drainMainThread();
    editor->setFocus();
    EXPECT_TRUE(root->textEditorHasFocus());
    EXPECT_FALSE(root->pointer().pressed(QPoint(50, 120))) << "a click is observed, never consumed";
    EXPECT_TRUE(editor->hasFocus()) << "a click inside keeps editing";
    root->pointer().pressed(QPoint(300, 400));
    EXPECT_FALSE(editor->hasFocus());
}

TEST_F(KeyRoutingTest, MonitorsAreInstalledOncePerShowAndRemovedOnHide)
{
    EXPECT_FALSE(root->monitors()->installed());
    show();
    EXPECT_TRUE(root->monitors()->installed());
    root->monitors()->install();
    EXPECT_EQ(root->monitors()->installCount(), 1);
    panel->hide();
    EXPECT_FALSE(root->monitors()->installed());
    EXPECT_EQ(log.lines, (QStringList {"onSidePreview(none, 0)", "onLightbox(none)"}));
    show();
    EXPECT_EQ(root->monitors()->installCount(), 2);
}

} // namespace
} // namespace tovanel::testing

namespace tovanel::testing {
namespace {

// The router alone, with a host that records what it performs.
class RecordingRouterHost final : public PopupKeyRouterHost {
public:
    PopupKeyState state;
    PopupBindings keyBindings;
    QList<PopupKeyAction> performed;
    int takeovers = 0;

    PopupKeyState keyState() override { return state; }
    const PopupBindings& bindings() const override { return keyBindings; }
    void perform(const PopupKeyAction& action) override { performed.append(action); }
    void keyboardTakesOverFromPointer() override { takeovers += 1; }
    bool readOnlyTextHasSelection() const override { return false; }
    void copyReadOnlySelection() override { }
    void focusSearchFieldNow() override { }
};

TEST(PopupKeyRouterTest, AReservedChordIsNotTriedAgainWithTheTypedCharacter)
{
    RecordingLog log;
    RecordingActions actions(log);
    PopupRootState rootState;
    RecordingRouterHost host;
    host.state.isList = true;
    host.state.queryIsEmpty = true;
    host.state.hasActiveEntry = true;
    PopupChord chord;
    chord.key = QStringLiteral("в");
    chord.command = true;
    host.keyBindings.setOverride(chord, PopupShortcut::togglePin);
    PopupKeyRouter router(host, rootState, actions);

    // The D key of a Cyrillic layout types "в"; with nothing selected, Ctrl+D does nothing but stays reserved.
    KeyIdentity::setLayoutCharacterProvider(
        [](quint32 keyCode, bool) { return keyCode == 2 ? std::optional(QChar(u'd')) : std::nullopt; });
    RoutedKeyPress press {KeyWindowRole::popupPanel, 0x0412, Qt::ControlModifier, QStringLiteral("в"), 40};
    const KeyChord typed {
        KeyChord::Key::ofCharacter(QStringLiteral("в")), KeyChord::Modifiers(KeyChord::Modifiers::Command)};
    ASSERT_EQ(
        resolvePopupKeyAction(typed, host.state, host.keyBindings), PopupKeyAction(PopupKeyAction::Kind::togglePin))
        << "the typed character alone would act here";
    EXPECT_FALSE(router.handleKeyDown(press));
    EXPECT_TRUE(host.performed.isEmpty());

    // Without the layout's character the chord is nobody's, and the typed character finds the binding.
    KeyIdentity::setLayoutCharacterProvider({});
    EXPECT_TRUE(router.handleKeyDown(press));
    EXPECT_EQ(host.performed, QList<PopupKeyAction> {PopupKeyAction::Kind::togglePin});
    EXPECT_EQ(host.takeovers, 2) << "the keyboard takes over for every key of the panel";

    // A foreign window's key is never looked at.
    press.window = KeyWindowRole::other;
    EXPECT_FALSE(router.handleKeyDown(press));
    EXPECT_EQ(host.takeovers, 2);
}

} // namespace
} // namespace tovanel::testing
