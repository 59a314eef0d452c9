#include "PopupOwnersTestSupport.h"
#include "platform/ConcurrentPool.h"

namespace tovanel::testing {
namespace {

const PasteTargetApp editorApp {QStringLiteral("org.example.Editor"), QStringLiteral("Editor")};
const QString terminalID = QStringLiteral("org.example.Terminal");

// What the rows are asked for.
struct Ask {
    const char* name;
    QString query;
    ClipboardFilter filter = ClipboardFilter::all();
    bool editorScope = false;
};

// A history of a few hundred items from two applications, some pinned among them, the words spread so that each
// query matches a share of them at several scores.
QList<ClipboardEntry> mixedHistory()
{
    const QStringList words {QStringLiteral("deadline"), QStringLiteral("meeting"), QStringLiteral("invoice"),
        QStringLiteral("dead"), QStringLiteral("line"), QStringLiteral("Zürich"), QStringLiteral("notes")};
    QList<ClipboardEntry> list;
    for (int i = 0; i < 400; ++i) {
        QString text = QStringLiteral("item %1").arg(i);
        for (int w = 0; w < words.size(); ++w) {
            if ((i * 7 + w * 3) % (w + 2) == 0)
                text += (i % 3 == 0 ? QStringLiteral(" ") : QStringLiteral(" x")) + words.at(w);
        }
        const bool link = i % 11 == 0;
        ClipboardEntry entry = item(link ? QStringLiteral("https://example.org/%1").arg(i) : text, i % 37 == 5,
            link ? ClipboardContentType::Link : ClipboardContentType::Text,
            i % 4 == 0 ? editorApp.bundleID : terminalID);
        if (link)
            entry.title = text;
        list.append(entry);
    }
    return list;
}

// The shown rows follow the history item by item while the popup shows them, and always equal what a full ranking of
// the same inputs gives: the same items, with the same contents, in the same order.
class IncrementalRowsTest : public PopupRowOwnersTest, public ::testing::WithParamInterface<Ask> {
protected:
    IncrementalRowsTest() { history.setEntries(mixedHistory()); }

    void ask(PopupSearch& into) const
    {
        into.setDebouncedQuery(GetParam().query);
        into.setFilter(GetParam().filter);
        if (GetParam().editorScope)
            into.setSourceScope(PopupSourceScope::forApp(editorApp));
    }

    // A full ranking of the same inputs, by results that never saw the rows before.
    QList<ClipboardEntry> rankedAfresh()
    {
        PopupToasts toasts {history};
        PopupLayers layers;
        PopupSearch search {history, collections.get(), contexts.get(), toasts};
        ask(search);
        PopupResults fresh {history, collections.get(), contexts.get(), search, layers};
        return fresh.filteredEntries().toList();
    }

    ClipboardEntry copyAt(const QString& text, double secondsAfterNewest, const QString& bundleID = terminalID) const
    {
        ClipboardEntry entry = item(text, false, ClipboardContentType::Text, bundleID);
        entry.copiedAt = newest.addingSeconds(secondsAfterNewest);
        entry.createdAt = entry.copiedAt;
        return entry;
    }

    Timestamp newest = Timestamp::fromReferenceSeconds(800000000.0);
};

TEST_P(IncrementalRowsTest, EachChangeOfTheHistoryLeavesTheRowsAFullRankingWouldGive)
{
    ask(search);
    ASSERT_EQ(results.filteredEntries().toList(), rankedAfresh());
    const SharedEntryList start = history.entries();
    const auto idAt = [&start](qsizetype index) { return start.at(index).id; };

    const struct {
        const char* name;
        std::function<void()> change;
        bool inPlace; // brought up to date item by item rather than ranked again
    } changes[] {
        {"a new copy the query matches", [&] { history.mirrorStoredCapture(copyAt("copied deadline meeting", 1)); },
            true},
        {"a new copy it cannot match", [&] { history.mirrorStoredCapture(copyAt("plain words only", 2)); }, true},
        {"a copy from the scoped application",
            [&] { history.mirrorStoredCapture(copyAt("editor deadline notes", 3, editorApp.bundleID)); }, true},
        {"a repeat of a listed item moves it up",
            [&] {
                ClipboardEntry again = start.at(120);
                again.copiedAt = newest.addingSeconds(4);
                history.mirrorStoredCapture(again);
            },
            true},
        {"a pinned copy",
            [&] {
                ClipboardEntry pinned = copyAt("pinned dead line", 5);
                pinned.isPinned = true;
                history.mirrorStoredCapture(pinned);
            },
            true},
        {"a note that makes an old item match", [&] { history.setNote(idAt(301), QStringLiteral("deadline"), true); },
            true},
        {"an item pinned where it stands", [&] { history.togglePin(idAt(250)); }, true},
        {"an item deleted", [&] { history.deleteEntry(idAt(12)); }, true},
        {"the deletion undone", [&] { history.undo(); }, true},
        {"an equal text captured through the JSON door",
            [&] {
                ClipboardEntry equal = copyAt(start.at(333).text, 6);
                history.insertCaptured(equal);
            },
            true},
        {"a whole new list", [&] { history.setEntries(history.entries()); }, false},
        {"a copy after the whole new list", [&] { history.mirrorStoredCapture(copyAt("after deadline", 7)); }, true},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        const qint64 inPlaceBefore = results.rowsUpdatedInPlace();
        c.change();
        EXPECT_EQ(results.filteredEntries().toList(), rankedAfresh());
        EXPECT_EQ(results.rowsUpdatedInPlace() - inPlaceBefore, c.inPlace ? 1 : 0);
    }
}

// Rows brought up to date hold the new items themselves: after the first capture (which finds the history's list
// shared with the rows ranked from it), the history changes its list in place at every capture while rows are shown.
TEST_P(IncrementalRowsTest, CapturesWhileRowsAreShownLeaveTheHistorysListUnshared)
{
    ask(search);
    (void)results.filteredEntries();
    for (int copy = 0; copy < 4; ++copy) {
        history.mirrorStoredCapture(copyAt(QStringLiteral("copy %1 deadline meeting").arg(copy), copy + 1));
        (void)results.filteredEntries();
        ConcurrentPool::shared().drain();
        EXPECT_TRUE(history.entries().isDetached()) << copy;
    }
    EXPECT_EQ(results.filteredEntries().toList(), rankedAfresh());
}

INSTANTIATE_TEST_SUITE_P(Asks, IncrementalRowsTest,
    ::testing::Values(Ask {"everything", QString()}, Ask {"white_space", QStringLiteral("  ")},
        Ask {"one_word", QStringLiteral("deadline")}, Ask {"two_words", QStringLiteral("dead line")},
        Ask {"folded", QStringLiteral("zurich")},
        Ask {"texts_only", QStringLiteral("meeting"), ClipboardFilter::ofKind(ClipboardContentType::Text)},
        Ask {"links_only", QString(), ClipboardFilter::ofKind(ClipboardContentType::Link)},
        Ask {"one_application", QStringLiteral("deadline"), ClipboardFilter::all(), true},
        Ask {"one_application_everything", QString(), ClipboardFilter::all(), true}),
    [](const ::testing::TestParamInfo<Ask>& asked) { return std::string(asked.param.name); });

} // namespace
} // namespace tovanel::testing
