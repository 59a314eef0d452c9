/*
 * Holds the column table kClipColumns against the database and against the code that writes and
 * reads rows. The first test compares names, types and required flags with what SQLite reports for
 * the clip table. The second sends one fully filled row through insert, column-by-column
 * inspection, reading and unsealing, once without a key and once with one. Both work on the store
 * kept in m_store, which has to be opened before the schema or rows can be read.
 */
#include "StoreTestSupport.h"
#include "storage/ClipColumns.h"
#include "storage/ClipQueries.h"
#include "storage/Sealing.h"

#include <QMap>

namespace tovanel {
namespace {

using testing::StoreFixture;

struct StoredColumn {
    QString type;
    bool notNull = false;
    bool primaryKey = false;
};

class ClipColumnsTest : public StoreFixture {
protected:
    // Asks SQLite itself for the columns, so the answer does not depend on kClipColumns. m_store
    // must be open. A failed query records a test failure and yields an empty map, at which the
    // caller's assertions stop.
    QMap<QString, StoredColumn> storedColumns()
    {
        auto columns = m_store->database().pool().readSync([](DatabaseConnection& db) {
            QMap<QString, StoredColumn> found;
            // "notnull" is quoted because SQLite also knows it as a keyword.
            auto ran
                = db.forEachRow(QStringLiteral("SELECT name, type, \"notnull\", pk FROM pragma_table_info('clip')"), {},
                    [&](const Statement& row) {
                        // The pk value is a column's position in the primary key counted from 1,
                        // and 0 outside it, hence the comparison with zero.
                        found.insert(row.text(0), {row.text(1), row.integer(2) != 0, row.integer(3) != 0});
                    });
            return ran ? StorageResult<QMap<QString, StoredColumn>>(found)
                       : StorageResult<QMap<QString, StoredColumn>>(ran.error());
        });
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(columns);
        return columns.valueOr({});
    }

    // Held by the fixture so that storedColumns() can reach it and a test can close one store
    // before opening the next.
    std::shared_ptr<SQLiteHistoryStore> m_store;
};

// A row with a value in every column that differs from the defaults, so a field read into or written from the wrong
// column shows.
ClipRow everyColumnSet()
{
    ClipRow row;
    // Random, so storedWithoutKey() has to take the id from the row instead of a literal.
    row.id = clipIDText(QUuid::createUuid());
    row.kind = QStringLiteral("code");
    row.contentText = QStringLiteral("content");
    row.preview = QStringLiteral("preview");
    row.ocrText = QStringLiteral("ocr");
    row.ocrConfidence = QStringLiteral("high");
    row.contentHash = QStringLiteral("hash");
    row.blobPath = QStringLiteral("a.png");
    row.richBlobPath = QStringLiteral("a.pbrich");
    row.thumbnailData = QByteArray("thumbnail");
    row.title = QStringLiteral("title");
    row.note = QStringLiteral("note");
    row.linkDomain = QStringLiteral("example.org");
    row.codeLanguage = QStringLiteral("cpp");
    // The numbers run on without repeating from 3 to 7 across the integer fields, so two swapped
    // columns cannot look right.
    row.lineCount = 3;
    row.pixelWidth = 4;
    row.pixelHeight = 5;
    row.imageFormat = QStringLiteral("png");
    row.sourceApp = QStringLiteral("Editor");
    row.sourceBundleID = QStringLiteral("org.example.editor");
    // Halves, so a time that passed through an integer would lose its fraction and fail the
    // comparison.
    row.firstCopiedAt = 1.5;
    row.lastCopiedAt = 2.5;
    row.updatedAt = 3.5;
    row.editedAt = 4.5;
    row.copyCount = 6;
    row.byteSize = 7;
    row.isPinned = true;
    row.isPrivate = true;
    row.isPreviewOnly = true;
    row.cloudState = QStringLiteral("pendingUpload");
    row.cloudRef = QStringLiteral("ref");
    return row;
}

// What each column of everyColumnSet() holds when stored without a key, by name.
QMap<QString, DatabaseValue> storedWithoutKey(const ClipRow& row)
{
    // Flags are expected as the integer 1, since SQLite has no boolean storage class. A column
    // added to the table needs a value in everyColumnSet() and an entry here.
    return {{QStringLiteral("id"), row.id}, {QStringLiteral("kind"), "code"},
        {QStringLiteral("contentText"), "content"}, {QStringLiteral("preview"), "preview"},
        {QStringLiteral("ocrText"), "ocr"}, {QStringLiteral("ocrConfidence"), "high"},
        {QStringLiteral("contentHash"), "hash"}, {QStringLiteral("blobPath"), "a.png"},
        {QStringLiteral("richBlobPath"), "a.pbrich"}, {QStringLiteral("thumbnailData"), QByteArray("thumbnail")},
        {QStringLiteral("title"), "title"}, {QStringLiteral("note"), "note"},
        {QStringLiteral("linkDomain"), "example.org"}, {QStringLiteral("codeLanguage"), "cpp"},
        {QStringLiteral("lineCount"), 3}, {QStringLiteral("pixelWidth"), 4}, {QStringLiteral("pixelHeight"), 5},
        {QStringLiteral("imageFormat"), "png"}, {QStringLiteral("sourceApp"), "Editor"},
        {QStringLiteral("sourceBundleID"), "org.example.editor"}, {QStringLiteral("firstCopiedAt"), 1.5},
        {QStringLiteral("lastCopiedAt"), 2.5}, {QStringLiteral("updatedAt"), 3.5}, {QStringLiteral("editedAt"), 4.5},
        {QStringLiteral("copyCount"), 6}, {QStringLiteral("byteSize"), 7}, {QStringLiteral("isPinned"), 1},
        {QStringLiteral("isPrivate"), 1}, {QStringLiteral("isPreviewOnly"), 1},
        {QStringLiteral("cloudState"), "pendingUpload"}, {QStringLiteral("cloudRef"), "ref"}};
}

TEST_F(ClipColumnsTest, TableNamesEveryStoredColumnAsTheMigrationsCreateIt)
{
    m_store = openStore();
    QMap<QString, StoredColumn> stored = storedColumns();
    // The removal doubles as a check that the column exists; it has to go before the sizes are
    // compared.
    ASSERT_TRUE(stored.remove(QStringLiteral("sortOrder"))); // orders the page, not part of a row
    // Together with the lookup of each name below, equal counts rule out a database column that
    // the table forgot, provided the table repeats no name.
    ASSERT_EQ(stored.size(), kClipColumnCount);

    const QMap<ClipColumnInfo::Type, QString> declared {{ClipColumnInfo::Type::Text, QStringLiteral("TEXT")},
        {ClipColumnInfo::Type::Integer, QStringLiteral("INTEGER")},
        {ClipColumnInfo::Type::Real, QStringLiteral("DOUBLE")},
        {ClipColumnInfo::Type::Boolean, QStringLiteral("BOOLEAN")},
        {ClipColumnInfo::Type::Blob, QStringLiteral("BLOB")}};
    for (const ClipColumnInfo& info : kClipColumns) {
        const QString name = QString::fromLatin1(info.name);
        ASSERT_TRUE(stored.contains(name)) << info.name;
        EXPECT_EQ(stored[name].type, declared[info.type]) << info.name;
        // SQLite does not set the notnull flag for a primary key that lacks an explicit NOT NULL,
        // so being the key counts as required too.
        EXPECT_EQ(stored[name].notNull || stored[name].primaryKey, info.required) << info.name;
    }
}

// A whole row written from the column table lands in the columns of its names, and read back by name gives the same
// row, with and without a key; with a key exactly the sealable columns hold sealed blobs.
TEST_F(ClipColumnsTest, WholeRowsRoundTripThroughTheSealerAndTheReader)
{
    const QByteArray key = testing::testKey('k');
    for (const auto& atRestKey : {std::optional<QByteArray>(), std::optional<QByteArray>(key)}) {
        m_store = openStore(atRestKey);
        const ClipRow row = everyColumnSet();
        // An empty exception list leaves no column out.
        const ClipRowWrite everyColumn = ClipRowWrite::bindingOnly(clipColumnsExcept({}));
        // Insert, inspection and reading all run on the one connection; the first database error
        // is returned and reported by the assertion after the call.
        auto read = m_store->database().pool().writeSync([&](DatabaseConnection& db) -> StorageResult<SealedClipRow> {
            // The statement and its arguments are both built from everyColumn, which keeps
            // placeholders and values in step.
            if (auto written = db.execute(everyColumn.insertSQL({}), m_store->sealer().arguments(row, everyColumn));
                !written) {
                return written.error();
            }
            const QMap<QString, DatabaseValue> expected = storedWithoutKey(row);
            for (const ClipColumnInfo& info : kClipColumns) {
                // A column name cannot be bound as a parameter, so it is put into the text; it
                // comes from the constant table, while the id is bound.
                auto value = db.fetchValue(
                    QStringLiteral("SELECT %1 FROM clip WHERE id = ?").arg(QLatin1String(info.name)), {row.id});
                if (!value) {
                    return value.error();
                }
                // Here only the sealed form is checked. Whether the right content is inside shows
                // when the whole row is unsealed below.
                if (info.sealable && atRestKey) {
                    const QByteArray* blob = value.value().blob();
                    // blob() gives a pointer that is null for other value types, so it is tested
                    // before use.
                    EXPECT_TRUE(blob && isSealedData(*blob)) << info.name;
                } else {
                    // Reached for each column without a key, and with one for those not marked
                    // sealable: these must stay readable as they are.
                    EXPECT_TRUE(value.value() == expected.value(QString::fromLatin1(info.name)))
                        << info.name << " with key " << atRestKey.has_value();
                }
            }
            // SELECT * returns the columns in the database's order and sortOrder among them, so
            // the reader has to go by name and ignore the extra one.
            auto rows = ClipQueries(db).sealedRows(QStringLiteral("SELECT * FROM clip WHERE id = ?"), {row.id});
            if (!rows) {
                return rows.error();
            }
            // If no row was found this is a default row, which then fails the comparison with the
            // written one.
            return rows.value().value(0);
        });
        ASSERT_TRUE(read) << read.error().description().toStdString();
        EXPECT_FALSE(read.value().hasUnopenableSealedValue(atRestKey));
        EXPECT_EQ(read.value().unsealed(atRestKey), row) << "with key " << atRestKey.has_value();
        // Close the store before its file is deleted. The second pass then starts from a new
        // database instead of one written without a key.
        m_store.reset();
        QFile::remove(databasePath());
    }
}

} // namespace
} // namespace tovanel
