// clang-format off
// GoogleTest before Xlib: Xlib's macros (None, Bool, Status) would break GoogleTest's headers.
#include <gtest/gtest.h>

#include "DesktopTestSupport.h"
#include "platform/GlobalHotKey.h"
#include "platform/linux/X11ErrorTrap.h"
#include "platform/linux/X11HotKeyGrabber.h"
#include "platform/linux/X11HotKeyWorker.h"
#include "platform/testing/LogCapture.h"

#include <QProcess>

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
// clang-format on

namespace tovanel {
namespace {

using testing::hasDisplay;
using testing::pumpFor;
using testing::waitUntil;

// ⌘⌥⇧K: Control+Alt+Shift+K, which neither openbox nor Xvfb binds.
constexpr quint32 kKeyK = 40;
constexpr quint32 kChord = 0x0100 | 0x0800 | 0x0200;
constexpr unsigned int kXChord = ControlMask | Mod1Mask | ShiftMask;

// Another client: the user's keyboard (XTest) and a program that may hold chords of its own.
class OtherClient {
public:
    OtherClient()
        : m_display(XOpenDisplay(nullptr))
    { }
    ~OtherClient()
    {
        XUngrabKey(m_display, AnyKey, AnyModifier, DefaultRootWindow(m_display));
        XCloseDisplay(m_display);
    }

    KeyCode code(const char* name) { return XKeysymToKeycode(m_display, XStringToKeysym(name)); }

    void key(const char* name, bool down)
    {
        XTestFakeKeyEvent(m_display, code(name), down ? True : False, 0);
        XSync(m_display, False);
    }
    void tap(const char* name)
    {
        key(name, true);
        key(name, false);
    }
    // Presses the chord; with `holdMs`, K stays down that long, past the server's auto-repeat delay.
    void pressChord(int holdMs = 0)
    {
        key("Control_L", true);
        key("Alt_L", true);
        key("Shift_L", true);
        key("k", true);
        if (holdMs > 0) {
            pumpFor(holdMs);
        }
        key("k", false);
        key("Shift_L", false);
        key("Alt_L", false);
        key("Control_L", false);
    }

    bool grab(unsigned int modifiers)
    {
        X11ErrorTrap trap(m_display);
        XGrabKey(m_display, code("k"), modifiers, DefaultRootWindow(m_display), False, GrabModeAsync, GrabModeAsync);
        return !trap.failed();
    }
    void ungrab(unsigned int modifiers)
    {
        XUngrabKey(m_display, code("k"), modifiers, DefaultRootWindow(m_display));
        XSync(m_display, False);
    }

    Atom ruleNamesAtom() { return XInternAtom(m_display, "_XKB_RULES_NAMES", False); }
    // The keyboard's rule names on the root window: rules, model, layout, variant and options, each ended by NUL.
    QByteArray ruleNames()
    {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(m_display, DefaultRootWindow(m_display), ruleNamesAtom(), 0, 1024, False, XA_STRING, &type,
            &format, &count, &remaining, &data);
        QByteArray value(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count));
        if (data != nullptr) {
            XFree(data);
        }
        return value;
    }
    // Writes the rule names alone, as a layout switch does after the keyboard's own change.
    void setRuleNames(const QByteArray& value)
    {
        XChangeProperty(m_display, DefaultRootWindow(m_display), ruleNamesAtom(), XA_STRING, 8, PropModeReplace,
            reinterpret_cast<const unsigned char*>(value.constData()), static_cast<int>(value.size()));
        XSync(m_display, False);
    }
    // Moves the Super keys from whichever modifier bit holds them to `index` (Mod3 is 5); answers the old bit.
    int moveSuper(int index)
    {
        XModifierKeymap* map = XGetModifierMapping(m_display);
        const KeyCode superL = code("Super_L");
        int old = -1;
        for (int modifier = 0; modifier < 8; ++modifier) {
            for (int k = 0; k < map->max_keypermod; ++k) {
                KeyCode& entry = map->modifiermap[modifier * map->max_keypermod + k];
                if (entry == superL) {
                    old = modifier;
                    entry = 0;
                }
            }
        }
        map = XInsertModifiermapEntry(map, superL, index);
        const int status = XSetModifierMapping(m_display, map);
        XFreeModifiermap(map);
        XSync(m_display, False);
        return status == MappingSuccess ? old : -1;
    }

    void pressSuperChord()
    {
        key("Super_L", true);
        key("Alt_L", true);
        key("k", true);
        key("k", false);
        key("Alt_L", false);
        key("Super_L", false);
    }

private:
    Display* m_display;
};

// A window of another program, which records the characters typed into it.
class TypingWindow {
public:
    TypingWindow()
        : m_display(XOpenDisplay(nullptr))
    {
        m_window = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 50, 50, 0, 0, 0);
        XSelectInput(m_display, m_window, KeyPressMask);
        XMapWindow(m_display, m_window);
        XSync(m_display, False);
    }
    ~TypingWindow()
    {
        XDestroyWindow(m_display, m_window);
        XCloseDisplay(m_display);
    }

    quint64 window() const { return m_window; }

    // Gives it the keyboard once it can take it (the window manager maps it a moment after the request).
    bool focus()
    {
        return waitUntil([&] {
            X11ErrorTrap trap(m_display);
            XSetInputFocus(m_display, m_window, RevertToParent, CurrentTime);
            if (trap.failed()) {
                return false;
            }
            Window focused = 0;
            int revert = 0;
            XGetInputFocus(m_display, &focused, &revert);
            return focused == m_window;
        });
    }

    QString typed()
    {
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type != KeyPress) {
                continue;
            }
            char text[8];
            KeySym symbol = 0;
            const int length = XLookupString(&event.xkey, text, sizeof text, &symbol, nullptr);
            m_typed += QString::fromLatin1(text, length);
        }
        return m_typed;
    }

private:
    Display* m_display;
    Window m_window = 0;
    QString m_typed;
};

class X11HotKeyGrabberTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!hasDisplay()) {
            GTEST_SKIP() << "needs an X display";
        }
        GlobalHotKey::resetForTesting();
        grabber = std::make_unique<X11HotKeyGrabber>();
        ASSERT_TRUE(grabber->isConnected());
        GlobalHotKey::installGrabber(grabber.get());
    }
    void TearDown() override
    {
        GlobalHotKey::installGrabber(nullptr);
        GlobalHotKey::resetForTesting();
        grabber.reset();
    }

    std::unique_ptr<X11HotKeyGrabber> grabber;
    OtherClient other;
};

TEST_F(X11HotKeyGrabberTest, OnePressRunsTheHandlerOnceWithAndWithoutTheLockKeys)
{
    int presses = 0;
    const auto hotKey = GlobalHotKey::make(kKeyK, kChord, [&] { ++presses; });
    ASSERT_TRUE(hotKey);

    other.pressChord();
    ASSERT_TRUE(waitUntil([&] { return presses == 1; }));
    EXPECT_NE(GlobalHotKey::lastPressTime(), 0u);

    other.tap("Caps_Lock");
    other.pressChord();
    ASSERT_TRUE(waitUntil([&] { return presses == 2; }));

    other.tap("Num_Lock");
    other.pressChord();
    ASSERT_TRUE(waitUntil([&] { return presses == 3; }));

    other.tap("Caps_Lock");
    other.pressChord();
    ASSERT_TRUE(waitUntil([&] { return presses == 4; }));
    other.tap("Num_Lock");

    // Held down, the chord repeats on the server; the handler hears the first press only.
    other.pressChord(1000);
    ASSERT_TRUE(waitUntil([&] { return presses >= 5; })) << presses;
    pumpFor(150);
    EXPECT_EQ(presses, 5);
}

TEST_F(X11HotKeyGrabberTest, AChordHeldByAnotherClientIsRefusedAndLeavesNothingGrabbed)
{
    // The other program holds only the NumLock variant: the plain and CapsLock variants are taken first and must be
    // given back.
    ASSERT_TRUE(other.grab(kXChord | Mod2Mask));
    int presses = 0;
    const auto refused = GlobalHotKey::make(kKeyK, kChord, [&] { ++presses; });
    EXPECT_FALSE(refused);
    EXPECT_TRUE(other.grab(kXChord));
    EXPECT_TRUE(other.grab(kXChord | LockMask));
    other.ungrab(kXChord);
    other.ungrab(kXChord | LockMask);
    other.ungrab(kXChord | Mod2Mask);

    // Once the other program lets go, the chord registers, under the next id.
    const auto hotKey = GlobalHotKey::make(kKeyK, kChord, [&] { ++presses; });
    ASSERT_TRUE(hotKey);
    EXPECT_EQ(hotKey->id(), 2u);
    // And while we hold it, nobody else can take any variant.
    EXPECT_FALSE(other.grab(kXChord));
    EXPECT_FALSE(other.grab(kXChord | Mod2Mask | LockMask));
}

TEST_F(X11HotKeyGrabberTest, AnUnregisteredChordIsFreeAndSilent)
{
    int presses = 0;
    auto hotKey = GlobalHotKey::make(kKeyK, kChord, [&] { ++presses; });
    ASSERT_TRUE(hotKey);
    hotKey.reset();
    ASSERT_TRUE(waitUntil([&] {
        if (!other.grab(kXChord)) {
            return false;
        }
        other.ungrab(kXChord);
        return true;
    }));
    other.pressChord();
    pumpFor(150);
    EXPECT_EQ(presses, 0);
}

TEST_F(X11HotKeyGrabberTest, AKeyboardMapChangeKeepsTheChordAndFollowsTheLayout)
{
    ASSERT_TRUE(waitUntil([&] { return grabber->layoutCharacter(0, false) == QChar('a'); }));
    int presses = 0;
    const auto hotKey = GlobalHotKey::make(kKeyK, kChord, [&] { ++presses; });
    ASSERT_TRUE(hotKey);

    ASSERT_EQ(QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), QStringLiteral("fr")}), 0);
    // The key left of S types "q" on AZERTY.
    EXPECT_TRUE(waitUntil([&] { return grabber->layoutCharacter(0, false) == QChar('q'); }));
    other.pressChord();
    EXPECT_TRUE(waitUntil([&] { return presses == 1; }));

    QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), QStringLiteral("us")});
    EXPECT_TRUE(waitUntil([&] { return grabber->layoutCharacter(0, false) == QChar('a'); }));
}

// A layout switch writes the rule names after the keyboard's notices, on a loaded machine after the layout was read
// again: a change of the names alone is followed.
TEST_F(X11HotKeyGrabberTest, TheLayoutFollowsRuleNamesWrittenAfterTheKeyboardChange)
{
    ASSERT_TRUE(waitUntil([&] { return grabber->layoutCharacter(0, false) == QChar('a'); }));
    const QByteArray before = other.ruleNames();
    QList<QByteArray> fields = before.split('\0');
    ASSERT_GE(fields.size(), 3);
    fields[2] = "fr";
    other.setRuleNames(fields.join('\0'));
    // The key left of S types "q" on AZERTY.
    EXPECT_TRUE(waitUntil([&] { return grabber->layoutCharacter(0, false) == QChar('q'); }));
    other.setRuleNames(before);
    EXPECT_TRUE(waitUntil([&] { return grabber->layoutCharacter(0, false) == QChar('a'); }));
}

// The layout is read after the connection's start: a question asked at once waits for that reading instead of
// finding nothing, and a grabber that never reads it (no display, or closed at once) answers nothing without waiting.
TEST(X11HotKeyGrabberLayoutTest, TheFirstQuestionWaitsForTheFirstReadingOnlyWhileOneIsComing)
{
    {
        X11HotKeyGrabber::Options options;
        options.displayName = ":9999"; // no such display
        X11HotKeyGrabber unconnected(options);
        EXPECT_EQ(unconnected.layoutCharacter(0, false), std::nullopt);
    }
    if (!hasDisplay()) {
        GTEST_SKIP() << "needs an X display";
    }
    {
        X11HotKeyGrabber closed;
        closed.closeConnection();
        const std::optional<QChar> answer = closed.layoutCharacter(0, false);
        EXPECT_TRUE(!answer || *answer == QChar('a'));
    }
    X11HotKeyGrabber fresh;
    EXPECT_EQ(fresh.layoutCharacter(0, false), QChar('a'));
}

TEST_F(X11HotKeyGrabberTest, AChordWithSuperIsTakenAgainWhenSuperMovesToAnotherModifier)
{
    int presses = 0;
    // ⌃⌥K: Super+Alt+K.
    const auto hotKey = GlobalHotKey::make(kKeyK, 0x1000 | 0x0800, [&] { ++presses; });
    ASSERT_TRUE(hotKey);
    other.pressSuperChord();
    ASSERT_TRUE(waitUntil([&] { return presses == 1; }));

    const int oldIndex = other.moveSuper(5);
    ASSERT_GE(oldIndex, 3);
    // The grab under the old bit no longer matches what the keyboard sends; the re-grab under Mod3 does.
    EXPECT_TRUE(waitUntil([&] {
        other.pressSuperChord();
        pumpFor(30);
        return presses >= 2;
    }));
    other.moveSuper(oldIndex);
}

// The popup a press brings up gets the keyboard from the window manager a moment later: what is typed meanwhile
// waits for it, in order, instead of reaching the window behind.
TEST_F(X11HotKeyGrabberTest, KeysTypedAfterAPressWaitForTheKeysWindowInTheOrderTyped)
{
    TypingWindow behind;
    TypingWindow popup;
    int presses = 0;
    const auto hotKey = GlobalHotKey::make(
        kKeyK, kChord, [&] { ++presses; }, KeysAfterPress::waitForKeysWindow);
    ASSERT_TRUE(hotKey);
    GlobalHotKey::setKeysWindow(popup.window());
    ASSERT_TRUE(behind.focus());

    other.pressChord();
    other.tap("l");
    other.tap("i");
    ASSERT_TRUE(waitUntil([&] { return presses == 1; }));
    pumpFor(150);
    EXPECT_EQ(behind.typed(), QString());
    ASSERT_TRUE(popup.focus());
    other.tap("o");
    other.tap("n");
    EXPECT_TRUE(waitUntil([&] { return popup.typed() == QStringLiteral("lion"); })) << popup.typed().toStdString();
    EXPECT_EQ(behind.typed(), QString());

    // A chord registered without the wait holds nothing: its keys go where the keyboard is.
    ASSERT_TRUE(behind.focus());
    const auto plain = GlobalHotKey::make(kKeyK, 0x0100 | 0x0800, [&] { ++presses; });
    ASSERT_TRUE(plain);
    other.key("Control_L", true);
    other.key("Alt_L", true);
    other.tap("k");
    other.key("Alt_L", false);
    other.key("Control_L", false);
    ASSERT_TRUE(waitUntil([&] { return presses == 2; }));
    other.tap("e");
    ASSERT_TRUE(popup.focus());
    EXPECT_TRUE(waitUntil([&] { return behind.typed() == QStringLiteral("e"); })) << behind.typed().toStdString();
}

// The held keys go on where the keyboard is when the press brought no window up, when the window already had the
// keyboard (the press puts it away), and after the limit; after a missed limit the next press holds nothing, until
// the window again takes the keyboard in time after one.
TEST_F(X11HotKeyGrabberTest, HeldKeysGoOnWhereTheKeyboardIsWhenNoWindowTakesThem)
{
    TypingWindow behind;
    TypingWindow popup;
    int presses = 0;
    const auto hotKey = GlobalHotKey::make(
        kKeyK, kChord, [&] { ++presses; }, KeysAfterPress::waitForKeysWindow);
    ASSERT_TRUE(hotKey);
    GlobalHotKey::setKeysWindow(popup.window());
    // Presses the chord and types the text once the press is heard, with `before` in front; then moves the keyboard
    // to `after` (a key still held would follow it there).
    const auto pressAndType
        = [&](TypingWindow& before, const char* text, const std::function<void()>& then, TypingWindow& after) {
              const int seen = presses;
              ASSERT_TRUE(before.focus());
              other.pressChord();
              ASSERT_TRUE(waitUntil([&] { return presses == seen + 1; }));
              for (const char* key = text; *key != 0; ++key) {
                  other.tap(QByteArray(1, *key).constData());
              }
              then();
              pumpFor(100);
              ASSERT_TRUE(after.focus());
          };

    pressAndType(
        behind, "z", [] { GlobalHotKey::releaseHeldKeys(); }, popup);
    EXPECT_TRUE(waitUntil([&] { return behind.typed() == QStringLiteral("z"); })) << "let go by the GUI thread";
    pressAndType(
        popup, "e", [] {}, behind);
    EXPECT_TRUE(waitUntil([&] { return popup.typed() == QStringLiteral("e"); })) << "the window had the keyboard";
    pressAndType(
        behind, "b", [] { pumpFor(2 * X11HotKeyWorker::kKeysHoldLimit.count()); }, popup);
    EXPECT_TRUE(waitUntil([&] { return behind.typed() == QStringLiteral("zb"); })) << "past the limit";
    pressAndType(
        behind, "r", [] {}, popup);
    EXPECT_TRUE(waitUntil([&] { return behind.typed() == QStringLiteral("zbr"); })) << "the next press held nothing";
    // The window took the keyboard in time after that press: presses hold again.
    pressAndType(
        behind, "a", [] {}, popup);
    EXPECT_TRUE(waitUntil([&] { return popup.typed() == QStringLiteral("ea"); })) << popup.typed().toStdString();
    EXPECT_EQ(behind.typed(), QStringLiteral("zbr"));
}

// At a quit the popup's window is destroyed before the hot keys stop: no longer following it is no error.
TEST_F(X11HotKeyGrabberTest, AKeysWindowDestroyedBeforeTheHotKeysStopIsNoError)
{
    tovanel::testing::LogCapture logs;
    {
        TypingWindow popup;
        GlobalHotKey::setKeysWindow(popup.window());
        pumpFor(200); // the hot keys' own connection follows it
    }
    GlobalHotKey::installGrabber(nullptr);
    grabber.reset();
    EXPECT_TRUE(logs.recordsAtLeast(log::Level::Error).isEmpty())
        << logs.messages(QStringLiteral("hotkey")).join(u'\n').toStdString();
}

} // namespace
} // namespace tovanel
