#include "popup/views/list/ListRowModel.h"

#include "clipboard/EntryTexts.h"

#include <algorithm>
#include <limits>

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
        return EntryTexts::rowLine(*entry);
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

void ListRowModel::update(PopupRows results, std::vector<ListRow> rows, const ListRowEdits& edits)
{
    if (edits.isEmpty()) {
        // The same items in the same rows: the index by identifier stands.
        m_results = std::move(results);
        m_rows = std::move(rows);
        return;
    }
    // Whether the index holds every entry row: it keeps only the first of two rows with one identifier.
    const bool indexHoldsEveryRow = m_indexByID.size() == entryRowCount();
    // From the last run up, so that the rows before each run keep their places.
    const auto removed = ListRowEdits::runs(edits.removed);
    for (auto run = removed.crbegin(); run != removed.crend(); ++run) {
        beginRemoveRows(QModelIndex(), run->first, run->second);
        m_rows.erase(m_rows.begin() + run->first, m_rows.begin() + run->second + 1);
        endRemoveRows();
    }
    // The rows that stay take their places in the new results; what they show is announced below.
    m_results = std::move(results);
    std::vector<ListRow> kept;
    kept.reserve(rows.size());
    std::size_t next = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (next < edits.inserted.size() && edits.inserted[next] == static_cast<int>(row))
            ++next;
        else
            kept.push_back(rows[row]);
    }
    m_rows = std::move(kept);
    for (const auto& [first, last] : ListRowEdits::runs(edits.inserted)) {
        beginInsertRows(QModelIndex(), first, last);
        m_rows.insert(m_rows.begin() + first, rows.begin() + first, rows.begin() + last + 1);
        endInsertRows();
    }
    if (!indexHoldsEveryRow || !moveIndex(edits))
        m_indexByID = indexRowsByID(m_rows, m_results);
    if (m_rows.empty())
        return;
    // The rows before the first edit keep their items and numbers; the one just above it may draw its separator
    // otherwise now.
    int first = std::numeric_limits<int>::max();
    if (!edits.removed.empty())
        first = edits.removed.front();
    if (!edits.inserted.empty())
        first = std::min(first, edits.inserted.front());
    first = std::clamp(first - 1, 0, rowCount() - 1);
    Q_EMIT dataChanged(index(first), index(rowCount() - 1));
}

qsizetype ListRowModel::entryRowCount() const
{
    return std::count_if(m_rows.cbegin(), m_rows.cend(), [](const ListRow& row) { return row.isEntry(); });
}

bool ListRowModel::moveIndex(const ListRowEdits& edits)
{
    // Each row that stays is moved past the edits before it; beyond a few edits, building the index costs less.
    constexpr std::size_t kMostEdits = 16;
    if (edits.removed.size() + edits.inserted.size() > kMostEdits)
        return false;
    // Rows taken out are marked first and dropped after: erasing while walking the table may move a later entry
    // into a slot already walked.
    bool anyRemoved = false;
    for (auto it = m_indexByID.begin(); it != m_indexByID.end(); ++it) {
        const auto removedBefore = std::lower_bound(edits.removed.cbegin(), edits.removed.cend(), it.value());
        if (removedBefore != edits.removed.cend() && *removedBefore == it.value()) {
            it.value() = -1;
            anyRemoved = true;
            continue;
        }
        int row = it.value() - static_cast<int>(removedBefore - edits.removed.cbegin());
        for (const int inserted : edits.inserted) {
            if (inserted > row)
                break;
            ++row;
        }
        it.value() = row;
    }
    if (anyRemoved)
        m_indexByID.removeIf([](const QHash<QUuid, int>::iterator& it) { return it.value() < 0; });
    for (const int row : edits.inserted) {
        const ListRow& put = m_rows[static_cast<std::size_t>(row)];
        if (!put.isEntry())
            continue;
        const QUuid& id = m_results.at(put.result).id;
        if (m_indexByID.contains(id))
            return false; // an identifier now on two rows: the first one is indexed
        m_indexByID.insert(id, row);
    }
    return true;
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
