/*
 * Checks three lookups of the popup model: counts by kind, entries by numbered position, and the
 * selected entry. The counts cover the whole history whatever query or filter is set, while
 * positions and the selection are resolved among the rows that query and filter leave.
 */
#include "PopupModelTestSupport.h"

namespace tovanel::testing {
namespace {

using PopupModelLookups = PopupModelFixture;

TEST_F(PopupModelLookups, KindCountsCoverTheWholeHistoryPerVersion)
{
    const auto counts = [this] { return model->search().countsByFilter(); };
    QHash<ClipboardFilter, qint64> empty = counts();
    // Kinds without entries are listed with 0, so the table has its full size even for an empty
    // history.
    EXPECT_EQ(empty.size(), 7);
    for (const qint64 count : empty)
        EXPECT_EQ(count, 0);

    setHistory({item("a"), item("https://example.org", false, ClipboardContentType::Link),
        item("int main()", false, ClipboardContentType::Code), item("b")});
    // Query and filter would each narrow the list, yet the counts below still come to 4 in all.
    model->search().setDebouncedQuery(QStringLiteral("a"));
    model->search().setFilter(ClipboardFilter::ofKind(ClipboardContentType::Code));
    QHash<ClipboardFilter, qint64> result = counts();
    EXPECT_EQ(result.value(ClipboardFilter::all()), 4);
    EXPECT_EQ(result.value(ClipboardFilter::ofKind(ClipboardContentType::Text)), 2);
    EXPECT_EQ(result.value(ClipboardFilter::ofKind(ClipboardContentType::Image)), 0);
    // Every entry falls under exactly one kind: 2 texts, 1 link and 1 code make 4.
    qint64 sum = 0;
    for (const ClipboardContentType kind : allContentTypes())
        sum += result.value(ClipboardFilter::ofKind(kind));
    EXPECT_EQ(sum, result.value(ClipboardFilter::all()));

    history.insertCaptured(item("#ff0000", false, ClipboardContentType::Color));
    // The counts were already read before this capture, so a table kept from then would still say
    // 0.
    EXPECT_EQ(counts().value(ClipboardFilter::ofKind(ClipboardContentType::Color)), 1);
}

// Positions start at 1 within each group: C is the third entry but the first recent one, and E is
// the third, so 4 lies past the end.
TEST_F(PopupModelLookups, NumberedPositionsCountPinnedAndUnpinnedRowsApart)
{
    setHistory({item("A", true), item("B", true), item("C"), item("D"), item("E")});
    makeModel();
    const auto text = [](const std::optional<ClipboardEntry>& entry) {
        return entry ? entry->text.toString() : QStringLiteral("nothing");
    };
    EXPECT_EQ(text(model->results().recentEntryAtPosition(1)), "C");
    EXPECT_EQ(text(model->results().recentEntryAtPosition(3)), "E");
    EXPECT_EQ(text(model->results().recentEntryAtPosition(4)), "nothing");
    EXPECT_EQ(text(model->results().pinnedEntryAtPosition(2)), "B");
    EXPECT_EQ(text(model->results().pinnedEntryAtPosition(3)), "nothing");
    // Zero and negative positions must give nothing, not wrap round or reach into the other group.
    for (const qint64 position : {0, -1}) {
        EXPECT_EQ(text(model->results().recentEntryAtPosition(position)), "nothing");
        EXPECT_EQ(text(model->results().pinnedEntryAtPosition(position)), "nothing");
    }

    // A query that hides every pinned row.
    type(QStringLiteral("D"));
    // Positions are counted after filtering, so D moves from second recent entry to first.
    EXPECT_EQ(text(model->results().pinnedEntryAtPosition(1)), "nothing");
    EXPECT_EQ(text(model->results().recentEntryAtPosition(1)), "D");

    setHistory({});
    EXPECT_EQ(text(model->results().recentEntryAtPosition(1)), "nothing");
    EXPECT_EQ(text(model->results().pinnedEntryAtPosition(1)), "nothing");
}

TEST_F(PopupModelLookups, TheSelectedEntryIsLookedUpAmongTheShownRows)
{
    const ClipboardEntry link = item("https://example.org", false, ClipboardContentType::Link);
    setHistory({item("text"), link});
    makeModel();
    model->selection().setSelectedID(link.id);
    EXPECT_EQ(model->selection().selectedEntry()->id, link.id);
    // The link is still in the history, but the filter hides its row, so the lookup finds nothing.
    model->search().setFilter(ClipboardFilter::ofKind(ClipboardContentType::Text));
    EXPECT_FALSE(model->selection().selectedEntry().has_value());
}

} // namespace
} // namespace tovanel::testing
