// The history writer and the JSON migration against the real database store.

#include "platform/testing/ManualClock.h"
#include "storage/ContentHash.h"
#include "storage/HistoryMigration.h"
#include "storage/HistoryWriter.h"
#include "storage/SQLiteHistoryStore.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

// The store and both migration runs below get this same 32-byte key.
const QByteArray kKey = QByteArray(32, '\x77');

// Encodes one fixed 40 × 20 single-colour picture in the named format. Two formats give different
// bytes but the same pixels, which the test of repeated copies relies on.
QByteArray picture(const char* format)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(QColor(200, 50, 50));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

class HistoryWriterDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto created = SQLiteHistoryStore::create(m_dir.filePath("tovanel.sqlite"), std::nullopt, kKey, std::nullopt);
        ASSERT_TRUE(created) << created.error().description().toStdString();
        m_store = created.value();
    }

    // Loads the row through the store rather than from anything the writer returned. When the load
    // fails or finds no row, the EXPECT marks the test as failed and an empty entry comes back, so
    // the caller's comparisons go on without dereferencing an empty optional.
    ClipboardEntry entry(const QUuid& id)
    {
        auto loaded = m_store->loadEntryBlocking(id);
        EXPECT_TRUE(loaded && loaded.value());
        return loaded && loaded.value() ? *loaded.value() : ClipboardEntry {};
    }

    // Declared before m_store so that it is destroyed after it: the fixture lets go of the store
    // before the directory with its database is removed.
    QTemporaryDir m_dir;
    std::shared_ptr<SQLiteHistoryStore> m_store;
};

} // namespace

TEST_F(HistoryWriterDatabaseTest, RepeatedCopiesMeetOneRow)
{
    const HistoryWriter writer(m_store, m_store->blobStore());
    ClassifiedContent image;
    image.kind = ClipboardContentType::Image;
    image.imageData = picture("png");
    image.imageFormat = QStringLiteral("png");

    const Timestamp first = Timestamp::fromReferenceSeconds(760000000.0);
    const auto a = writer.recordCopy(image, QStringLiteral("Viewer"), std::nullopt, first, std::nullopt).result();
    image.imageData = picture("bmp"); // the same picture in another encoding
    const auto b = writer.recordCopy(image, std::nullopt, std::nullopt, first.addingSeconds(30), std::nullopt).result();
    // Both results have to hold before value() is used below.
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a.value(), b.value());

    const ClipboardEntry stored = entry(a.value());
    EXPECT_EQ(stored.copyCount, 2);
    // The repeat came 30 seconds later, so the row moves from 760000000 to 760000030.
    EXPECT_EQ(stored.copiedAt, first.addingSeconds(30));
    ASSERT_TRUE(stored.blobFilename);
    // Exactly one file in the directory: the BMP copy left no second blob beside the one the row
    // names.
    EXPECT_EQ(QDir(m_store->blobStore().directory()).entryList(QDir::Files), QStringList {*stored.blobFilename});
    EXPECT_EQ(m_store->blobStore().read(*stored.blobFilename), makeImageArtifacts(picture("png")).canonicalData);

    ClassifiedContent text;
    text.text = QStringLiteral("formatted text");
    const auto c = writer.recordCopy(text, std::nullopt, std::nullopt, first, QByteArray("rich")).result();
    ASSERT_TRUE(c);
    EXPECT_EQ(entry(c.value()).richBlobFilename,
        textContentHash(text.text, ClipboardContentType::Text) + "-" + sha256Hex("rich") + ".pbrich");
}

TEST_F(HistoryWriterDatabaseTest, MigratesAJSONHistoryOnce)
{
    QList<ClipboardEntry> entries;
    // The two "alpha" entries have different ids but the same text, so three entries hold two
    // contents: 2 are inserted and 1 is skipped.
    for (const char* text : {"alpha", "beta", "alpha"}) {
        ClipboardEntry item;
        item.id = QUuid::createUuid();
        item.text = QString::fromUtf8(text);
        item.createdAt = Timestamp::fromReferenceSeconds(700000000.0);
        item.copiedAt = item.createdAt;
        entries.append(item);
    }
    entries[1].note = QStringLiteral("kept note");
    const QString source = m_dir.filePath("history.migration-source.json");
    {
        // The inner scope closes the file, which flushes it, before the migration reads the path.
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ClipboardEntry::encodeDocument(entries, JsonDateForm::Iso8601WholeSeconds));
    }

    // The half second shows that the stored migration time keeps its fraction. A double holds .5
    // exactly, so the comparison below can be exact.
    tovanel::testing::ManualClock clock(Timestamp::fromUnixSeconds(1'800'000'000.5));
    const auto outcome = migrateJSONHistoryBlocking(source, *m_store, m_store->blobStore(), kKey, clock);
    ASSERT_TRUE(outcome) << outcome.error().description().toStdString();
    EXPECT_EQ(outcome.value().insertedCount, 2);
    EXPECT_EQ(outcome.value().skippedCount, 1);
    EXPECT_TRUE(outcome.value().verified);
    EXPECT_EQ(entry(entries[1].id).note, QStringLiteral("kept note"));
    const auto meta = m_store->metaValueBlocking(QString::fromLatin1(kJSONMigrationMetaKey));
    ASSERT_TRUE(meta && meta.value());
    EXPECT_EQ(meta.value()->toDouble(), 1'800'000'000.5);

    // The same call with the same source: the first run has to leave its mark in the store for
    // this one to report alreadyMigrated.
    const auto again = migrateJSONHistoryBlocking(source, *m_store, m_store->blobStore(), kKey, clock);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again.value().alreadyMigrated);
}
