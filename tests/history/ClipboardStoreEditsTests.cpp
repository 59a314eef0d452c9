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
    EXPECT_EQ(invalidated.size(), 2);
    EXPECT_FALSE(store->setNote(QUuid::createUuid(), QStringLiteral("x"), false));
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

    EXPECT_TRUE(store->editContent(item.id, QStringLiteral("https://example.com/path"), false));
    EXPECT_EQ(store->entries()[0].kind, ClipboardContentType::Link);
    EXPECT_EQ(store->entries()[0].linkDomain, QStringLiteral("example.com"));
    EXPECT_FALSE(store->entries()[0].richBlobFilename);
    EXPECT_TRUE(store->entries()[0].editedAt);

    EXPECT_TRUE(store->editContent(item.id, QStringLiteral(" #abc "), false));
    EXPECT_EQ(store->entries()[0].kind, ClipboardContentType::Color);
    EXPECT_EQ(store->entries()[0].text, QStringLiteral("#AABBCC"));
    EXPECT_FALSE(store->entries()[0].linkDomain);

    const qsizetype records = store->undoStack().size();
    EXPECT_TRUE(store->editContent(item.id, QStringLiteral("#AABBCC"), false)); // unchanged: nothing recorded
    EXPECT_EQ(store->undoStack().size(), records);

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

TEST_F(EditsTest, ImagesAreNotEditedAndBlankTextDeletesUndoably)
{
    ClipboardEntry image = imageEntry("i.png", 2);
    ClipboardEntry text = textEntry("t", 1);
    fill({image, text});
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
    store->applyRecognizedText(image.id, QStringLiteral("machine"), OCRConfidence::High);
    EXPECT_EQ(store->entries()[0].ocrText, QStringLiteral("typed"));

    // The journal replay: edits of missing items are dropped, failed writes come back.
    database->failing.insert("setNoteSync");
    const QList<PendingEditRecovery::Edit> edits {
        {image.id, PendingEditRecovery::Field::Note, QStringLiteral("n")},
        {QUuid::createUuid(), PendingEditRecovery::Field::Note, QStringLiteral("gone")},
        {image.id, PendingEditRecovery::Field::Content, QStringLiteral("ignored for images")},
    };
    EXPECT_EQ(store->applyRecoveredEdits(edits), QList<PendingEditRecovery::Edit>({edits[0]}));
}

} // namespace
} // namespace tovanel::testing
