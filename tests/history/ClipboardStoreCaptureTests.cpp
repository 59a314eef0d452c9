#include "ClipboardStoreTestSupport.h"
#include "history/CaptureMerging.h"
#include "history/HistoryPersistence.h"

#include <QTemporaryDir>

namespace tovanel::testing {
namespace {

using CaptureTest = ClipboardStoreFixture;

TEST_F(CaptureTest, EntryLookupRebuildsPerVersionAndPrefersTheFirstOfTwoEqualIdentifiers)
{
    EXPECT_EQ(store->version(), 0);
    ClipboardEntry a = textEntry("a", 3);
    ClipboardEntry b = textEntry("b", 2);
    ClipboardEntry c = textEntry("c", 1);
    ClipboardEntry twin = c;
    twin.text = QStringLiteral("twin");
    fill({a, b, c, twin});
    EXPECT_EQ(store->version(), 1); // assigning the list is one change
    EXPECT_EQ(store->entryWithID(c.id)->text, "c");

    store->deleteEntry(a.id); // positions shift: the index must be rebuilt
    ASSERT_TRUE(store->entryWithID(b.id));
    EXPECT_EQ(store->entryWithID(b.id)->text, "b");
    EXPECT_EQ(store->entryWithID(c.id)->text, "c");
    EXPECT_FALSE(store->entryWithID(QUuid::createUuid()));
}

TEST_F(CaptureTest, RepeatedTextRefreshesAcrossLineBreakFormsButNotAfterAnEdit)
{
    ClipboardEntry first = textEntry("one\ntwo", 1);
    store->insertCaptured(first);
    ClipboardEntry again = textEntry("one\r\ntwo", 5);
    store->insertCaptured(again);
    ASSERT_EQ(store->entries().size(), 1);
    EXPECT_EQ(store->entries()[0].id, first.id);
    EXPECT_EQ(store->entries()[0].copyCount, 2);
    EXPECT_EQ(store->entries()[0].copiedAt, again.copiedAt);
    EXPECT_EQ(store->lastCapturedID(), first.id);

    // An edited item with the same text is never the repeat.
    ClipboardEntry edited = textEntry("same", 1);
    edited.editedAt = kBase;
    fill({edited});
    store->insertCaptured(textEntry("same", 6));
    EXPECT_EQ(store->entries().size(), 2);

    // Every image copy is a new item.
    fill({});
    store->insertCaptured(imageEntry("a.png", 1));
    store->insertCaptured(imageEntry("a.png", 2));
    EXPECT_EQ(store->entries().size(), 2);
}

TEST_F(CaptureTest, RepeatsKeepPinnedPlacesAndMoveUnpinnedItemsToTheirSortedPlace)
{
    ClipboardEntry pinned = textEntry("pinned", 1, true);
    ClipboardEntry newer = textEntry("newer", 10);
    ClipboardEntry old = textEntry("old", 2);
    fill({newer, pinned, old});

    store->insertCaptured(textEntry("pinned", 20));
    EXPECT_EQ(texts(*store), QStringList({"newer", "pinned", "old"}));
    EXPECT_EQ(store->entries()[1].copyCount, 2);
    EXPECT_EQ(store->entries()[1].copiedAt, kBase.addingSeconds(20));

    // Moves above "newer": the first unpinned item copied earlier than its new time.
    store->insertCaptured(textEntry("old", 11));
    EXPECT_EQ(texts(*store), QStringList({"old", "newer", "pinned"}));

    // A repeat copied earlier than the item keeps the later time but still counts.
    store->insertCaptured(textEntry("old", 0));
    EXPECT_EQ(store->entries()[0].copiedAt, kBase.addingSeconds(11));
    EXPECT_EQ(store->entries()[0].copyCount, 3);

    // A new item copied at the same time as the newest goes after it.
    store->insertCaptured(textEntry("tie", 11));
    EXPECT_EQ(texts(*store), QStringList({"old", "tie", "newer", "pinned"}));
}

// Moves near the front of the list and near its back take different roads; both must keep every item and its place.
TEST_F(CaptureTest, MirrorKeepsOrderForChangesNearTheFrontAndNearTheBack)
{
    useDatabase();
    QList<ClipboardEntry> list {textEntry("pin0", 100, true), textEntry("pin1", 101, true)};
    for (int i = 0; i < 8; ++i) {
        list.append(textEntry(QStringLiteral("t%1").arg(i), 50 - i)); // newest first
    }
    fill(list);

    store->mirrorStoredCapture(textEntry("new", 60)); // below the pinned items, near the front
    EXPECT_EQ(texts(*store), QStringList({"pin0", "pin1", "new", "t0", "t1", "t2", "t3", "t4", "t5", "t6", "t7"}));

    ClipboardEntry repeat = list[3]; // "t1", near the front
    repeat.copiedAt = kBase.addingSeconds(61);
    store->mirrorStoredCapture(repeat);
    EXPECT_EQ(texts(*store), QStringList({"pin0", "pin1", "t1", "new", "t0", "t2", "t3", "t4", "t5", "t6", "t7"}));

    ClipboardEntry old = list[8]; // "t6", near the back, moved to the middle
    old.copiedAt = kBase.addingSeconds(47.5);
    store->mirrorStoredCapture(old);
    EXPECT_EQ(texts(*store), QStringList({"pin0", "pin1", "t1", "new", "t0", "t2", "t6", "t3", "t4", "t5", "t7"}));

    store->mirrorStoredCapture(textEntry("oldest", 0)); // the end
    EXPECT_EQ(store->entries().last().text, "oldest");
    for (const ClipboardEntry& entry : store->entries()) {
        ASSERT_NE(store->findEntry(entry.id), nullptr);
        EXPECT_EQ(store->findEntry(entry.id)->text, entry.text);
    }
    EXPECT_EQ(store->entries().size(), 12);
}

TEST_F(CaptureTest, CapturesNearTheFrontLeaveTheItemsAfterThemWhereTheyAre)
{
    // A list built by appending, as a load builds it: no room before its first item.
    QList<ClipboardEntry> list;
    list.reserve(10'000);
    list.append(textEntry("pin", 20'000, true));
    for (int i = 0; i < 9'999; ++i)
        list.append(textEntry(QStringLiteral("t%1").arg(i), 10'000 - i));
    store->setEntries(std::move(list));

    // Each capture below the pinned item moves at most the items near its place, never the whole list.
    const ClipboardEntry* tail = &store->entries()[5'000];
    for (int k = 1; k <= 3; ++k) {
        store->mirrorStoredCapture(textEntry(QStringLiteral("new%1").arg(k), 15'000 + k));
        ASSERT_EQ(&store->entries()[5'000 + k], tail) << "capture " << k;
    }
    EXPECT_EQ(texts(*store).mid(0, 5), QStringList({"pin", "new3", "new2", "new1", "t0"}));
}

TEST_F(CaptureTest, RepeatAdoptsNewRichDataAndQueuesTheSupersededFileInJSONMode)
{
    QTemporaryDir directory;
    store->setPersistence(std::make_shared<HistoryPersistence>(
        directory.filePath("history.json"), directory.filePath("blobs"), std::nullopt));
    ClipboardEntry first = textEntry("rich", 1);
    first.richBlobFilename = QStringLiteral("old.rtf");
    store->insertCaptured(first);

    ClipboardEntry plain = textEntry("rich", 2); // no rich data: the existing name stays
    store->insertCaptured(plain);
    EXPECT_EQ(store->entries()[0].richBlobFilename, QStringLiteral("old.rtf"));
    EXPECT_TRUE(store->pendingBlobDeletes().isEmpty());

    ClipboardEntry richer = textEntry("rich", 3);
    richer.richBlobFilename = QStringLiteral("new.rtf");
    store->insertCaptured(richer);
    EXPECT_EQ(store->entries()[0].richBlobFilename, QStringLiteral("new.rtf"));
    EXPECT_EQ(store->pendingBlobDeletes(), QStringList({"old.rtf"}));
}

TEST_F(CaptureTest, MirrorPlacesStoredRowsAndNotesCaptures)
{
    useDatabase();
    ClipboardEntry pinned = textEntry("pinned", 1, true);
    ClipboardEntry plain = textEntry("plain", 5);
    fill({plain, pinned});

    // The stored row arrives unpinned for an item pinned in memory: replaced in place.
    ClipboardEntry stored = pinned;
    stored.isPinned = false;
    stored.copiedAt = kBase.addingSeconds(50);
    store->mirrorStoredCapture(stored, kBase.addingSeconds(50));
    EXPECT_EQ(store->entries()[1].id, pinned.id);
    EXPECT_EQ(store->entries()[1].copiedAt, kBase.addingSeconds(50));

    // A new pinned row goes to the top.
    ClipboardEntry newPinned = textEntry("new pinned", 0, true);
    store->mirrorStoredCapture(newPinned);
    EXPECT_EQ(store->entries()[0].id, newPinned.id);
    EXPECT_EQ(store->captureSeq(), 2);

    // A capture noted with an earlier time counts but does not move the last capture.
    EXPECT_EQ(store->lastCapturedID(), pinned.id);
    EXPECT_EQ(store->lastCaptureAt(), kBase.addingSeconds(50));
    settle();
    EXPECT_TRUE(database->calls.isEmpty()); // the mirror writes nothing back
}

TEST_F(CaptureTest, RecognisedTextRespectsUserEditsAndStillWritesForItemsNoLongerInMemory)
{
    useDatabase();
    ClipboardEntry image = imageEntry("i.png", 1);
    fill({image});
    const qint64 before = store->version();
    store->applyRecognizedText(image.id, QStringLiteral("hello"), OCRConfidence::High);
    EXPECT_EQ(store->version(), before + 2); // text, then confidence
    EXPECT_EQ(store->entries()[0].ocrText, QStringLiteral("hello"));

    ASSERT_TRUE(store->setOCRText(image.id, QStringLiteral("mine"), false));
    settle();
    database->clear();
    store->applyRecognizedText(image.id, QStringLiteral("late"), OCRConfidence::Low);
    settle();
    EXPECT_EQ(store->entries()[0].ocrText, QStringLiteral("mine"));
    EXPECT_TRUE(database->callsNamed("setOCRText").isEmpty());

    const QUuid gone = QUuid::createUuid();
    store->applyRecognizedText(gone, QStringLiteral("text"), std::nullopt);
    settle();
    ASSERT_EQ(database->callsNamed("setOCRText").size(), 1);
    EXPECT_EQ(database->callsNamed("setOCRText")[0].ids, QList<QUuid>({gone}));
}

TEST(ClipboardStoreContent, SameContentTestAndBlobReconciliation)
{
    ClipboardEntry a = textEntry("x\r\ny", 1);
    ClipboardEntry b = textEntry("x\ny", 2);
    EXPECT_TRUE(isSameContent(a, b));
    EXPECT_FALSE(isSameContent(a, a));
    ClipboardEntry noBlobA = imageEntry("", 1);
    noBlobA.blobFilename.reset();
    ClipboardEntry noBlobB = noBlobA;
    noBlobB.id = QUuid::createUuid();
    EXPECT_FALSE(isSameContent(noBlobA, noBlobB));

    const auto both
        = reconcileBlobNames(QStringLiteral("r1"), QStringLiteral("b1"), QStringLiteral("r2"), QStringLiteral("b2"));
    EXPECT_EQ(both.adoptedRichName, QStringLiteral("r2"));
    EXPECT_EQ(both.adoptedBlobName, QStringLiteral("b2"));
    EXPECT_EQ(both.superseded, QStringList({"r1", "b1"}));
    const auto fresh = reconcileBlobNames(std::nullopt, QStringLiteral("b"), QStringLiteral("r"), QStringLiteral("b"));
    EXPECT_EQ(fresh.adoptedRichName, QStringLiteral("r"));
    EXPECT_FALSE(fresh.adoptedBlobName);
    EXPECT_TRUE(fresh.superseded.isEmpty());
}

} // namespace
} // namespace tovanel::testing
