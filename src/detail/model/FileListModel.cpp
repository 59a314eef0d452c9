/*
 * Serves a flat list of raw path bytes to a view. Each data call splits a path with FilePathBytes
 * and converts it for the role asked.
 */
#include "detail/model/FileListModel.h"

#include "clipboard/FilePathBytes.h"

#include <QCoreApplication>

namespace tovanel {

// The reset bracket makes attached views drop their old indexes, as the whole list is replaced at
// once.
void FileListModel::setPaths(QList<QByteArray> paths)
{
    beginResetModel();
    m_paths = std::move(paths);
    endResetModel();
}

int FileListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_paths.size());
}

QVariant FileListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_paths.size())
        return {};
    const QByteArray& path = m_paths.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return FilePathBytes::displayText(FilePathBytes::fileName(path));
    case FolderRole:
        return FilePathBytes::displayText(FilePathBytes::folder(path));
    case PathRole:
        return FilePathBytes::escaped(path);
    // Both arguments go into one arg call, which fills them in a single pass, so a file name
    // containing "%2" stays as it is.
    case Qt::AccessibleTextRole:
        //: Detail file list: a row as a screen reader says it; %1 is the file's name, %2 its folder
        return QCoreApplication::translate("FileListModel", "%1, in %2")
            .arg(FilePathBytes::displayText(FilePathBytes::fileName(path)),
                FilePathBytes::displayText(FilePathBytes::folder(path)));
    default:
        return {};
    }
}

} // namespace tovanel
