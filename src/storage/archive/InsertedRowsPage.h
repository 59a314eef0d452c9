#pragma once

#include "storage/DatabaseConnection.h"
#include "storage/SealedClipPage.h"

#include <optional>

namespace tovanel {

// The restored history's page gathered from a replace's own inserts, so that the new table need not be read back
// (and its pages opened once more) for the in-memory history: each insert returns its row as stored, with the page's
// columns. Pinned rows are the exception, as the replace numbers their order only once every row is in: those few
// are read when it has.
class InsertedRowsPage {
public:
    explicit InsertedRowsPage(qsizetype expectedRows)
        : m_page(expectedRows)
    { }

    // The insert statement, returning the row it wrote with the page's columns.
    static QString returningSQL(const QString& insertSQL);

    // Keeps the row the insert statement returned at its last step.
    void take(const Statement& statement);

    // The page of every row in page order, the pinned rows read now, inside the replace's transaction. Nothing when
    // it would not hold the `insertedRows` the replace wrote: the caller reads the table instead.
    StorageResult<std::optional<SealedClipPage>> finish(DatabaseConnection& db, qint64 insertedRows);

private:
    SealedClipPage m_page;
    std::optional<SealedClipPage::Columns> m_columns; // of the insert statement, looked up at its first row
    bool m_failed = false;
};

} // namespace tovanel
