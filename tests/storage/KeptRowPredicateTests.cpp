/*
 * Checks the SQL condition for rows that may be deleted, first as exact text and then by running
 * it in SQLite against a small table in memory. The first list passed to nonKeptPredicate holds
 * ids to keep, the second ids to drop. The text test fixes how the lists are nested, and the table
 * test shows which rows that nesting selects.
 */
#include "storage/KeptRowPredicate.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace tovanel;

namespace {

// Written in lower case, while the expected SQL has upper case. SQLite compares text
// case-sensitively by default, so stored ids and ids in the condition must be spelled alike;
// insert() uses uuidSqlLiteral for that.
const QUuid k1 = QUuid::fromString(QStringLiteral("11111111-aaaa-4aaa-8aaa-aaaaaaaaaaaa"));
const QUuid d1 = QUuid::fromString(QStringLiteral("22222222-bbbb-4bbb-8bbb-bbbbbbbbbbbb"));
const QUuid d2 = QUuid::fromString(QStringLiteral("33333333-cccc-4ccc-8ccc-cccccccccccc"));

// A clip table with the columns the condition reads, to check which rows it selects.
class ClipTable {
public:
    ClipTable()
    {
        sqlite3_open(":memory:", &m_db);
        exec("CREATE TABLE clip (id TEXT PRIMARY KEY, isPinned INTEGER NOT NULL, note TEXT)");
    }
    ~ClipTable() { sqlite3_close(m_db); }

    // A null note becomes SQL NULL, while "" becomes an empty string, which is not NULL. The text
    // goes between the quotes as it stands, so it must not contain a single quote.
    void insert(const QUuid& id, bool pinned, const char* note)
    {
        const QString sql
            = QStringLiteral("INSERT INTO clip VALUES (%1, %2, %3)")
                  .arg(uuidSqlLiteral(id), pinned ? QStringLiteral("1") : QStringLiteral("0"),
                      note ? QStringLiteral("'%1'").arg(QString::fromUtf8(note)) : QStringLiteral("NULL"));
        exec(sql.toUtf8());
    }

    // Runs the condition as the whole WHERE clause and collects the ids. If it does not compile,
    // the EXPECT fails, the statement stays null, the loop ends at once and the set is empty.
    QSet<QUuid> selected(const QString& condition) const
    {
        QSet<QUuid> ids;
        sqlite3_stmt* statement = nullptr;
        const QByteArray sql = ("SELECT id FROM clip WHERE " + condition).toUtf8();
        EXPECT_EQ(sqlite3_prepare_v2(m_db, sql.constData(), -1, &statement, nullptr), SQLITE_OK) << sql.constData();
        while (sqlite3_step(statement) == SQLITE_ROW) {
            ids.insert(
                QUuid::fromString(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)))));
        }
        sqlite3_finalize(statement);
        return ids;
    }

private:
    // A separate void function because ASSERT returns from the function it stands in, which a
    // constructor does not allow.
    void exec(const char* sql) { ASSERT_EQ(sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; }
    sqlite3* m_db = nullptr;
};

} // namespace

TEST(KeptRowPredicate, HasTheFourShapes)
{
    const QString K1 = QStringLiteral("'11111111-AAAA-4AAA-8AAA-AAAAAAAAAAAA'");
    const QString D1 = QStringLiteral("'22222222-BBBB-4BBB-8BBB-BBBBBBBBBBBB'");
    const QString D2 = QStringLiteral("'33333333-CCCC-4CCC-8CCC-CCCCCCCCCCCC'");

    EXPECT_EQ(nonKeptPredicate({}, {}), QStringLiteral("NOT (isPinned = 1 OR note IS NOT NULL)"));
    EXPECT_EQ(
        nonKeptPredicate({k1}, {}), QStringLiteral("NOT (isPinned = 1 OR note IS NOT NULL OR id IN (%1))").arg(K1));
    EXPECT_EQ(
        nonKeptPredicate({}, {d1}), QStringLiteral("(NOT (isPinned = 1 OR note IS NOT NULL)) OR id IN (%1)").arg(D1));
    // The keep list sits inside the NOT and the drop list outside it, so a dropped id matches
    // whatever protects it. An id given twice is written twice, which changes nothing for IN.
    EXPECT_EQ(nonKeptPredicate({k1}, {d1, d2, d1}),
        QStringLiteral("(NOT (isPinned = 1 OR note IS NOT NULL OR id IN (%1))) OR id IN (%2,%3,%2)").arg(K1, D1, D2));
}

TEST(KeptRowPredicate, SelectsExactlyTheUnprotectedRows)
{
    ClipTable table;
    const QUuid plain = QUuid::createUuid();
    const QUuid pinned = QUuid::createUuid();
    const QUuid emptyNote = QUuid::createUuid(); // an archive import can write an empty note: it still counts
    const QUuid noted = QUuid::createUuid();
    table.insert(plain, false, nullptr);
    table.insert(pinned, true, nullptr);
    table.insert(emptyNote, false, "");
    table.insert(noted, false, "remember");
    // Neither pinned nor noted, so only the keep list can protect this row.
    table.insert(k1, false, nullptr);

    EXPECT_EQ(table.selected(nonKeptPredicate({}, {})), (QSet<QUuid> {plain, k1}));
    EXPECT_EQ(table.selected(nonKeptPredicate({k1}, {})), (QSet<QUuid> {plain}));
    // The drop list wins over pins, notes and the keep set; ids without a row change nothing.
    EXPECT_EQ(table.selected(nonKeptPredicate({k1, QUuid::createUuid()}, {pinned, noted, k1, d2})),
        (QSet<QUuid> {plain, pinned, noted, k1}));
}
