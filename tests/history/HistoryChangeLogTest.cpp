#include "history/HistoryChangeLog.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

HistoryChange inserted(qsizetype index, const QUuid& id)
{
    return {HistoryChange::Kind::Inserted, index, id};
}

// A reader is told the steps since its version only when every version after it was told item by item and is still
// kept; the steps come in the order they were made.
TEST(HistoryChangeLogTest, TellsTheStepsSinceAVersionOnlyWhenEveryLaterVersionWasToldAndKept)
{
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    HistoryChangeLog log;
    log.record(1, {inserted(0, a)});
    log.record(2, {{HistoryChange::Kind::Removed, 4, b}, inserted(0, b)});
    log.recordUntold(3);
    log.record(4, {{HistoryChange::Kind::Changed, 2, a}});

    const struct {
        const char* name;
        qint64 since;
        qint64 current;
        std::optional<QList<HistoryChange>> expected;
    } cases[] {
        {"the same version", 4, 4, QList<HistoryChange> {}},
        {"one version", 3, 4, QList<HistoryChange> {{HistoryChange::Kind::Changed, 2, a}}},
        {"across an untold version", 2, 4, std::nullopt},
        {"from before the first version", 0, 4, std::nullopt},
        {"a current version the log has not seen", 4, 5, std::nullopt},
        {"a reader from the future", 5, 4, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(log.stepsSince(c.since, c.current), c.expected);
    }

    // Several told versions give their steps in the order they were made.
    HistoryChangeLog told;
    told.record(1, {inserted(0, a)});
    told.record(2, {{HistoryChange::Kind::Removed, 4, b}, inserted(0, b)});
    EXPECT_EQ(told.stepsSince(0, 2),
        (QList<HistoryChange> {inserted(0, a), {HistoryChange::Kind::Removed, 4, b}, inserted(0, b)}));

    // Only the last versions are kept: a reader further behind reads the whole list.
    HistoryChangeLog longLog;
    for (qint64 version = 1; version <= HistoryChangeLog::keptVersions + 10; ++version)
        longLog.record(version, {inserted(0, QUuid::createUuid())});
    const qint64 newest = HistoryChangeLog::keptVersions + 10;
    EXPECT_FALSE(longLog.stepsSince(5, newest).has_value());
    EXPECT_EQ(
        longLog.stepsSince(newest - HistoryChangeLog::keptVersions, newest)->size(), HistoryChangeLog::keptVersions);
}

} // namespace
} // namespace tovanel
