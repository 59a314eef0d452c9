/*
 * Covers the collection store's editing side: loading and saving its list, manual membership,
 * recency and the colours shown for an item. Edits change the list in memory at once and schedule
 * one delayed write, which a quit replaces with an immediate one. Until a load succeeds the file's
 * content is unknown, so early edits are held to be applied on top of it, and a failed load blocks
 * saving. Tests without persistence skip all this and look at lists and version counters directly.
 */
#include "StoreTestSupport.h"
#include "platform/testing/LogCapture.h"

using namespace tovanel;
using namespace tovanel::testsupport;

namespace {

const QString kCategory = QStringLiteral("collections");

// Each store made here gets its own persistence object, and the file helpers use separate
// temporary ones. What the helpers read is therefore what reached the disk, not anything a store
// remembers.
class CollectionStoreTest : public ::testing::Test {
protected:
    QString path() const { return dir.filePath("collections.json"); }
    // Returns the store not yet loaded. The caller decides when to await `load`, which leaves room
    // for edits before it.
    std::unique_ptr<CollectionStore> makeStore(QList<SmartCollection> initial = {})
    {
        auto persistence = std::make_shared<CollectionsPersistence>(path(), std::nullopt, clock);
        return std::make_unique<CollectionStore>(&history, std::move(initial), persistence);
    }
    void writeFile(const QList<SmartCollection>& list)
    {
        CollectionsPersistence(path(), std::nullopt, clock).saveNow(list);
    }
    // A missing file gives an empty list, but an unreadable one gives no value to dereference. Use
    // it only where the file is absent or valid.
    QList<SmartCollection> fileList() { return *CollectionsPersistence(path(), std::nullopt, clock).loadNow(); }

    QTemporaryDir dir;
    tovanel::testing::ManualClock clock;
    ClipboardStore history;
};

} // namespace

TEST_F(CollectionStoreTest, WithoutPersistenceTheStoreIsLoadedAtOnce)
{
    const SmartCollection a = manualCollection("a");
    CollectionStore store(&history, {a}, nullptr);
    EXPECT_TRUE(store.isLoaded());
    EXPECT_EQ(store.knownCollectionIDs(), QSet<QUuid> {a.id});
    store.add(manualCollection("b"));
    store.flushOnQuit();
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(CollectionStoreTest, MissingFileGivesAWritableStoreAndDebouncedSaves)
{
    tovanel::testing::LogCapture logs;
    auto store = makeStore();
    // No value means that the ids are not known yet, whereas the empty set after the load means
    // that there are none. Code that cleans up by id has to tell these two apart.
    EXPECT_FALSE(store->knownCollectionIDs());
    awaitVoid(store->load());
    EXPECT_FALSE(store->loadFailed());
    EXPECT_EQ(store->knownCollectionIDs(), QSet<QUuid>());
    EXPECT_TRUE(logs.messages(kCategory).isEmpty());

    // Three edits 0.1 s apart make one write, 0.3 s after the third, holding all three.
    const SmartCollection a = manualCollection("a"), b = manualCollection("b"), c = manualCollection("c");
    store->add(a);
    pumpFor(100);
    store->add(b);
    pumpFor(100);
    store->add(c);
    // By now about 350 ms have passed since the first edit but only 150 ms since the third. A
    // delay counted from the first edit would have written already, so the missing file shows that
    // each edit restarts it.
    pumpFor(150);
    EXPECT_FALSE(QFile::exists(path()));
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(path()); }));
    EXPECT_EQ(fileList(), (QList<SmartCollection> {a, b, c}));
}

TEST_F(CollectionStoreTest, QuitCancelsThePendingWriteAndWritesOnce)
{
    auto store = makeStore();
    awaitVoid(store->load());
    const SmartCollection a = manualCollection("a");
    store->add(a);
    store->flushOnQuit();
    EXPECT_EQ(fileList(), QList<SmartCollection> {a});
    // With the file gone, a late debounced write would show itself by creating it again. The 400
    // ms wait below is longer than the 0.3 s delay.
    QFile::remove(path());
    pumpFor(400);
    EXPECT_FALSE(QFile::exists(path())); // the debounced write was cancelled
}

TEST_F(CollectionStoreTest, UnreadableFileRunsReadOnlyAndKeepsItsBytes)
{
    // This is well-formed JSON with a bad id. One entry that cannot be read makes the whole list
    // unreadable instead of being skipped, since the next save would otherwise lose it.
    const QByteArray garbage = "[{\"id\":\"not a uuid\",\"name\":\"x\"}]";
    ASSERT_TRUE(writeFileBytes(path(), garbage));
    tovanel::testing::LogCapture logs(tovanel::testing::LogCapture::Stderr::Silence);
    auto store = makeStore();
    awaitVoid(store->load());
    EXPECT_TRUE(store->loadFailed());
    EXPECT_TRUE(store->collections().isEmpty());
    EXPECT_EQ(logs.messages(kCategory),
        QStringList {"collections.json exists but could not be opened \u2014 running read-only; saves refused to "
                     "protect the file"});
    EXPECT_FALSE(store->knownCollectionIDs());

    store->add(manualCollection("in memory"));
    EXPECT_EQ(store->collections().size(), 1);
    // Both routes to the disk are tried, the delayed write and the write on quit. Neither may
    // replace the bytes of a file that could not be read.
    pumpFor(400);
    store->flushOnQuit();
    EXPECT_EQ(fileBytes(path()), garbage);
}

TEST_F(CollectionStoreTest, EditsBeforeTheLoadAreAppliedOnTopOfTheFile)
{
    SmartCollection kept = manualCollection("kept");
    SmartCollection changed = manualCollection("file version");
    const SmartCollection removed = manualCollection("removed");
    writeFile({kept, changed, removed});

    auto store = makeStore();
    // The id stays that of the file's record, so the add below counts as a newer version of it and
    // takes its place in the list.
    changed.name = "memory version";
    const SmartCollection created = manualCollection("created");
    store->add(changed);
    store->add(created);
    // The store has not yet seen this collection, so the deletion has to be remembered by id and
    // applied when the file's list arrives.
    store->deleteCollection(removed.id);
    awaitVoid(store->load());

    // The file gives kept, changed, removed. The early edits replace the second, drop the third
    // and append the new one, which leaves kept, changed, created.
    const QList<SmartCollection> expected {kept, changed, created};
    EXPECT_EQ(store->collections(), expected);
    // The file already exists with the old list, so the test polls for the content and not for
    // existence. The early edits must reach the disk without any further edit.
    ASSERT_TRUE(waitUntil([&] { return fileList() == expected; }));
}

TEST_F(CollectionStoreTest, EditsAreRefusedWhileARestoreIsInFlight)
{
    const SmartCollection a = manualCollection("a");
    CollectionStore store(&history, {a}, nullptr);
    // The store asks this probe before an edit. With a constant true, every edit below must leave
    // the list alone and log its own refusal, in call order.
    store.setRestoreInFlightProbe([] { return true; });
    tovanel::testing::LogCapture logs(tovanel::testing::LogCapture::Stderr::Silence);
    store.deleteCollection(a.id);
    store.add(manualCollection("b"));
    store.setMembership(true, QUuid::createUuid(), a.id);
    // The empty answer tells the caller that no member was added, which is how a refusal shows in
    // the return value.
    EXPECT_TRUE(store.addMembers({QUuid::createUuid()}, a.id).isEmpty());
    EXPECT_EQ(store.collections(), QList<SmartCollection> {a});
    EXPECT_EQ(logs.messages(kCategory),
        (QStringList {"delete refused: a backup restore is in flight", "add refused: a backup restore is in flight",
            "setMembership refused: a backup restore is in flight",
            "addMembers refused: a backup restore is in flight"}));
}

TEST_F(CollectionStoreTest, EditingCountersAndLookups)
{
    const SmartCollection first = manualCollection("first");
    SmartCollection twin = first;
    twin.name = "twin";
    CollectionStore store(&history, {first}, nullptr);
    // The twin has the same id as `first`. A lookup by id answers with the earlier record, and the
    // single delete at the end leaves nothing with that id.
    store.add(twin);
    EXPECT_EQ(store.collection(first.id)->name, "first");

    const qint64 results = store.resultsVersion();
    const qint64 membership = store.membershipVersion();
    store.setColor(first.id, std::nullopt); // absent to absent: nothing
    EXPECT_EQ(store.resultsVersion(), results);
    EXPECT_EQ(store.membershipVersion(), membership);
    store.setColor(first.id, QStringLiteral("blue"));
    EXPECT_EQ(store.resultsVersion(), results + 1);

    store.update(manualCollection("absent"));
    // The colour change and this update of an unknown id together move the counter by one, not
    // two.
    EXPECT_EQ(store.membershipVersion(), membership + 1);

    const qint64 recency = store.recencyVersion();
    store.deleteCollection(QUuid::createUuid()); // unknown id: clean-up, counters and the hook all the same
    EXPECT_EQ(store.recencyVersion(), recency + 1);
    EXPECT_EQ(store.resultsVersion(), results + 2);
    EXPECT_EQ(store.membershipVersion(), membership + 2);
    store.deleteCollection(first.id);
    EXPECT_TRUE(store.collections().isEmpty());
}

TEST_F(CollectionStoreTest, StaleMemberCleanUp)
{
    const QUuid x = QUuid::createUuid(), y = QUuid::createUuid();
    const SmartCollection manual = manualCollection("m", {x, y});
    const SmartCollection smart = smartCollection("s", CollectionRule::simple("a"));
    CollectionStore store(&history, {manual, smart}, nullptr);
    const qint64 before = store.manualMembershipVersion();
    // The argument is the set of ids that still exist. Nothing is stale here, yet the counter
    // moves once for the one manual collection.
    store.gcStaleMembers({x, y});
    EXPECT_EQ(store.manualMembershipVersion(), before + 1); // once per manual collection
    // With an empty set every member is stale, so the manual collection loses both x and y. The
    // smart one is not touched.
    store.gcStaleMembers({});
    EXPECT_TRUE(store.collections()[0].members.isEmpty());
    EXPECT_EQ(store.collections()[1], smart);
}

TEST_F(CollectionStoreTest, ManualMembershipAndKeepSet)
{
    const QUuid a = QUuid::createUuid(), b = QUuid::createUuid(), c = QUuid::createUuid();
    SmartCollection m1 = manualCollection("m1", {c});
    SmartCollection m2 = manualCollection("m2", {c});
    SmartCollection smart = smartCollection("s", CollectionRule::simple(""));
    // Members stored on a smart collection do not make them manual members: `isManualMember(b,
    // smart.id)` is false below although b is listed here.
    smart.members = {b};
    CollectionStore store(&history, {m1, m2, smart}, nullptr);

    // Returns the ids that were really added, each once and in the order given: {a, b, a} gives
    // {a, b}. They go after the existing c, and adding a again returns nothing.
    EXPECT_EQ(store.addMembers({a, b, a}, m1.id), (QList<QUuid> {a, b}));
    EXPECT_EQ(store.collections()[0].members, (QList<QUuid> {c, a, b}));
    EXPECT_TRUE(store.addMembers({a}, m1.id).isEmpty());

    const qint64 version = store.membershipVersion();
    store.setMembership(true, a, m1.id); // already a member: nothing moves
    EXPECT_EQ(store.membershipVersion(), version);
    store.setMembership(false, QUuid::createUuid(), m1.id); // not a member: the hook still runs
    EXPECT_EQ(store.membershipVersion(), version + 1);
    store.removeMembers({c}, m1.id);
    EXPECT_EQ(store.collections()[0].members, (QList<QUuid> {a, b}));

    // The union over the manual collections. Although c has just left m1, m2 still holds it, so it
    // must stay until it is removed there too.
    EXPECT_EQ(store.manualKeepSet(), (QSet<QUuid> {a, b, c}));
    EXPECT_FALSE(store.isManualMember(b, smart.id));
    EXPECT_FALSE(store.isManualMember(a, QUuid::createUuid()));
    store.setMembership(false, c, m2.id);
    EXPECT_EQ(store.manualKeepSet(), (QSet<QUuid> {a, b}));
}

TEST_F(CollectionStoreTest, RecencyOrderAndCycleRing)
{
    const SmartCollection a = manualCollection("A"), b = manualCollection("B"), c = manualCollection("C"),
                          d = manualCollection("D");
    CollectionStore store(&history, {a, b, c, d}, nullptr);
    auto names = [](const QList<SmartCollection>& list) {
        QStringList out;
        for (const SmartCollection& collection : list)
            out.append(collection.name);
        return out.join("");
    };
    EXPECT_EQ(names(store.collectionsInRecencyOrder()), "ABCD");
    EXPECT_EQ(names(store.cycleRing()), "ABCD");
    store.touchRecent(c.id);
    store.touchRecent(a.id);
    // Touched collections come first, latest at the front, and the others follow in stored order.
    // C and then A were touched, hence A, C, B, D.
    EXPECT_EQ(names(store.collectionsInRecencyOrder()), "ACBD");
    // Takes a snapshot of the current order, ACBD. Touching C afterwards changes the recency order
    // to CABD but not the ring, so stepping through it does not shift under the user.
    store.freezeCycleRing();
    store.touchRecent(c.id);
    EXPECT_EQ(names(store.collectionsInRecencyOrder()), "CABD");
    const qint64 sorts = store.recencySortPasses();
    // Asking again without a change in between must use the cached order, so the sort counter
    // stays where it was.
    store.collectionsInRecencyOrder();
    EXPECT_EQ(store.recencySortPasses(), sorts);
    store.touchRecent(QUuid::createUuid());
    EXPECT_EQ(names(store.collectionsInRecencyOrder()), "CABD");

    EXPECT_EQ(names(store.cycleRing()), "ACBD");
    store.deleteCollection(b.id);
    store.add(manualCollection("E"));
    // A deleted collection leaves the frozen ring at once, but one created after the freeze does
    // not enter it: ACBD without B is ACD. The next freeze picks up E and the newer order, giving
    // CADE.
    EXPECT_EQ(names(store.cycleRing()), "ACD");
    store.freezeCycleRing();
    EXPECT_EQ(names(store.cycleRing()), "CADE");
}

TEST_F(CollectionStoreTest, MembershipColoursFollowStoredOrder)
{
    const ClipboardEntry item = historyItem("apple pie");
    history.setEntries({item});
    SmartCollection smart = smartCollection("S", CollectionRule::simple("apple"));
    smart.colorID = "green";
    SmartCollection manual = manualCollection("M", {item.id});
    manual.colorID = "blue";
    SmartCollection plain = manualCollection("P", {item.id});
    CollectionStore store(&history, {smart, manual, plain}, nullptr);

    using Colours = QList<std::optional<QString>>;
    // The smart collection matches the item but has no published result yet, so it gives no
    // colour. A collection without a colour still takes a place in the list, as an empty value.
    EXPECT_EQ(store.membershipColors(item.id), (Colours {QString("blue"), std::nullopt}));
    store.refreshResults(smart.id, Priority::UserInitiated);
    ASSERT_TRUE(waitUntil([&] { return store.computing().isEmpty(); }));
    // Once published, green comes first because the smart collection is stored first; the time of
    // publishing plays no part.
    EXPECT_EQ(store.membershipColors(item.id), (Colours {QString("green"), QString("blue"), std::nullopt}));
    const qint64 rebuilds = store.projectionRebuilds();
    store.membershipColors(item.id);
    // A repeated lookup with nothing changed uses the existing projection and does not rebuild it.
    EXPECT_EQ(store.projectionRebuilds(), rebuilds);
    EXPECT_TRUE(store.membershipColors(QUuid::createUuid()).isEmpty());
}
