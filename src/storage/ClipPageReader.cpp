#include "storage/ClipPageReader.h"

#include "platform/ConcurrentPool.h"
#include "storage/ClipColumns.h"

#include <algorithm>
#include <vector>

namespace tovanel {

namespace {

// Every column of a clip row, the thumbnail only where no blob file holds the image, and the page-order key.
const QString kPageColumns
    = clipSelectList({{ClipColumn::ThumbnailData, "CASE WHEN blobPath IS NULL THEN thumbnailData END"}})
    + QStringLiteral(", sortOrder, (") + clipPlaintextCondition() + QStringLiteral(") AS anyPlaintext");

// A whole-table page is read in parallel rowid ranges of about this many rows at least: small enough that a history
// of 10,000 items is read on four connections (a quarter less time to its first frame than one read), large enough
// that each range's statement and connection cost little beside its rows.
constexpr qint64 kRowsPerRangeRead = 2048;

} // namespace

StorageResult<std::optional<SealedClipPage>> ClipPageReader::readWholeTableInRanges(DatabasePool& pool, int limit)
{
    // Reading a large table is bound by SQLCipher opening its pages one by one, so a page that takes every row is
    // read as consecutive rowid ranges on several reader connections at once. Each range is its own read, so the
    // lead connection's data version, taken before the first and after the last, proves that no transaction
    // committed in between and that every range saw the same snapshot; otherwise (and for smaller pages) the caller
    // reads the page in one read.
    using Outcome = StorageResult<std::optional<SealedClipPage>>;
    return pool.withReaderSync([&](DatabaseConnection& lead) -> Outcome {
        const auto integerOf = [&lead](const QString& sql) -> StorageResult<qint64> {
            auto value = lead.fetchValue(sql);
            if (!value) {
                return value.error();
            }
            return value.value().toInteger().value_or(0);
        };
        auto before = integerOf(QStringLiteral("PRAGMA data_version"));
        auto count = before ? integerOf(QStringLiteral("SELECT COUNT(*) FROM clip")) : before;
        if (!count) {
            return count.error();
        }
        const qint64 rows = count.value();
        const int ranges = static_cast<int>(std::min<qint64>({rows / kRowsPerRangeRead,
            ConcurrentPool::shared().threadCount() - SealedClipPage::sparedThreads(), pool.maximumReaderCount() - 1}));
        if (limit < rows || ranges < 2) {
            return std::optional<SealedClipPage>();
        }
        auto first = integerOf(QStringLiteral("SELECT MIN(rowid) FROM clip"));
        auto last = first ? integerOf(QStringLiteral("SELECT MAX(rowid) FROM clip")) : first;
        if (!last) {
            return last.error();
        }

        // Equal rowid spans; the last range ends at the greatest rowid.
        const quint64 span = static_cast<quint64>(last.value()) - static_cast<quint64>(first.value());
        std::vector<std::optional<StorageResult<SealedClipPage>>> parts(static_cast<size_t>(ranges));
        ConcurrentPool::shared().parallelFor(ranges, [&](int range) {
            const auto startOf = [&](int index) {
                return static_cast<qint64>(static_cast<quint64>(first.value()) + span / ranges * index);
            };
            const qint64 from = startOf(range);
            const qint64 to = range + 1 == ranges ? last.value() : startOf(range + 1) - 1;
            auto& part = parts[static_cast<size_t>(range)];
            part = pool.readSync([&](DatabaseConnection& db) { return readRowidRange(db, from, to, rows / ranges); });
            // Each range is put in page order on its own thread; what is left for one thread is a merge.
            if (*part) {
                part->value().sortInPageOrder();
            }
        });

        auto after = integerOf(QStringLiteral("PRAGMA data_version"));
        if (!after) {
            return after.error();
        }
        if (after.value() != before.value()) {
            return std::optional<SealedClipPage>(); // a write committed meanwhile
        }
        std::vector<SealedClipPage> sorted;
        sorted.reserve(parts.size());
        qsizetype read = 0;
        for (auto& part : parts) {
            if (!*part) {
                return part->error();
            }
            read += part->value().size();
            sorted.push_back(std::move(*part).value());
        }
        if (read != rows) {
            return std::optional<SealedClipPage>();
        }
        SealedClipPage merged = SealedClipPage::mergedInPageOrder(std::move(sorted));
        merged.setTableRows(rows);
        return std::optional<SealedClipPage>(std::move(merged));
    });
}

StorageResult<SealedClipPage> ClipPageReader::readPageOnPool(DatabasePool& pool, int limit)
{
    auto inRanges = readWholeTableInRanges(pool, limit);
    if (!inRanges) {
        return inRanges.error();
    }
    if (inRanges.value()) {
        return std::move(*inRanges.value());
    }
    return pool.readSync([&](DatabaseConnection& db) -> StorageResult<SealedClipPage> {
        auto count = db.fetchValue(QStringLiteral("SELECT COUNT(*) FROM clip"));
        if (!count) {
            return count.error();
        }
        return readPage(db, limit, count.value().toInteger().value_or(0));
    });
}

StorageResult<SealedClipPage> ClipPageReader::readRowidRange(
    DatabaseConnection& db, qint64 from, qint64 to, qsizetype expectedRows)
{
    const QString sql
        = QStringLiteral("SELECT ") + kPageColumns + QStringLiteral(" FROM clip WHERE rowid BETWEEN ? AND ?");
    auto statement = db.cachedStatement(sql);
    if (!statement) {
        return statement.error();
    }
    Statement* s = statement.value();
    if (auto bound = s->bind(StatementArguments {DatabaseValue(from), DatabaseValue(to)}); !bound) {
        s->reset();
        return bound.error();
    }
    SealedClipPage page(expectedRows);
    auto read = appendRows(*s, page, true);
    if (!read) {
        return read.error();
    }
    return page;
}

StorageResult<void> ClipPageReader::appendRows(Statement& statement, SealedClipPage& page, bool keepOrderKeys)
{
    const SealedClipPage::Columns columns(statement);
    for (;;) {
        auto stepped = statement.step();
        if (!stepped) {
            statement.reset();
            return stepped.error();
        }
        if (stepped.value() == Statement::Step::Done) {
            break;
        }
        if (auto appended = page.append(statement, columns, keepOrderKeys); !appended) {
            statement.reset();
            return appended;
        }
    }
    statement.reset();
    return {};
}

StorageResult<SealedClipPage> ClipPageReader::readPage(DatabaseConnection& db, int limit, qint64 rowCount)
{
    // When the page takes every row (the start-up load), the rows are read in table order and put in page order
    // here: SQLite would otherwise sort whole rows, sealed bytes and all, through its external sorter. A smaller page
    // leaves the choice of rows to SQLite's ordered LIMIT. Both run inside the caller's read, on one snapshot.
    const bool wholeTable = limit >= rowCount;
    const QString sql = wholeTable ? QStringLiteral("SELECT ") + kPageColumns + QStringLiteral(" FROM clip")
                                   : QStringLiteral("SELECT ") + kPageColumns
            + QStringLiteral(" FROM clip ORDER BY isPinned DESC, sortOrder ASC, lastCopiedAt DESC, id DESC LIMIT ?");
    auto statement = db.cachedStatement(sql);
    if (!statement) {
        return statement.error();
    }
    Statement* s = statement.value();
    if (!wholeTable) {
        if (auto bound = s->bindAt(1, DatabaseValue(static_cast<qint64>(limit))); !bound) {
            s->reset();
            return bound.error();
        }
    }
    SealedClipPage page(std::min<qint64>(rowCount, std::max(limit, 0)));
    auto read = appendRows(*s, page, wholeTable);
    if (!read) {
        return read.error();
    }
    if (wholeTable) {
        page.sortInPageOrder();
    }
    page.setTableRows(rowCount);
    return page;
}

} // namespace tovanel
