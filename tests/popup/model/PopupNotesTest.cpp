#include "popup/model/notes/PopupNotes.h"

#include "PopupModelTestSupport.h"
#include "popup/model/layers/PopupLayers.h"

namespace tovanel::testing {
namespace {

// The notes on their own, over the real history and layers, with the selection recorded: what each operation writes,
// in which order, across the owners it reaches. The order is what the views rely on (a slot on the selection sees
// the request already made, a slot on the route sees the selection already moved).
class PopupNotesTest : public ::testing::Test {
protected:
    PopupNotesTest()
    {
        ClipboardEntry noted = item("noted text");
        noted.note = QStringLiteral("kept note");
        ClipboardEntry readImage = item(QString(), false, ClipboardContentType::Image);
        readImage.ocrText = QStringLiteral("read text");
        history.setEntries({noted, item("plain"), item(QString(), false, ClipboardContentType::Image), readImage});
        for (const ClipboardEntry& entry : history.entries())
            ids.append(entry.id);
        const auto record
            = [this](const char* name) { return [this, name] { events.append(QString::fromLatin1(name)); }; };
        QObject::connect(&notes, &PopupNotes::editingNoteTextChanged, record("noteText"));
        QObject::connect(&notes, &PopupNotes::noteFocusRequestIDChanged, record("noteFocusRequest"));
        QObject::connect(&notes, &PopupNotes::contentEditRequestIDChanged, record("contentEditRequest"));
        QObject::connect(&layers, &PopupLayers::routeChanged, record("route"));
        QObject::connect(&layers, &PopupLayers::editingNoteIDChanged, record("editingNoteID"));
    }

    PopupSelectionAccess recordedSelection()
    {
        PopupSelectionAccess access;
        access.selectedID = [this] { return selected; };
        access.setSelectedID = [this](std::optional<QUuid> id) {
            selected = id;
            events.append(QStringLiteral("selected"));
        };
        access.hoveredID = [this] { return hovered; };
        access.setHoveredID = [this](std::optional<QUuid> id) {
            hovered = id;
            events.append(QStringLiteral("hovered"));
        };
        access.setLastInteraction = [this](PopupInteractionSource) { events.append(QStringLiteral("interaction")); };
        return access;
    }

    ClipboardStore history;
    PopupLayers layers;
    std::optional<QUuid> selected;
    std::optional<QUuid> hovered;
    QStringList events;
    PopupNotes notes {history, layers, recordedSelection()};
    QList<QUuid> ids; // noted text, plain, image without text, image with recognised text
};

TEST_F(PopupNotesTest, EveryWriteIsAnnouncedAlsoOfAnEqualValue)
{
    const struct {
        std::function<void(PopupNotes&)> writeCurrentValue;
        const char* expected;
    } cases[] {
        {[](PopupNotes& n) { n.setEditingNoteText(n.editingNoteText()); }, "noteText"},
        {[](PopupNotes& n) { n.setNoteFocusRequestID(n.noteFocusRequestID()); }, "noteFocusRequest"},
        {[](PopupNotes& n) { n.setContentEditRequestID(n.contentEditRequestID()); }, "contentEditRequest"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        events.clear();
        c.writeCurrentValue(notes);
        EXPECT_EQ(events, QStringList {c.expected});
    }
}

TEST_F(PopupNotesTest, EachWayToAnItemsPageWritesInItsOwnOrder)
{
    const struct {
        const char* name;
        std::function<void()> open;
        QStringList expected;
    } cases[] {
        {"plain", [this] { notes.openDetail(ids[1]); }, {"route"}},
        {"on the note", [this] { notes.openNoteInDetail(ids[1]); }, {"selected", "noteFocusRequest", "route"}},
        {"on the content", [this] { notes.openContentEditInDetail(ids[3]); },
            {"selected", "contentEditRequest", "route"}},
        {"an image without text has no content to edit", [this] { notes.openContentEditInDetail(ids[2]); }, {}},
        {"an item that is gone", [this] { notes.openNoteInDetail(QUuid::createUuid()); }, {}},
        {"a note from a page asks the page",
            [this] {
                layers.setRoute(PopupRoute::detail(ids[0]));
                events.clear();
                notes.startNoteForTarget(ids[1]);
            },
            {"noteFocusRequest", "route"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        layers.setRoute(PopupRoute::list());
        events.clear();
        c.open();
        EXPECT_EQ(events, c.expected);
    }
}

TEST_F(PopupNotesTest, AnInlineNoteStartsSelectedAndEndsWithoutHoverOrText)
{
    notes.startNoteForTarget(ids[0]); // on the list: edited in its row
    EXPECT_EQ(events, (QStringList {"selected", "editingNoteID", "noteText", "interaction"}));
    EXPECT_EQ(notes.editingNoteText(), "kept note");
    EXPECT_EQ(selected, ids[0]);

    notes.setEditingNoteText(QStringLiteral("changed"));
    hovered = ids[1];
    events.clear();
    notes.beginInlineNoteEdit(ids[1]); // the first row's text is written before the second row takes over
    EXPECT_EQ(history.findEntry(ids[0])->note, "changed");
    EXPECT_EQ(events,
        (QStringList {"editingNoteID", "noteText", "hovered", "selected", "editingNoteID", "noteText", "interaction"}));

    events.clear();
    notes.finishInlineNoteEdit(ids[0]); // a late end of the first row's editor changes nothing
    EXPECT_TRUE(events.isEmpty());
    notes.commitInlineNoteEdit(true); // an empty text and no hover are not written again
    EXPECT_EQ(events, QStringList {"editingNoteID"});
    EXPECT_FALSE(layers.editingNoteID().has_value());
}

} // namespace
} // namespace tovanel::testing
