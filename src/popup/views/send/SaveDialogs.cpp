#include "popup/views/send/SaveDialogs.h"

#include "ui/FileDialogPlaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <memory>

namespace tovanel {

namespace {

void configure(QFileDialog& dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setFilter(dialog.filter() | QDir::Hidden | QDir::System);
    // The Downloads folder every time, else home: never the working directory the program happened to be started in,
    // nor where this or another kind of dialog was last.
    dialog.setDirectory(
        FileDialogPlaces::startingFolder(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)));
}

// The chosen file or folder.
std::optional<QString> run(QFileDialog* dialog)
{
    std::unique_ptr<QFileDialog> owned(dialog);
    const int result = owned->exec();
    // The window manager hands the keyboard to whatever window it finds once the dialog has gone, often the
    // application behind the popup: the popup that stays up takes it back, as it had it before.
    QWidget* window = owned->parentWidget() ? owned->parentWidget()->window() : nullptr;
    if (window && window->isVisible())
        window->activateWindow();
    if (result != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = owned->selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return std::nullopt;
    return chosen.first();
}

} // namespace

QFileDialog* QtSaveDialogs::makeSaveDialog(QWidget* parent, const QString& proposedName)
{
    auto* dialog = new QFileDialog(parent);
    configure(*dialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    if (!proposedName.isEmpty())
        dialog->selectFile(proposedName);
    return dialog;
}

QFileDialog* QtSaveDialogs::makeFolderDialog(QWidget* parent, int count, Counting counting)
{
    auto* dialog = new QFileDialog(parent);
    configure(*dialog);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly, true);
    QString accept;
    if (counting == Counting::files) {
        //: Folder save of the files of one clip that holds several: the dialog's default button
        accept = QCoreApplication::translate("tovanel::SaveCommand", "Save %n Files", nullptr, count);
    } else {
        //: Folder save: the dialog's default button
        accept = QCoreApplication::translate("tovanel::SaveCommand", "Save %n Clips", nullptr, count);
    }
    dialog->setLabelText(QFileDialog::Accept, accept);
    // Qt would title a folder chooser "Find Directory", which says nothing of saving.
    dialog->setWindowTitle(accept);
    return dialog;
}

std::optional<QString> QtSaveDialogs::saveFile(QWidget* parent, const QString& proposedName)
{
    return run(makeSaveDialog(parent, proposedName));
}

std::optional<QString> QtSaveDialogs::chooseFolder(QWidget* parent, int count, Counting counting)
{
    return run(makeFolderDialog(parent, count, counting));
}

} // namespace tovanel
