/*
 * Lets the user pick an application, from a list of desktop entries or from a file, and reports it
 * through a callback. The chooser opens at once while a pool job reads the entries and posts the
 * list back to the GUI thread. Its pick, its cancel and its hand-over to the file dialog share one
 * single-use answer. The file dialog sends the path to the pool, where applicationOfFile decides
 * what the file stands for, and the result returns to the GUI thread.
 */
#include "app/ApplicationEntryBrowser.h"

#include "platform/ConcurrentPool.h"
#include "platform/MainThread.h"
#include "platform/linux/DesktopEntryIndex.h"
#include "settings/DesktopEntryName.h"
#include "settings/ui/ApplicationChooser.h"
#include "ui/FileDialogPlaces.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>

#include <memory>

namespace tovanel {

namespace {

// Calls the closure once, whichever of its copies gets there first.
std::function<void(std::optional<ContextAppSource>)> once(std::function<void(std::optional<ContextAppSource>)> chosen)
{
    // The copies share one stored function. Exchanging it for an empty one before the call means
    // that a second answer, even one made from within the callback, finds nothing left to run.
    auto pending = std::make_shared<std::function<void(std::optional<ContextAppSource>)>>(std::move(chosen));
    return [pending](std::optional<ContextAppSource> application) {
        if (auto call = std::exchange(*pending, {}))
            call(std::move(application));
    };
}

} // namespace

std::optional<ContextAppSource> applicationOfFile(
    const QString& path, const QStringList& applicationFolders, const QString& localeName)
{
    const QFileInfo info(path);
    // Tested before the executable check, since a desktop entry need not carry the executable bit.
    // The suffix match is case-sensitive.
    if (path.endsWith(QLatin1String(".desktop"))) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        // At most 1 << 20 = 1,048,576 bytes are read, so a huge file with this suffix cannot fill
        // the memory.
        return DesktopEntryName::chosenApplication(
            path, QString::fromUtf8(file.read(1 << 20)), applicationFolders, localeName);
    }
    // Both tests are needed: a folder usually carries the executable bit too, and there it means
    // that the folder may be entered.
    if (!info.isFile() || !info.isExecutable())
        return std::nullopt;
    const QString name = info.fileName();
    // The path is stripped, so /usr/bin/foo gives foo as both id and name.
    return ContextAppSource {name, name};
}

void chooseApplication(
    QWidget* parent, const QStringList& applicationFolders, std::function<void(std::optional<ContextAppSource>)> chosen)
{
    auto* chooser = new ApplicationChooser(parent);
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    const auto answer = once(std::move(chosen));
    QPointer<QWidget> owner(parent);
    QObject::connect(chooser, &ApplicationChooser::chosen, chooser,
        [answer](const ContextAppSource& application) { answer(application); });
    // Passes on the shared answer rather than the original callback, so the chooser and the file
    // dialog together still report once. If the parent is gone, the dialog opens without one.
    QObject::connect(chooser, &ApplicationChooser::browseRequested, chooser,
        [owner, applicationFolders, answer] { browseForApplication(owner, applicationFolders, answer); });
    // Browse… ends the chooser with a result of its own, so only a cancel answers nothing here.
    QObject::connect(chooser, &QDialog::rejected, chooser, [answer] { answer(std::nullopt); });
    // Reading every desktop entry is disk work: on the pool, the list handed back to the GUI thread.
    QPointer<ApplicationChooser> alive(chooser);
    // The user may close the chooser while the entries are read. The job only carries the weak
    // pointer along; it is tested on the GUI thread, where the chooser is deleted.
    ConcurrentPool::shared().post(Priority::UserInitiated, [alive, applicationFolders] {
        QList<ContextAppSource> applications;
        for (const DesktopEntry& entry : DesktopEntryIndex(applicationFolders).listedApplications())
            applications.append({entry.id, entry.name});
        postToMain([alive, applications] {
            if (alive)
                alive->setApplications(applications);
        });
    });
    chooser->open();
}

void browseForApplication(
    QWidget* parent, const QStringList& applicationFolders, std::function<void(std::optional<ContextAppSource>)> chosen)
{
    auto* dialog = new QFileDialog(parent);
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilters({
        //: Application browser: the file dialog's filter of programs and desktop entries
        QCoreApplication::translate("ApplicationEntryBrowser", "Programs and desktop entries (*)"),
        //: Application browser: the file dialog's filter of desktop entries alone
        QCoreApplication::translate("ApplicationEntryBrowser", "Desktop entries (*.desktop)"),
    });
    FileDialogPlaces::openAt(*dialog, FileDialogPlaces::kApplication, QString());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The finished signal covers both accepting and cancelling. The callback is called unchecked
    // here, so a direct caller must not pass an empty one.
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, applicationFolders, chosen](int result) {
        const QStringList files = dialog->selectedFiles();
        // The emptiness test also protects first() below.
        if (result != QDialog::Accepted || files.isEmpty()) {
            chosen(std::nullopt);
            return;
        }
        // Reached only after an accepted choice, so a cancelled dialog does not change the
        // remembered place.
        FileDialogPlaces::rememberFrom(*dialog, FileDialogPlaces::kApplication);
        const QString path = files.first();
        const QString locale = QLocale().name();
        // The job captures values and nothing of the dialog, which deletes itself on closing and
        // may be gone before the file is read.
        ConcurrentPool::shared().post(Priority::UserInitiated, [path, locale, applicationFolders, chosen] {
            const std::optional<ContextAppSource> application = applicationOfFile(path, applicationFolders, locale);
            // Posted even when the file stands for no application, so the caller still hears an
            // empty result.
            postToMain([chosen, application] { chosen(application); });
        });
    });
    dialog->open();
}

} // namespace tovanel
