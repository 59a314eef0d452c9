#pragma once

#include "backup/BackupFolder.h"

#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>

#include <optional>

namespace tovanel {

// The archives of a backup folder as rows: newest first, as the folder listing gives them.
class BackupArchiveListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // The rows' identifiers, each the control's name followed by the archive's file name: the row itself (as the
    // picker offers it) and the manage sheet's three buttons of the row.
    enum Role {
        IdentifierRole = Qt::UserRole + 1,
        DeleteIdentifierRole,
        ConfirmDeleteIdentifierRole,
        CancelDeleteIdentifierRole,
    };

    void setArchives(QList<BackupSnapshotFile> archives, const QString& hostTag);
    const QList<BackupSnapshotFile>& archives() const { return m_archives; }
    const QString& hostTag() const { return m_hostTag; }
    // The one row that shows "Delete?" (by file name); nothing for none.
    void setConfirming(const std::optional<QString>& name);
    const std::optional<QString>& confirming() const { return m_confirming; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<BackupSnapshotFile> m_archives;
    QString m_hostTag;
    std::optional<QString> m_confirming;
};

// One archive row, 30 high, inset 8: the document symbol, the date (or the file name, cut in the middle), another
// computer's name after " · ", then at the trailing end the size; in the manage sheet the size is followed by
// "Delete", or by "Delete?", "Delete" and "Cancel" while the row confirms. Names are drawn as plain text.
class BackupArchiveDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum class Action { None, Pick, Delete, ConfirmDelete, CancelDelete };

    BackupArchiveDelegate(bool manages, QObject* parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // What a click at that point of the row does.
    Action actionAt(const QRect& rowRect, const QModelIndex& index, const QPoint& point) const;

private:
    struct Layout;
    Layout layout(const QRectF& rowRect, const QModelIndex& index) const;

    bool m_manages = false;
};

// The list of archive rows: no frame, no selection, the overlay scroll thumb, eight and a half rows high at most,
// scrolling only from nine rows on. A click reports the row and what the point under it does.
class BackupArchiveListView final : public QListView {
    Q_OBJECT
public:
    BackupArchiveListView(bool manages, QWidget* parent = nullptr);

    BackupArchiveListModel* archiveModel() const { return m_model; }
    BackupArchiveDelegate* archiveDelegate() const { return m_delegate; }
    // Sets the rows and fits the height.
    void setArchives(QList<BackupSnapshotFile> archives, const QString& hostTag);
    // Clicks the row as the user would, at the point of that action (tests).
    void clickRow(int row, BackupArchiveDelegate::Action action);

Q_SIGNALS:
    void rowActivated(int row, BackupArchiveDelegate::Action action);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    BackupArchiveListModel* m_model = nullptr;
    BackupArchiveDelegate* m_delegate = nullptr;
};

} // namespace tovanel
