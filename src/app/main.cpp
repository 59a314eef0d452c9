#include "app/Appearance.h"
#include "app/BackupWiring.h"
#include "app/MenuBarController.h"
#include "app/SettingsFileNotices.h"
#include "app/startup/DisplayLossExit.h"
#include "app/startup/QuitReason.h"
#include "app/startup/SingleInstance.h"
#include "app/startup/StorageKeyReadAhead.h"
#include "app/startup/StoragePrefetch.h"
#include "app/startup/StorageStartup.h"
#include "app/startup/TerminationSignals.h"
#include "app/tray/StatusItem.h"
#include "app/tray/StatusMenu.h"
#include "app/updates/UpdateCheckAnswer.h"
#include "app/updates/UpdateFeedTransport.h"
#include "app/updates/UpdateNotifier.h"
#include "app/updates/UpdaterService.h"
#include "backup/BackupArchiveName.h"
#include "backup/BackupScheduler.h"
#include "clipboard/OCRService.h"
#include "core/TimestampLocale.h"
#include "core/keys/KeyIdentity.h"
#include "history/WebActionLauncher.h"
#include "platform/Clock.h"
#include "platform/ConcurrentPool.h"
#include "platform/Diagnostics.h"
#include "platform/EnglishTranslator.h"
#include "platform/GlobalHotKey.h"
#include "platform/HeapRelease.h"
#include "platform/Log.h"
#include "platform/LogSinks.h"
#include "platform/Paths.h"
#include "platform/ShippedTranslations.h"
#include "platform/linux/BootTimeTimer.h"
#include "platform/linux/CoreDumpOptOut.h"
#include "platform/linux/DBusScreenLockMonitor.h"
#include "platform/linux/HanGlyphLanguage.h"
#include "platform/linux/HeifImagePlugin.h"
#include "platform/linux/InterfaceFontFamilies.h"
#include "platform/linux/JournalLogSink.h"
#include "platform/linux/JsonFileUserDefaults.h"
#include "platform/linux/LibsecretSecretStore.h"
#include "platform/linux/LinuxComputerName.h"
#include "platform/linux/LogindWakeMonitor.h"
#include "platform/linux/StandardDescriptors.h"
#include "platform/linux/X11AnimationSetting.h"
#include "platform/linux/X11DisplayOpener.h"
#include "platform/linux/X11FrontmostApplication.h"
#include "platform/linux/X11HotKeyGrabber.h"
#include "platform/linux/X11KeyStrokeSink.h"
#include "platform/linux/X11OutsideClickMonitor.h"
#include "platform/linux/X11Pasteboard.h"
#include "platform/linux/X11PointerWatcher.h"
#include "platform/linux/X11PrimarySelection.h"
#include "platform/linux/X11RunningApplications.h"
#include "platform/linux/X11StartGroup.h"
#include "platform/linux/X11WindowFocus.h"
#include "platform/wayland/GlobalShortcutsPortal.h"
#include "platform/wayland/VirtualKeyboard.h"
#include "platform/wayland/WaylandConnection.h"
#include "platform/wayland/WaylandFrontmostApplication.h"
#include "platform/wayland/WaylandKeyStrokeSink.h"
#include "platform/wayland/WaylandPasteboard.h"
#include "platform/wayland/WaylandWindowFocus.h"
#include "settings/AppSettings.h"
#include "settings/XdgAutostartLoginItem.h"
#include "storage/ArchiveWorkspace.h"
#include "storage/DataDirectory.h"
#include "storage/StorageKeys.h"
#include "ui/AccessibleTree.h"
#include "ui/DesktopMotionSetting.h"
#include "ui/UiFont.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QIcon>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTimer>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <future>
#include <memory>

namespace {

// How long the start-up waits for the key store before it goes on without the storage keys.
constexpr int kKeyStoreTimeLimitMs = 3500;

// The X connections main's components open, one each: the clipboard, the primary selection, the application in
// front, the hot keys, the window focus, the outside clicks, the pointer, the key strokes and the running applications;
// and one for the desktop's XSETTINGS, which only a desktop without the settings portal needs (it is closed unused
// when the portal answers first, and opened on the pool when it answers later).
constexpr int kX11Connections = 10;

// How long the quit waits for the pool's work to end before it leaves without it.
constexpr std::chrono::milliseconds kQuitPoolWait {10'000};

// Without a session bus address, D-Bus libraries start a bus of their own for the display (autolaunch), and with it a
// key store nobody unlocks. The standard address of the user's bus is named instead, so that a session without a bus
// is seen as one.
void namePlainSessionBusAddress()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString address = runtime.isEmpty() ? QStringLiteral("unix:path=/nonexistent/tovanel-no-session-bus")
                                              : QStringLiteral("unix:path=") + runtime + QStringLiteral("/bus");
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
}

// The desktop's fonts with the Latin family first and, for a Japanese, Chinese or Korean interface, its own after it
// (InterfaceFontFamilies), for the views' fonts and for Qt's own widgets alike.
void useInterfaceFontFamilies(const QString& interfaceLanguage)
{
    using namespace tovanel;
    const QStringList ui = InterfaceFontFamilies::forInterface(
        QFontDatabase::systemFont(QFontDatabase::GeneralFont).family(), interfaceLanguage);
    const QStringList monospaced = InterfaceFontFamilies::forInterface(
        QFontDatabase::systemFont(QFontDatabase::FixedFont).family(), interfaceLanguage);
    setInterfaceFamilies(ui, monospaced);
    if (ui.isEmpty())
        return;
    QFont application = QApplication::font();
    application.setFamilies(InterfaceFontFamilies::forInterface(application.family(), interfaceLanguage));
    QApplication::setFont(application);
}

// A Wayland session: the compositor names its socket. Tovanel's windows stay on XWayland there, so that the popup
// places itself, stays above and hands the keyboard back as on X11; beside them a Wayland connection of its own
// serves the clipboard, the application in front and the paste stroke where the compositor offers their protocols.
bool waylandSession()
{
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Qt would put the windows on Wayland in a Wayland session (as XDG_SESSION_TYPE says): unless the user chose a
// platform, they go to XWayland. False when there is no X display to go to.
bool chooseWindowPlatform()
{
    if (!waylandSession() || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        return true;
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        return false;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}

// What a start without the display it needs says: the X11 display, which in a Wayland session is XWayland's.
QString noDisplaySentence()
{
    const QString display = qEnvironmentVariable("DISPLAY");
    const QString named
        = display.isEmpty() ? QStringLiteral("DISPLAY is not set") : QStringLiteral("DISPLAY=%1").arg(display);
    if (waylandSession()) {
        return QStringLiteral("Tovanel shows its windows through XWayland, and this Wayland session has no X display "
                              "it can reach (%1). Start XWayland, or run Tovanel in an X11 session.")
            .arg(named);
    }
    return QStringLiteral("Tovanel needs an X11 display and cannot reach one (%1). Start Tovanel in an X11 session, or "
                          "name a running X display in DISPLAY.")
        .arg(named);
}

// The line a start prints once the desktop said whether it has a tray. Without one, running tovanel again opens the
// popup, and in a Wayland session so does the toggle command bound to a key.
QString runningSentence(bool trayThere, const std::optional<QString>& toggleCommand)
{
    const QString folder = QDir::toNativeSeparators(tovanel::StoragePaths::dataDirectory());
    if (trayThere) {
        return QStringLiteral("Tovanel is running in the tray; history in %1").arg(folder);
    }
    if (toggleCommand) {
        return QStringLiteral("Tovanel is running; this desktop has no tray, so \"%1\" bound to a key in its keyboard "
                              "settings opens it, as does starting tovanel again; history in %2")
            .arg(*toggleCommand, folder);
    }
    return QStringLiteral("Tovanel is running; this desktop has no tray, so starting tovanel again opens it; history "
                          "in %1")
        .arg(folder);
}

// The command that toggles the popup, as the user binds it in the desktop's keyboard settings: the program's name
// when that is what the search path finds, else its whole path.
QString toggleCommandFor(const QString& program)
{
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("tovanel"));
    const QString self = QFileInfo(program).canonicalFilePath();
    const QString name
        = !onPath.isEmpty() && QFileInfo(onPath).canonicalFilePath() == self ? QStringLiteral("tovanel") : program;
    return name + QStringLiteral(" --toggle");
}

} // namespace

int main(int argc, char** argv)
{
    using namespace tovanel;

    // Before anything is opened: a descriptor the launcher left closed would be taken by the first file or socket.
    const int closedDescriptors = StandardDescriptors::openMissing();
    keepLargeBuffersMapped();
    // A log line written after the reader of stderr went away (the terminal or the program that started us, as after
    // a relaunch from the settings) fails quietly instead of ending the application.
    std::signal(SIGPIPE, SIG_IGN);
    // A termination request during the launch ends it through the quit, however early it comes.
    TerminationSignals::catchEarly();
    namePlainSessionBusAddress();
    if (!chooseWindowPlatform()) {
        log::console(noDisplaySentence());
        return 1;
    }
    // From here until the application's own finish is installed, a display that cannot be reached or goes away ends
    // the start with that sentence.
    DisplayLossExit::endStartsWithoutDisplay(noDisplaySentence());
    // Opened together on threads of their own while the toolkit connects and the launch goes on; each X component
    // below takes one as it is built (one that fails to open is reported by its component, as a connection opened
    // there would be). A launch that leaves early, handing its files to the running one, closes them.
    X11DisplayOpener::openAhead({}, kX11Connections);
    // Before anything logs (the data folder's mode is checked as soon as its path is asked for): the terminal shows
    // what the user must know; the journal keeps every line, and diagnostics put them on stderr too.
    JournalLogSink::install();
    if (closedDescriptors != 0) {
        log::Logger(QStringLiteral("app"))
            .info(QStringLiteral("started with %1 closed: opened on /dev/null")
                      .arg(StandardDescriptors::describe(closedDescriptors)));
    }
    // Read before anything asks for the diagnostics switch, which follows the feed address the settings name; what
    // reading them logs reaches the terminal only if the switch, once known, says so. Read before the toolkit starts,
    // which needs none of them, so that the storage keys can be asked for while it connects.
    log::holdStderr();
    JsonFileUserDefaults defaults;
    fixDiagnosticsSwitch(updateFeedAddress(defaults));
    log::setStderrVerbose(diagnosticsEnabled());
    // Before the storage keys are fetched or anything is captured: a core file would hold both in the clear.
    core_dumps::applyAtStart();

    // Asked on threads of their own, which quitting never waits for: the stores stay until the process ends, held by
    // statics so that they are never destroyed under a call still running.
    LibsecretSecretStore::Options keyStoreOptions;
    keyStoreOptions.timeoutMs = 3000;
    static LibsecretSecretStore* const secrets = new LibsecretSecretStore(keyStoreOptions);
    // The storage keys are read while the toolkit starts, the longest wait of a launch otherwise: quietly (a locked
    // key store is unlocked with its prompt only once this process runs the history) and creating nothing, since
    // another launch may be running.
    SecretStore* keyFetchStore = secrets;
    if (atRestEncryptionEnabled(&defaults)) {
        LibsecretSecretStore::Options quietOptions = keyStoreOptions;
        quietOptions.allowUnlockPrompt = false;
        static LibsecretSecretStore* const quietSecrets = new LibsecretSecretStore(quietOptions);
        static StorageKeyReadAhead* const keyReadAhead
            = new StorageKeyReadAhead(*secrets, *quietSecrets, QString::fromLatin1(kStorageKeyService),
                {QString::fromLatin1(kAtRestKeyAccount), QString::fromLatin1(kDatabaseFileKeyAccount)});
        keyFetchStore = keyReadAhead;
    }

    // Copied HEIC and HEIF pictures are read like any other (libheif itself is opened at the first one).
    registerHeifImagePlugin();
    QApplication application(argc, argv);
    DisplayLossExit::watchToolkitDisplay();
    // Connecting to the session bus is a round trip the GUI thread need not wait for until the key store is asked.
    std::future<bool> sessionBusAhead
        = std::async(std::launch::async, [] { return QDBusConnection::sessionBus().isConnected(); });
    QApplication::setApplicationName(QStringLiteral("Tovanel"));
    // The settings footer shows the version, and the build number when the build was given one.
    QApplication::setApplicationVersion(QStringLiteral(TOVANEL_VERSION));
#ifdef TOVANEL_BUILD_NUMBER
    application.setProperty("buildNumber", QStringLiteral(TOVANEL_BUILD_NUMBER));
#endif
    QApplication::setOrganizationDomain(QStringLiteral("tovanel.io"));
    // A tray application: no main window, and closing any window never ends it.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setDesktopFileName(QString::fromLatin1(kBundleIdentifier));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/brand/io.tovanel.Tovanel.svg")));
    // Before any text is made: the counted texts take their singular and plural forms from it.
    EnglishTranslator::installForApplication();
    // Before any window: screen readers meet windows by their titles and find open menus.
    AccessibleTree::install();

    // A second start for the same history hands its files and its command to the running one and leaves.
    const QStringList files = SingleInstance::fileArguments(QApplication::arguments().mid(1));
    const std::optional<SingleInstance::Command> command
        = SingleInstance::commandArgument(QApplication::arguments().mid(1));
    SingleInstance instance(SingleInstance::basePathFor(StoragePaths::dataDirectory()),
        SingleInstance::historyLockPathFor(StoragePaths::dataDirectory()));
    switch (instance.claim(files, command)) {
    case SingleInstance::Role::forwarded:
        X11DisplayOpener::closeUntaken();
        // A command comes from a key the desktop runs it for: nobody reads a terminal then.
        if (!command) {
            log::console(QStringLiteral("Tovanel is already running; history in %1")
                             .arg(QDir::toNativeSeparators(StoragePaths::dataDirectory())));
        }
        return 0;
    case SingleInstance::Role::unanswered: {
        X11DisplayOpener::closeUntaken();
        // Named by the process that holds the lock, which the user can look up (or end) when it is stuck.
        const std::optional<qint64> holder = instance.holderProcess();
        const QString who
            = holder ? QStringLiteral("Another Tovanel (process %1)").arg(*holder) : QStringLiteral("Another Tovanel");
        log::console((instance.reachable()
                ? QStringLiteral("%1 is running for the history in %2 but does not answer; not starting a second "
                                 "one.")
                : QStringLiteral("%1 is running for the history in %2, and without a private runtime folder this "
                                 "start cannot reach it; not starting a second one."))
                         .arg(who, QDir::toNativeSeparators(StoragePaths::dataDirectory())));
        return 1;
    }
    case SingleInstance::Role::unavailable:
        // Nothing a later start sends arrives: it finds the history's lock and leaves, saying so.
        log::Logger(QStringLiteral("app"))
            .error(QStringLiteral("single instance: not listening; a later start for this history cannot reach "
                                  "this one and leaves"));
        break;
    case SingleInstance::Role::primary:
        break;
    }

    // What a killed export or import left in the runtime folder is the unsealed history in plain text: it goes at
    // every launch, before anything else can start one, even a launch whose history then does not open.
    ArchiveWorkspace::removeLeftovers(StoragePaths::dataDirectory());

    const bool sessionBus = sessionBusAhead.get();
    // Once the session bus is there (the motion setting asks its portal first): where no portal answers, the reduce
    // motion setting comes from the desktop's XSETTINGS.
    DesktopMotionSetting::shared().setFallbackSource([] { return std::make_unique<X11AnimationSetting>(); });
    // The storage keys (read ahead since the start), the database and its first page are asked for now, while the X
    // connections, the tray and the popup are built, instead of once the controller exists.
    StoragePrefetch storagePrefetch(
        defaults, *keyFetchStore, sessionBus, kKeyStoreTimeLimitMs, StorageStartup::kFirstPageEntries);

    TerminationSignals termination;

    // Over the English one, before any window or text is made: the shipped translation of the first preferred
    // language that has one. Dates then follow the interface's language, as its texts do.
    const QString interfaceLanguage
        = ShippedTranslations::installForApplication(AppSettings::preferredLanguages(defaults));
    HanGlyphLanguage::applyForInterface(interfaceLanguage);
    useInterfaceFontFamilies(interfaceLanguage);
    setPreferredLocalizations({interfaceLanguage});
    DBusScreenLockMonitor screenLock;
    // The toggle command searches the program path: beside the start rather than in its way.
    std::future<QString> toggleCommandAhead = std::async(
        std::launch::async, [program = QCoreApplication::applicationFilePath()] { return toggleCommandFor(program); });
    // Tovanel's own Wayland connection, and which road each seam takes from the globals the compositor offers. Its
    // thread connects and lists them; every seam whose protocol is missing keeps the X11 road through XWayland.
    std::unique_ptr<WaylandConnection> wayland;
    WaylandRoads roads;
    if (waylandSession()) {
        wayland = std::make_unique<WaylandConnection>();
        if (wayland->isOpen()) {
            roads = WaylandRoads::choose(wayland->globals());
            log::Logger(QStringLiteral("wayland")).info(QStringLiteral("Wayland session: %1").arg(roads.describe()));
        } else {
            log::Logger(QStringLiteral("wayland"))
                .error(QStringLiteral("no Wayland connection (%1): every seam takes the X11 road through XWayland")
                           .arg(wayland->failure()));
            wayland.reset();
        }
    }
    const bool dataControl = wayland && roads.clipboard != WaylandRoads::Clipboard::x11;
    // The X components' first requests to the server (atoms, windows, extensions) run together on their threads.
    X11StartGroup::begin();
    // One clipboard, never both: XWayland's bridge hands the compositor's selection to X11 too, and each copy would
    // be seen twice.
    std::unique_ptr<X11Pasteboard> x11Pasteboard;
    std::unique_ptr<WaylandPasteboard> waylandPasteboard;
    if (dataControl) {
        waylandPasteboard = std::make_unique<WaylandPasteboard>(*wayland, roads);
    } else {
        x11Pasteboard = std::make_unique<X11Pasteboard>();
    }
    Pasteboard& pasteboard = dataControl ? static_cast<Pasteboard&>(*waylandPasteboard) : *x11Pasteboard;
    // The terminals that paste with Shift+Insert read PRIMARY: a paste into one offers the item there too.
    X11PrimarySelection primarySelection;
    PrimarySelection::install(&primarySelection);
    // Global hot keys and the key names of the ASCII-capable layout come from one X connection of their own.
    X11HotKeyGrabber hotKeys;
    GlobalHotKey::installGrabber(&hotKeys);
    KeyIdentity::setLayoutCharacterProvider(
        [&hotKeys](quint32 keyCode, bool shift) { return hotKeys.layoutCharacter(keyCode, shift); });
    X11WindowFocus windowFocus;
    X11OutsideClickMonitor outsideClicks;
    // The hover arbiter and the popup's keys read the pointer many times a second: read ahead on its own thread.
    X11PointerWatcher pointer;
    PointerWatcher::install(&pointer);
    X11KeyStrokeSink keyStrokes;
    X11RunningApplications runningApplications;
    // Last: it waits for what its connection finds at the start, while the others' set-ups run on.
    X11FrontmostApplication xFrontmost;
    X11StartGroup::end();
    // In a Wayland session the seams combine both roads: native windows through the compositor, XWayland's through X.
    std::unique_ptr<WaylandFrontmostApplication> waylandFrontmost;
    std::unique_ptr<WaylandWindowFocus> waylandFocus;
    std::unique_ptr<VirtualKeyboard> virtualKeyboard;
    std::unique_ptr<WaylandKeyStrokeSink> waylandKeyStrokes;
    if (wayland) {
        waylandFrontmost = std::make_unique<WaylandFrontmostApplication>(xFrontmost, *wayland, roads);
        waylandFocus = std::make_unique<WaylandWindowFocus>(windowFocus, *waylandFrontmost);
        if (roads.virtualKeyboard && roads.virtualKeyboardManager && roads.seat) {
            virtualKeyboard = std::make_unique<VirtualKeyboard>(*wayland, *roads.virtualKeyboardManager, *roads.seat);
        }
        waylandKeyStrokes
            = std::make_unique<WaylandKeyStrokeSink>(keyStrokes, virtualKeyboard.get(), *waylandFrontmost);
    }
    FrontmostApplication& frontmost
        = waylandFrontmost ? static_cast<FrontmostApplication&>(*waylandFrontmost) : xFrontmost;
    WindowFocus& focus = waylandFocus ? static_cast<WindowFocus&>(*waylandFocus) : windowFocus;
    KeyStrokeSink& strokes = waylandKeyStrokes ? static_cast<KeyStrokeSink&>(*waylandKeyStrokes) : keyStrokes;
    // The hot key over native windows: the desktop's global-shortcuts portal where it offers one.
    std::unique_ptr<GlobalShortcutsPortal> shortcutsPortal;
    if (waylandSession() && sessionBus) {
        shortcutsPortal = std::make_unique<GlobalShortcutsPortal>();
    }

    // The computer's name asks the system bus: worked out off the main thread before the first archive needs it.
    BackupArchiveName::setComputerNameSource([] { return linuxComputerName(); });
    ConcurrentPool::shared().post(Priority::Utility, [] { BackupArchiveName::hostTag(); });
    // The automatic backups exist before the controller, which installs their providers while it is built.
    BackupScheduler backups(
        BackupScheduler::Environment {defaults, *secrets, Clock::system(), StoragePaths::dataDirectory(), {}},
        std::make_unique<BootTimeTimer>(), std::make_unique<LogindWakeMonitor>());

    // The update check reads a small feed and notifies; it never downloads or starts anything. Automatic checks stay
    // off until the user turns them on.
    std::unique_ptr<MenuBarController> controller;
    UpdateNotifier updateNotifier(
        sessionBus,
        [](const QUrl& page) {
            WebActionLauncher([](const QUrl& url) { return QDesktopServices::openUrl(url); }, {})
                .perform({WebSearchAction::Kind::Open, page});
        },
        [&controller](const QString& title, const QString& body) {
            if (controller)
                controller->statusMenu().statusItem().showNotification(title, body, false);
        });
    HttpsFeedTransport feedTransport;
    BootTimeTimer updateTick;
    UpdaterService updater(UpdaterService::Services {
        defaults,
        Clock::system(),
        feedTransport,
        QStringLiteral(TOVANEL_VERSION),
        UpdateFeedRules::requestHeaders(
            QSysInfo::kernelVersion(), QSysInfo::currentCpuArchitecture(), AppSettings::preferredLanguages(defaults)),
        updateFeedAddress(),
        [&updateNotifier](const QString& version, const QUrl& page) { updateNotifier.notify(version, page); },
        &UpdateCheckAnswer::show,
        &updateTick,
    });

    MenuBarController::Services services {
        defaults,
        *secrets,
        screenLock,
        pasteboard,
        frontmost,
        Clock::system(),
        std::make_shared<XdgAutostartLoginItem>(XdgAutostartLoginItem::forCurrentUser()),
        &applyApplicationAppearance,
        {},
        {},
        {},
        sessionBus,
        kKeyStoreTimeLimitMs,
        &focus,
        &outsideClicks,
    };
    services.backups = &backups;
    services.keyStrokes = &strokes;
    services.runningApplications = &runningApplications;
    services.updater = &updater;
    services.storagePrefetch = &storagePrefetch;
    const QString toggleCommand = toggleCommandAhead.get();
    if (waylandSession()) {
        services.shortcutsPortal = shortcutsPortal.get();
        services.toggleCommand = toggleCommand;
    }
    // Once the desktop said whether it has a tray: the line tells where Tovanel runs and how it opens without one.
    services.trayAnswered
        = [toggle = services.toggleCommand](bool trayThere) { log::console(runningSentence(trayThere, toggle)); };
    // Without a session bus only the X server's tray is asked; the bus is not tried again.
    services.trayProbes = TrayAvailability::desktopProbes(
        sessionBus ? QDBusConnection::sessionBus() : QDBusConnection(QStringLiteral("tovanel-no-session-bus")));
    controller = std::make_unique<MenuBarController>(std::move(services));
    // A settings file that could not be read was reset before anything was shown, and a save that fails leaves no
    // trace but the log: both are told.
    SettingsFileNotices::install(defaults, [&controller, sessionBus](const QString& title, const QString& body) {
        if (controller)
            controller->statusMenu().statusItem().showNotification(title, body, sessionBus);
    });
    // Every X component is built: a connection opened ahead that none took is not kept open for the run.
    X11DisplayOpener::closeUntaken();
    // A check due since the last run (automatic checks on, none for a day) starts once the event loop runs.
    QTimer::singleShot(0, &updater, &UpdaterService::checkIfDue);
    // Every end says why in the log: one that nobody asked for must explain itself.
    QObject::connect(&application, &QCoreApplication::aboutToQuit, &application, &QuitReason::noteAtQuit);
    // The Quit entry and a termination signal end the same way: the shutdown runs from the quit notice, before the
    // stores are destroyed.
    QObject::connect(&application, &QCoreApplication::aboutToQuit, controller.get(), &MenuBarController::shutdown);
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &application, [](int signalNumber) {
        QuitReason::note(QuitReason::signalName(signalNumber) + QStringLiteral(" received"));
        QCoreApplication::quit();
    });
    QObject::connect(&instance, &SingleInstance::filesReceived, &controller->backups(), &BackupWiring::openFiles);
    QObject::connect(
        &instance, &SingleInstance::startedAgain, controller.get(), &MenuBarController::secondStartRequested);
    controller->backups().openFiles(files);
    const auto runCommand = [&controller](SingleInstance::Command received) {
        if (received == SingleInstance::Command::toggle) {
            controller->togglePopupFromCommand();
        } else {
            controller->showPopup();
        }
    };
    QObject::connect(&instance, &SingleInstance::commandReceived, controller.get(), runCommand);
    // The first start's own command: the desktop's key was pressed before Tovanel ran.
    if (command) {
        QTimer::singleShot(0, controller.get(), [runCommand, received = *command] { runCommand(received); });
    }
    // The X server going away ends the process here, with the history written, instead of inside Qt or Xlib.
    DisplayLossExit displayLoss({
        [&controller] { controller->shutdown(); },
        [&x11Pasteboard, &wayland, &primarySelection, &xFrontmost, &hotKeys, &windowFocus, &outsideClicks, &pointer,
            &keyStrokes] {
            if (x11Pasteboard)
                x11Pasteboard->closeConnection();
            if (wayland)
                wayland->stop();
            primarySelection.closeConnection();
            xFrontmost.closeConnection();
            hotKeys.closeConnection();
            windowFocus.closeConnection();
            outsideClicks.closeConnection();
            pointer.closeConnection();
            keyStrokes.closeConnection();
        },
        // XWayland, which shows the windows in a Wayland session, ends with the compositor.
        waylandSession() ? QStringLiteral("the Wayland compositor (or its XWayland) ended")
                         : QStringLiteral("the X display is gone (closed, or the session ended)"),
    });

    const int status = QApplication::exec();
    controller.reset();
    // Work still running on the pool (the look through a large history for rows left to seal, say) must not meet the
    // exit handlers: they tear down the cipher library it reads the database with, and the process crashed there.
    // Such passes stop at their next step once the shutdown has asked them to. Should one not end in time, the
    // process leaves without the exit handlers; the history was written out before.
    if (!ConcurrentPool::shared().drainFor(kQuitPoolWait)) {
        log::Logger(QStringLiteral("app"))
            .error(QStringLiteral("quit: background work still running after %1 s; leaving without it")
                       .arg(std::chrono::duration_cast<std::chrono::seconds>(kQuitPoolWait).count()));
        log::flushStderr(200);
        std::_Exit(status);
    }
    KeyIdentity::setLayoutCharacterProvider({});
    GlobalHotKey::installGrabber(nullptr);
    PrimarySelection::install(nullptr);
    PointerWatcher::install(nullptr);
    OCRService::endEngines();
    return status;
}
