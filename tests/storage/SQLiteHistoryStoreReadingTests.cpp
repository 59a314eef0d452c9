#include "StoreTestSupport.h"
#include "platform/testing/LogCapture.h"
#include "storage/ClipPageReader.h"
#include "storage/ClipQueries.h"
#include "storage/ClipWrites.h"
#include "storage/Sealing.h"

#include <atomic>
#include <thread>

namespace tovanel {
namespace {

using testing::await;
using testing::textClip;

class StoreReadingTest : public testing::StoreFixture {
protected:
    // Raw access to the database, for arranging legacy rows and checking stored forms.
    StorageResult<void> exec(const QString& sql, const StatementArguments& arguments = {})
    {
        return m_store->database().pool().writeSync([&](DatabaseConnection& db) { return db.execute(sql, arguments); });
    }
    DatabaseValue value(const QString& sql, const StatementArguments& arguments = {})
    {
        return m_store->database()
            .pool()
            .readSync([&](DatabaseConnection& db) { return db.fetchValue(sql, arguments); })
            .valueOr({});
    }
    // The first rows in page order, as the ordered statement gives them.
    QList<ClipboardEntry> orderedEntries(qint64 limit, const QByteArray& key)
    {
        auto sealed = m_store->database().pool().readSync([&](DatabaseConnection& db) {
            return ClipQueries(db).sealedRows(
                QStringLiteral("SELECT * FROM clip ORDER BY isPinned DESC, sortOrder ASC, lastCopiedAt DESC, id DESC "
                               "LIMIT ?"),
                {limit});
        });
        EXPECT_TRUE(sealed);
        return sealed ? decodedEntries(sealed.value(), key) : QList<ClipboardEntry>();
    }
    void insertLegacyRow(const QString& id, const QString& text, const QString& hash)
    {
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO clip (id, kind, contentText, preview, contentHash, firstCopiedAt, "
                                        "lastCopiedAt, updatedAt) VALUES (?, 'text', ?, ?, ?, 1, 1, 1)"),
            {id, text, text, hash}));
    }

    std::shared_ptr<SQLiteHistoryStore> m_store;
};

TEST_F(StoreReadingTest, PageOrderPinnedFirstThenNewestThenIdDescending)
{
    m_store = openStore();
    const QUuid a = QUuid::fromString(QStringLiteral("00000000-0000-0000-0000-00000000000A"));
    const QUuid b = QUuid::fromString(QStringLiteral("00000000-0000-0000-0000-00000000000B"));
    const QUuid p0 = QUuid::createUuid();
    const QUuid p1 = QUuid::createUuid();
    ASSERT_TRUE(await(m_store->recordCopy(textClip(QStringLiteral("a"), 50, a))));
    ASSERT_TRUE(await(m_store->recordCopy(textClip(QStringLiteral("b"), 50, b))));
    ASSERT_TRUE(await(m_store->recordCopy(textClip(QStringLiteral("old"), 10))));
    ASSERT_TRUE(await(m_store->recordCopy(textClip(QStringLiteral("p1"), 99, p1))));
    ASSERT_TRUE(await(m_store->recordCopy(textClip(QStringLiteral("p0"), 1, p0))));
    ASSERT_TRUE(exec(QStringLiteral("UPDATE clip SET isPinned = 1, sortOrder = 1 WHERE id = ?"), {clipIDText(p1)}));
    ASSERT_TRUE(exec(QStringLiteral("UPDATE clip SET isPinned = 1, sortOrder = 0 WHERE id = ?"), {clipIDText(p0)}));

    auto page = await(m_store->loadPage(100));
    ASSERT_TRUE(page);
    QStringList texts;
    for (const auto& entry : page.value()) {
        texts.append(entry.text);
    }
    EXPECT_EQ(texts,
        QStringList({QStringLiteral("p0"), QStringLiteral("p1"), QStringLiteral("b"), QStringLiteral("a"),
            QStringLiteral("old")}));
    EXPECT_EQ(await(m_store->loadPage(2)).value().size(), 2);
    EXPECT_TRUE(await(m_store->loadPage(0)).value().isEmpty());
}

TEST_F(StoreReadingTest, LargePagesDecodeInParallelWithTheSameResult)
{
    const QByteArray key = testing::testKey('s');
    m_store = openStore(key);
    ASSERT_TRUE(m_store->database().pool().writeSync([&](DatabaseConnection& db) -> StorageResult<void> {
        for (int i = 0; i < 20000; ++i) {
            const QString text = QStringLiteral("item %1").arg(i);
            auto ran = db.execute(
                QStringLiteral("INSERT INTO clip (id, kind, contentText, preview, contentHash, "
                               "firstCopiedAt, lastCopiedAt, updatedAt) VALUES (?, 'text', ?, ?, ?, ?, ?, ?)"),
                {clipIDText(QUuid::createUuid()), m_store->sealer().sealedText(text),
                    m_store->sealer().sealedText(text), QString::number(i), double(i % 777), double(i % 777), 0.0});
            if (!ran) {
                return ran;
            }
        }
        return {};
    }));
    for (int limit : {4096, 4097, 20000}) {
        auto rows = m_store->database().pool().readSync([&](DatabaseConnection& db) {
            return ClipQueries(db).sealedRows(
                QStringLiteral(
                    "SELECT * FROM clip ORDER BY isPinned DESC, sortOrder ASC, lastCopiedAt DESC, id DESC LIMIT ?"),
                {qint64(limit)});
        });
        ASSERT_TRUE(rows);
        const auto onePass = decodedEntries(rows.value(), key);
        auto page = await(m_store->loadPage(limit));
        ASSERT_TRUE(page);
        ASSERT_EQ(page.value().size(), limit);
        EXPECT_TRUE(page.value() == onePass) << limit;
        EXPECT_TRUE(page.value().first().text.startsWith(QStringLiteral("item ")));
    }
}

TEST_F(StoreReadingTest, LargePagesShareTheTextsItemsRepeat)
{
    // Sealed source applications repeat across thousands of rows: the loaded items hold each once, and a value that
    // is present but empty stays present.
    const QByteArray key = testing::testKey('s');
    m_store = openStore(key);
    const QStringList apps {QStringLiteral("Firefox"), QStringLiteral("Terminal"), QString()};
    ASSERT_TRUE(m_store->database().pool().writeSync([&](DatabaseConnection& db) -> StorageResult<void> {
        for (int i = 0; i < 9000; ++i) {
            const QString text = QStringLiteral("item %1").arg(i);
            auto ran = db.execute(QStringLiteral("INSERT INTO clip (id, kind, contentText, preview, contentHash, "
                                                 "sourceApp, firstCopiedAt, lastCopiedAt, updatedAt) "
                                                 "VALUES (?, 'text', ?, ?, ?, ?, ?, ?, ?)"),
                {clipIDText(QUuid::createUuid()), m_store->sealer().sealedText(text),
                    m_store->sealer().sealedText(text), QString::number(i),
                    m_store->sealer().sealedText(apps.at(i % 3)), double(i), double(i), 0.0});
            if (!ran) {
                return ran;
            }
        }
        return {};
    }));
    auto page = await(m_store->loadPage(9000));
    ASSERT_TRUE(page);
    ASSERT_EQ(page.value().size(), 9000);
    QSet<const QChar*> buffers;
    for (const ClipboardEntry& entry : page.value()) {
        const int i = entry.text.mid(5).toInt();
        ASSERT_TRUE(entry.sourceApp.has_value()) << i;
        EXPECT_EQ(*entry.sourceApp, apps.at(i % 3)) << i;
        if (!entry.sourceApp->isEmpty()) {
            buffers.insert(entry.sourceApp->constData());
        }
    }
    // One buffer per value in each decoded chunk, not one per item.
    EXPECT_LT(buffers.size(), 20);
}

TEST_F(StoreReadingTest, ThumbnailsLoadOnDemand)
{
    const QByteArray key = testing::testKey('t');
    m_store = openStore(key);
    ProcessedClip image = textClip(QString(), 5);
    image.kind = ClipboardContentType::Image;
    image.contentHash = QStringLiteral("imagehash");
    image.blobPath = QStringLiteral("imagehash.png");
    image.thumbnailData = QByteArray("THUMB");
    ASSERT_TRUE(await(m_store->recordCopy(image)));

    auto page = await(m_store->loadPage(10));
    ASSERT_EQ(page.value().size(), 1);
    EXPECT_FALSE(page.value().first().thumbnailData);
    EXPECT_EQ(await(m_store->loadThumbnail(image.id)).value(), QByteArray("THUMB"));
    EXPECT_TRUE(isSealedData(*value(QStringLiteral("SELECT thumbnailData FROM clip")).blob()));

    // A legacy plain thumbnail comes back as stored; a sealed one without the key gives nothing.
    ASSERT_TRUE(exec(QStringLiteral("UPDATE clip SET thumbnailData = ?"), {QByteArray("LEGACY")}));
    EXPECT_EQ(await(m_store->loadThumbnail(image.id)).value(), QByteArray("LEGACY"));
    m_store.reset();
    m_store = openStore();
    ASSERT_TRUE(exec(QStringLiteral("UPDATE clip SET thumbnailData = ?"), {*sealData("S", key)}));
    EXPECT_FALSE(await(m_store->loadThumbnail(image.id)).value());
    EXPECT_FALSE(await(m_store->loadThumbnail(QUuid::createUuid())).value());

    EXPECT_FALSE(m_store->loadEntryBlocking(QUuid::createUuid()).value());
    EXPECT_EQ(m_store->loadEntryBlocking(image.id).value()->id, image.id);
}

TEST_F(StoreReadingTest, IdAndHashSetsSkipUnparsableIds)
{
    m_store = openStore();
    insertLegacyRow(QStringLiteral("not a uuid"), QStringLiteral("x"), QStringLiteral("h1"));
    const QUuid id = QUuid::createUuid();
    insertLegacyRow(clipIDText(id).toLower(), QStringLiteral("y"), QStringLiteral("h2"));
    EXPECT_EQ(m_store->allClipIDsBlocking().value(), QSet<QUuid>({id}));
    EXPECT_EQ(m_store->allContentHashesBlocking().value(), QSet<QString>({QStringLiteral("h1"), QStringLiteral("h2")}));
}

TEST_F(StoreReadingTest, SealingLegacyRowsInBatches)
{
    m_store = openStore();
    EXPECT_EQ(await(m_store->sealUnsealedRows(400)).value(), 0); // no key: nothing read

    for (int i = 0; i < 400; ++i) {
        insertLegacyRow(QStringLiteral("ID%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("legacy %1").arg(i),
            QStringLiteral("h%1").arg(i));
    }
    const QByteArray key = testing::testKey('r');
    m_store.reset();
    // A quit stops the pass before its next batch: the rows stay as they were for the next launch to seal.
    m_store = openStore(key);
    m_store->stopMaintenancePasses();
    EXPECT_EQ(await(m_store->sealUnsealedRows(100)).value(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM clip WHERE typeof(contentText) = 'text'")).toInteger(), 400);
    m_store.reset();
    m_store = openStore(key);
    EXPECT_EQ(await(m_store->sealUnsealedRows(400)).value(), 400);
    EXPECT_EQ(value(QStringLiteral(
                        "SELECT COUNT(*) FROM clip WHERE typeof(contentText) = 'text' OR typeof(preview) = 'text'"))
                  .toInteger(),
        0);
    auto page = await(m_store->loadPage(1000));
    EXPECT_EQ(page.value().size(), 400);
    EXPECT_EQ(m_store->loadEntryBlocking(QUuid()).value(), std::nullopt);
}

TEST_F(StoreReadingTest, RowsThatDoNotOpenAreLeftAndCounted)
{
    const QByteArray key = testing::testKey('r');
    m_store = openStore(key);
    insertLegacyRow(QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("ha"));
    insertLegacyRow(QStringLiteral("B"), QStringLiteral("b"), QStringLiteral("hb"));
    insertLegacyRow(QStringLiteral("C"), QStringLiteral("c"), QStringLiteral("hc"));
    // B: text OCR plus a note sealed under another key; C: only a plain thumbnail left; D: prefixed thumbnail only.
    ASSERT_TRUE(exec(QStringLiteral("UPDATE clip SET ocrText = 'o', note = ? WHERE id = 'B'"),
        {*sealData("n", testing::testKey('x'))}));
    ASSERT_TRUE(exec(QStringLiteral("UPDATE clip SET contentText = ?, preview = ?, thumbnailData = ? WHERE id = 'C'"),
        {*sealData("c", key), *sealData("c", key), QByteArray("plainthumb")}));
    ASSERT_TRUE(
        exec(QStringLiteral("INSERT INTO clip (id, kind, contentText, preview, contentHash, thumbnailData, "
                            "firstCopiedAt, lastCopiedAt, updatedAt) VALUES ('D', 'image', ?, ?, 'hd', ?, 1, 1, 1)"),
            {*sealData("", key), *sealData("", key), *sealData("t", key)}));

    testing::LogCapture log(testing::LogCapture::Stderr::Silence);
    EXPECT_EQ(await(m_store->sealUnsealedRows(2)).value(), 2); // A and C; B stays; D never selected
    EXPECT_EQ(
        value(QStringLiteral("SELECT typeof(ocrText) FROM clip WHERE id = 'B'")).toText(), QStringLiteral("text"));
    EXPECT_TRUE(isSealedData(*value(QStringLiteral("SELECT thumbnailData FROM clip WHERE id = 'C'")).blob()));
    EXPECT_TRUE(log.contains(QStringLiteral("storage"),
        QStringLiteral("sealUnsealedRows: left 1 rows untouched — sealed content did not open with the current key "
                       "(kept for key recovery, audit 2026-07 B2-2)")));
}

// The start-up page is read in table order (in parallel rowid ranges when large) and put in page order in memory;
// it must give exactly what the ordered statement gives, whatever the stored classes of the order columns and the
// forms of the sealable columns.
TEST_F(StoreReadingTest, WholeTablePagesMatchTheOrderedStatement)
{
    const QByteArray key = testing::testKey('w');
    m_store = openStore(key);
    const auto insert = [&](DatabaseConnection& db, const DatabaseValue& isPinned, const DatabaseValue& sortOrder,
                            const DatabaseValue& lastCopiedAt, const QString& text) {
        return db.execute(QStringLiteral("INSERT INTO clip (id, kind, contentText, preview, contentHash, isPinned, "
                                         "sortOrder, firstCopiedAt, lastCopiedAt, updatedAt) "
                                         "VALUES (?, 'text', ?, ?, ?, ?, ?, 1, ?, 1)"),
            {clipIDText(QUuid::createUuid()), m_store->sealer().sealedText(text), m_store->sealer().sealedText(text),
                textContentHash(text, ClipboardContentType::Text), isPinned, sortOrder, lastCopiedAt});
    };
    ASSERT_TRUE(m_store->database().pool().writeSync([&](DatabaseConnection& db) -> StorageResult<void> {
        // Odd stored classes in the order columns: SQLite orders NULL < numbers < text < blobs, integers and reals
        // together by value.
        const QList<std::tuple<DatabaseValue, DatabaseValue, DatabaseValue>> odd = {
            {1, 2, 5.0},
            {1, 1.5, 5.0},
            {1, QStringLiteral("x"), 5.0},
            {1, QByteArray("b"), 5.0},
            {1, -1, 5.0},
            {2, 0, 7.0},
            {QStringLiteral("yes"), 0, 7.0},
            {0, 0, QStringLiteral("late")},
            {0, 0, 9007199254740993.0},
            {0, 0, qint64(9007199254740993)},
            {0, 0, -0.5},
        };
        // The same mix again at the end of the table, so that the ranges read apart meet every class when their rows
        // are put together (an equal integer and real included), none above the first batch's top row.
        const QList<std::tuple<DatabaseValue, DatabaseValue, DatabaseValue>> oddAtTheEnd = {
            {1, 2, 4.0},
            {1, 1.5, 6.0},
            {1, QStringLiteral("w"), 5.0},
            {1, QByteArray("a"), 5.0},
            {1, -2, 5.0},
            {2, 0, 8.0},
            {QStringLiteral("yes"), 0, 6.0},
            {0, QStringLiteral("x"), 3.0},
            {0, 0, QStringLiteral("later")},
            {0, 0, 9007199254740992.0},
            {0, 0, qint64(9007199254740992)},
            {0, 0, -0.25},
        };
        int n = 0;
        const auto insertAll = [&](const QList<std::tuple<DatabaseValue, DatabaseValue, DatabaseValue>>& values) {
            for (const auto& [pinned, order, copied] : values) {
                if (auto ran = insert(db, pinned, order, copied, QStringLiteral("odd %1").arg(n++)); !ran) {
                    return ran;
                }
            }
            return StorageResult<void>();
        };
        if (auto ran = insertAll(odd); !ran) {
            return ran;
        }
        // Many rows with shared times, so the id breaks ties.
        for (int i = 0; i < 20000; ++i) {
            if (auto ran = insert(db, 0, 0, double(i % 500), QStringLiteral("row %1").arg(i)); !ran) {
                return ran;
            }
        }
        if (auto ran = insertAll(oddAtTheEnd); !ran) {
            return ran;
        }
        // Every form a sealable column can hold, and columns that reach an item only in some cases.
        return db.execute(
            QStringLiteral("UPDATE clip SET note = CASE rowid % 5 WHEN 0 THEN CAST('plain' AS BLOB) WHEN 1 THEN 7 "
                           "WHEN 2 THEN 'text' WHEN 3 THEN ? ELSE NULL END, "
                           "title = CASE WHEN rowid % 3 = 0 THEN ? END, "
                           "thumbnailData = CASE WHEN rowid % 4 = 0 THEN CAST('thumb' AS BLOB) END, "
                           "blobPath = CASE WHEN rowid % 8 = 0 THEN 'x.png' END, "
                           "ocrConfidence = CASE rowid % 3 WHEN 0 THEN 'high' WHEN 1 THEN 'medium' END, "
                           "kind = CASE WHEN rowid % 7 = 0 THEN 'code' ELSE kind END, "
                           "editedAt = CASE WHEN rowid % 6 = 0 THEN 12.5 END, lineCount = rowid % 9"),
            {*sealData("other key", testing::testKey('o')), *sealData("title", key)});
    }));
    const qint64 rows = 20023;
    const auto ordered = [&](qint64 limit) { return orderedEntries(limit, key); };
    const QList<ClipboardEntry> expected = ordered(rows);
    ASSERT_EQ(expected.size(), rows);
    EXPECT_EQ(expected.first().text, QStringLiteral("odd 6")); // isPinned 'yes' (text) sorts above every number

    // In parallel ranges (the whole table), in one read of the whole table, and through the ordered statement.
    auto inRanges = await(m_store->loadPage(100000));
    ASSERT_TRUE(inRanges);
    EXPECT_TRUE(inRanges.value() == expected);
    auto inOneRead = m_store->database().pool().readSync(
        [&](DatabaseConnection& db) { return ClipPageReader::readPage(db, 100000, rows); });
    ASSERT_TRUE(inOneRead);
    EXPECT_TRUE(inOneRead.value().entries(key, 4096, 8192) == expected);
    auto smaller = await(m_store->loadPage(rows - 1));
    ASSERT_TRUE(smaller);
    EXPECT_TRUE(smaller.value() == ordered(rows - 1));
}

// A table that holds more rows than the page is read through its indexes, only the rows the page keeps: the page must
// be exactly what the ordered statement gives, pinned rows of every stored value first, ties on the copy time broken
// by the id; a row chosen by its copy time that is not at sortOrder 0 sends the read to the exact whole-table one.
TEST_F(StoreReadingTest, PagesOfPartOfTheTableMatchTheOrderedStatement)
{
    const QByteArray key = testing::testKey('n');
    m_store = openStore(key);
    const int rows = 3000;
    ASSERT_TRUE(m_store->database().pool().writeSync([&](DatabaseConnection& db) -> StorageResult<void> {
        for (int n = 0; n < rows; ++n) {
            // Pins spread through the table, in stored positions and in odd stored values; one below 0, which page
            // order puts after every unpinned row.
            const DatabaseValue pinned = n == 11 ? DatabaseValue(QStringLiteral("yes"))
                : n == 23                        ? DatabaseValue(2)
                : n == 2990                      ? DatabaseValue(-1)
                                                 : DatabaseValue(n % 97 == 0 ? 1 : 0);
            const QString text = QStringLiteral("row %1").arg(n);
            auto ran = db.execute(QStringLiteral("INSERT INTO clip (id, kind, contentText, preview, contentHash, "
                                                 "isPinned, sortOrder, firstCopiedAt, lastCopiedAt, updatedAt) "
                                                 "VALUES (?, 'text', ?, ?, ?, ?, ?, 1, ?, 1)"),
                {clipIDText(QUuid::createUuid()), m_store->sealer().sealedText(text),
                    m_store->sealer().sealedText(text), QStringLiteral("hash %1").arg(n), pinned,
                    n % 97 == 0 ? (n / 97) % 5 : 0, double(n % 700)}); // copy times shared by several rows
            if (!ran) {
                return ran;
            }
        }
        return {};
    }));
    const auto ordered = [&](qint64 limit) { return orderedEntries(limit, key); };
    const auto throughIndexes
        = [&](int limit) { return ClipPageReader::readWholeTableInRanges(m_store->database().pool(), limit); };
    // Most of the table, a page of pinned rows and a few more, and fewer rows than are pinned.
    for (const int limit : {2999, 1000, 40, 5}) {
        SCOPED_TRACE(limit);
        auto page = throughIndexes(limit);
        ASSERT_TRUE(page);
        ASSERT_TRUE(page.value());
        EXPECT_FALSE(page.value()->holdsEveryRow());
        EXPECT_TRUE(page.value()->entries(key, 0, 64) == ordered(limit));
        // As the start-up reads it: each part decoded as soon as it is read.
        auto loaded = await(m_store->loadPageWithFacts(limit));
        ASSERT_TRUE(loaded);
        EXPECT_FALSE(loaded.value().holdsEveryRow);
        EXPECT_TRUE(loaded.value().entries == ordered(limit));
    }

    // An unpinned row at sortOrder 1, among the newest: page order puts it after every row at 0.
    ASSERT_TRUE(exec(QStringLiteral("UPDATE clip SET sortOrder = 1 WHERE rowid = 2800")));
    auto page = throughIndexes(1000);
    ASSERT_TRUE(page);
    EXPECT_FALSE(page.value());
    auto loaded = await(m_store->loadPage(1000));
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded.value() == ordered(1000));
}

// The start-up skips the sealing pass's look for plaintext rows when its own read of every row saw none: the page's
// flag must be the look's answer, for the columns it decodes and for those it does not (the preview, and the
// thumbnail of an item with a blob file), on the parallel and the single read alike.
TEST_F(StoreReadingTest, PagesTellWhetherTheyHoldEveryRowAndWhetherOneIsPlaintext)
{
    const QByteArray key = testing::testKey('p');
    m_store = openStore(key);
    // Enough rows for the parallel read; every value sealed.
    ASSERT_TRUE(m_store->database().pool().writeSync([&](DatabaseConnection& db) -> StorageResult<void> {
        for (int i = 0; i < 5000; ++i) {
            auto inserted = db.execute(QStringLiteral("INSERT INTO clip (id, kind, contentText, preview, contentHash, "
                                                      "firstCopiedAt, lastCopiedAt, updatedAt) VALUES (?, 'text', ?, "
                                                      "?, ?, 1, ?, 1)"),
                {QUuid::createUuid().toString(QUuid::WithoutBraces), *sealData("t", key), *sealData("t", key),
                    QStringLiteral("h%1").arg(i), i});
            if (!inserted)
                return inserted;
        }
        return db.execute(QStringLiteral("UPDATE clip SET blobPath = 'a.png', thumbnailData = ? WHERE rowid = 7"),
            {*sealData("thumb", key)});
    }));
    const QString row = QStringLiteral(" WHERE rowid = 4321");
    const struct {
        const char* name;
        QString change;
        bool plaintext;
    } cases[] = {
        {"every value sealed", QString(), false},
        {"a plain preview", QStringLiteral("UPDATE clip SET preview = 'p'") + row, true},
        {"a plain text", QStringLiteral("UPDATE clip SET contentText = 'c'") + row, true},
        {"a plain thumbnail beside a blob file",
            QStringLiteral("UPDATE clip SET blobPath = 'b.png', thumbnailData = CAST('thumb' AS BLOB)") + row, true},
        {"a plain source", QStringLiteral("UPDATE clip SET sourceApp = 'Editor'") + row, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.change.isEmpty()) {
            ASSERT_TRUE(exec(c.change));
        }
        const bool looked
            = m_store->database()
                  .pool()
                  .readSync([&](DatabaseConnection& db) { return ClipWrites(db, m_store->sealer()).hasPlaintext(); })
                  .value();
        EXPECT_EQ(looked, c.plaintext);
        auto inRanges = await(m_store->loadPageWithFacts(100000));
        ASSERT_TRUE(inRanges);
        EXPECT_TRUE(inRanges.value().holdsEveryRow);
        EXPECT_EQ(inRanges.value().anyPlaintext, c.plaintext);
        auto inOneRead = m_store->database().pool().readSync(
            [&](DatabaseConnection& db) { return ClipPageReader::readPage(db, 5000, 5000); });
        ASSERT_TRUE(inOneRead);
        EXPECT_TRUE(inOneRead.value().holdsEveryRow());
        EXPECT_EQ(inOneRead.value().anyPlaintext(), c.plaintext);
        if (!c.change.isEmpty()) {
            ASSERT_TRUE(exec(QStringLiteral("UPDATE clip SET contentText = ?, preview = ?, sourceApp = NULL, "
                                            "blobPath = NULL, thumbnailData = NULL")
                    + row,
                {*sealData("t", key), *sealData("t", key)}));
        }
    }
    auto shorter = await(m_store->loadPageWithFacts(4999));
    ASSERT_TRUE(shorter);
    EXPECT_EQ(shorter.value().entries.size(), 4999);
    EXPECT_FALSE(shorter.value().holdsEveryRow);
}

// A page whose rows outgrow what was reserved for them (rows of tens to hundreds of kilobytes, some larger than the
// room a row starts in) spreads them over several buffers: every item comes back whole, in page order.
TEST_F(StoreReadingTest, PagesLargerThanForeseenKeepEveryRowWhole)
{
    const QByteArray key = testing::testKey('l');
    m_store = openStore(key);
    const int rows = 90;
    ASSERT_TRUE(m_store->database().pool().writeSync([&](DatabaseConnection& db) -> StorageResult<void> {
        for (int n = 0; n < rows; ++n) {
            // 1 KB up to 300 KB, in an order that puts small rows after large ones in the table.
            const QString text = QString(1000 + (n * 7919) % 300000, QChar(u'a' + n % 26)) + QString::number(n);
            auto ran = db.execute(QStringLiteral("INSERT INTO clip (id, kind, contentText, preview, contentHash, "
                                                 "isPinned, firstCopiedAt, lastCopiedAt, updatedAt) "
                                                 "VALUES (?, 'text', ?, ?, ?, ?, 1, ?, 1)"),
                {clipIDText(QUuid::createUuid()), m_store->sealer().sealedText(text),
                    m_store->sealer().sealedText(text.left(10)), QStringLiteral("hash %1").arg(n), n % 9 == 0 ? 1 : 0,
                    double(n % 13)});
            if (!ran) {
                return ran;
            }
        }
        return {};
    }));
    auto sealed = m_store->database().pool().readSync([&](DatabaseConnection& db) {
        return ClipQueries(db).sealedRows(QStringLiteral("SELECT * FROM clip ORDER BY isPinned DESC, sortOrder ASC, "
                                                         "lastCopiedAt DESC, id DESC"),
            {});
    });
    ASSERT_TRUE(sealed);
    const QList<ClipboardEntry> expected = decodedEntries(sealed.value(), key);
    ASSERT_EQ(expected.size(), rows);

    // Foreseen as a page of one row, and as one of every row (a few hundred bytes each).
    for (const qint64 foreseen : {qint64(1), qint64(rows)}) {
        auto page = m_store->database().pool().readSync(
            [&](DatabaseConnection& db) { return ClipPageReader::readPage(db, rows, foreseen); });
        ASSERT_TRUE(page);
        EXPECT_TRUE(page.value().entries(key, 0, 7) == expected) << foreseen;
    }
}

// Commits while the start-up page is read in ranges: every page is the table as one commit left it, never ranges
// read before a commit mixed with ranges read after it.
TEST_F(StoreReadingTest, WholeTablePagesReadDuringWritesAreOneSnapshot)
{
    m_store = openStore(testing::testKey('s'));
    const QString generation = QStringLiteral("generation %1");
    const int rows = 20000;
    ASSERT_TRUE(m_store->database().pool().writeSync([&](DatabaseConnection& db) -> StorageResult<void> {
        for (int n = 0; n < rows; ++n) {
            const QString text = n == 0 || n == rows - 1 ? generation.arg(0) : QStringLiteral("row %1").arg(n);
            auto ran = db.execute(QStringLiteral("INSERT INTO clip (id, kind, contentText, preview, contentHash, "
                                                 "firstCopiedAt, lastCopiedAt, updatedAt) "
                                                 "VALUES (?, 'text', ?, ?, ?, 1, ?, 1)"),
                {clipIDText(QUuid::createUuid()), m_store->sealer().sealedText(text),
                    m_store->sealer().sealedText(text), QStringLiteral("hash %1").arg(n), double(n)});
            if (!ran) {
                return ran;
            }
        }
        return {};
    }));

    // Each commit moves the first and the last row (the first and the last range) to the next generation together.
    std::atomic<bool> reading = true;
    std::atomic<int> commits = 0;
    std::thread writer([&] {
        while (reading) {
            const QString text = generation.arg(commits + 1);
            const auto moved = m_store->database().pool().writeSync([&](DatabaseConnection& db) {
                return db.execute(QStringLiteral("UPDATE clip SET contentText = ?, preview = ? "
                                                 "WHERE rowid IN ((SELECT MIN(rowid) FROM clip), "
                                                 "(SELECT MAX(rowid) FROM clip))"),
                    {m_store->sealer().sealedText(text), m_store->sealer().sealedText(text)});
            });
            if (!moved) {
                return;
            }
            ++commits;
        }
    });
    for (int load = 0; load < 8; ++load) {
        auto page = await(m_store->loadPage(1000000));
        ASSERT_TRUE(page);
        ASSERT_EQ(page.value().size(), rows);
        EXPECT_EQ(page.value().first().text, page.value().last().text) << "load " << load;
    }
    reading = false;
    writer.join();
    EXPECT_GT(commits, 0); // the writes really ran beside the loads
}

} // namespace
} // namespace tovanel
