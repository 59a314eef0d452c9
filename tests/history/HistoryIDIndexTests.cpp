#include "ClipboardStoreTestSupport.h"
#include "platform/ConcurrentPool.h"

namespace tovanel::testing {
namespace {

// The store's lookups go through a position index built on the pool and followed through the change log between
// builds: whatever the list went through while a build ran or since the last one, each identifier must find its
// first item, and an identifier no longer in the list none.
class HistoryIDIndexTest : public ::testing::Test {
protected:
    static QList<ClipboardEntry> items(int count)
    {
        QList<ClipboardEntry> list;
        for (int i = 0; i < count; ++i)
            list.append(textEntry(QStringLiteral("item %1").arg(i), -i, i < 3));
        return list;
    }

    // The first item with the identifier, found by walking the list.
    static const ClipboardEntry* walked(const ClipboardStore& store, const QUuid& id)
    {
        for (const ClipboardEntry& entry : store.entries())
            if (entry.id == id)
                return &entry;
        return nullptr;
    }

    void expectEveryLookupRight(const ClipboardStore& store, const QList<QUuid>& ids)
    {
        for (const QUuid& id : ids)
            ASSERT_EQ(store.findEntry(id), walked(store, id)) << id.toString().toStdString();
    }

    void waitForBuilds(const ClipboardStore& store)
    {
        ASSERT_TRUE(waitUntil([&] {
            ConcurrentPool::shared().drain();
            return !store.idIndex().isBuilding();
        }));
    }

    ManualClock clock {kBase.addingSeconds(1000)};
};

TEST_F(HistoryIDIndexTest, LookupsStayRightThroughChangesMadeWhileTheIndexIsBuiltAndAfter)
{
    QList<ClipboardEntry> list = items(3000);
    list[40].id = list[20].id; // two items with one identifier: the first is found
    ClipboardStore store(list, clock);
    QList<QUuid> ids;
    for (const ClipboardEntry& entry : list)
        ids.append(entry.id);
    EXPECT_TRUE(store.idIndex().isBuilding()) << "the index is built ahead of the first lookup";

    // Changes told step by step, and one that is not (a pinned item moved), before the build is taken in.
    const auto change = [&](int round) {
        ClipboardEntry captured = textEntry(QStringLiteral("captured %1").arg(round), 10 + round);
        ids.append(captured.id);
        store.insertCaptured(captured);
        store.deleteEntry(ids[100 + round]);
        store.markUsed(ids[2000 + round], kBase.addingSeconds(50 + round), true);
    };
    change(0);
    store.deleteEntry(list[20].id); // the first of the two: the second is found now
    store.movePinnedToBottom(ids[0]);
    expectEveryLookupRight(store, ids);

    waitForBuilds(store);
    EXPECT_TRUE(store.idIndex().isCurrentAt(store.version()));
    expectEveryLookupRight(store, ids);

    // A few told changes are followed through the change log, without a build: the index itself answers for every
    // item.
    for (int round = 1; round < 6; ++round)
        change(round);
    EXPECT_FALSE(store.idIndex().isBuilding());
    EXPECT_FALSE(store.idIndex().isCurrentAt(store.version()));
    expectEveryLookupRight(store, ids);
    for (const QUuid& id : std::as_const(ids)) {
        const ClipboardEntry* entry = walked(store, id);
        if (entry) {
            const qsizetype found = store.idIndex().find(id, store.version(), store.changeLog(), true);
            ASSERT_GE(found, 0);
            ASSERT_EQ(&store.entries()[found], entry);
        }
    }

    // Many: built again, and followed while that build runs.
    for (int round = 6; round < 40; ++round)
        change(round);
    EXPECT_TRUE(store.idIndex().isBuilding());
    expectEveryLookupRight(store, ids);
    waitForBuilds(store);
    expectEveryLookupRight(store, ids);
}

TEST_F(HistoryIDIndexTest, ALoadedHistoryIsIndexedAheadOfTheFirstLookup)
{
    ClipboardStore store({}, clock);
    store.expectLoadedHistory();
    store.adoptLoadedHistory(ClipboardStore::LoadedHistory::counted(items(2000)));
    waitForBuilds(store);
    EXPECT_TRUE(store.idIndex().isCurrentAt(store.version()));
}

} // namespace
} // namespace tovanel::testing
