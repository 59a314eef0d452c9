/*
 * Checks the virtual keyboard end to end against a fake compositor, and apart from that how a
 * stored hot key is spelled as a portal trigger. The fixture connects to the compositor's socket,
 * chooses the protocol objects from the globals it finds and builds the keyboard on them. A posted
 * stroke comes back as the key and modifier events the compositor recorded, so tests note the
 * record's length first and look only at what follows. The keymap the keyboard sent is compiled
 * with libxkbcommon.
 */
#include "platform/wayland/VirtualKeyboard.h"

#include "FakeCompositor.h"
#include "app/AppTestSupport.h"
#include "paste/PasteService.h"
#include "platform/wayland/PortalTrigger.h"
#include "platform/wayland/WaylandConnection.h"

#include <gtest/gtest.h>
#include <linux/input-event-codes.h>
#include <memory>
#include <xkbcommon/xkbcommon.h>

namespace tovanel {
namespace {

using testing::FakeCompositor;
using Event = FakeCompositor::KeyboardEvent;

class VirtualKeyboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FakeCompositor::Globals globals;
        globals.virtualKeyboard = true;
        compositor = std::make_unique<FakeCompositor>(globals);
        connection = std::make_unique<WaylandConnection>(compositor->socketPath());
        ASSERT_TRUE(connection->isOpen());
        const WaylandRoads roads = WaylandRoads::choose(connection->globals());
        // The next line dereferences the manager and the seat, so a connection without this road
        // has to end the setup here.
        ASSERT_TRUE(roads.virtualKeyboard);
        keyboard = std::make_unique<VirtualKeyboard>(*connection, *roads.virtualKeyboardManager, *roads.seat);
        // Two ends have to be ready: the keyboard on our side and its keymap on the compositor's.
        // Waiting for both lets a test post a stroke or dereference keymap() at once.
        ASSERT_TRUE(testing::waitUntil([&] { return keyboard->available() && compositor->keymap().has_value(); }));
    }

    void TearDown() override
    {
        // The reverse of the order in SetUp: the keyboard was built on a reference to the
        // connection, and the connection on the compositor's socket.
        keyboard.reset();
        connection.reset();
        compositor.reset();
    }

    std::unique_ptr<FakeCompositor> compositor;
    std::unique_ptr<WaylandConnection> connection;
    std::unique_ptr<VirtualKeyboard> keyboard;
};

// The compositor drops the connection: the keyboard is made again on the new one and strokes reach it.
TEST_F(VirtualKeyboardTest, AKeyboardIsMadeAgainOnANewConnection)
{
    compositor->dropClients();
    // The count alone tells that the connection is back, not that the keyboard was made again on
    // it. The long limit leaves room for the pause before a reconnection.
    ASSERT_TRUE(testing::waitUntil([&] { return connection->reconnections() == 1 && keyboard->available(); }, 10000));
    // Taken after the reconnection, so that events from before it cannot satisfy the wait below.
    const qsizetype before = compositor->keyboardEvents().size();
    ASSERT_TRUE(keyboard->post(KeyStroke {9, static_cast<quint8>(StrokeModifier::Control)}));
    EXPECT_TRUE(testing::waitUntil([&] { return compositor->keyboardEvents().size() > before; }));
}

TEST_F(VirtualKeyboardTest, ItsOwnKeymapPutsEveryPasteKeyWhereTheStrokesPressIt)
{
    const QByteArray text = *compositor->keymap();
    // Without the default include paths, a keymap that includes the system's xkb files would not
    // compile here.
    const std::unique_ptr<xkb_context, decltype(&xkb_context_unref)> context(
        xkb_context_new(XKB_CONTEXT_NO_DEFAULT_INCLUDES), &xkb_context_unref);
    // The compositor compiles what it is sent: it must be a whole keymap on its own.
    const std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)> keymap(
        xkb_keymap_new_from_string(
            context.get(), text.constData(), XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS),
        &xkb_keymap_unref);
    ASSERT_TRUE(keymap);
    // A fresh state holds no modifier, so each key gives its unshifted symbol: KEY_V has to yield
    // the small v.
    const std::unique_ptr<xkb_state, decltype(&xkb_state_unref)> state(xkb_state_new(keymap.get()), &xkb_state_unref);
    struct Case {
        quint32 evdev;
        xkb_keysym_t symbol;
    };
    for (const Case& example : {Case {KEY_V, XKB_KEY_v}, Case {KEY_INSERT, XKB_KEY_Insert},
             Case {KEY_LEFTCTRL, XKB_KEY_Control_L}, Case {KEY_LEFTSHIFT, XKB_KEY_Shift_L}}) {
        // An xkb key code is the evdev code plus 8: KEY_V is 47 in evdev and 55 in the keymap.
        EXPECT_EQ(xkb_state_key_get_one_sym(state.get(), example.evdev + 8), example.symbol) << example.evdev;
    }
}

TEST_F(VirtualKeyboardTest, EachTargetGetsTheSameChordAsOnX11)
{
    // The bit of a modifier depends on the keymap, so the expected masks are taken from one made
    // here and not written as numbers.
    const std::optional<VirtualKeymap> keymap = VirtualKeymap::make();
    ASSERT_TRUE(keymap);
    const quint32 control = keymap->controlMask;
    const quint32 shift = keymap->shiftMask;
    struct Case {
        const char* what;
        std::optional<QString> target;
        bool literalControl;
        QList<Event> events;
    };
    // An event is either a modifier state (true, with the mask last) or a key (false, with its
    // evdev code, then 1 for down and 0 for up). Ctrl+V reads: mask 0, Ctrl down, mask control, V
    // down, V up, Ctrl up, mask 0. The mask is sent after each press or release of a modifier,
    // because a virtual keyboard's client states the modifiers itself.
    const QList<Case> cases {
        {"an editor: Ctrl+V", QStringLiteral("org.gnome.TextEditor"), false,
            {{true, 0, 0, 0}, {false, KEY_LEFTCTRL, 1, 0}, {true, 0, 0, control}, {false, KEY_V, 1, 0},
                {false, KEY_V, 0, 0}, {false, KEY_LEFTCTRL, 0, 0}, {true, 0, 0, 0}}},
        {"a terminal that binds it: Ctrl+Shift+V", QStringLiteral("org.gnome.Terminal"), false,
            {{true, 0, 0, 0}, {false, KEY_LEFTCTRL, 1, 0}, {true, 0, 0, control}, {false, KEY_LEFTSHIFT, 1, 0},
                {true, 0, 0, control | shift}, {false, KEY_V, 1, 0}, {false, KEY_V, 0, 0}, {false, KEY_LEFTSHIFT, 0, 0},
                {true, 0, 0, control}, {false, KEY_LEFTCTRL, 0, 0}, {true, 0, 0, 0}}},
        {"xterm: Shift+Insert", QStringLiteral("XTerm"), false,
            {{true, 0, 0, 0}, {false, KEY_LEFTSHIFT, 1, 0}, {true, 0, 0, shift}, {false, KEY_INSERT, 1, 0},
                {false, KEY_INSERT, 0, 0}, {false, KEY_LEFTSHIFT, 0, 0}, {true, 0, 0, 0}}},
        {"a literal Ctrl+V into a terminal", QStringLiteral("XTerm"), true,
            {{true, 0, 0, 0}, {false, KEY_LEFTCTRL, 1, 0}, {true, 0, 0, control}, {false, KEY_V, 1, 0},
                {false, KEY_V, 0, 0}, {false, KEY_LEFTCTRL, 0, 0}, {true, 0, 0, 0}}},
    };
    qsizetype seen = 0;
    for (const Case& example : cases) {
        ASSERT_TRUE(keyboard->post(PasteService::pasteStroke(example.literalControl, example.target))) << example.what;
        ASSERT_TRUE(testing::waitUntil([&] {
            return compositor->keyboardEvents().size() >= seen + example.events.size();
        })) << example.what;
        // Compares everything up to the end of the record, so a surplus event that has arrived
        // fails the case as well as a wrong one.
        EXPECT_EQ(compositor->keyboardEvents().mid(seen), example.events) << example.what;
        seen = compositor->keyboardEvents().size();
    }
    // A key position without a key types nothing.
    EXPECT_FALSE(keyboard->post(KeyStroke {0xFFFF, 0}));
}

TEST(PortalTriggerTest, TheStoredHotKeyIsNamedAsThePortalTakesATrigger)
{
    // The stored modifiers do not keep their names in a trigger: command becomes CTRL, control
    // becomes LOGO, and option becomes ALT.
    constexpr quint32 command = 0x0100;
    constexpr quint32 shift = 0x0200;
    constexpr quint32 option = 0x0800;
    constexpr quint32 control = 0x1000;
    struct Case {
        quint32 keyCode;
        quint32 modifiers;
        const char* trigger;
    };
    // The parts come in a fixed order, CTRL, ALT, SHIFT, LOGO, then the key. For key 9 with 0x0100
    // | 0x0200, command gives CTRL and shift gives SHIFT, hence "CTRL+SHIFT+v".
    const QList<Case> cases {
        {9, command | shift, "CTRL+SHIFT+v"},
        {49, option, "ALT+space"},
        {40, command | option | shift | control, "CTRL+ALT+SHIFT+LOGO+k"},
        {18, control, "LOGO+1"},
        {96, command, "CTRL+F5"},
        // No key at the position: nothing to bind.
        {0xFFFF, command, ""},
    };
    for (const Case& example : cases) {
        EXPECT_EQ(portalTrigger(example.keyCode, example.modifiers), QLatin1String(example.trigger)) << example.trigger;
    }
}

} // namespace
} // namespace tovanel
