/*
 * Checks how an archived row is combined with the local row of the same clip, and how a collection
 * is written over an existing one. The merge tests need no database: they build nearly identical
 * rows, change a few fields and inspect the plan that mergedImportRow returns. The collection test
 * writes to a small SQLite file and reads the row back.
 */
#include "storage/archive/StoreImportSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

// Two calls with the same time give identical rows, so a difference in a plan comes from the
// fields a test sets afterwards.
ClipRow row(double updatedAt)
{
    ClipRow clip;
    clip.id = QStringLiteral("AAAAAAAA-BBBB-4CCC-8DDD-EEEEEEEEEEEE");
    clip.contentHash = QStringLiteral("hash");
    clip.updatedAt = updatedAt;
    clip.lastCopiedAt = updatedAt;
    return clip;
}

// An empty argument gives a present but empty value, which the merge keeps apart from an absent
// one.
std::optional<QString> text(const char* value)
{
    return QString::fromUtf8(value);
}

} // namespace

TEST(StoreImportSupport, MergesOneTextColumn)
{
    struct Case {
        std::optional<QString> local;
        std::optional<QString> archived;
        double localAt;
        double archivedAt;
        std::optional<QString> merged;
    };
    // The times decide only between two non-empty values, where the later wins. A non-empty value
    // beats an empty or absent one whatever the times: "a" at 10 against an empty text at 20 gives
    // "a". If neither side has text, an empty value beats an absent one.
    const QList<Case> cases {
        {text("a"), text("b"), 10, 20, text("b")},
        {text("a"), text("b"), 20, 10, text("a")},
        {text("a"), text("b"), 10, 10, text("a")}, // a tie keeps the local value
        {text("a"), text(""), 10, 20, text("a")},
        {text("a"), std::nullopt, 10, 20, text("a")},
        {std::nullopt, text("b"), 20, 10, text("b")},
        {text(""), text("b"), 20, 10, text("b")},
        {std::nullopt, text(""), 10, 20, text("")},
        {text(""), std::nullopt, 10, 20, text("")},
        {std::nullopt, std::nullopt, 10, 20, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mergedImportText(c.local, c.archived, c.localAt, c.archivedAt), c.merged)
            << c.local.value_or("<absent>").toStdString() << " / " << c.archived.value_or("<absent>").toStdString();
    }
}

TEST(StoreImportSupport, PlansWhatTheLocalRowTakes)
{
    // Identical rows at the same time: nothing to write.
    EXPECT_FALSE(mergedImportRow(row(10), row(10)).needsUpdate);
    // Identical but archived later: written so that the times move forward.
    const ImportMergePlan later = mergedImportRow(row(10), row(20));
    // No text differs, yet the plan asks for a write, because the archived time 20 is later than
    // the local 10.
    EXPECT_TRUE(later.needsUpdate);
    EXPECT_EQ(later.updatedAt, 20);

    // Absent local note, empty archived note: the empty text differs from absent, so the row is written.
    ClipRow emptyNote = row(10);
    // A null QString inside the optional still counts as a present note, so the comparison below
    // fails if the plan returns an absent one.
    emptyNote.note = QString();
    const ImportMergePlan withEmptyNote = mergedImportRow(row(10), emptyNote);
    EXPECT_EQ(withEmptyNote.note, QString());
    EXPECT_TRUE(withEmptyNote.needsUpdate);

    // Canonically equivalent texts count as equal.
    ClipRow composed = row(10);
    // This title spells its last letter as one code point, the other as e plus a combining accent,
    // so a plain comparison of the strings would report a change.
    composed.title = QStringLiteral("caf\u00e9");
    ClipRow decomposed = row(10);
    decomposed.title = QStringLiteral("cafe\u0301");
    EXPECT_FALSE(mergedImportRow(composed, decomposed).needsUpdate);

    // Pins and the private flag are only ever added.
    ClipRow pinned = row(10);
    pinned.isPinned = true;
    pinned.isPrivate = true;
    const ImportMergePlan pins = mergedImportRow(row(10), pinned);
    EXPECT_TRUE(pins.isPinned);
    EXPECT_TRUE(pins.isPrivate);
    EXPECT_TRUE(pins.needsUpdate);
    // The other way round, the archive lacks the pin: the local one stays and nothing has to be
    // written.
    EXPECT_TRUE(mergedImportRow(pinned, row(10)).isPinned);
    EXPECT_FALSE(mergedImportRow(pinned, row(10)).needsUpdate);
}

TEST(StoreImportSupport, AdoptsBlobsOnlyWhereTheLocalRowHasNone)
{
    ClipRow archived = row(10);
    archived.blobPath = QStringLiteral("archived.png");
    archived.richBlobPath = QStringLiteral("archived.pbrich");
    archived.thumbnailData = QByteArray("thumb");
    archived.isPreviewOnly = true;
    archived.pixelWidth = 4;
    archived.pixelHeight = 3;
    archived.imageFormat = QStringLiteral("PNG");
    archived.byteSize = 99;

    // Both rows carry the time 10, so the blobs are taken because the local row has none, not
    // because the archive is newer.
    const ImportMergePlan both = mergedImportRow(row(10), archived);
    EXPECT_TRUE(both.adoptBlob);
    EXPECT_TRUE(both.adoptRich);
    EXPECT_TRUE(both.needsUpdate);
    EXPECT_EQ(both.blobPath, QStringLiteral("archived.png"));
    EXPECT_EQ(both.thumbnailData, QByteArray("thumb"));
    EXPECT_TRUE(both.isPreviewOnly);
    EXPECT_EQ(both.pixelWidth, 4);
    EXPECT_EQ(both.byteSize, 99);

    // A text twin with a rich blob only takes the rich blob and leaves the image columns alone.
    ClipRow richOnly = row(10);
    richOnly.richBlobPath = QStringLiteral("archived.pbrich");
    const ImportMergePlan rich = mergedImportRow(row(10), richOnly);
    EXPECT_FALSE(rich.adoptBlob);
    EXPECT_TRUE(rich.adoptRich);
    EXPECT_EQ(rich.richBlobPath, QStringLiteral("archived.pbrich"));
    EXPECT_EQ(rich.blobPath, std::nullopt);
    EXPECT_EQ(rich.pixelWidth, std::nullopt);

    // A local image keeps its blob and its metadata.
    ClipRow localImage = row(10);
    localImage.blobPath = QStringLiteral("local.png");
    localImage.richBlobPath = QStringLiteral("local.pbrich");
    // An absent blobPath in the plan means that nothing is taken over, not that the local path is
    // cleared, so read it together with adoptBlob.
    const ImportMergePlan kept = mergedImportRow(localImage, archived);
    EXPECT_FALSE(kept.adoptBlob);
    EXPECT_FALSE(kept.adoptRich);
    EXPECT_FALSE(kept.needsUpdate);
    EXPECT_EQ(kept.blobPath, std::nullopt);
    EXPECT_FALSE(kept.isPreviewOnly);
}

TEST(StoreImportSupport, UpsertsACollectionKeepingItsCreationTime)
{
    QTemporaryDir dir;
    // The connection is declared after the folder, so it is closed before the folder is removed.
    auto opened = DatabaseConnection::open(dir.filePath("collections.sqlite"), DatabaseConnection::Mode::ReadWrite);
    ASSERT_TRUE(opened);
    DatabaseConnection& db = *opened.value();
    ASSERT_TRUE(db.execute(QStringLiteral("CREATE TABLE collection (id TEXT PRIMARY KEY, name TEXT NOT NULL, type TEXT "
                                          "NOT NULL, ruleJSON TEXT, sortOrder INTEGER NOT NULL DEFAULT 0, createdAt "
                                          "DOUBLE NOT NULL, updatedAt DOUBLE NOT NULL)")));

    StoredCollection collection;
    collection.id = QUuid::fromString(QStringLiteral("11111111-2222-4333-8444-555555555555"));
    collection.name = QStringLiteral("Work");
    collection.kind = StoredCollection::Kind::Smart;
    collection.ruleJSON = QStringLiteral("{\"all\":[]}");
    collection.sortOrder = 2;
    collection.createdAt = Timestamp::fromUnixSeconds(100);
    collection.updatedAt = Timestamp::fromUnixSeconds(200);
    ASSERT_TRUE(upsertCollection(collection, db));

    // The id stays the same, so this must update the first row. The new creation time 150 has to
    // be ignored, whereas the removed rule must reach the table as NULL instead of leaving the old
    // JSON there.
    collection.name = QStringLiteral("Work, renamed");
    collection.kind = StoredCollection::Kind::Manual;
    collection.ruleJSON.reset();
    collection.createdAt = Timestamp::fromUnixSeconds(150);
    collection.updatedAt = Timestamp::fromUnixSeconds(300);
    ASSERT_TRUE(upsertCollection(collection, db));

    // Counted because the checks inside the callback would pass silently if no row came back; a
    // total of 1 also shows that the second write added no row.
    int rows = 0;
    ASSERT_TRUE(db.forEachRow(
        QStringLiteral("SELECT id, name, type, ruleJSON, sortOrder, createdAt, updatedAt FROM collection"), {},
        [&](const Statement& statement) {
            ++rows;
            EXPECT_EQ(statement.text(0), QStringLiteral("11111111-2222-4333-8444-555555555555"));
            EXPECT_EQ(statement.text(1), QStringLiteral("Work, renamed"));
            EXPECT_EQ(statement.text(2), QStringLiteral("manual"));
            EXPECT_TRUE(statement.isNull(3));
            EXPECT_EQ(statement.integer(4), 2);
            EXPECT_EQ(statement.real(5), 100);
            EXPECT_EQ(statement.real(6), 300);
        }));
    EXPECT_EQ(rows, 1);
}
