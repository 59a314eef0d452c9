/*
 * Tests the indented alternate offered for JSON text and the two places that remember it. Small
 * text is formatted on demand through a FormattedAlternateCache, while large text is left to
 * runDeferredFormat, which puts its result into the static FormattedAlternateStore for a later
 * formattedAlternate call to find. That store outlives a single test, so its tests use a fixture
 * that empties it before and after each one. Deferred work has to be waited for with waitForJobs
 * before a test checks what the callbacks did.
 */
#include "detail/model/FormattedAlternate.h"
#include "platform/ConcurrentPool.h"
#include "platform/MainThread.h"

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

ClipboardEntry item(const QString& text, ClipboardContentType kind = ClipboardContentType::Text)
{
    ClipboardEntry entry;
    entry.id = QUuid::createUuid();
    entry.kind = kind;
    entry.text = text;
    return entry;
}

// A compact JSON array of about `bytes` bytes.
QString compactJSON(int bytes)
{
    // Each repeated element is 8 characters, and the last one has no comma so that the array stays
    // valid. For 70000 the loop stops at 1 + 8750 × 8 = 70001 and the ending brings the text to
    // 70009, so the result is slightly longer than asked.
    QString text = QStringLiteral("[");
    while (text.size() < bytes)
        text += QStringLiteral("{\"k\":1},");
    text += QStringLiteral("{\"k\":2}]");
    return text;
}

// Counting the calls as well as keeping the flag tells a callback that reported false from one
// that never ran.
struct DeferredRun {
    int calls = 0;
    bool stored = false;
};

void waitForJobs()
{
    // The pool goes first, because a job still running could hand its report to the main thread
    // after that queue had been drained.
    ConcurrentPool::shared().drain();
    drainMainThread();
}

class FormattedAlternateStoreTests : public ::testing::Test {
protected:
    void SetUp() override { FormattedAlternateStore::resetForTesting(); }
    void TearDown() override { FormattedAlternateStore::resetForTesting(); }
};

} // namespace

TEST(FormattedAlternateTests, WhichTextsHaveAnAlternate)
{
    // An alternate is given only when formatting changes the text: input that is already indented,
    // or a bare "[]", has none, while " [] " gains one because the spaces around it go. Text and
    // Code qualify; Link and Color do not, even with the same JSON.
    EXPECT_EQ(formattedAlternateText(ClipboardContentType::Text, QStringLiteral("{\"a\":1}")),
        QStringLiteral("{\n  \"a\": 1\n}"));
    EXPECT_EQ(formattedAlternateText(ClipboardContentType::Code, QStringLiteral("{\"a\":1}")),
        QStringLiteral("{\n  \"a\": 1\n}"));
    EXPECT_EQ(formattedAlternateText(ClipboardContentType::Link, QStringLiteral("{\"a\":1}")), std::nullopt);
    EXPECT_EQ(formattedAlternateText(ClipboardContentType::Color, QStringLiteral("{\"a\":1}")), std::nullopt);
    EXPECT_EQ(formattedAlternateText(ClipboardContentType::Text, QStringLiteral("{\n  \"a\": 1\n}")), std::nullopt);
    EXPECT_EQ(formattedAlternateText(ClipboardContentType::Text, QStringLiteral(" [] ")), QStringLiteral("[]"));
    EXPECT_EQ(formattedAlternateText(ClipboardContentType::Text, QStringLiteral("[]")), std::nullopt);
    // "true" is valid JSON by itself but neither an object nor an array, so it is refused along
    // with the texts that do not parse.
    for (const char* invalid : {"[1,]", "true", "hello", "{\"a\":1} x"})
        EXPECT_EQ(formattedAlternateText(ClipboardContentType::Text, QString::fromUtf8(invalid)), std::nullopt)
            << invalid;
}

TEST(FormattedAlternateTests, CacheComputesOncePerItemTextAndKind)
{
    FormattedAlternateCache cache;
    const auto id = QUuid::createUuid();
    const QString json = QStringLiteral("[1,2]");
    EXPECT_TRUE(cache.value(ClipboardContentType::Text, id, json).has_value());
    cache.value(ClipboardContentType::Text, id, json);
    EXPECT_EQ(cache.computeCount(), 1);
    // Finding that there is no alternate counts as a computation too, and a changed kind is enough
    // to cause one for the same id and text.
    EXPECT_FALSE(cache.value(ClipboardContentType::Link, id, json).has_value());
    EXPECT_EQ(cache.computeCount(), 2);
    cache.value(ClipboardContentType::Link, QUuid::createUuid(), json);
    EXPECT_EQ(cache.computeCount(), 3);
}

TEST_F(FormattedAlternateStoreTests, LargeTextsAreNeverFormattedWhileBuilding)
{
    FormattedAlternateCache cache;
    const auto large = item(compactJSON(70000));
    // The store is empty at this point, so nothing can be shown yet, and the count of 0 below
    // proves that the formatting was not tried in place.
    EXPECT_EQ(formattedAlternate(large, cache), std::nullopt);
    EXPECT_EQ(cache.computeCount(), 0);
    const auto small = item(QStringLiteral("{\"a\":1}"));
    EXPECT_TRUE(formattedAlternate(small, cache).has_value());
}

TEST_F(FormattedAlternateStoreTests, DeferredJobStoresAndAsksForARebuild)
{
    const auto large = item(compactJSON(70000));
    DeferredRun run;
    // The callback holds a reference to run, so the jobs must be drained before this test returns.
    runDeferredFormat(large, CancellationToken(), [&](bool stored) {
        ++run.calls;
        run.stored = stored;
    });
    waitForJobs();
    EXPECT_EQ(run.calls, 1);
    EXPECT_TRUE(run.stored);
    // A fresh cache, so the alternate found below can only have come from the store.
    FormattedAlternateCache cache;
    const auto shown = formattedAlternate(large, cache);
    ASSERT_TRUE(shown.has_value());
    EXPECT_TRUE(shown->startsWith(QStringLiteral("[\n  {\n    \"k\": 1\n  },")));

    // A later run finds the slot and does nothing.
    runDeferredFormat(large, CancellationToken(), [&](bool) { ++run.calls; });
    waitForJobs();
    EXPECT_EQ(run.calls, 1);
}

TEST_F(FormattedAlternateStoreTests, TextThatCannotBeJSONIsStoredWithoutWork)
{
    const auto prose = item(QStringLiteral("a").repeated(70000));
    bool called = false;
    runDeferredFormat(prose, CancellationToken(), [&](bool) { called = true; });
    // Stored at once, before any background work could run.
    EXPECT_EQ(FormattedAlternateStore::lookup(prose).outcome, FormattedAlternateStore::Outcome::usableWithoutAlternate);
    waitForJobs();
    EXPECT_FALSE(called);
}

TEST_F(FormattedAlternateStoreTests, StoreKeepsEightFirstInFirstOut)
{
    QList<ClipboardEntry> items;
    for (int i = 0; i < 9; ++i)
        items.append(item(QStringLiteral("x%1").arg(i)));
    for (int i = 0; i < 8; ++i)
        FormattedAlternateStore::store(std::nullopt, items[i]);
    // Storing again for a held item keeps its place; a lookup does not refresh it either.
    FormattedAlternateStore::store(QStringLiteral("alt"), items[0]);
    FormattedAlternateStore::lookup(items[0]);
    // The ninth id pushes out items[0], still the oldest despite its second store, which leaves 1
    // to 8 in order.
    FormattedAlternateStore::store(std::nullopt, items[8]);
    const auto order = FormattedAlternateStore::orderForTesting();
    ASSERT_EQ(order.size(), 8);
    EXPECT_EQ(order.first(), items[1].id);
    EXPECT_EQ(order.last(), items[8].id);
    EXPECT_EQ(FormattedAlternateStore::lookup(items[0]).outcome, FormattedAlternateStore::Outcome::noUsableSlot);
}

TEST_F(FormattedAlternateStoreTests, EditTimeOrLengthMakeASlotStale)
{
    auto entry = item(QStringLiteral("[1]"));
    FormattedAlternateStore::store(QStringLiteral("alt"), entry);
    EXPECT_FALSE(FormattedAlternateStore::isStale(entry));
    EXPECT_EQ(FormattedAlternateStore::lookup(entry).alternate, QStringLiteral("alt"));
    auto edited = entry;
    edited.editedAt = Timestamp::fromReferenceSeconds(10);
    EXPECT_TRUE(FormattedAlternateStore::isStale(edited));
    EXPECT_EQ(FormattedAlternateStore::lookup(edited).outcome, FormattedAlternateStore::Outcome::noUsableSlot);
    auto longer = entry;
    // The length goes from 3 to 4 with the edit time unchanged, so the length alone must give the
    // change away.
    longer.text = QStringLiteral("[12]");
    EXPECT_TRUE(FormattedAlternateStore::isStale(longer));
    auto recoded = entry;
    // The kind is part of the check as well, although Text and Code are formatted alike.
    recoded.kind = ClipboardContentType::Code;
    EXPECT_TRUE(FormattedAlternateStore::isStale(recoded));
    // The same text under a new id has no slot at all, and a missing slot is not a stale one.
    EXPECT_FALSE(FormattedAlternateStore::isStale(item(QStringLiteral("[1]"))));
}

TEST_F(FormattedAlternateStoreTests, CancelledJobNeverOverwritesANewerVersion)
{
    const auto original = item(compactJSON(70000));
    // The edited copy keeps the id, so both versions compete for the same slot.
    auto edited = original;
    edited.text = compactJSON(71000);
    edited.editedAt = Timestamp::fromReferenceSeconds(5);

    CancellationToken oldJob;
    bool oldStored = true;
    runDeferredFormat(original, oldJob, [&](bool stored) { oldStored = stored; });
    oldJob.cancel();
    // The old job may finish before or after this call; in either order the newer version has to
    // be the one that remains.
    FormattedAlternateStore::store(QStringLiteral("new"), edited);
    waitForJobs();
    EXPECT_EQ(FormattedAlternateStore::lookup(edited).alternate, QStringLiteral("new"));

    // Without a newer slot, the cancelled result is stored under the old stamp and later lookups ignore it.
    FormattedAlternateStore::resetForTesting();
    CancellationToken cancelled;
    // Both flags start at the opposite of what is expected, so the checks pass only if the
    // callback really ran and reported false.
    bool told = false;
    bool storedFlag = true;
    runDeferredFormat(original, cancelled, [&](bool stored) {
        told = true;
        storedFlag = stored;
    });
    cancelled.cancel();
    waitForJobs();
    EXPECT_TRUE(told);
    EXPECT_FALSE(storedFlag);
    // Cancelling changes what the callback is told, not whether the finished result is kept for
    // the version it was made from.
    EXPECT_EQ(FormattedAlternateStore::lookup(original).outcome, FormattedAlternateStore::Outcome::usableWithAlternate);
    EXPECT_EQ(FormattedAlternateStore::lookup(edited).outcome, FormattedAlternateStore::Outcome::noUsableSlot);
    (void)oldStored;
}

TEST(DeferredFormatKeyTests, KeyFollowsIdentityEditTimeAndLength)
{
    auto entry = item(QStringLiteral("é"));
    const auto key = DeferredFormatKey::of(entry);
    // The single character would be two bytes in UTF-8, so a count of 1 shows which unit is meant.
    EXPECT_EQ(key.textCount, 1) << "UTF-16 units, known without reading the text";
    auto edited = entry;
    edited.editedAt = Timestamp::fromReferenceSeconds(1);
    EXPECT_NE(DeferredFormatKey::of(edited), key);
    EXPECT_EQ(DeferredFormatKey::of(entry), key);
}
