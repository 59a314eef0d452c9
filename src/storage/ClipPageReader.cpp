#include "storage/ClipPageReader.h"

#include "platform/ConcurrentPool.h"
#include "storage/ClipColumns.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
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
// Ranges per reading thread, at most: each range is a pool item of its own, so the start-up's own short tasks wait
// for one range rather than for the whole read, and threads that are held up by slower ranges or by other work
// leave theirs to the others. More would add merge steps and statements for little.
constexpr qint64 kRangesPerThread = 4;
// Chosen rows at most this many rowids apart are read as one span, the rows between them passed over.
constexpr qint64 kChosenRowGap = 32;

using Part = std::optional<StorageResult<SealedClipPage>>;

// A part put in page order and, when asked, decoded: what is left for one thread once every part is settled is a
// merge.
void settle(Part& part, const ClipPageReader::AheadDecoding* ahead)
{
    if (*part) {
        part->value().sortInPageOrder();
        if (ahead) {
            part->value().decodeAhead(ahead->key);
        }
    }
}

// Settles each part as soon as it is read, on a pool thread other than its reader's: the readers are few (they hold
// database connections) and go straight on to their next part, while the threads they leave free sort and decode
// what was read. Each part read posts one utility item that settles a part waiting for it; the caller settles those
// still waiting when the reading is done, and waits for those in progress. An item that runs after every part was
// taken finds none and touches nothing but the shared state, which it keeps alive.
class PartSettling {
public:
    PartSettling(std::vector<Part>& parts, const ClipPageReader::AheadDecoding* ahead)
        : m_shared(std::make_shared<Shared>())
        , m_parts(parts)
        , m_ahead(ahead)
    { }
    PartSettling(const PartSettling&) = delete;
    PartSettling& operator=(const PartSettling&) = delete;
    // Whatever left the reading early, no item of this settling may touch the parts once they are gone.
    ~PartSettling() { finish(); }

    // The part at the index is read: settled on the pool.
    void partRead(size_t index)
    {
        {
            const std::lock_guard lock(m_shared->mutex);
            m_shared->waiting.push_back(index);
            ++m_shared->read;
        }
        ConcurrentPool::shared().post(Priority::Utility,
            [shared = m_shared, parts = &m_parts, ahead = m_ahead] { settleOne(*shared, *parts, ahead); });
    }

    // Every part read so far settled, on this thread or on the pool.
    void finish()
    {
        while (settleOne(*m_shared, m_parts, m_ahead)) { }
        std::unique_lock lock(m_shared->mutex);
        m_shared->done.wait(lock, [this] { return m_shared->settled == m_shared->read; });
    }

private:
    struct Shared {
        std::mutex mutex;
        std::condition_variable done;
        std::vector<size_t> waiting;
        size_t read = 0;
        size_t settled = 0;
    };

    // Settles one waiting part; whether there was one.
    static bool settleOne(Shared& shared, std::vector<Part>& parts, const ClipPageReader::AheadDecoding* ahead)
    {
        size_t index = 0;
        {
            const std::lock_guard lock(shared.mutex);
            if (shared.waiting.empty()) {
                return false;
            }
            index = shared.waiting.back();
            shared.waiting.pop_back();
        }
        settle(parts[index], ahead);
        {
            const std::lock_guard lock(shared.mutex);
            ++shared.settled;
        }
        shared.done.notify_all();
        return true;
    }

    std::shared_ptr<Shared> m_shared;
    std::vector<Part>& m_parts;
    const ClipPageReader::AheadDecoding* m_ahead;
};

// The parts' pages, and the rows they hold; the first part's failure.
StorageResult<std::vector<SealedClipPage>> pagesOf(std::vector<Part>& parts, qsizetype& rows)
{
    std::vector<SealedClipPage> pages;
    pages.reserve(parts.size());
    rows = 0;
    for (Part& part : parts) {
        if (!*part) {
            return part->error();
        }
        rows += part->value().size();
        pages.push_back(std::move(*part).value());
    }
    return pages;
}

} // namespace

StorageResult<std::optional<SealedClipPage>> ClipPageReader::readWholeTableInRanges(
    DatabasePool& pool, int limit, const AheadDecoding* ahead)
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
        // Counted no further than one row past the page: a table that holds more is read through its indexes, and
        // counting it whole would read every entry of one of them.
        auto count = before
            ? integerOf(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM clip LIMIT %1)").arg(qint64 {limit} + 1))
            : before;
        if (!count) {
            return count.error();
        }
        const qint64 rows = count.value();
        // One reader is the lead's, each thread reading a range holds another, and one is left to the start-up's own
        // reads: a range that ends hands its reader straight to the next range on the same thread, so a read that
        // waited for one would wait for the whole table.
        ConcurrentPool& threads = ConcurrentPool::shared();
        const int workers = std::min(threads.threadCount(), pool.maximumReaderCount() - 2);
        const int ranges = static_cast<int>(std::min<qint64>(rows / kRowsPerRangeRead, workers * kRangesPerThread));
        if (limit < rows && workers >= 2) {
            auto chosen = readChosenRows(pool, lead, limit, workers, ahead);
            if (!chosen || !chosen.value()) {
                return chosen;
            }
            auto after = integerOf(QStringLiteral("PRAGMA data_version"));
            if (!after) {
                return after.error();
            }
            if (after.value() != before.value()) {
                return std::optional<SealedClipPage>(); // a write committed meanwhile
            }
            return chosen;
        }
        if (limit < rows || workers < 2 || ranges < 2) {
            return std::optional<SealedClipPage>();
        }
        auto first = integerOf(QStringLiteral("SELECT MIN(rowid) FROM clip"));
        auto last = first ? integerOf(QStringLiteral("SELECT MAX(rowid) FROM clip")) : first;
        if (!last) {
            return last.error();
        }

        // Equal rowid spans; the last range ends at the greatest rowid.
        const quint64 span = static_cast<quint64>(last.value()) - static_cast<quint64>(first.value());
        std::vector<Part> parts(static_cast<size_t>(ranges));
        PartSettling settling(parts, ahead);
        threads.parallelForInSteps(
            ranges, workers,
            [&](int range) {
                const auto startOf = [&](int index) {
                    return static_cast<qint64>(static_cast<quint64>(first.value()) + span / ranges * index);
                };
                const qint64 from = startOf(range);
                const qint64 to = range + 1 == ranges ? last.value() : startOf(range + 1) - 1;
                auto& part = parts[static_cast<size_t>(range)];
                part = pool.readSync(
                    [&](DatabaseConnection& db) { return readRowidRange(db, from, to, rows / ranges); });
                settling.partRead(static_cast<size_t>(range));
            },
            Priority::Utility);
        settling.finish();

        auto after = integerOf(QStringLiteral("PRAGMA data_version"));
        if (!after) {
            return after.error();
        }
        if (after.value() != before.value()) {
            return std::optional<SealedClipPage>(); // a write committed meanwhile
        }
        qsizetype read = 0;
        auto sorted = pagesOf(parts, read);
        if (!sorted) {
            return sorted.error();
        }
        if (read != rows) {
            return std::optional<SealedClipPage>();
        }
        SealedClipPage merged = SealedClipPage::mergedInPageOrder(std::move(sorted).value());
        merged.setTableRows(rows);
        return std::optional<SealedClipPage>(std::move(merged));
    });
}

StorageResult<std::optional<SealedClipPage>> ClipPageReader::readChosenRows(
    DatabasePool& pool, DatabaseConnection& lead, int limit, int workers, const AheadDecoding* ahead)
{
    using Outcome = StorageResult<std::optional<SealedClipPage>>;
    auto chosen = PageRowSelection::choose(lead, limit);
    if (!chosen || !chosen.value()) {
        return chosen ? Outcome(std::nullopt) : Outcome(chosen.error());
    }
    const std::vector<PageRowSelection::Row>& rows = chosen.value()->rows;
    // Consecutive slices of the chosen rows, each read on a reader of its own as the rowid spans it covers.
    ConcurrentPool& threads = ConcurrentPool::shared();
    const auto total = static_cast<qint64>(rows.size());
    const int slices = static_cast<int>(
        std::clamp<qint64>(total / kRowsPerRangeRead, 1, static_cast<qint64>(workers) * kRangesPerThread));
    std::vector<Part> parts(static_cast<size_t>(slices));
    std::atomic<bool> exact {true};
    PartSettling settling(parts, ahead);
    threads.parallelForInSteps(
        slices, workers,
        [&](int slice) {
            const auto begin = static_cast<size_t>(total * slice / slices);
            const auto end = static_cast<size_t>(total * (slice + 1) / slices);
            auto& part = parts[static_cast<size_t>(slice)];
            part = pool.readSync([&](DatabaseConnection& db) -> StorageResult<SealedClipPage> {
                SealedClipPage page(static_cast<qsizetype>(end - begin));
                bool sortOrderZero = true;
                auto read = readChosenSlice(db, rows.data() + begin, rows.data() + end, page, sortOrderZero);
                if (!read) {
                    return read.error();
                }
                if (!sortOrderZero) {
                    exact = false;
                }
                return page;
            });
            settling.partRead(static_cast<size_t>(slice));
        },
        Priority::Utility);
    settling.finish();
    qsizetype read = 0;
    auto sorted = pagesOf(parts, read);
    if (!sorted) {
        return sorted.error();
    }
    if (!exact || read != total) {
        return Outcome(std::nullopt); // a row chosen by its copy time is not at sortOrder 0, or one went meanwhile
    }
    SealedClipPage merged = SealedClipPage::mergedInPageOrder(std::move(sorted).value());
    merged.keepFirst(limit); // pinned rows beyond the page
    return Outcome(std::move(merged));
}

StorageResult<void> ClipPageReader::readChosenSlice(DatabaseConnection& db, const PageRowSelection::Row* from,
    const PageRowSelection::Row* to, SealedClipPage& page, bool& sortOrderZero)
{
    const QString sql = QStringLiteral("SELECT rowid, ") + kPageColumns
        + QStringLiteral(" FROM clip WHERE rowid BETWEEN ? AND ? ORDER BY rowid");
    auto statement = db.cachedStatement(sql);
    if (!statement) {
        return statement.error();
    }
    Statement& s = *statement.value();
    const SealedClipPage::Columns columns(s);
    const int sortOrder = columns.order[1];
    while (from != to) {
        // A span of chosen rows close enough together that reading the rows between them costs less than another
        // statement.
        const PageRowSelection::Row* last = from;
        while (last + 1 != to && (last + 1)->rowid - last->rowid <= kChosenRowGap) {
            ++last;
        }
        if (auto bound = s.bind(StatementArguments {DatabaseValue(from->rowid), DatabaseValue(last->rowid)}); !bound) {
            s.reset();
            return bound;
        }
        const PageRowSelection::Row* next = from;
        for (;;) {
            auto stepped = s.step();
            if (!stepped) {
                s.reset();
                return stepped.error();
            }
            if (stepped.value() == Statement::Step::Done) {
                break;
            }
            const qint64 rowid = s.integer(0);
            while (next != last + 1 && next->rowid < rowid) {
                ++next; // a chosen row that is gone: the count of the rows read tells
            }
            if (next == last + 1 || next->rowid != rowid) {
                continue; // between two chosen rows
            }
            if (next->byCopyTime) {
                const auto type = s.columnType(sortOrder);
                if (!((type == DatabaseValue::Type::Integer || type == DatabaseValue::Type::Real)
                        && s.real(sortOrder) == 0.0)) {
                    sortOrderZero = false;
                }
            }
            if (auto appended = page.append(s, columns, true); !appended) {
                s.reset();
                return appended;
            }
            ++next;
        }
        s.reset();
        from = last + 1;
    }
    return {};
}

StorageResult<SealedClipPage> ClipPageReader::readPageOnPool(DatabasePool& pool, int limit, const AheadDecoding* ahead)
{
    auto inRanges = readWholeTableInRanges(pool, limit, ahead);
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
