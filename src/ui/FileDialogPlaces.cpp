/*
 * Keeps a map from purpose to folder in memory and picks a dialog's starting folder from it.
 * Callers use openAt before running a dialog and rememberFrom once it is accepted.
 */
#include "ui/FileDialogPlaces.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>

namespace tovanel::FileDialogPlaces {

namespace {

QHash<QString, QString>& places()
{
    static QHash<QString, QString> remembered;
    return remembered;
}

} // namespace

QString folderFor(const char* purpose, const QString& fallback)
{
    const QString remembered = places().value(QLatin1String(purpose));
    // A folder that has gone is passed over but stays in the map, so it is used again if it comes
    // back.
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    return startingFolder(fallback);
}

QString startingFolder(const QString& preferred)
{
    if (!preferred.isEmpty() && QFileInfo(preferred).isDir())
        return preferred;
    return QDir::homePath();
}

void remember(const char* purpose, const QString& folder)
{
    // An empty folder leaves the earlier entry in place.
    if (!folder.isEmpty())
        places().insert(QLatin1String(purpose), QDir::cleanPath(folder));
}

void openAt(QFileDialog& dialog, const char* purpose, const QString& fallback)
{
    dialog.setDirectory(folderFor(purpose, fallback));
}

void rememberFrom(const QFileDialog& dialog, const char* purpose)
{
    remember(purpose, dialog.directory().absolutePath());
}

void forgetAll()
{
    places().clear();
}

} // namespace tovanel::FileDialogPlaces
