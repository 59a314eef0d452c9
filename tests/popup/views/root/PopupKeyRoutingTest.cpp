#include "RootViewTestSupport.h"
#include "core/keys/KeyIdentity.h"
#include "platform/testing/LogCapture.h"
#include "popup/model/PopupKeyResolver.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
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
    EXPECT_EQ(model->query(), "g");

    key(Qt::Key_Return);
    EXPECT_EQ(log.lines, QStringList {"onPaste(gamma)"}) << "Return acts on the rows of the typed text";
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
    EXPECT_TRUE(history.entryWithID(*model->selectedID())->isPinned);
    EXPECT_TRUE(root->searchField()->text().isEmpty());
}

TEST_F(KeyRoutingTest, CopyHandsOverToASelectedReadOnlyText)
{
    show();
    auto* text = new QTextEdit(root);
    text->setReadOnly(true);
    text->setPlainText(QStringLiteral("the whole clip"));
    text->show();
    model->layers().setRoute(PopupRoute::detail(*model->selectedID()));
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

TEST_F(KeyRoutingTest, TheFirstUnclaimedKeyTakesThePendingBackRefocus)
{
    show();
    root->searchField()->clearFocus();
    root->state().pendingBackRefocus = true;
    key(Qt::Key_Down);
    EXPECT_TRUE(root->state().pendingBackRefocus) << "a claimed key leaves it";
    key(Qt::Key_X, Qt::NoModifier, "x");
    EXPECT_FALSE(root->state().pendingBackRefocus);
    drainMainThread();
    EXPECT_TRUE(root->searchField()->hasFocus());
}

TEST_F(KeyRoutingTest, InputMethodCompositionKeepsTheKeys)
{
    settings.setSearchWhileConverting(true);
    show();
    QInputMethodEvent composing(QStringLiteral("にほ"), {});
    QApplication::sendEvent(root->searchField(), &composing);
    drainMainThread();
    EXPECT_TRUE(root->keyState().isComposing);
    EXPECT_EQ(model->compositionQuery().value_or(QString()), "にほ");

    const std::optional<QUuid> before = model->selectedID();
    key(Qt::Key_Down);
    EXPECT_EQ(model->selectedID(), before) << "the arrows belong to the input method while it composes";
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
    EXPECT_TRUE(root->handlePanelMousePress(QPoint(100, 300)));
    EXPECT_FALSE(model->layers().cheatSheetOpen());

    auto* editor = new QTextEdit(root);
    editor->setGeometry(20, 100, 200, 80);
    editor->show();
    model->layers().setRoute(PopupRoute::detail(*model->selectedID()));
    drainMainThread();
    editor->setFocus();
    EXPECT_TRUE(root->textEditorHasFocus());
    EXPECT_FALSE(root->handlePanelMousePress(QPoint(50, 120))) << "a click is observed, never consumed";
    EXPECT_TRUE(editor->hasFocus()) << "a click inside keeps editing";
    root->handlePanelMousePress(QPoint(300, 400));
    EXPECT_FALSE(editor->hasFocus());
}

TEST_F(KeyRoutingTest, MonitorsAreInstalledOncePerShowAndRemovedOnHide)
{
    EXPECT_FALSE(root->monitorsInstalled());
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
