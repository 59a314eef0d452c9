#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QWidget>

namespace tovanel {

class AppSettings;
class CollectionStore;
class SettingRow;
class TovanelButton;

// The collections with whether each is kept, in store order; rows carry the collection's name as stored.
class KeepCollectionsModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { keptRole = Qt::UserRole + 1, idRole, storedNameRole };

    KeepCollectionsModel(AppSettings& settings, CollectionStore& collections, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Re-reads the collections and the setting.
    void reload();

private:
    AppSettings& m_settings;
    CollectionStore& m_collections;
};

// Paints a collection row: the box (checked in the accent colour, empty in the faint ink) and the name, 12 pt, one
// line cut at the end, inset 8, with the rounded hover fill inset 4.
class KeepCollectionRowDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The pop-up under the summary button: the collection rows (8 in view, half a ninth when there are more, then it
// scrolls), then "Keep all" and "Keep none" under a divider. A row click keeps or unkeeps that collection; the
// pop-up stays open and follows the setting and the collections while it is up.
class KeepCollectionsPopover final : public QWidget {
    Q_OBJECT
public:
    static constexpr int popoverWidth = 240;
    static constexpr double rowHeight = 24;
    static constexpr int maxVisibleRows = 8;

    KeepCollectionsPopover(AppSettings& settings, CollectionStore& collections, QWidget* parent = nullptr);

    QListView* list() const { return m_list; }
    TovanelButton* keepAllButton() const { return m_keepAll; }
    TovanelButton* keepNoneButton() const { return m_keepNone; }
    // A click on that row.
    void toggleRow(int row);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    AppSettings& m_settings;
    CollectionStore& m_collections;
    KeepCollectionsModel* m_model;
    QListView* m_list;
    QWidget* m_divider;
    TovanelButton* m_keepAll;
    TovanelButton* m_keepNone;
};

// The "Keep collections" row of the deletion form: the summary of how many collections are kept on a small
// dropdown button that opens the pop-up. The only writer of the setting of unchecked collections.
class StorageKeepCollectionsList final : public QWidget {
    Q_OBJECT
public:
    StorageKeepCollectionsList(AppSettings& settings, CollectionStore& collections, QWidget* parent = nullptr);

    TovanelButton* summaryButton() const { return m_button; }
    QString summaryText() const;
    KeepCollectionsPopover* popover() const { return m_popover; }
    // The button's action: opens the pop-up, or closes it when it is up.
    void togglePopover();

private:
    AppSettings& m_settings;
    CollectionStore& m_collections;
    SettingRow* m_row;
    TovanelButton* m_button;
    QPointer<KeepCollectionsPopover> m_popover;
};

} // namespace tovanel
