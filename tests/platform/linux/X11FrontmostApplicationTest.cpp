// clang-format off
// GoogleTest before Xlib: Xlib's macros (None, Bool, Status) would break GoogleTest's headers.
#include <gtest/gtest.h>

#include "DesktopTestSupport.h"
#include "platform/linux/X11FrontmostApplication.h"
#include "platform/linux/X11Pasteboard.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>
// clang-format on

namespace tovanel {
namespace {

using testing::hasDisplay;
using testing::pumpFor;
using testing::waitUntil;

// Windows of make-believe applications, and the root property a window manager would keep.
class FakeDesktop {
public:
    // Connects to the display named by the environment. The fixture builds this object only once
    // hasDisplay() has answered true, because the other methods pass the connection straight to
    // Xlib.
    FakeDesktop()
        : m_display(XOpenDisplay(nullptr))
    { }
    // The connection is closed last, since the cleanup requests travel over it.
    ~FakeDesktop()
    {
        for (const Window window : m_windows) {
            XDestroyWindow(m_display, window);
        }
        // The root window outlives this client, so a property left on it would stay on the server
        // and a later test could start with a stale active window.
        XDeleteProperty(m_display, DefaultRootWindow(m_display), atom("_NET_ACTIVE_WINDOW"));
        XCloseDisplay(m_display);
    }

    // An empty string or a pid of 0 leaves the matching property off the window altogether, which
    // is how the cases describe applications that reveal little. The tests fill this by position,
    // so the order of the fields matters.
    struct WindowSetup {
        QByteArray instance;
        QByteArray className;
        long pid = 0;
        QByteArray gtkApplicationId;
        QByteArray windowType;
    };

    // Creates the window without mapping it: the tests need only its id and its properties. It
    // stays in m_windows until the destructor, so earlier windows still exist while later ones are
    // active.
    Window create(const WindowSetup& setup)
    {
        const Window window = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 10, 10, 0, 0, 0);
        m_windows.push_back(window);
        if (!setup.instance.isEmpty() || !setup.className.isEmpty()) {
            // WM_CLASS holds two strings, each ended by NUL: "exed" and "Exed" give 4 + 1 + 4 + 1
            // = 10 bytes. The NULs are appended as characters and value.size() counts them.
            const QByteArray value = setup.instance + '\0' + setup.className + '\0';
            XChangeProperty(m_display, window, XA_WM_CLASS, XA_STRING, 8, PropModeReplace,
                reinterpret_cast<const unsigned char*>(value.constData()), static_cast<int>(value.size()));
        }
        if (setup.pid != 0) {
            // For format 32 Xlib reads an array of C longs, even where a long has 64 bits. A
            // 32-bit variable here would make it read past the end.
            const unsigned long pid = static_cast<unsigned long>(setup.pid);
            XChangeProperty(m_display, window, atom("_NET_WM_PID"), XA_CARDINAL, 32, PropModeReplace,
                reinterpret_cast<const unsigned char*>(&pid), 1);
        }
        if (!setup.gtkApplicationId.isEmpty()) {
            XChangeProperty(m_display, window, atom("_GTK_APPLICATION_ID"), atom("UTF8_STRING"), 8, PropModeReplace,
                reinterpret_cast<const unsigned char*>(setup.gtkApplicationId.constData()),
                static_cast<int>(setup.gtkApplicationId.size()));
        }
        if (!setup.windowType.isEmpty()) {
            // The property's value is itself an atom, so the type's name is interned before it is
            // written.
            const unsigned long type = atom(setup.windowType.constData());
            XChangeProperty(m_display, window, atom("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                reinterpret_cast<const unsigned char*>(&type), 1);
        }
        // Sends the buffered requests. The later activate() uses the same connection, so the
        // server has these properties in place before it sees the window become active.
        XFlush(m_display);
        return window;
    }

    // Plays the window manager's part by writing the active window on the root. Passing None
    // writes 0, which stands for no active window.
    void activate(Window window)
    {
        const unsigned long value = window;
        XChangeProperty(m_display, DefaultRootWindow(m_display), atom("_NET_ACTIVE_WINDOW"), XA_WINDOW, 32,
            PropModeReplace, reinterpret_cast<const unsigned char*>(&value), 1);
        XFlush(m_display);
    }

private:
    // With False the server creates an atom it doesn't know yet, so a name works even if no other
    // client has used it.
    Atom atom(const char* name) { return XInternAtom(m_display, name, False); }

    Display* m_display;
    std::vector<Window> m_windows;
};

// Returns nothing because ASSERT_TRUE needs a void function; a failed assertion leaves this
// function only, not its caller. The file is flushed and closed when `file` goes out of scope.
void writeDesktopFile(const QString& folder, const QString& fileName, const QByteArray& contents)
{
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

class X11FrontmostApplicationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!hasDisplay()) {
            GTEST_SKIP() << "needs an X display (run inside scripts/with-desktop.sh)";
        }
        const QString applications = folder.path() + QStringLiteral("/applications");
        // This entry can be found only through StartupWMClass, as its file name has nothing in
        // common with "exed". The next entry has no StartupWMClass and has to be found by its file
        // name.
        writeDesktopFile(applications, QStringLiteral("org.example.Editor.desktop"),
            "[Desktop Entry]\nType=Application\nName=Example Editor\nStartupWMClass=exed\nExec=exed\n");
        writeDesktopFile(applications, QStringLiteral("firefox-esr.desktop"),
            "[Desktop Entry]\nType=Application\nName=Firefox ESR\nExec=firefox-esr\n");
        writeDesktopFile(applications, QStringLiteral("org.gnome.TextEditor.desktop"),
            "[Desktop Entry]\nType=Application\nName=Text Editor\nExec=gnome-text-editor\n");
        desktop = std::make_unique<FakeDesktop>();
        X11FrontmostApplication::Options options;
        options.applicationFolders = {applications};
        frontmost = std::make_unique<X11FrontmostApplication>(options);
        ASSERT_TRUE(frontmost->isConnected());
        // Connected after construction, so `announced` holds nothing the service might report
        // while it is being built.
        QObject::connect(frontmost.get(), &FrontmostApplication::activated,
            [this](const RunningApplication& application) { announced.append(application); });
    }

    // Makes the window active and waits until the service reports it.
    std::optional<RunningApplication> activate(Window window)
    {
        desktop->activate(window);
        // Waiting for this very window keeps an earlier window's answer from passing for the new
        // one. The result of the wait is dropped: if the window never shows up, the caller gets
        // whatever the service holds by then, possibly nothing.
        waitUntil([&] { return frontmost->frontmost() && frontmost->frontmost()->window == window; });
        return frontmost->frontmost();
    }

    QTemporaryDir folder;
    // Members are destroyed in reverse order, so the service goes before the desktop it watches
    // and before the folder with its entries.
    std::unique_ptr<FakeDesktop> desktop;
    std::unique_ptr<X11FrontmostApplication> frontmost;
    QList<RunningApplication> announced;
};

TEST_F(X11FrontmostApplicationTest, NamesTheActiveWindowsApplication)
{
    struct Case {
        const char* name;
        FakeDesktop::WindowSetup setup;
        std::optional<QString> bundleIdentifier;
        std::optional<QString> localizedName;
    };
    // Each case isolates one rule. In the third, "exed" alone would lead to org.example.Editor, so
    // getting org.gnome.TextEditor shows that the GTK id wins. In the fourth the id has no entry:
    // it still becomes the identifier, while the name falls back to the class, "Tool".
    const QList<Case> cases {
        {"desktop entry by StartupWMClass", {"exed", "Exed", 4242, {}, {}}, QStringLiteral("org.example.Editor"),
            QStringLiteral("Example Editor")},
        {"desktop entry by file name", {"Navigator", "firefox-esr", 4243, {}, {}}, QStringLiteral("firefox-esr"),
            QStringLiteral("Firefox ESR")},
        {"GTK application id first", {"exed", "Exed", 4244, "org.gnome.TextEditor", {}},
            QStringLiteral("org.gnome.TextEditor"), QStringLiteral("Text Editor")},
        {"GTK application id without entry", {"tool", "Tool", 0, "org.example.Tool", {}},
            QStringLiteral("org.example.Tool"), QStringLiteral("Tool")},
        {"class name alone", {"xterm", "XTerm", 0, {}, {}}, QStringLiteral("XTerm"), QStringLiteral("XTerm")},
        {"our own process", {"tovanel", "Tovanel", static_cast<long>(getpid()), {}, {}},
            QStringLiteral("io.tovanel.Tovanel"), QStringLiteral("Tovanel")},
        {"nothing to go by", {{}, {}, 0, {}, {}}, std::nullopt, std::nullopt},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const Window window = desktop->create(testCase.setup);
        const std::optional<RunningApplication> application = activate(window);
        // Even the window with nothing to go by counts as an application; only its identifier and
        // name are missing.
        ASSERT_TRUE(application.has_value());
        EXPECT_EQ(application->bundleIdentifier, testCase.bundleIdentifier);
        EXPECT_EQ(application->localizedName, testCase.localizedName);
        // A window without a pid property is expected to report 0, the same value that left the
        // property off.
        EXPECT_EQ(application->processId, testCase.setup.pid);
        EXPECT_TRUE(application->regular);
    }
}

TEST_F(X11FrontmostApplicationTest, AnnouncesApplicationChangesOnly)
{
    // Both editor windows share class and pid, so they differ by window id alone. Four activations
    // should therefore give three announcements: editor, terminal, editor.
    const Window editorOne = desktop->create({"exed", "Exed", 5001, {}, {}});
    const Window editorTwo = desktop->create({"exed", "Exed", 5001, {}, {}});
    const Window terminal = desktop->create({"xterm", "XTerm", 5002, {}, {}});

    activate(editorOne);
    activate(editorTwo); // the same application: no announcement
    activate(terminal);
    activate(editorOne);
    // Gives a surplus announcement time to arrive, so that the count below would catch it.
    pumpFor(50);

    // Other clients of the shared test display may be activated by its window manager meanwhile; only this test's
    // windows count.
    const QList<Window> ours {editorOne, editorTwo, terminal};
    announced.removeIf([&](const RunningApplication& application) { return !ours.contains(application.window); });
    ASSERT_EQ(announced.size(), 3) << [&] {
        std::string seen;
        for (const RunningApplication& application : std::as_const(announced))
            seen += application.bundleIdentifier.value_or(QStringLiteral("?")).toStdString() + " ";
        return seen;
    }();
    EXPECT_EQ(announced.at(0).bundleIdentifier, QStringLiteral("org.example.Editor"));
    EXPECT_EQ(announced.at(1).bundleIdentifier, QStringLiteral("XTerm"));
    EXPECT_EQ(announced.at(2).bundleIdentifier, QStringLiteral("org.example.Editor"));
    EXPECT_EQ(announced.at(2).window, editorOne);
}

TEST_F(X11FrontmostApplicationTest, NoActiveWindowMeansNoFrontmostApplication)
{
    const Window editor = desktop->create({"exed", "Exed", 5003, {}, {}});
    activate(editor);
    // Counted after the editor's own announcement, so the comparison shows that losing the active
    // window announces nothing.
    const qsizetype before = announced.size();
    desktop->activate(None);
    ASSERT_TRUE(waitUntil([&] { return !frontmost->frontmost().has_value(); }));
    EXPECT_EQ(announced.size(), before);
}

TEST_F(X11FrontmostApplicationTest, DocksAndDesktopsAreNotRegularApplications)
{
    // The dialog is the counterpart: it shows that having a window type doesn't by itself make an
    // application irregular.
    const Window panel = desktop->create({"panel", "Panel", 0, {}, "_NET_WM_WINDOW_TYPE_DOCK"});
    const Window dialog = desktop->create({"exed", "Exed", 0, {}, "_NET_WM_WINDOW_TYPE_DIALOG"});
    EXPECT_FALSE(activate(panel)->regular);
    EXPECT_TRUE(activate(dialog)->regular);
}

TEST_F(X11FrontmostApplicationTest, TheSwitchAndTheCopiesAroundItAreOrderedByTheServerClock)
{
    // The clipboard and the active window reach us on connections of their own, in no known order; the times the
    // server stamps on them tell which copy came before the switch.
    X11Pasteboard pasteboard;
    ASSERT_TRUE(pasteboard.isConnected());
    auto copyAndWait = [&](const QByteArray& text) -> std::optional<DisplayTime> {
        const qint64 before = pasteboard.changeCount();
        auto owner = std::make_unique<testing::XclipOwner>(QString(), text);
        // The count alone would accept any change of the clipboard; comparing the text as well
        // ties the time returned to this copy. The owner lives until the time has been read.
        waitUntil([&] { return pasteboard.changeCount() > before && pasteboard.string() == QString::fromUtf8(text); });
        return pasteboard.changeTime();
    };
    const Window editor = desktop->create({"exed", "Exed", 5005, {}, {}});
    const Window terminal = desktop->create({"xterm", "XTerm", 5006, {}, {}});
    activate(editor);

    const std::optional<DisplayTime> before = copyAndWait("made before the switch");
    activate(terminal);
    // Read before the second copy is made, while the terminal's activation is still the latest
    // one.
    const std::optional<DisplayTime> switched = frontmost->activationTime();
    const std::optional<DisplayTime> after = copyAndWait("made after the switch");

    ASSERT_TRUE(before && switched && after);
    EXPECT_TRUE(before->isBefore(*switched));
    EXPECT_TRUE(switched->isBefore(*after));
}

TEST_F(X11FrontmostApplicationTest, ReportsTheActiveWindowFoundAtStart)
{
    const Window editor = desktop->create({"exed", "Exed", 5004, {}, {}});
    // Waiting through the fixture's service proves the property has reached the server before the
    // second service is built.
    activate(editor);
    X11FrontmostApplication::Options options;
    options.applicationFolders = {folder.path() + QStringLiteral("/applications")};
    X11FrontmostApplication later(options);
    // Checked at once, without waiting: the constructor must already have read the active window,
    // as no change follows to report it.
    ASSERT_TRUE(later.frontmost().has_value());
    EXPECT_EQ(later.frontmost()->bundleIdentifier, QStringLiteral("org.example.Editor"));
}

} // namespace
} // namespace tovanel
