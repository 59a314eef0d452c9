#include "storage/Sealing.h"
#include "storage/archive/SealedRowFeed.h"

#include <atomic>
#include <gtest/gtest.h>

using namespace tovanel;

namespace {

constexpr qint64 kBatch = static_cast<qint64>(SealedRowFeed::kBatchRows);

ClipRow numberedRow(qint64 i)
{
    ClipRow row;
    row.id = QStringLiteral("row %1").arg(i);
    row.contentText = QStringLiteral("text of row %1").arg(i);
    row.contentHash = QStringLiteral("hash %1").arg(i);
    row.lastCopiedAt = static_cast<double>(i);
    return row;
}

// `count` numbered rows, failing instead of handing over the row at `failAt`; counts the rows it handed over.
ArchivedRows numberedRows(qint64 count, std::optional<qint64> failAt, std::atomic<qint64>& handed)
{
    ArchivedRows rows;
    rows.count = count;
    rows.forEach = [count, failAt, &handed](const ArchivedRows::Visitor& visit) -> StorageResult<void> {
        for (qint64 i = 0; i < count; ++i) {
            if (failAt && i == *failAt) {
                return StorageError::verificationFailed(QStringLiteral("unreadable row"));
            }
            if (auto visited = visit(numberedRow(i)); !visited) {
                return visited;
            }
            ++handed;
        }
        return {};
    };
    return rows;
}

} // namespace

// Every row comes out sealed as the sealer seals it alone, each value's bytes where the batch says, in the rows' order
// and in full batches but the last (the buffers of a batch handed back are reused for the next); a
// failure of the reading comes after the batches completed before it (a partly filled batch is not handed over).
TEST(SealedRowFeed, HandsOverEveryRowInOrderThenTheEndOrTheFailure)
{
    const ColumnSealer sealer(QByteArray(32, 'k'));
    const ClipRowWrite write;
    const struct {
        qint64 count;
        std::optional<qint64> failAt;
        QList<qint64> batchSizes;
    } cases[] = {
        {0, std::nullopt, {}},
        {1, std::nullopt, {1}},
        {2 * kBatch + 5, std::nullopt, {kBatch, kBatch, 5}},
        {3 * kBatch, std::nullopt, {kBatch, kBatch, kBatch}},
        {3 * kBatch, kBatch + 10, {kBatch}},
        {3 * kBatch, 0, {}},
    };
    for (const auto& c : cases) {
        std::atomic<qint64> handed = 0;
        const ArchivedRows rows = numberedRows(c.count, c.failAt, handed);
        SealedRowFeed feed(rows, sealer, write);
        QList<qint64> sizes;
        qint64 next = 0;
        StorageResult<const SealedRowFeed::Batch*> batch = feed.next();
        for (; batch && batch.value(); batch = feed.next()) {
            const SealedRowFeed::Batch& packed = *batch.value();
            sizes.append(static_cast<qint64>(packed.rowCount()));
            for (size_t r = 0; r < packed.rowCount(); ++r) {
                const StatementArguments expected = sealer.values(numberedRow(next), write);
                ASSERT_EQ(static_cast<qsizetype>(packed.columns), expected.size()) << c.count;
                for (qsizetype v = 0; v < expected.size(); ++v) {
                    const SealedRowFeed::Value& value = packed.row(r)[v];
                    ASSERT_EQ(value.type, expected[v].type()) << c.count << " row " << next;
                    switch (value.type) {
                    case DatabaseValue::Type::Null:
                        break;
                    case DatabaseValue::Type::Integer:
                        EXPECT_EQ(value.integer, *expected[v].integer()) << c.count << " row " << next;
                        break;
                    case DatabaseValue::Type::Real:
                        EXPECT_EQ(value.real, *expected[v].real()) << c.count << " row " << next;
                        break;
                    case DatabaseValue::Type::Text:
                        EXPECT_EQ(packed.bytes(value).toByteArray(), expected[v].text()->toUtf8())
                            << c.count << " row " << next;
                        break;
                    case DatabaseValue::Type::Blob:
                        // Sealing draws a fresh nonce each time: the values are compared opened.
                        EXPECT_EQ(openSealedData(packed.bytes(value).toByteArray(), sealer.key()),
                            openSealedData(*expected[v].blob(), sealer.key()))
                            << c.count << " row " << next;
                        break;
                    }
                }
                ++next;
            }
        }
        EXPECT_EQ(sizes, c.batchSizes) << c.count;
        if (c.failAt) {
            ASSERT_FALSE(batch.ok()) << c.count;
            EXPECT_EQ(batch.error(), StorageError::verificationFailed(QStringLiteral("unreadable row")));
        } else {
            ASSERT_TRUE(batch.ok()) << c.count;
        }
    }
}

// An insert that fails stops the feed: the reading stops within the few batches it may run ahead, and the feed's
// end waits for its thread.
TEST(SealedRowFeed, StopsReadingWhenLeftEarly)
{
    const ColumnSealer sealer(std::nullopt);
    const ClipRowWrite write;
    std::atomic<qint64> handed = 0;
    const ArchivedRows rows = numberedRows(100 * kBatch, std::nullopt, handed);
    {
        SealedRowFeed feed(rows, sealer, write);
        auto first = feed.next();
        ASSERT_TRUE(first.ok() && first.value());
    }
    EXPECT_LE(handed.load(), static_cast<qint64>(SealedRowFeed::kBatchesAhead + 3) * kBatch);
}
