/*
 * Drives HistoryWriteThrough against a recording store with nothing but empty lists, and checks
 * that the one operation to arrive is the WAL checkpoint that the quit flush asks for.
 */
#include "RecordingHistoryStore.h"
#include "history/HistoryWriteThrough.h"

#include <gtest/gtest.h>

namespace tovanel::testing {
namespace {

TEST(HistoryWriteThrough, EmptyDeleteListsQueueNothing)
{
    auto database = std::make_shared<RecordingHistoryStore>();
    HistoryWriteThrough writeThrough;
    writeThrough.setDatabase(database);
    writeThrough.deleteClips({}, true);
    writeThrough.deleteClipsKeepingBlobs({});
    writeThrough.setPinnedOrder({});
    writeThrough.flushForQuit({});
    EXPECT_EQ(database->names(), QStringList({"checkpointWAL"}));
}

} // namespace
} // namespace tovanel::testing
