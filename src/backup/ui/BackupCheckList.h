#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QListView>
#include <QStyledItemDelegate>

#include <optional>

namespace tovanel {

class EasedFlag;

// One check box of the what's-included sheet: its name (plain text), whether it is checked, its identifier and, for
// an application, the identity whose icon shows between the box and the name (an empty one keeps the slot).
struct BackupCheckItem {
    QString name;
    bool checked = false;
    QString identifier;
    std::optional<QString> appIdentity;
    bool operator==(const BackupCheckItem&) const = default;
};

class BackupCheckListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setItems(QList<BackupCheckItem> items);
    const QList<BackupCheckItem>& items() const { return m_items; }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<BackupCheckItem> m_items;
};

// A check-box row, 24 high, inset 8: the box (the accent's filled check, or an empty square in the faint ink) at
// 13 pt, the application's icon at 13 × 13 when it is one, then the name at 12 pt cut at the end.
class BackupCheckDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The rows as a list (or, with columns, a grid filled row by row), without frame or selection; a click anywhere in
// a row toggles it. The owner sets the height; from the given number of rows it scrolls and its last 14 points fade.
class BackupCheckListView final : public QListView {
    Q_OBJECT
public:
    explicit BackupCheckListView(int columns = 1, QWidget* parent = nullptr);

    BackupCheckListModel* checkModel() const { return m_model; }
    void setItems(QList<BackupCheckItem> items);
    void setFades(bool fades);
    // Space around the rows inside the list's frame.
    void setInsets(int horizontal, int vertical) { setViewportMargins(horizontal, vertical, horizontal, vertical); }
    bool fades() const { return m_fades; }
    // The row of an identifier, or -1.
    int rowOf(const QString& identifier) const;
    // Clicks a row as the user would (tests).
    void clickRow(int row);
    // How far a row's box shows its check: 1 checked, 0 empty, between while a change eases (the theme's hover curve,
    // ease-in-out over 0.12 s; at once under reduce motion or while the list is not on screen).
    double checkedAmount(int row) const;

Q_SIGNALS:
    void toggled(int row);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateFade();

    BackupCheckListModel* m_model = nullptr;
    // One eased check per row identifier, so a change of checks crossfades the boxes.
    QHash<QString, EasedFlag*> m_checks;
    int m_columns = 1;
    bool m_fades = false;
};

} // namespace tovanel
