#include "ClipboardStoreTestSupport.h"
#include "history/HistoryUndoStack.h"

namespace tovanel::testing {
namespace {

QStringList textsOf(const QList<ClipboardEntry>& entries)
{
    QStringList out;
    for (const ClipboardEntry& entry : entries) {
        out.append(entry.text);
    }
    return out;
}

TEST(HistoryUndoStack, RecordsLeavingWithoutUndoReleaseTheirDeletedItemsOnly)
{
    HistoryUndoStack stack;
    const ClipboardEntry a = textEntry("a", 1);
    const ClipboardEntry b = textEntry("b", 2);
    const ClipboardEntry c = textEntry("c", 3);
    EXPECT_TRUE(stack.push(HistoryUndoStack::BulkDeletion {{{a, 0}, {b, 1}}}).isEmpty());
    EXPECT_TRUE(stack.push(HistoryUndoStack::ContentEdit {c, 0}).isEmpty());
    for (int i = 2; i < HistoryUndoStack::capacity; ++i) {
        EXPECT_TRUE(stack.push(HistoryUndoStack::Deletion {textEntry(QString::number(i), i), 0}).isEmpty());
    }
    ASSERT_EQ(stack.records().size(), HistoryUndoStack::capacity);

    // Full: the bulk record at the bottom goes with both its items, then the edit with none.
    EXPECT_EQ(textsOf(stack.push(HistoryUndoStack::Deletion {textEntry("x", 0), 0})), QStringList({"a", "b"}));
    EXPECT_TRUE(stack.push(HistoryUndoStack::Deletion {textEntry("y", 0), 0}).isEmpty());
    EXPECT_EQ(stack.records().size(), HistoryUndoStack::capacity);

    // Undo takes the newest record, which releases nothing; clearing releases the rest, oldest first.
    const std::optional<HistoryUndoStack::Record> newest = stack.takeLast();
    ASSERT_TRUE(newest);
    EXPECT_EQ(std::get<HistoryUndoStack::Deletion>(*newest).entry.text, "y");
    const QStringList released = textsOf(stack.clear());
    ASSERT_EQ(released.size(), HistoryUndoStack::capacity - 1);
    EXPECT_EQ(released.first(), "2");
    EXPECT_EQ(released.last(), "x");
    EXPECT_TRUE(stack.isEmpty());
    EXPECT_FALSE(stack.takeLast());
}

} // namespace
} // namespace tovanel::testing
