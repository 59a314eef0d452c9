#pragma once

#include <QString>

class QFileDialog;

namespace tovanel {

// Where each kind of file dialog opens: the folder the last accepted dialog of the same purpose was in, else the
// purpose's own starting folder (a clip's save dialogs remember nothing: they start in Downloads every time). A dialog
// given no folder would open where any dialog last was (Qt keeps one for them all), so a save would open among the
// desktop entries of the last application chosen. Kept for the run; main thread.
namespace FileDialogPlaces {

// The purposes (one per road, shared by the roads that save the same things).
inline constexpr const char* kBackupExport = "backup-export";
inline constexpr const char* kBackupRestore = "backup-restore";
inline constexpr const char* kBackupFolder = "backup-folder";
inline constexpr const char* kApplication = "application"; // a program or desktop entry outside the applications

// The folder to open a dialog of the purpose in: the remembered one while it still exists, else `fallback`, else the
// home folder.
QString folderFor(const char* purpose, const QString& fallback);
// `preferred` while it is a folder, else the home folder: for a dialog that always starts in the same place.
QString startingFolder(const QString& preferred);
void remember(const char* purpose, const QString& folder);
// Sets the dialog's folder for the purpose.
void openAt(QFileDialog& dialog, const char* purpose, const QString& fallback);
// Remembers where an accepted dialog was.
void rememberFrom(const QFileDialog& dialog, const char* purpose);
// Forgets every purpose (tests).
void forgetAll();

} // namespace FileDialogPlaces

} // namespace tovanel
