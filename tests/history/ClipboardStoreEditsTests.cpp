/*
 * Checks edits to the fields of stored items: notes, content and recognised text. An edit changes
 * the item in memory first and then reaches the database as a queued or a synchronous write, so
 * the tests compare store->entries() at once but call settle() before reading queued calls.
 * Content edits also classify the text again and push an undo record. The last test replays
 * recovered edits and looks at which of them are handed back.
 */
#include "ClipboardStoreTestSupport.h"

namespace tovanel::testing {
namespace {

using EditsTest = ClipboardStoreFixture;

TEST_F(EditsTest, NotesAreTrimmedAndBlankNotesCleared)
{
    ClipboardEntry item = textEntry("a", 1);
    fill({item});
    QList<QUuid> invalidated;
    store->setRowLineCacheHooks([&](const QUuid& id) { invalidated.append(id); }, {});
    EXPECT_TRUE(store->setNote(item.id, QStringLiteral("  word \n"), false));
    EXPECT_EQ(store->entries()[0].note, QStringLiteral("word"));
    EXPECT_TRUE(store->setNote(item.id, QStringLiteral(" \n\t "), false));
    EXPECT_FALSE(store->entries()[0].note);
    // The hook ran once for each of the two changes, the clearing one included. The count is read
    // before the call with an unknown identifier.
    EXPECT_EQ(invalidated.size(), 2);
    EXPECT_FALSE(store->setNote(QUuid::createUuid(), QStringLiteral("x"), false));
    // An item without a note still gives an edit, with empty text, while a missing item gives
    // none. Callers can thus tell a cleared note from an item that is gone.
    EXPECT_EQ(store->recoveryEdit(item.id, PendingEditRecovery::Field::Note)->text, QString());
    EXPECT_FALSE(store->recoveryEdit(QUuid::createUuid(), PendingEditRecovery::Field::Note));
}

TEST_F(EditsTest, ContentEditsReclassifyAndCanBeUndone)
{
    useDatabase();
    ClipboardEntry item = textEntry("plain words", 1);
    item.richBlobFilename = QStringLiteral("r.rtf");
    item.note = QStringLiteral("note");
    fill({item});

    // New content makes the rich file stale, so its name is dropped together with the old kind.
    EXPECT_TRUE(store->editContent(item.id, QStringLiteral("https://example.com/path"), false));
    EXPECT_EQ(store->entries()[0].kind, ClipboardContentType::Link);
    EXPECT_EQ(store->entries()[0].linkDomain, QStringLiteral("example.com"));
    EXPECT_FALSE(store->entries()[0].richBlobFilename);
    EXPECT_TRUE(store->entries()[0].editedAt);

    EXPECT_TRUE(store->editContent(item.id, QStringLiteral(" #abc "), false));
    EXPECT_EQ(store->entries()[0].kind, ClipboardContentType::Color);
    // The colour is trimmed and put in its long upper-case form: each digit of #abc is doubled,
    // giving AA, BB and CC. The stored text therefore differs from the typed text, and the next
    // edit is compared with the stored form.
    EXPECT_EQ(store->entries()[0].text, QStringLiteral("#AABBCC"));
    EXPECT_FALSE(store->entries()[0].linkDomain);

    const qsizetype records = store->undoStack().size();
    EXPECT_TRUE(store->editContent(item.id, QStringLiteral("#AABBCC"), false)); // unchanged: nothing recorded
    EXPECT_EQ(store->undoStack().size(), records);

    // Each undo() takes back one edit. The second returns the item to its unedited state, with
    // editedAt empty again, but the rich file name does not come back. Both edits and both undos
    // happen before settle(), so they compete for one queued write.
    store->undo();
    EXPECT_EQ(store->entries()[0].kind, ClipboardContentType::Link);
    store->undo();
    EXPECT_EQ(store->entries()[0].text, QStringLiteral("plain words"));
    EXPECT_EQ(store->entries()[0].kind, ClipboardContentType::Text);
    EXPECT_FALSE(store->entries()[0].editedAt);
    EXPECT_FALSE(store->entries()[0].richBlobFilename);
    EXPECT_EQ(store->entries()[0].note, QStringLiteral("note"));
    settle();
    // Only the newest queued content write of the field runs.
    ASSERT_EQ(database->callsNamed("setContent").size(), 1);
    EXPECT_EQ(database->callsNamed("setContent")[0].text, QStringLiteral("plain words"));
}

// A long item held one byte a character: an edit that is only another form of the same characters records nothing,
// a real one is classified from its scanned prefix and written as typed, and Undo writes the old text back.
TEST_F(EditsTest, ALongTextsEditIsComparedClassifiedAndWrittenExactly)
{
    useDatabase();
    const QString body = QStringLiteral("caf\u00E9 au lait\n").repeated(20'000);
    ClipboardEntry item = textEntry("x", 1);
    item.text = body;
    fill({item});
    ASSERT_TRUE(store->entries()[0].text.isLatin1());

    QString decomposed = body;
    // One character becomes two, a plain e and a combining accent, so the strings differ in length
    // and code units although they stand for the same text.
    decomposed.replace(QStringLiteral("\u00E9"), QStringLiteral("e\u0301"));
    EXPECT_TRUE(store->editContent(item.id, decomposed, false));
    EXPECT_TRUE(store->undoStack().isEmpty());
    EXPECT_TRUE(store->entries()[0].text == body);

    // The last character does not fit in Latin-1, so the edited text cannot be held one byte a
    // character as the body was. The line count is 2 lines in front, 20'000 from the body and 1
    // for the text after the final line break: 20'003.
    const QString edited = QStringLiteral("#include <v>\nint f() { return 1; }\n") + body + QStringLiteral("\u4E16");
    EXPECT_TRUE(store->editContent(item.id, edited, false));
    const ClipboardEntry& now = store->entries()[0];
    EXPECT_EQ(now.kind, ClipboardContentType::Code);
    EXPECT_EQ(now.codeLanguage, QStringLiteral("C++"));
    EXPECT_EQ(now.lineCount, 20'003);
    EXPECT_TRUE(now.text == edited);
    // Settling here lets the edit's write run before undo() queues its own. Without it the newer
    // write would replace the older one and only one setContent call would be seen.
    settle();
    ASSERT_EQ(database->callsNamed("setContent").size(), 1);
    EXPECT_TRUE(database->callsNamed("setContent")[0].text == edited);

    store->undo();
    EXPECT_TRUE(store->entries()[0].text == body);
    EXPECT_EQ(store->entries()[0].kind, ClipboardContentType::Text);
    settle();
    ASSERT_EQ(database->callsNamed("setContent").size(), 2);
    EXPECT_TRUE(database->callsNamed("setContent")[1].text == body);
}

TEST_F(EditsTest, ImagesAreNotEditedAndBlankTextDeletesUndoably)
{
    ClipboardEntry image = imageEntry("i.png", 2);
    ClipboardEntry text = textEntry("t", 1);
    fill({image, text});
    // A true result does not mean that something changed: an image is left as it is and a missing
    // item is ignored, yet both give true. setNote differs, as it gives false for a missing item.
    EXPECT_TRUE(store->editContent(image.id, QStringLiteral("new"), true));
    EXPECT_EQ(store->entries()[0].text, QString());
    EXPECT_TRUE(store->editContent(text.id, QStringLiteral("  \n "), true));
    EXPECT_EQ(store->entries().size(), 1);
    EXPECT_EQ(store->undo()->id, text.id);
    EXPECT_TRUE(store->editContent(QUuid::createUuid(), QStringLiteral("x"), true));
}

TEST_F(EditsTest, SynchronousFormsReportTheWriteAndUserRecognisedTextIsKept)
{
    useDatabase();
    ClipboardEntry image = imageEntry("i.png", 1);
    fill({image});
    EXPECT_TRUE(store->setOCRText(image.id, QStringLiteral("typed"), true));
    database->failing.insert("setOCRTextSync");
    EXPECT_FALSE(store->commitOCRTextNow(image.id));
    EXPECT_EQ(store->entries()[0].ocrText, QStringLiteral("typed")); // memory keeps the edit
    // Text the user typed wins over the recogniser's, even at high confidence and even though its
    // write has just failed.
    store->applyRecognizedText(image.id, QStringLiteral("machine"), OCRConfidence::High);
    EXPECT_EQ(store->entries()[0].ocrText, QStringLiteral("typed"));

    // The journal replay: edits of missing items are dropped, failed writes come back.
    database->failing.insert("setNoteSync");
    const QList<PendingEditRecovery::Edit> edits {
        {image.id, PendingEditRecovery::Field::Note, QStringLiteral("n")},
        {QUuid::createUuid(), PendingEditRecovery::Field::Note, QStringLiteral("gone")},
        {image.id, PendingEditRecovery::Field::Content, QStringLiteral("ignored for images")},
    };
    // Only the note comes back, because its write failed. The content edit aimed at an image is
    // dropped like the one for the missing item, so neither would be replayed again.
    EXPECT_EQ(store->applyRecoveredEdits(edits), QList<PendingEditRecovery::Edit>({edits[0]}));
}

} // namespace
} // namespace tovanel::testing
