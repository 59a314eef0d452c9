#include "popup/views/list/ListRowModel.h"

#include <algorithm>

namespace tovanel {

ListRowModel::ListRowModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

int ListRowModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant ListRowModel::data(const QModelIndex& index, int role) const
{
    const ClipboardEntry* entry = entryAt(index.row());
    if (!entry)
        return {};
    if (role == ItemIDRole)
        return entry->id;
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return entry->rowLine();
    return {};
}

void ListRowModel::reset(PopupRows results, std::vector<ListRow> rows)
{
    beginResetModel();
    m_results = std::move(results);
    m_rows = std::move(rows);
    m_indexByID = indexRowsByID(m_rows, m_results);
    endResetModel();
}

void ListRowModel::refresh(QList<int> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    const int count = rowCount();
    qsizetype i = 0;
    while (i < rows.size()) {
        if (rows[i] < 0 || rows[i] >= count) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1 && rows[j + 1] < count)
            ++j;
        Q_EMIT dataChanged(index(rows[i]), index(rows[j]));
        i = j + 1;
    }
}

bool ListRowModel::isEntryRow(qsizetype row) const
{
    return row >= 0 && row < static_cast<qsizetype>(m_rows.size()) && m_rows[static_cast<std::size_t>(row)].isEntry();
}

const ClipboardEntry* ListRowModel::entryAt(qsizetype row) const
{
    if (!isEntryRow(row))
        return nullptr;
    return &m_results.at(m_rows[static_cast<std::size_t>(row)].result);
}

std::optional<int> ListRowModel::rowOf(const std::optional<QUuid>& id) const
{
    if (!id)
        return std::nullopt;
    const auto it = m_indexByID.constFind(*id);
    if (it == m_indexByID.cend())
        return std::nullopt;
    return *it;
}

} // namespace tovanel
