#include "storage/archive/InsertedRowsPage.h"

#include "storage/ClipPageReader.h"

namespace tovanel {

namespace {

// Whether the stored flag is one the replace's renumbering of pins ("WHERE isPinned = 1") matches.
bool renumberedAsPin(const Statement& statement, int column)
{
    switch (statement.columnType(column)) {
    case DatabaseValue::Type::Integer:
        return statement.integer(column) == 1;
    case DatabaseValue::Type::Real:
        return statement.real(column) == 1.0;
    default:
        return false;
    }
}

} // namespace

QString InsertedRowsPage::returningSQL(const QString& insertSQL)
{
    return insertSQL + QStringLiteral("\nRETURNING ") + ClipPageReader::pageColumns();
}

void InsertedRowsPage::take(const Statement& statement)
{
    if (m_failed) {
        return;
    }
    if (!m_columns) {
        m_columns.emplace(statement);
    }
    if (renumberedAsPin(statement, m_columns->row.index(ClipColumn::IsPinned))) {
        return;
    }
    // A row the page cannot hold leaves it incomplete: finish then has the table read instead, which reports it.
    m_failed = !m_page.append(statement, *m_columns, true);
}

StorageResult<std::optional<SealedClipPage>> InsertedRowsPage::finish(DatabaseConnection& db, qint64 insertedRows)
{
    if (m_failed) {
        return std::optional<SealedClipPage>();
    }
    auto statement = db.cachedStatement(
        QStringLiteral("SELECT ") + ClipPageReader::pageColumns() + QStringLiteral(" FROM clip WHERE isPinned = 1"));
    if (!statement) {
        return statement.error();
    }
    if (auto read = ClipPageReader::appendRows(*statement.value(), m_page, true); !read) {
        return read.error();
    }
    if (m_page.size() != insertedRows) {
        return std::optional<SealedClipPage>();
    }
    m_page.sortInPageOrder();
    return std::optional<SealedClipPage>(std::move(m_page));
}

} // namespace tovanel
