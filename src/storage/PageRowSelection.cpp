/*
 * Picks the rowids of one history page from two indexes. It collects the rows with a non-zero
 * isPinned, then walks the copy-time index from the newest row, passing over those, until the page
 * is full. A page that cannot be filled this way gives an empty optional; a failure while stepping
 * gives an error.
 */
#include "storage/PageRowSelection.h"

#include <algorithm>

namespace tovanel {

StorageResult<std::optional<PageRowSelection>> PageRowSelection::choose(DatabaseConnection& db, int limit)
{
    using Outcome = StorageResult<std::optional<PageRowSelection>>;
    const auto rowids = [&db](const QString& sql, std::vector<qint64>& into) {
        return db.forEachRow(sql, {}, [&](const Statement& row) { into.push_back(row.integer(0)); });
    };
    // Both read the index alone. Whatever is not a number compares above 0, as it sorts above numbers.
    std::vector<qint64> pinned;
    std::vector<qint64> notZero;
    // INDEXED BY makes SQLite refuse the statement when the index is missing, instead of quietly
    // scanning the table.
    if (!rowids(QStringLiteral("SELECT rowid FROM clip INDEXED BY clip_isPinned WHERE isPinned > 0"), pinned)
        || !rowids(QStringLiteral("SELECT rowid FROM clip INDEXED BY clip_isPinned WHERE isPinned < 0"), notZero)) {
        return Outcome(std::nullopt); // no such index: the page is read otherwise
    }
    notZero.insert(notZero.end(), pinned.begin(), pinned.end());
    // Sorted for the binary search below; the two lists joined here are not in rowid order as a
    // whole.
    std::sort(notZero.begin(), notZero.end());

    PageRowSelection selection;
    // A negative limit would turn into a huge size_t, hence the floor of 0.
    selection.rows.reserve(static_cast<size_t>(std::max(limit, 0)) + pinned.size());
    for (const qint64 rowid : pinned) {
        selection.rows.push_back({rowid, false});
    }
    // A limit of 50 with 3 pinned rows leaves 47 to find. When the pinned rows reach or exceed the
    // limit, they are all kept and no others are added.
    const auto wanted = static_cast<qsizetype>(limit) - static_cast<qsizetype>(pinned.size());
    if (wanted > 0) {
        auto statement = db.cachedStatement(QStringLiteral(
            "SELECT rowid FROM clip INDEXED BY clip_lastCopiedAt_id ORDER BY lastCopiedAt DESC, id DESC"));
        if (!statement) {
            return Outcome(std::nullopt);
        }
        Statement& s = *statement.value();
        qsizetype taken = 0;
        while (taken < wanted) {
            auto stepped = s.step();
            if (!stepped) {
                // The statement is cached and outlives this call; without the reset it would stay
                // in mid-read and could hold its read transaction open.
                s.reset();
                return stepped.error();
            }
            if (stepped.value() == Statement::Step::Done) {
                break;
            }
            const qint64 rowid = s.integer(0);
            // Pinned rows are already in the selection, and rows with a negative isPinned stay
            // out. The walk therefore takes at most `wanted` steps plus one for each entry of
            // notZero.
            if (!std::binary_search(notZero.begin(), notZero.end(), rowid)) {
                selection.rows.push_back({rowid, true});
                ++taken;
            }
        }
        s.reset();
        if (taken < wanted) {
            return Outcome(std::nullopt); // the table's unpinned rows do not fill the page
        }
    }
    // The result is in rowid order, not page order, so whoever reads the rows has to put them in
    // page order.
    std::sort(
        selection.rows.begin(), selection.rows.end(), [](const Row& a, const Row& b) { return a.rowid < b.rowid; });
    return Outcome(std::move(selection));
}

} // namespace tovanel
