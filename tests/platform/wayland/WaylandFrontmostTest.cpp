#include "FakeCompositor.h"
#include "app/AppTestSupport.h"
#include "platform/testing/FakeKeyStrokeSink.h"
#include "platform/wayland/ForeignToplevels.h"
#include "platform/wayland/WaylandConnection.h"
#include "platform/wayland/WaylandFrontmostApplication.h"
#include "platform/wayland/WaylandKeyStrokeSink.h"
#include "platform/wayland/WaylandWindowFocus.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

using testing::FakeCompositor;

// XWayland's side: the application of its active window, set by the test, told as X11FrontmostApplication tells it.
class XWaylandStandIn final : public FrontmostApplication {
public:
    std::optional<RunningApplication> frontmost() const override { return m_front; }
    void setFront(std::optional<RunningApplication> application)
    {
        // Stored before the signal, so that a listener asking frontmost() in its slot gets the new
        // application and not the one before.
        m_front = std::move(application);
        Q_EMIT frontmostChanged();
    }

private:
    std::optional<RunningApplication> m_front;
};

// And its window focus: activating an X window answers at once.
class XWaylandFocusStandIn final : public WindowFocus {
public:
    void readFocusedWindow(
        const RunningApplication& application, std::function<void(std::optional<FocusedWindow>)> done) override
    {
        // Hands back the window it was asked about, so a reader gets the number that the
        // application carried.
        done(FocusedWindow {application.window, 0});
    }
    void activate(quint64 window, quint64, std::function<void(bool)> done) override
    {
        // Recorded even when no callback is given, which lets a test check the road taken without
        // waiting for an answer.
        activated.append(window);
        if (done) {
            done(true);
        }
    }
    void placeOnAllDesktops(quint64) override { }
    bool hasTerminated(const RunningApplication&) const override { return false; }

    QList<quint64> activated;
};

RunningApplication xApplication(const QString& identifier, quint64 window)
{
    RunningApplication application;
    application.bundleIdentifier = identifier;
    application.localizedName = identifier;
    // The same process for every X application made here: they differ in identifier and window
    // only.
    application.processId = 4242;
    application.window = window;
    return application;
}

class WaylandFrontmostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(entries.isValid());
        // writeEntry() opens its files in this directory and does not create it.
        QDir(entries.path()).mkpath(QStringLiteral("applications"));
        writeEntry(QStringLiteral("org.example.Editor"), QStringLiteral("Example Editor"), QString());
        // The window class differs from the entry's id, so "legacy-tool" can lead to this entry
        // only through StartupWMClass.
        writeEntry(QStringLiteral("org.example.Legacy"), QStringLiteral("Legacy Tool"), QStringLiteral("legacy-tool"));
        FakeCompositor::Globals globals;
        globals.toplevels = true;
        compositor = std::make_unique<FakeCompositor>(globals);
        connection = std::make_unique<WaylandConnection>(compositor->socketPath());
        ASSERT_TRUE(connection->isOpen());
        frontmost = std::make_unique<WaylandFrontmostApplication>(xwayland, *connection,
            WaylandRoads::choose(connection->globals()),
            QStringList {entries.filePath(QStringLiteral("applications"))});
        // Connected once frontmost is built, so the list holds what is announced from here on, in
        // order.
        QObject::connect(frontmost.get(), &FrontmostApplication::activated,
            [this](const RunningApplication& application) { announced.append(application); });
    }

    void TearDown() override
    {
        // Goes first because it was built on the connection and on xwayland, which as a plain
        // member outlives it.
        frontmost.reset();
        connection.reset();
        compositor.reset();
    }

    void writeEntry(const QString& id, const QString& name, const QString& wmClass)
    {
        QFile file(entries.filePath(QStringLiteral("applications/%1.desktop").arg(id)));
        // A failed assertion leaves only this helper: SetUp would go on without the entry.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Desktop Entry]\nType=Application\nName=" + name.toUtf8() + "\nExec=true\n");
        if (!wmClass.isEmpty()) {
            file.write("StartupWMClass=" + wmClass.toUtf8() + "\n");
        }
    }

    bool frontIs(const QString& identifier)
    {
        // Polls, because a toplevel's state reaches us over the socket some time after the test
        // changed it. Only the identifier is compared, so a test that cares which window is in
        // front has to check the number too.
        return testing::waitUntil([&] {
            const std::optional<RunningApplication> front = frontmost->frontmost();
            return front && front->bundleIdentifier == identifier;
        });
    }

    QTemporaryDir entries;
    XWaylandStandIn xwayland;
    std::unique_ptr<FakeCompositor> compositor;
    std::unique_ptr<WaylandConnection> connection;
    std::unique_ptr<WaylandFrontmostApplication> frontmost;
    QList<RunningApplication> announced;
};

// The compositor drops the connection: on the new one the toplevels are followed again.
TEST_F(WaylandFrontmostTest, TheToplevelsAreFollowedAgainOnANewConnection)
{
    compositor->addToplevel(QStringLiteral("org.example.Editor"), true);
    ASSERT_TRUE(frontIs(QStringLiteral("org.example.Editor")));
    compositor->dropClients();
    ASSERT_TRUE(testing::waitUntil([&] { return connection->reconnections() == 1; }, 10000));
    // Another application than before the drop: an answer left over from the old connection cannot
    // pass for a new one.
    compositor->addToplevel(QStringLiteral("legacy-tool"), true);
    EXPECT_TRUE(frontIs(QStringLiteral("org.example.Legacy")));
}

// The paste's target is remembered by its window: a connection made again (sway drops a client that fell behind an
// offer) tells the same window anew, which keeps the number it had.
TEST_F(WaylandFrontmostTest, AWindowRememberedBeforeAReconnectionIsActivatedAfterIt)
{
    XWaylandFocusStandIn xfocus;
    WaylandWindowFocus focus(xfocus, *frontmost);
    const int editor = compositor->addToplevel(QStringLiteral("org.example.Editor"), true);
    ASSERT_TRUE(frontIs(QStringLiteral("org.example.Editor")));
    // A copy, as a paste would keep it: its window number has to stay good after the connection it
    // came from is gone.
    const RunningApplication target = *frontmost->frontmost();
    // Puts another window in front, so that bringing the editor back is a real change.
    const int terminal = compositor->addToplevel(QStringLiteral("foot"), true);
    ASSERT_TRUE(frontIs(QStringLiteral("foot")));

    compositor->dropClients();
    // Waits for the loss and not for the reconnection, so that the request below falls into the
    // gap between them.
    ASSERT_TRUE(testing::waitUntil([&] { return connection->lost(); }, 5000));
    // Asked while the connection is made again, before it told its toplevels.
    std::optional<bool> verified;
    focus.activate(target.window, 0, [&](bool done) { verified = done; });
    // The optional tells "not answered yet" from an answer of false, which a plain bool could not.
    ASSERT_TRUE(testing::waitUntil([&] { return verified.has_value(); }, 5000));
    EXPECT_TRUE(*verified);
    // The whole list is compared: one request, for the editor, sent neither twice nor to the
    // terminal.
    EXPECT_EQ(compositor->activationRequests(), QList<int> {editor});
    EXPECT_TRUE(frontIs(QStringLiteral("org.example.Editor")));
    EXPECT_EQ(frontmost->frontmost()->window, target.window);
    Q_UNUSED(terminal);
}

TEST_F(WaylandFrontmostTest, TheActivatedNativeWindowNamesTheApplicationThroughItsDesktopEntry)
{
    struct Case {
        QString appId;
        QString identifier;
        QString name;
    };
    const QList<Case> cases {
        {QStringLiteral("org.example.Editor"), QStringLiteral("org.example.Editor"), QStringLiteral("Example Editor")},
        // An app id that is its window class: the entry that claims the class.
        {QStringLiteral("legacy-tool"), QStringLiteral("org.example.Legacy"), QStringLiteral("Legacy Tool")},
        // No entry: the app id stands for itself.
        {QStringLiteral("foot"), QStringLiteral("foot"), QStringLiteral("foot")},
    };
    for (const Case& example : cases) {
        // The earlier toplevels stay open, so from the second case on the front has to follow the
        // activated one among several.
        compositor->addToplevel(example.appId, true);
        ASSERT_TRUE(frontIs(example.identifier)) << example.appId.toStdString();
        const RunningApplication front = *frontmost->frontmost();
        EXPECT_EQ(front.localizedName, example.name);
        // The window number itself tells a native toplevel from an X window, which is what lets
        // focus choose a road from the number alone.
        EXPECT_TRUE(ForeignToplevels::isToplevel(front.window));
        ASSERT_FALSE(announced.isEmpty());
        EXPECT_EQ(announced.last(), front);
    }
    // Each application was announced once.
    EXPECT_EQ(announced.size(), cases.size());
}

TEST_F(WaylandFrontmostTest, AnXWaylandWindowWithTheKeyboardComesBeforeTheNativeAnswer)
{
    compositor->addToplevel(QStringLiteral("org.example.Editor"), true);
    ASSERT_TRUE(frontIs(QStringLiteral("org.example.Editor")));
    // The editor is still the activated toplevel for the compositor, so this answer can only come
    // from the X side being asked first.
    xwayland.setFront(xApplication(QStringLiteral("XTerm"), 0x400007));
    EXPECT_EQ(frontmost->frontmost()->bundleIdentifier, QStringLiteral("XTerm"));
    EXPECT_EQ(frontmost->frontmost()->window, 0x400007u);
    // XWayland names no window once a native one has the keyboard.
    xwayland.setFront(std::nullopt);
    EXPECT_EQ(frontmost->frontmost()->bundleIdentifier, QStringLiteral("org.example.Editor"));
    // Editor, XTerm, then the editor again: coming back to an application is announced like a
    // first activation.
    ASSERT_EQ(announced.size(), 3);
    EXPECT_EQ(announced.at(1).bundleIdentifier, QStringLiteral("XTerm"));

    // Our own window in front leaves the last other application as the target of a stroke.
    xwayland.setFront(xApplication(FrontmostApplication::ownBundleIdentifier(), 0x600001));
    ASSERT_TRUE(frontmost->lastOtherApplication());
    EXPECT_EQ(frontmost->lastOtherApplication()->bundleIdentifier, QStringLiteral("org.example.Editor"));
}

TEST_F(WaylandFrontmostTest, OurOwnXWaylandWindowAmongTheToplevelsIsOursAndNoOtherApplication)
{
    const int editor = compositor->addToplevel(QStringLiteral("org.example.Editor"), true);
    ASSERT_TRUE(frontIs(QStringLiteral("org.example.Editor")));
    // Our popup opens on XWayland: X names it, and the compositor lists it among its toplevels under our window class.
    xwayland.setFront(xApplication(FrontmostApplication::ownBundleIdentifier(), 0x600001));
    const int popup = compositor->addToplevel(QCoreApplication::applicationName(), true);
    // No change is expected that could be waited for, so the popup's toplevel gets a fixed time to
    // arrive.
    testing::spinFor(50);
    // It hides: X names no window before the compositor has told which toplevel has the keyboard now.
    xwayland.setFront(std::nullopt);
    // With X silent, the answer comes from the popup's toplevel, whose app id is our application
    // name. It has to be recognised as ours: taken for another application, it would become the
    // target of the next paste.
    EXPECT_EQ(frontmost->frontmost()->bundleIdentifier, FrontmostApplication::ownBundleIdentifier());
    compositor->closeToplevel(popup);
    compositor->activateToplevel(editor);
    ASSERT_TRUE(frontIs(QStringLiteral("org.example.Editor")));
    // The editor was never left for another application: the paste goes back to it.
    for (const RunningApplication& application : announced) {
        EXPECT_TRUE(application.bundleIdentifier == QStringLiteral("org.example.Editor")
            || application.bundleIdentifier == FrontmostApplication::ownBundleIdentifier())
            << application.bundleIdentifier.value_or(QStringLiteral("none")).toStdString();
    }
    EXPECT_EQ(frontmost->lastOtherApplication()->bundleIdentifier, QStringLiteral("org.example.Editor"));
}

TEST_F(WaylandFrontmostTest, ANativeWindowIsActivatedThroughTheCompositorAndAnXWindowThroughX)
{
    XWaylandFocusStandIn xfocus;
    WaylandWindowFocus focus(xfocus, *frontmost);
    const int editor = compositor->addToplevel(QStringLiteral("org.example.Editor"), true);
    compositor->addToplevel(QStringLiteral("foot"), true);
    ASSERT_TRUE(frontIs(QStringLiteral("foot")));
    compositor->activateToplevel(editor);
    ASSERT_TRUE(frontIs(QStringLiteral("org.example.Editor")));
    const RunningApplication target = *frontmost->frontmost();
    // Toplevels are numbered in the order they are added, so editor + 1 is foot.
    compositor->activateToplevel(editor + 1);
    ASSERT_TRUE(frontIs(QStringLiteral("foot")));

    std::optional<FocusedWindow> read;
    focus.readFocusedWindow(target, [&](std::optional<FocusedWindow> window) { read = window; });
    ASSERT_TRUE(testing::waitUntil([&] { return read.has_value(); }));
    EXPECT_EQ(read->window, target.window);
    std::optional<bool> verified;
    focus.activate(read->window, 0, [&](bool done) { verified = done; });
    ASSERT_TRUE(testing::waitUntil([&] { return verified.has_value(); }));
    EXPECT_TRUE(*verified);
    // The activateToplevel() calls above are the compositor's own doing and do not count as
    // requests: only the one made through focus is listed.
    EXPECT_EQ(compositor->activationRequests(), QList<int> {editor});
    EXPECT_TRUE(frontIs(QStringLiteral("org.example.Editor")));

    // A compositor that does not grant it: unverified, and the stroke is withheld.
    compositor->activateToplevel(editor + 1);
    ASSERT_TRUE(frontIs(QStringLiteral("foot")));
    compositor->setGrantsActivation(false);
    // Still true from the activation before: without the reset the wait would end at once on the
    // old answer.
    verified.reset();
    focus.activate(target.window, 0, [&](bool done) { verified = done; });
    // A refusal has to be reported as false within the limit, and not leave the caller without an
    // answer.
    ASSERT_TRUE(testing::waitUntil([&] { return verified.has_value(); }, 3000));
    EXPECT_FALSE(*verified);

    // A window that closed answers nothing.
    compositor->closeToplevel(editor);
    // Filled beforehand, so that an empty value afterwards proves the callback wrote it. The flag
    // is needed because an empty answer cannot be told from none by looking at read.
    read = FocusedWindow {};
    bool answered = false;
    focus.readFocusedWindow(target, [&](std::optional<FocusedWindow> window) {
        read = window;
        answered = true;
    });
    ASSERT_TRUE(testing::waitUntil([&] { return answered; }));
    EXPECT_FALSE(read.has_value());

    // X windows take the X road.
    focus.activate(0x400007, 0, {});
    EXPECT_EQ(xfocus.activated, QList<quint64> {0x400007});
}

TEST_F(WaylandFrontmostTest, WithoutAVirtualKeyboardStrokesReachOnlyAnXWaylandTarget)
{
    testing::FakeKeyStrokeSink xtest;
    // The null pointer stands for the absent virtual keyboard, which leaves XTest as the only way
    // to send a stroke.
    WaylandKeyStrokeSink strokes(xtest, nullptr, *frontmost);
    EXPECT_TRUE(strokes.onWayland());
    struct Case {
        const char* what;
        std::function<void()> arrange;
        bool canPost;
    };
    // Outside the table because two cases share it: one opens the window and a later one closes
    // it.
    int native = 0;
    // The cases run in order and each builds on the state the one before left. With our popup in
    // front, the answer follows the application beneath it: true over XTerm, false over the
    // editor.
    const QList<Case> cases {
        {"an XWayland window in front", [&] { xwayland.setFront(xApplication(QStringLiteral("XTerm"), 0x400007)); },
            true},
        {"our popup over it", [&] { xwayland.setFront(xApplication(FrontmostApplication::ownBundleIdentifier(), 9)); },
            true},
        {"a native window in front",
            [&] {
                xwayland.setFront(std::nullopt);
                native = compositor->addToplevel(QStringLiteral("org.example.Editor"), true);
                ASSERT_TRUE(frontIs(QStringLiteral("org.example.Editor")));
            },
            false},
        {"our popup over the native window",
            [&] { xwayland.setFront(xApplication(FrontmostApplication::ownBundleIdentifier(), 9)); }, false},
        {"a native window no toplevel names",
            [&] {
                xwayland.setFront(std::nullopt);
                compositor->closeToplevel(native);
                // With nothing in front the stroke is refused, even though an X window was a valid
                // target earlier in the run.
                ASSERT_TRUE(testing::waitUntil([&] { return !frontmost->frontmost(); }));
            },
            false},
    };
    for (const Case& example : cases) {
        example.arrange();
        EXPECT_EQ(strokes.canPost(), example.canPost) << example.what;
        // post() has to agree with canPost() in each state: a refused stroke is reported as false
        // and not dropped in silence.
        EXPECT_EQ(strokes.post(KeyStroke {9, static_cast<quint8>(StrokeModifier::Control)}), example.canPost)
            << example.what;
    }
    // Only the strokes XTest could reach were handed to it.
    EXPECT_EQ(xtest.strokes().size(), 2);
}

} // namespace
} // namespace tovanel
