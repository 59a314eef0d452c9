#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>

namespace tovanel {

// The rows of the file list on the page of a several-file item: one per file, in copy order. A row's name and folder
// are made for showing from the path's bytes only when the row is asked for, so a list of a hundred thousand files
// holds its paths and nothing per row; the bytes stay as they are for whatever reaches the disk.
class FileListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        FolderRole = Qt::UserRole + 1, // the folder the file is in, for showing
        PathRole, // the whole path in the escaped form of FilePathBytes, for the icon cache (its folder test)
    };

    using QAbstractListModel::QAbstractListModel;

    void setPaths(QList<QByteArray> paths);
    const QList<QByteArray>& paths() const { return m_paths; }

    int rowCount(const QModelIndex& parent = {}) const override;
    // DisplayRole: the file's name; FolderRole: its folder; PathRole: its path, every byte kept; AccessibleTextRole:
    // name and folder.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<QByteArray> m_paths;
};

} // namespace tovanel
