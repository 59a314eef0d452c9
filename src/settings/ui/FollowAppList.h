#pragma once

#include "core/rules/ContextAppSource.h"

#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>

namespace tovanel {

// One application of the follow-app list: what it is and what its popup opens with.
struct FollowAppRow {
    ContextAppSource app;
    QString subtitle;
    bool hasContext = false; // its edit button reads "Edit Context", else "Set Up Context…"
    bool operator==(const FollowAppRow&) const = default;
};

class FollowAppListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    void setRows(QList<FollowAppRow> rows);
    const FollowAppRow& row(int index) const { return m_rows.at(index); }

private:
    QList<FollowAppRow> m_rows;
};

// Paints a row: the application's icon (or the dashed placeholder) 16 points, its name (12 pt medium) over what it
// opens with (10 pt, faint), and at the right end the remove button (a bold 9-point cross in a 16-point frame padded
// 5), which brightens its fill under the pointer.
class FollowAppRowDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static double rowHeight();
    // The remove button's rectangle within a row's rectangle, and the edit button's left of it.
    static QRectF removeRect(const QRectF& row);
    static QRectF editRect(const QRectF& row, bool hasContext);
    static QString editTitle(bool hasContext);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setHoveredRemove(int row) { m_hoveredRemove = row; }
    void setHoveredEdit(int row) { m_hoveredEdit = row; }

private:
    int m_hoveredRemove = -1;
    int m_hoveredEdit = -1;
};

// The follow-app section's applications as a list painted by its delegate, as tall as its rows (2 points apart), never
// scrolling. A click on a row's cross asks for the removal of that application, one on its edit button for its
// context editor. From the keyboard (Tab reaches it) the arrows move between rows, Delete, Backspace or Space asks
// for the current row's removal and Return opens its context editor; the cross is announced as "Remove " and the name.
class FollowAppList final : public QListView {
    Q_OBJECT
public:
    explicit FollowAppList(QWidget* parent = nullptr);
    FollowAppListModel* rowsModel() const { return m_model; }
    void setRows(QList<FollowAppRow> rows);
    // The remove button of a row, in the view's coordinates.
    QRect removeButtonRect(int row) const;
    QRect editButtonRect(int row) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

Q_SIGNALS:
    void removeRequested(const ContextAppSource& app);
    void editRequested(const ContextAppSource& app);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int removeButtonAt(const QPoint& position) const;
    int editButtonAt(const QPoint& position) const;
    FollowAppListModel* m_model;
    FollowAppRowDelegate* m_delegate;
};

} // namespace tovanel
