#include "app/ApplicationEntryBrowser.h"

#include "platform/ConcurrentPool.h"
#include "settings/DesktopEntryName.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLocale>
#include <QPointer>

namespace tovanel {

void browseForApplication(
    QWidget* parent, const QStringList& applicationFolders, std::function<void(std::optional<ContextAppSource>)> chosen)
{
    auto* dialog = new QFileDialog(parent);
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilter(QStringLiteral("*.desktop"));
    dialog->setSidebarUrls([&] {
        QList<QUrl> urls;
        for (const QString& folder : applicationFolders) {
            if (QDir(folder).exists())
                urls.append(QUrl::fromLocalFile(folder));
        }
        return urls;
    }());
    for (const QString& folder : applicationFolders) {
        if (QDir(folder).exists()) {
            dialog->setDirectory(folder);
            break;
        }
    }
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, applicationFolders, chosen](int result) {
        const QStringList files = dialog->selectedFiles();
        if (result != QDialog::Accepted || files.isEmpty()) {
            chosen(std::nullopt);
            return;
        }
        const QString path = files.first();
        const QString locale = QLocale().name();
        ConcurrentPool::shared().post(Priority::UserInitiated, [path, locale, applicationFolders, chosen] {
            QFile file(path);
            std::optional<ContextAppSource> application;
            if (file.open(QIODevice::ReadOnly))
                application = DesktopEntryName::chosenApplication(
                    path, QString::fromUtf8(file.read(1 << 20)), applicationFolders, locale);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [chosen, application] { chosen(application); }, Qt::QueuedConnection);
        });
    });
    dialog->open();
}

} // namespace tovanel
