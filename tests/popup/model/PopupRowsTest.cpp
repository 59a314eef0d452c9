#include "popup/model/values/PopupRows.h"

#include "PopupModelTestSupport.h"
#include "platform/ConcurrentPool.h"

namespace tovanel::testing {
namespace {

TEST(PopupRows, PositionsListTheirItemsInOrderAndFilteringKeepsTheSource)
{
    const QList<ClipboardEntry> list = items({"a", "b", "c", "d", "e"});
    const PopupRows whole(list);
    EXPECT_TRUE(whole.isWholeSource());
    EXPECT_EQ(texts(whole), (QStringList {"a", "b", "c", "d", "e"}));

    const PopupRows picked(list, {4, 0, 2});
    ASSERT_EQ(picked.size(), 3);
    EXPECT_EQ(texts(picked), (QStringList {"e", "a", "c"}));
    EXPECT_EQ(picked.first().text, QStringLiteral("e"));
    EXPECT_EQ(picked.last().text, QStringLiteral("c"));
    EXPECT_EQ(std::prev(picked.end())->text, QStringLiteral("c"));
    EXPECT_EQ(picked.toList(), (QList<ClipboardEntry> {list[4], list[0], list[2]}));

    const PopupRows kept = picked.filtered([](const ClipboardEntry& entry) { return entry.text != "a"; });
    EXPECT_EQ(texts(kept), (QStringList {"e", "c"}));
    EXPECT_EQ(kept.sourcePositions(), (std::vector<int> {4, 2}));
    EXPECT_TRUE(PopupRows(list, {}).isEmpty());

    // Rows without a position hold no share of the source: the history's list changes in place while they live.
    const PopupRows none = whole.filtered([](const ClipboardEntry&) { return false; });
    EXPECT_TRUE(none.isEmpty());
    EXPECT_TRUE(none.sourcePositions().empty());
    EXPECT_TRUE(none.toList().isEmpty());
    const PopupRows noneOfNone = none.filtered([](const ClipboardEntry&) { return true; });
    EXPECT_TRUE(noneOfNone.isEmpty());
}

// A popup that shows no rows for its query leaves the history's list unshared, so a capture inserts without copying
// every item.
TEST_F(PopupModelFixture, AnEmptyResultKeepsNoShareOfTheHistory)
{
    setHistory(items({"alpha", "beta", "alphabet"}));
    makeModel();
    type(QStringLiteral("zebra"));
    ASSERT_TRUE(model->results().filteredEntries().isEmpty());
    ConcurrentPool::shared().drain();
    EXPECT_TRUE(history.entries().isDetached());

    history.insertCaptured(item("gamma"));
    ASSERT_TRUE(model->results().filteredEntries().isEmpty());
    ConcurrentPool::shared().drain();
    EXPECT_TRUE(history.entries().isDetached());
}

// Rows shown while the history changes keep listing the items they were made from.
TEST_F(PopupModelFixture, ShownRowsAreASnapshotThatAChangeOfTheHistoryLeavesAlone)
{
    setHistory(items({"alpha", "beta", "alphabet"}));
    makeModel();
    type(QStringLiteral("alp"));
    const PopupRows shown = model->results().filteredEntries();
    ASSERT_EQ(texts(shown), (QStringList {"alpha", "alphabet"}));

    history.insertCaptured(item("alpine"));
    history.deleteEntry(shown.first().id);
    EXPECT_EQ(texts(shown), (QStringList {"alpha", "alphabet"}));
    QStringList now = texts(model->results().filteredEntries());
    now.sort();
    EXPECT_EQ(now, (QStringList {"alphabet", "alpine"}));
}

} // namespace
} // namespace tovanel::testing
