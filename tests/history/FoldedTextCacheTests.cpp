/*
 * Checks the cache that keeps folded copies of an item's fields, so that a search need not fold
 * them again. A lookup goes by item id and stamp: a matching slot is reused, otherwise the item is
 * folded and admitted under the ticket that the lookup gave out. Slots leave in order of admission
 * once the item limit or the byte limit is passed. Most tests use a cache of their own, while the
 * warming test reads the process-wide one.
 */
#include "history/FoldedTextCache.h"
#include "history/HistorySearchRanking.h"
#include "history/SearchTestSupport.h"
#include "history/TextFolding.h"

#include <gtest/gtest.h>
#include <thread>

using namespace tovanel;
using namespace tovanel::HistorySearch;
using tovanel::testing::searchEntry;

namespace {

const QString kHiragana = QString::fromUtf16(u"\u306D\u3053");
// The same two letters in hiragana and katakana; folding turns the first form into the second.
// Each letter takes 3 bytes in UTF-8, hence the 6 bytes per slot in the tests below.
const QString kKatakana = QString::fromUtf16(u"\u30CD\u30B3");

} // namespace

TEST(FoldedTextCache, SlotsHoldOnlyTriggeredFields)
{
    FoldCache::Cache cache;
    ClipboardEntry item = searchEntry("plain ascii");
    item.note = kHiragana;
    EXPECT_EQ(cache.slotField(NoteField, item), kKatakana);
    // Plain ASCII needs no stored fold, so the answer is nullopt and the slot holds the note
    // alone.
    EXPECT_EQ(cache.slotField(TextField, item), std::nullopt);

    const auto slot = cache.slot(item.id);
    ASSERT_TRUE(slot);
    EXPECT_FALSE(slot->title);
    EXPECT_FALSE(slot->text);
    EXPECT_FALSE(slot->ocr);
    EXPECT_EQ(slot->note, kKatakana);
    EXPECT_EQ(slot->byteSize, 6);
    EXPECT_EQ(cache.totalBytes(), 6);
    EXPECT_EQ(cache.slotCount(), 1);
}

TEST(FoldedTextCache, StampDecidesWhenASlotIsStale)
{
    FoldCache::Cache cache;
    ClipboardEntry item = searchEntry(QString::fromUtf16(u"\uFF21\uFF22"));
    EXPECT_EQ(cache.slotField(TextField, item), QStringLiteral("ab"));

    // Same length, no edit stamp: the old fold is still used.
    item.text = QString::fromUtf16(u"\uFF23\uFF24");
    // The new text is another pair of wide letters, yet the stamp sees the same length and no edit
    // time. Code that changes a text must therefore set editedAt for the cache to notice.
    EXPECT_EQ(cache.slotField(TextField, item), QStringLiteral("ab"));

    // An edit makes the slot stale; it is replaced in place and the byte total follows.
    item.text = QString::fromUtf16(u"\uFF23\uFF24\uFF25");
    item.editedAt = Timestamp::fromReferenceSeconds(5);
    EXPECT_EQ(cache.slotField(TextField, item), QStringLiteral("cde"));
    // The 2 bytes of "ab" left the total and the 3 bytes of "cde" entered it.
    EXPECT_EQ(cache.totalBytes(), 3);
    EXPECT_EQ(cache.slotCount(), 1);

    // foldedField falls back to folding the given text when the field needs no folding.
    EXPECT_EQ(foldedField(NoteField, item, u"ABC"), QStringLiteral("abc"));
}

TEST(FoldedTextCache, StampComparedInPlaceAgreesWithAStampOfTheItem)
{
    const ClipboardEntry base = searchEntry(kHiragana);
    std::vector<ClipboardEntry> variants(9, base);
    variants[1].kind = ClipboardContentType::Code;
    variants[2].text = QStringLiteral("longer text");
    variants[3].editedAt = Timestamp::fromReferenceSeconds(7);
    variants[4].title = QString();
    variants[5].linkDomain = QStringLiteral("example.org");
    variants[6].note = kKatakana;
    variants[7].ocrText = QStringLiteral("seen");
    variants[8].text = kKatakana; // same length: a text that changes without an edit keeps its stamp
    for (const ClipboardEntry& made : variants) {
        // describes() answers for an item without a second stamp being built. The 9 by 9 pairs
        // check that it agrees with comparing two stamps, whichever variant the first stamp came
        // from.
        const auto stamp = FoldCache::Stamp::of(made);
        for (const ClipboardEntry& item : variants)
            EXPECT_EQ(stamp.describes(item, item.text.size()), stamp == FoldCache::Stamp::of(item));
    }
    EXPECT_TRUE(FoldCache::Stamp::of(base).describes(variants[8], variants[8].text.size()));
    EXPECT_FALSE(FoldCache::Stamp::of(base).describes(variants[4], base.text.size()));
}

TEST(FoldedTextCache, LimitsFollowTheLargestLibraryAndTheBytes)
{
    FoldCache::Cache cache;
    cache.noteLibrarySize(100);
    EXPECT_EQ(cache.itemLimit(), 4096);
    cache.noteLibrarySize(2000);
    // The values fit four slots per item of the largest library seen, with a floor of 4096: 100
    // items would give 400 and get the floor, 2000 give 8000, and a later report of 10 does not
    // lower the limit.
    EXPECT_EQ(cache.itemLimit(), 8000);
    cache.noteLibrarySize(10);
    EXPECT_EQ(cache.itemLimit(), 8000);

    // Bytes: the oldest admitted slots go first, long before the item limit is reached.
    FoldCache::Cache small(100);
    QList<ClipboardEntry> items;
    for (int i = 0; i < 10; ++i) {
        items.append(searchEntry(QString(10, QChar(0xFF41)), ClipboardContentType::Text, i)); // folds to 10 bytes
        small.slotField(TextField, items.last());
    }
    EXPECT_EQ(small.totalBytes(), 100);
    items.append(searchEntry(QString(25, QChar(0xFF41)), ClipboardContentType::Text, 10));
    small.slotField(TextField, items.last());
    // Exactly 100 bytes was still allowed, but 100 + 25 is over the limit, so the three oldest
    // slots of 10 bytes leave: 125 - 30 = 95.
    EXPECT_EQ(small.totalBytes(), 95);
    EXPECT_FALSE(small.slot(items[0].id));
    EXPECT_FALSE(small.slot(items[2].id));
    EXPECT_TRUE(small.slot(items[3].id));
    // An evicted identifier's ticket moved on, and it is admitted again at the back.
    EXPECT_EQ(small.ticket(items[0].id), 2U);
    // The ticket stood at 2 after one admission and one eviction. Coming back makes 95 + 10 = 105
    // bytes, which pushes out items[3], by now the oldest slot.
    small.slotField(TextField, items[0]);
    EXPECT_TRUE(small.slot(items[0].id));
    EXPECT_FALSE(small.slot(items[3].id));
}

TEST(FoldedTextCache, ItemLimitEvictsFirstInFirstOut)
{
    FoldCache::Cache cache;
    const ClipboardEntry first = searchEntry(kHiragana, ClipboardContentType::Text, 0);
    // This slot and the 4095 from the loop fill the cache exactly to its default item limit, so
    // one more has to evict.
    cache.slotField(TextField, first);
    for (int i = 1; i < 4096; ++i)
        cache.slotField(TextField, searchEntry(kHiragana, ClipboardContentType::Text, i));
    // Looking a slot up does not refresh its place.
    cache.slotField(TextField, first);
    EXPECT_EQ(cache.slotCount(), 4096);
    cache.slotField(TextField, searchEntry(kHiragana, ClipboardContentType::Text, 4096));
    EXPECT_EQ(cache.slotCount(), 4096);
    EXPECT_FALSE(cache.slot(first.id));
    EXPECT_EQ(cache.totalBytes(), 4096 * 6);
}

TEST(FoldedTextCache, TicketsRejectStaleAndCancelledAdmissions)
{
    FoldCache::Cache cache;
    const ClipboardEntry item = searchEntry(kHiragana);
    const auto stamp = FoldCache::Stamp::of(item);

    // Two searches look the item up at the same time; only the first admission counts.
    const auto lookupA = cache.lookup(item.id, stamp);
    // Both lookups hand out ticket 0. The first admit moves the ticket to 1, so the second no
    // longer matches and its slot is dropped.
    const auto lookupB = cache.lookup(item.id, stamp);
    FoldCache::Slot slotA = FoldCache::Slot::make(item, stamp);
    FoldCache::Slot slotB = slotA;
    slotB.text = QStringLiteral("second");
    cache.admit(item.id, slotA, lookupA.ticket);
    cache.admit(item.id, slotB, lookupB.ticket);
    EXPECT_EQ(cache.slot(item.id)->text, kKatakana);
    EXPECT_EQ(cache.ticket(item.id), 1U);

    // A cancelled search returns its fold but leaves the cache alone.
    FoldCache::Cache other;
    EXPECT_EQ(other.slotField(TextField, item, [] { return true; }), kKatakana);
    EXPECT_EQ(other.slotCount(), 0);
    EXPECT_EQ(other.ticket(item.id), 0U);
}

TEST(FoldedTextCache, ConcurrentSearchesKeepTheBooksStraight)
{
    FoldCache::Cache cache(4000);
    QList<ClipboardEntry> items;
    // The 600 texts hold 2395 hiragana letters, 7185 bytes in UTF-8 before folding, against a
    // limit of 4000, so the threads evict each other's slots as well as share them.
    for (int i = 0; i < 600; ++i)
        items.append(searchEntry(QString(i % 7 + 1, QChar(0x3042 + i % 50)), ClipboardContentType::Text, i));
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 20; ++round) {
                for (int i = 0; i < items.size(); ++i) {
                    // Each thread walks the list with its own stride: thread 0 visits 0, 1, 2 and
                    // thread 1 visits 0, 2, 4, so they meet the same items at different moments.
                    const ClipboardEntry& item = items[(i * (t + 1)) % items.size()];
                    ASSERT_EQ(cache.slotField(TextField, item), fold(item.text.toString()));
                }
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    // Recounted from the slots themselves after the threads have joined, so a byte added or
    // removed twice during a race shows up as a difference from the running totals.
    qsizetype bytes = 0;
    qsizetype slots = 0;
    for (const ClipboardEntry& item : items) {
        if (const auto slot = cache.slot(item.id)) {
            bytes += slot->byteSize;
            ++slots;
        }
    }
    EXPECT_EQ(bytes, cache.totalBytes());
    EXPECT_EQ(slots, cache.slotCount());
    EXPECT_LE(cache.totalBytes(), 4000);
}

TEST(FoldedTextCache, TheWarmingWalkFoldsWhatTheFirstSearchWouldAndMatchesNothing)
{
    // The shared cache: the walk fills the cache every search of the launch reads.
    ClipboardEntry folded = searchEntry(kHiragana, ClipboardContentType::Text, 901);
    ClipboardEntry plain = searchEntry("plain ascii", ClipboardContentType::Text, 902);
    const SharedEntryList items(QList<ClipboardEntry> {folded, plain});
    warmFirstSearch(items, CancellationToken());

    // warmFirstSearch is given no cache, so its effect is looked for in the shared one. The plain
    // item has no slot there because none of its fields needed folding.
    const auto slot = FoldCache::Cache::shared().slot(folded.id);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->text, kKatakana);
    EXPECT_FALSE(FoldCache::Cache::shared().slot(plain.id));
}
