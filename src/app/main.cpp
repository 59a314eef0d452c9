#include "app/Appearance.h"
#include "app/DisplayLossExit.h"
#include "app/MenuBarController.h"
#include "app/SingleInstance.h"
#include "app/TerminationSignals.h"
#include "clipboard/OCRService.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/linux/DBusScreenLockMonitor.h"
#include "platform/linux/JournalLogSink.h"
#include "platform/linux/JsonFileUserDefaults.h"
#include "platform/linux/LibsecretSecretStore.h"
#include "platform/linux/X11FrontmostApplication.h"
#include "platform/linux/X11Pasteboard.h"
#include "settings/XdgAutostartLoginItem.h"
#include "storage/DataDirectory.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv)
{
    using namespace tovanel;

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tovanel"));
    QApplication::setOrganizationDomain(QStringLiteral("tovanel.io"));
    // A tray application: no main window, and closing any window never ends it.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setDesktopFileName(QString::fromLatin1(kBundleIdentifier));

    // A second start for the same history hands its files to the running one and leaves.
    const QStringList files = SingleInstance::fileArguments(QApplication::arguments().mid(1));
    SingleInstance instance(SingleInstance::basePathFor(StoragePaths::dataDirectory()));
    switch (instance.claim(files)) {
    case SingleInstance::Role::forwarded:
        return 0;
    case SingleInstance::Role::unanswered:
        log::Logger(QStringLiteral("app"))
            .error(
                QStringLiteral("another Tovanel is running for this data directory but does not answer; not starting"));
        return 1;
    case SingleInstance::Role::primary:
    case SingleInstance::Role::unavailable:
        break;
    }

    JournalLogSink::install();
    TerminationSignals termination;

    JsonFileUserDefaults defaults;
    // Scroll bars show only while scrolling, in every window of the application.
    defaults.setValue(QStringLiteral("AppleShowScrollBars"), DefaultsValue(QStringLiteral("WhenScrolling")));
    LibsecretSecretStore secrets;
    DBusScreenLockMonitor screenLock;
    X11Pasteboard pasteboard;
    X11FrontmostApplication frontmost;

    auto controller = std::make_unique<MenuBarController>(MenuBarController::Services {
        defaults,
        secrets,
        screenLock,
        pasteboard,
        frontmost,
        Clock::system(),
        std::make_shared<XdgAutostartLoginItem>(XdgAutostartLoginItem::forCurrentUser()),
        &applyApplicationAppearance,
        {},
        {},
        {},
    });
    // The Quit entry and a termination signal end the same way: the shutdown runs from the quit notice, before the
    // stores are destroyed.
    QObject::connect(&application, &QCoreApplication::aboutToQuit, controller.get(), &MenuBarController::shutdown);
    QObject::connect(
        &termination, &TerminationSignals::terminationRequested, &application, [] { QCoreApplication::quit(); });
    QObject::connect(&instance, &SingleInstance::filesReceived, controller.get(), &MenuBarController::openFiles);
    controller->openFiles(files);
    // The X server going away ends the process here, with the history written, instead of inside Qt or Xlib.
    DisplayLossExit displayLoss({
        [&controller] { controller->shutdown(); },
        [&pasteboard, &frontmost] {
            pasteboard.closeConnection();
            frontmost.closeConnection();
        },
    });

    const int status = QApplication::exec();
    controller.reset();
    OCRService::endEngines();
    return status;
}
