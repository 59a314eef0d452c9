/*
 * Drives PopupSelection through its setters and checks what its owners and observers see. The
 * fixture loads three history entries, and a test then arranges hover, selection, marks, route or
 * epoch before reading the result. The reset test compares the order of signals across the
 * selection, the marks and the results. The other two check derived values: the preview target,
 * and the epoch that identifies the visible list.
 */
#include "popup/model/selection/PopupSelection.h"

#include "PopupOwnersTestSupport.h"

#include <limits>

namespace tovanel::testing {
namespace {

using Source = PopupSelection::InteractionSource;

// The selection on its own, over real stores and the owners beneath it, without the model: what a reset to the first
// row does and in which order, which row the side preview follows and which window epoch the list is keyed on.
class PopupSelectionTest : public PopupSelectionOwnersTest {
protected:
    // The reset test needs its first and last rows to differ, and the preview test indexes rows 1
    // and 2, so fewer than three entries would break them. Each text contains the letter "a",
    // which the reset test uses as its query.
    PopupSelectionTest() { history.setEntries(items({"alpha", "beta", "gamma"})); }

    // Appends the name to events when the signal fires, so events holds the emission order across
    // different senders. The fixture is the connection's context object, which ends the connection
    // when the fixture goes away.
    template<typename Sender> void record(Sender* sender, void (Sender::*signal)(), const char* name)
    {
        QObject::connect(sender, signal, [this, name] { events.append(QString::fromLatin1(name)); });
    }

    QStringList events;
};

TEST_F(PopupSelectionTest, ResetToTheFirstRowEndsBrowsingClearsTheMarksAndStartsTheWindowOverInThisOrder)
{
    search.setDebouncedQuery(QStringLiteral("a")); // the rows' query differs from the highlight published so far
    const QList<QUuid> rows = ids(results.filteredEntries());
    selection.armKeyboardBrowse();
    selection.setSelectedID(rows.last());
    marks.toggle(rows.last());
    // The largest value makes the reset's step to the next epoch land on the smallest one, so the
    // check at the end covers the wrap as well as the change.
    selection.setListWindowEpoch(std::numeric_limits<qint64>::max());
    // Recording starts after the arrangement, so the signals raised by the setup calls above stay
    // out of events.
    record(&selection, &PopupSelection::keyboardBrowseArmedChanged, "browse");
    record(&marks, &MarksModel::markedIDsChanged, "marks");
    record(&selection, &PopupSelection::lastInteractionChanged, "interaction");
    record(&selection, &PopupSelection::selectedIDChanged, "selected");
    record(&selection, &PopupSelection::listWindowEpochChanged, "window");
    record(&results, &PopupResults::highlightEpochChanged, "highlight");

    selection.resetSelectionToFirst();

    // Comparing the whole list catches a missing, repeated or extra recorded signal as well as a
    // wrong order.
    EXPECT_EQ(events, (QStringList {"browse", "marks", "interaction", "selected", "window", "highlight"}));
    EXPECT_FALSE(selection.keyboardBrowseArmed());
    EXPECT_FALSE(marks.hasMarks());
    EXPECT_EQ(selection.selectedID(), rows.first());
    EXPECT_EQ(selection.lastInteraction(), Source::Keyboard);
    EXPECT_TRUE(selection.wantsScrollToSelection());
    EXPECT_EQ(selection.listWindowEpoch(), std::numeric_limits<qint64>::min()); // wraps
}

TEST_F(PopupSelectionTest, ThePreviewFollowsTheHoverOrTheBrowsedSelectionAndNothingUnderAnOverlay)
{
    const QList<QUuid> rows = ids(results.filteredEntries());
    const QUuid hovered = rows[1];
    const QUuid selected = rows[2];
    const struct {
        const char* name;
        Source source;
        bool browsing;
        bool overlay;
        // An empty value means no row is previewed. The first case has browsing on and still
        // expects none, so the flag without a keyboard interaction is not enough.
        std::optional<QUuid> expected;
    } cases[] {
        {"no interaction", Source::None, true, false, std::nullopt},
        {"pointer", Source::Mouse, false, false, hovered},
        {"pointer under the filter menu", Source::Mouse, false, true, std::nullopt},
        {"keyboard, browsing", Source::Keyboard, true, false, selected},
        {"keyboard, not browsing", Source::Keyboard, false, false, std::nullopt},
        {"keyboard under the filter menu", Source::Keyboard, true, true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        layers.setFilterMenuOpen(c.overlay);
        selection.setHoveredID(hovered);
        selection.setSelectedID(selected);
        // The source and the browsing flag are set after the hovered and selected rows, so the
        // case's own values are the last ones written.
        selection.setLastInteraction(c.source);
        selection.setKeyboardBrowseArmed(c.browsing);
        EXPECT_EQ(selection.previewTargetID(), c.expected);
        const std::optional<ClipboardEntry> entry = selection.previewTargetEntry();
        // The entry is reduced to its ID so that both accessors are held to the same expectation,
        // including the case where neither has a value.
        EXPECT_EQ(entry ? std::optional(entry->id) : std::nullopt, c.expected);
    }
}

TEST_F(PopupSelectionTest, TheListIsKeyedOnTheEpochTakenWhenAPageCoveredIt)
{
    const QUuid id = history.entries().first().id;
    selection.setListWindowEpoch(7);
    EXPECT_EQ(selection.visibleListEpoch(), 7);

    layers.setRoute(PopupRoute::detail(id));
    // Hands over epoch 7 as the list is covered. The later change to 8 therefore stays invisible
    // until the route is the list again and uncoverList has run.
    results.coverList(selection.listWindowEpoch());
    selection.setListWindowEpoch(8); // a reset while the page covers the list
    EXPECT_EQ(selection.visibleListEpoch(), 7);

    layers.setRoute(PopupRoute::list());
    results.uncoverList();
    EXPECT_EQ(selection.visibleListEpoch(), 8);
}

} // namespace
} // namespace tovanel::testing
