#include "PopupLifecycleSupport.h"
#include "history/RecordingHistoryStore.h"
#include "platform/MainThread.h"

namespace tovanel::testing {
namespace {

using Flush = PopupNotes::FlushWrites;

class PopupModelNotes : public PopupLifecycleFixture {
protected:
    PopupModelNotes()
    {
        ClipboardEntry noted = item("noted text");
        noted.note = QStringLiteral("kept note");
        ClipboardEntry image = item(QString(), false, ClipboardContentType::Image);
        ClipboardEntry readImage = item(QString(), false, ClipboardContentType::Image);
        readImage.ocrText = QStringLiteral("read text");
        entries = {noted, item("plain"), image, readImage};
        setHistory(entries);
        database = std::make_shared<RecordingHistoryStore>();
        history.setSQLite(database);
        remakeModel();
    }

    const ClipboardEntry& current(int index) const { return *history.findEntry(entries[index].id); }

    QList<ClipboardEntry> entries;
    std::shared_ptr<RecordingHistoryStore> database;
};

TEST_F(PopupModelNotes, StagingKeepsOneEditPerItemAndField)
{
    model->notes().stageNoteEdit(entries[0].id, "first");
    model->notes().stageNoteEdit(entries[0].id, "second");
    model->notes().stageContentEdit(entries[0].id, "new text");
    ASSERT_EQ(model->notes().pendingDetailEdits().size(), 2);
    EXPECT_EQ(model->notes().pendingDetailEdits().value({entries[0].id, PopupNotes::DetailField::Note}).text, "second");
    EXPECT_TRUE(database->names().isEmpty()); // staging never touches the store
}

TEST_F(PopupModelNotes, TheStagedTextWinsOnlyWhenNoNewerWriteOfItsFieldWasIssued)
{
    const QUuid text = entries[1].id;
    const QUuid image = entries[3].id;
    const struct {
        const char* name;
        std::function<void()> stage;
        std::function<void()> newerWrite; // another path writes the same field after the staging
        std::function<void()> check;
    } cases[] {
        {"note", [&] { model->notes().stageNoteEdit(text, "staged"); }, [&] { history.setNote(text, "newer", false); },
            [&] { EXPECT_EQ(current(1).note, "newer"); }},
        {"content", [&] { model->notes().stageContentEdit(text, "staged"); },
            [&] { history.editContent(text, "newer", false); }, [&] { EXPECT_EQ(current(1).text, "newer"); }},
        {"ocr", [&] { model->notes().stageOCREdit(image, "staged"); },
            [&] { history.setOCRText(image, "newer", false); }, [&] { EXPECT_EQ(current(3).ocrText, "newer"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.stage();
        c.newerWrite();
        const qint64 version = history.version();
        EXPECT_TRUE(model->notes().flushPendingDetailEdits(Flush::synchronously)); // the newer value is committed
        EXPECT_EQ(history.version(), version); // and not rewritten
        c.check();
        EXPECT_TRUE(model->notes().pendingDetailEdits().isEmpty());
    }
    // Not overtaken: the staged texts are written.
    model->notes().stageNoteEdit(text, "  staged note \n");
    model->notes().stageContentEdit(text, "staged content");
    model->notes().stageOCREdit(image, "staged ocr");
    EXPECT_TRUE(model->notes().flushPendingDetailEdits(Flush::synchronously));
    EXPECT_EQ(current(1).note, "staged note");
    EXPECT_EQ(current(1).text, "staged content");
    EXPECT_EQ(current(3).ocrText, "staged ocr");
}

TEST_F(PopupModelNotes, AFailedSynchronousWriteStaysStaged)
{
    const struct {
        const char* operation;
        PopupNotes::DetailField field;
        std::function<void()> stage;
    } cases[] {
        {"setNoteSync", PopupNotes::DetailField::Note, [&] { model->notes().stageNoteEdit(entries[1].id, "n"); }},
        {"setContentSync", PopupNotes::DetailField::Content,
            [&] { model->notes().stageContentEdit(entries[1].id, "c"); }},
        {"setOCRTextSync", PopupNotes::DetailField::Ocr, [&] { model->notes().stageOCREdit(entries[3].id, "o"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        database->failing = {c.operation};
        c.stage();
        EXPECT_FALSE(model->notes().flushPendingDetailEdits(Flush::synchronously));
        ASSERT_EQ(model->notes().pendingDetailEdits().size(), 1);
        EXPECT_EQ(model->notes().pendingDetailEdits().cbegin().key().field, c.field);
        database->failing.clear();
        EXPECT_TRUE(model->notes().flushPendingDetailEdits(Flush::synchronously));
        EXPECT_TRUE(model->notes().pendingDetailEdits().isEmpty());
    }
}

// The hide's flush: nothing is written while it runs (a text of megabytes would hold the GUI thread for the second its
// write takes); each write goes to the database's queue, a value that a queued write already carries is not written
// again, and a queued write that fails leaves the item's value staged for the next flush or the recovery journal.
TEST_F(PopupModelNotes, TheHidesFlushQueuesItsWritesAndStagesAgainWhatFailed)
{
    const QUuid text = entries[1].id;
    const QUuid image = entries[3].id;
    const auto syncCalls = [&] {
        return database->callsNamed("setContentSync").size() + database->callsNamed("setNoteSync").size()
            + database->callsNamed("setOCRTextSync").size();
    };

    // Typed and never saved: written, queued.
    model->notes().stageContentEdit(text, "typed content");
    model->notes().stageNoteEdit(text, "typed note");
    model->notes().stageOCREdit(image, "typed ocr");
    EXPECT_TRUE(model->notes().flushPendingDetailEdits(Flush::queued));
    EXPECT_EQ(syncCalls(), 0);
    EXPECT_EQ(current(1).text, "typed content");
    EXPECT_EQ(current(1).note, "typed note");
    EXPECT_EQ(current(3).ocrText, "typed ocr");
    drainMainThread();
    EXPECT_EQ(database->callsNamed("setContent").size(), 1);
    EXPECT_EQ(database->callsNamed("setNote").size(), 1);
    EXPECT_EQ(database->callsNamed("setOCRText").size(), 1);
    EXPECT_TRUE(model->notes().pendingDetailEdits().isEmpty());

    // Saved from the page after the draft was staged (the editor left): the save's own queued write carries it.
    database->clear();
    model->notes().stageContentEdit(text, "saved content");
    history.editContent(text, "saved content", false);
    EXPECT_FALSE(model->notes().flushPendingDetailEdits(Flush::queued));
    drainMainThread();
    EXPECT_EQ(database->callsNamed("setContent").size(), 1); // the save's, not a second one
    EXPECT_EQ(syncCalls(), 0);

    // A queued write that fails: the item's value is staged again, and a later flush writes it.
    for (const char* operation : {"setContent", "setNote"}) {
        SCOPED_TRACE(operation);
        database->clear();
        database->failing = {operation};
        const QString typed = QStringLiteral("lost in %1").arg(QLatin1String(operation));
        model->notes().stageContentEdit(text, typed);
        model->notes().stageNoteEdit(text, typed);
        EXPECT_TRUE(model->notes().flushPendingDetailEdits(Flush::queued));
        drainMainThread();
        ASSERT_EQ(model->notes().pendingDetailEdits().size(), 1);
        const auto staged = model->notes().pendingDetailEdits().cbegin();
        const bool content = QLatin1String(operation) == QLatin1String("setContent");
        EXPECT_EQ(staged.key().field, content ? PopupNotes::DetailField::Content : PopupNotes::DetailField::Note);
        EXPECT_EQ(staged.value().text, typed);
        // The next hide writes it again, even though the item already holds it.
        database->failing.clear();
        EXPECT_TRUE(model->notes().flushPendingDetailEdits(Flush::queued));
        drainMainThread();
        EXPECT_EQ(database->callsNamed(operation).size(), 2);
        EXPECT_TRUE(model->notes().pendingDetailEdits().isEmpty());
    }
}

TEST_F(PopupModelNotes, EditsThatChangeNothingAreCommittedOrDropped)
{
    // Differs from the stored note only by surrounding white space: the stored note is committed, not rewritten.
    model->notes().stageNoteEdit(entries[0].id, "\n kept note  ");
    const qint64 version = history.version();
    EXPECT_TRUE(model->notes().flushPendingDetailEdits(Flush::synchronously));
    EXPECT_EQ(history.version(), version);
    EXPECT_EQ(database->callsNamed("setNoteSync").size(), 1);

    // Spaces only: the note goes.
    model->notes().stageNoteEdit(entries[0].id, "   ");
    EXPECT_TRUE(model->notes().flushPendingDetailEdits(Flush::synchronously));
    EXPECT_FALSE(current(0).note.has_value());

    // The item's own text on an item never edited: dropped without a write.
    database->clear();
    model->notes().stageContentEdit(entries[1].id, "plain");
    EXPECT_FALSE(model->notes().flushPendingDetailEdits(Flush::synchronously));
    EXPECT_TRUE(database->names().isEmpty());
    EXPECT_TRUE(model->notes().pendingDetailEdits().isEmpty());

    // A deleted item: dropped; nothing else staged, so nothing written.
    model->notes().stageNoteEdit(entries[1].id, "lost");
    history.deleteEntry(entries[1].id);
    EXPECT_FALSE(model->notes().flushPendingDetailEdits(Flush::synchronously));
    EXPECT_TRUE(model->notes().pendingDetailEdits().isEmpty());
    EXPECT_FALSE(model->notes().flushPendingDetailEdits(Flush::synchronously)); // nothing staged
}

TEST_F(PopupModelNotes, RecoveryEditsNameItemFieldAndText)
{
    model->notes().stageContentEdit(entries[1].id, "typed");
    model->notes().stageOCREdit(entries[3].id, "read");
    QList<PendingEditRecovery::Edit> edits = model->notes().pendingRecoveryEdits();
    std::sort(edits.begin(), edits.end(), [](const auto& a, const auto& b) { return a.field < b.field; });
    const QList<PendingEditRecovery::Edit> expected {
        {entries[1].id, PendingEditRecovery::Field::Content, "typed"},
        {entries[3].id, PendingEditRecovery::Field::Ocr, "read"},
    };
    EXPECT_EQ(edits, expected);
}

TEST_F(PopupModelNotes, InlineNotesCommitWhenAnotherStartsAndOnlyForTheirOwnRow)
{
    model->notes().startNoteForTarget(entries[0].id);
    EXPECT_EQ(model->layers().editingNoteID(), entries[0].id);
    EXPECT_EQ(model->notes().editingNoteText(), "kept note");
    EXPECT_EQ(model->selection().selectedID(), entries[0].id);
    EXPECT_EQ(model->selection().lastInteraction(), PopupModel::InteractionSource::Keyboard);
    model->notes().setEditingNoteText("changed");

    model->notes().beginInlineNoteEdit(entries[1].id); // commits the first row's text first
    EXPECT_EQ(current(0).note, "changed");
    model->notes().setEditingNoteText("second");
    model->notes().finishInlineNoteEdit(entries[0].id); // the first row's editor ends late: nothing
    EXPECT_EQ(model->layers().editingNoteID(), entries[1].id);
    EXPECT_FALSE(current(1).note.has_value());
    model->notes().finishInlineNoteEdit(entries[1].id);
    EXPECT_EQ(current(1).note, "second");
    EXPECT_FALSE(model->layers().isEditingNote());
    EXPECT_EQ(model->notes().editingNoteText(), "");
}

TEST_F(PopupModelNotes, ANoteThatCannotBeWrittenAtAHideIsStaged)
{
    model->notes().beginInlineNoteEdit(entries[1].id);
    model->notes().setEditingNoteText("typed before the hide");
    database->failing = {"setNoteSync"};
    model->noteDismissed();
    EXPECT_FALSE(model->layers().isEditingNote());
    const QList<PendingEditRecovery::Edit> expected {
        {entries[1].id, PendingEditRecovery::Field::Note, "typed before the hide"}};
    EXPECT_EQ(model->notes().pendingRecoveryEdits(), expected);
}

TEST_F(PopupModelNotes, DetailRequests)
{
    // An image without recognised text has nothing to edit.
    model->notes().openContentEditInDetail(entries[2].id);
    EXPECT_TRUE(model->layers().route().isList());
    EXPECT_FALSE(model->notes().contentEditRequestID().has_value());
    model->notes().openContentEditInDetail(entries[3].id);
    EXPECT_EQ(model->selection().selectedID(), entries[3].id);
    EXPECT_EQ(model->notes().contentEditRequestID(), entries[3].id);
    EXPECT_EQ(model->layers().route(), PopupModel::Route::detail(entries[3].id));

    // The add-note action on a page of another item focuses that item's note on its page.
    model->notes().startNoteForTarget(entries[1].id);
    EXPECT_FALSE(model->layers().isEditingNote());
    EXPECT_EQ(model->notes().noteFocusRequestID(), entries[1].id);
    EXPECT_EQ(model->layers().route(), PopupModel::Route::detail(entries[1].id));

    model->notes().openNoteInDetail(QUuid::createUuid()); // no such item
    EXPECT_EQ(model->layers().route(), PopupModel::Route::detail(entries[1].id));
}

TEST_F(PopupModelNotes, TheSearchFieldTakesFocusBackOnlyOnAQuietList)
{
    const qint64 before = model->layers().searchFocusHealRequest();
    model->layers().requestSearchFocusHeal(false, true, true);
    EXPECT_EQ(model->layers().searchFocusHealRequest(), before + 1);
    model->layers().requestSearchFocusHeal(true, true, true);
    model->layers().requestSearchFocusHeal(false, false, true);
    model->layers().requestSearchFocusHeal(false, true, false);
    model->notes().beginInlineNoteEdit(entries[1].id);
    model->layers().requestSearchFocusHeal(false, true, true);
    EXPECT_EQ(model->layers().searchFocusHealRequest(), before + 1);
}

} // namespace
} // namespace tovanel::testing
