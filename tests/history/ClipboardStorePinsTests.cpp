/*
 * Checks how a history store reorders its entries when items are used, pinned, unpinned or moved,
 * and which database calls follow. The tests fill the store, act on it and compare the order of
 * texts or ids at once, but look at the recorded database calls after settle(), which lets queued
 * writes through. Entry times are seconds after kBase, so a larger number means a newer item. The
 * last test covers where the full set of ids is read from.
 */
#include "ClipboardStoreTestSupport.h"

namespace tovanel::testing {
namespace {

using PinsTest = ClipboardStoreFixture;

TEST_F(PinsTest, MarkUsedMovesUnpinnedItemsAboveEverythingAndLeavesPinnedOnesInPlace)
{
    useDatabase();
    ClipboardEntry pinned = textEntry("pinned", 50, true);
    ClipboardEntry first = textEntry("first", 10);
    ClipboardEntry second = textEntry("second", 5);
    fill({pinned, first, second});

    store->markUsed(second.id, kBase.addingSeconds(1), true); // earlier than its own time
    // The item passes the pinned one although its use at 1 s is older than its copy at 5 s: the
    // use decides the place, while copiedAt keeps the later of the two times.
    EXPECT_EQ(texts(*store), QStringList({"second", "pinned", "first"}));
    EXPECT_EQ(store->entries()[0].copiedAt, second.copiedAt);
    EXPECT_EQ(store->entries()[0].copyCount, 2);
    EXPECT_EQ(store->reuseVersion(), 1);

    // A pinned item takes the new time, 99 s instead of 50 s, but stays in slot 1, because its
    // place does not follow copiedAt.
    store->markUsed(pinned.id, kBase.addingSeconds(99), true);
    EXPECT_EQ(texts(*store), QStringList({"second", "pinned", "first"}));
    EXPECT_EQ(store->entries()[1].copiedAt, kBase.addingSeconds(99));

    // Without moving to the top, a use raises the count but leaves the time and the place alone,
    // and the database call is marked "count".
    store->markUsed(first.id, kBase.addingSeconds(200), false);
    EXPECT_EQ(store->entries()[2].copiedAt, first.copiedAt);
    EXPECT_EQ(store->entries()[2].copyCount, 2);

    const qint64 version = store->version();
    // An unknown id changes nothing and writes nothing, so reuseVersion stays at 3, one step for
    // each of the three uses above.
    store->markUsed(QUuid::createUuid(), kBase, true);
    EXPECT_EQ(store->version(), version);
    EXPECT_EQ(store->reuseVersion(), 3);
    settle();
    EXPECT_EQ(database->names(), QStringList({"markUsed", "markUsed", "markUsed"}));
    EXPECT_EQ(database->calls[2].text, QStringLiteral("count"));
}

// Marking many items used in one change leaves the history, and writes to the database, what one markUsed after
// another leaves, and announces the change once.
TEST_F(PinsTest, MarkUsedInOrderMatchesOneMarkUsedAfterAnother)
{
    const QList<ClipboardEntry> entries {
        textEntry("a", 40), textEntry("pinned", 30, true), textEntry("b", 20), textEntry("c", 10), textEntry("d", 5)};
    const QUuid missing = QUuid::createUuid();
    // The uses mix the awkward cases: c twice, a pinned item, an id that is not in the list, and b
    // at a time before its own copy. With moveToTop, the order a, pinned, b, c, d becomes d, c, b,
    // a, pinned, as c, b, c and d go to the top in turn.
    const QList<std::pair<QUuid, Timestamp>> uses {{entries[3].id, kBase.addingSeconds(100)},
        {entries[1].id, kBase.addingSeconds(101)}, {missing, kBase.addingSeconds(102)},
        {entries[2].id, kBase.addingSeconds(1)}, {entries[3].id, kBase.addingSeconds(103)},
        {entries[4].id, kBase.addingSeconds(104)}};
    for (const bool moveToTop : {false, true}) {
        SCOPED_TRACE(moveToTop);
        ClipboardStore one(entries, clock);
        auto oneDatabase = std::make_shared<RecordingHistoryStore>();
        one.setSQLite(oneDatabase);
        for (const auto& [id, date] : uses)
            one.markUsed(id, date, moveToTop);

        store = std::make_unique<ClipboardStore>(entries, clock);
        // Has to follow the new store, since useDatabase attaches the recorder to the store held
        // at that moment.
        useDatabase();
        const qint64 version = store->version();
        int announced = 0;
        QObject::connect(store.get(), &ClipboardStore::versionChanged, [&announced] { announced += 1; });
        store->markUsedInOrder(uses, moveToTop);
        EXPECT_EQ(announced, 1);
        EXPECT_EQ(store->version(), version + 1);
        EXPECT_EQ(store->reuseVersion(), 1);
        EXPECT_EQ(texts(*store), texts(one));
        for (qsizetype i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(store->entries()[i].copiedAt, one.entries()[i].copiedAt) << i;
            EXPECT_EQ(store->entries()[i].copyCount, one.entries()[i].copyCount) << i;
        }
        settle();
        EXPECT_EQ(database->names(), oneDatabase->names());
    }

    const qint64 version = store->version();
    store->markUsedInOrder({{missing, kBase}}, true);
    EXPECT_EQ(store->version(), version);
}

TEST_F(PinsTest, PinningKeepsThePlaceAndUnpinningReturnsToTheSortedPlace)
{
    useDatabase();
    ClipboardEntry top = textEntry("top", 30);
    ClipboardEntry pinned = textEntry("pinned", 1, true);
    ClipboardEntry below = textEntry("below", 20);
    ClipboardEntry oldest = textEntry("oldest", 2);
    fill({top, pinned, below, oldest});

    store->togglePin(below.id);
    EXPECT_EQ(store->pinnedIDsInOrder(), QList<QUuid>({pinned.id, below.id}));
    store->togglePin(top.id);
    EXPECT_EQ(store->pinnedIDsInOrder(), QList<QUuid>({top.id, pinned.id, below.id}));

    store->togglePin(pinned.id); // copied before every unpinned item ("oldest" is 2): to the end
    EXPECT_EQ(store->entries().last().id, pinned.id);
    settle();
    // Pinning writes the flag and then the pin order, while unpinning writes the flag alone, so
    // three toggles make five calls.
    EXPECT_EQ(
        database->names(), QStringList({"setPinned", "setPinnedOrder", "setPinned", "setPinnedOrder", "setPinned"}));
}

TEST_F(PinsTest, MovingPinnedItemsSwapsOnlyPinnedSlotsAndClamps)
{
    useDatabase();
    ClipboardEntry p1 = textEntry("p1", 9, true);
    ClipboardEntry u1 = textEntry("u1", 8);
    ClipboardEntry p2 = textEntry("p2", 7, true);
    ClipboardEntry u2 = textEntry("u2", 6);
    ClipboardEntry p3 = textEntry("p3", 5, true);
    fill({p1, u1, p2, u2, p3});

    // Pinned items trade slots 0, 2 and 4 among themselves while u1 and u2 keep 1 and 3: the
    // pinned order p1, p2, p3 becomes p3, p1, p2.
    store->movePinnedToTop(p3.id);
    EXPECT_EQ(texts(*store), QStringList({"p3", "u1", "p1", "u2", "p2"}));
    store->movePinned(p2.id, 1); // already last
    store->movePinned(p3.id, -1); // already first
    store->movePinned(p1.id, 0);
    store->movePinned(u1.id, 1); // not pinned
    EXPECT_EQ(texts(*store), QStringList({"p3", "u1", "p1", "u2", "p2"}));
    store->movePinnedToBottom(p3.id);
    EXPECT_EQ(texts(*store), QStringList({"p1", "u1", "p2", "u2", "p3"}));
    settle();
    // The four calls that moved nothing also wrote nothing, and the last write carries the
    // complete pinned order.
    EXPECT_EQ(database->names(), QStringList({"setPinnedOrder", "setPinnedOrder"}));
    EXPECT_EQ(database->calls[1].ids, QList<QUuid>({p1.id, p2.id, p3.id}));
}

TEST_F(PinsTest, AllIdentifiersComeFromTheDatabaseWhenAttached)
{
    ClipboardEntry loaded = textEntry("loaded", 1);
    fill({loaded});
    EXPECT_EQ(store->allClipIDs().result(), std::optional<QSet<QUuid>>(QSet<QUuid> {loaded.id}));
    useDatabase();
    const QUuid unloaded = QUuid::createUuid();
    database->storedIDs = {loaded.id, unloaded};
    EXPECT_EQ(store->allClipIDs().result(), std::optional<QSet<QUuid>>(QSet<QUuid> {loaded.id, unloaded}));
    database->failing.insert("allClipIDs");
    // A failed read gives an empty optional instead of falling back to the loaded ids, so a caller
    // can tell a failure from a short history.
    EXPECT_FALSE(store->allClipIDs().result());
}

} // namespace
} // namespace tovanel::testing
