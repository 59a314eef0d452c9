#pragma once

#include "popup/model/list/ListRowEdits.h"
#include "popup/model/list/ListRows.h"
#include "popup/model/values/PopupRows.h"

#include <QAbstractListModel>
#include <QHash>
#include <QUuid>

#include <vector>

namespace tovanel {

// The list's rows as an item model: a full reload is a model reset, a partial one a `dataChanged` for each run of
// consecutive rows, and items that came and went are rows removed and inserted. The rows point into the results they
// were laid out from, which the model keeps.
class ListRowModel final : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int ItemIDRole = Qt::UserRole + 1;

    explicit ListRowModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Replaces every row (a model reset) and the index from item identifier to row.
    void reset(PopupRows results, std::vector<ListRow> rows);
    // Turns the rows into `rows` (laid out from `results`) by `edits`: the rows taken out are removed, those put in
    // are inserted, and the rows from just above the first edit on are then announced as changed, since the rows
    // after an edit show other numbers.
    // While the rows are removed they still stand on the old results; while they are inserted every row stands on
    // the new ones.
    void update(PopupRows results, std::vector<ListRow> rows, const ListRowEdits& edits);
    // Announces the rows as changed, one `dataChanged` per run of consecutive rows; rows outside the model are
    // dropped.
    void refresh(QList<int> rows);

    // The same items at the same positions over another list (the model's copy of the history's list): nothing
    // shown changes, so nothing is announced.
    void replaceResults(PopupRows results) { m_results = std::move(results); }

    const std::vector<ListRow>& rows() const { return m_rows; }
    const PopupRows& results() const { return m_results; }
    const QHash<QUuid, int>& indexByID() const { return m_indexByID; }
    bool isEntryRow(qsizetype row) const;
    // The item of an entry row; null for a header or a row outside the model.
    const ClipboardEntry* entryAt(qsizetype row) const;
    std::optional<int> rowOf(const std::optional<QUuid>& id) const;

private:
    qsizetype entryRowCount() const;
    // Brings the index up to the rows after `edits` without reading every row's item again (a capture puts one row
    // in and lets one go at the window's end, and rebuilding the index of thousands of rows cost more than the rest
    // of its update); false when it must be built again.
    bool moveIndex(const ListRowEdits& edits);

    PopupRows m_results;
    std::vector<ListRow> m_rows;
    QHash<QUuid, int> m_indexByID;
};

} // namespace tovanel
