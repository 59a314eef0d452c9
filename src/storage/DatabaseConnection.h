#pragma once

#include "platform/Result.h"
#include "storage/DatabaseValue.h"
#include "storage/StorageError.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace tovanel {

class DatabaseConnection;

// Positional arguments bind to "?" in order; named arguments bind to ":name" parameters.
using StatementArguments = QList<DatabaseValue>;
using NamedArguments = QList<std::pair<QByteArray, DatabaseValue>>; // name includes the ':'

// One prepared statement, cached by its connection and reused; valid while the connection lives. Every value is
// bound, never spliced into the SQL text.
class Statement {
public:
    enum class Step { Row, Done };

    StorageResult<void> bind(const StatementArguments& arguments);
    StorageResult<void> bind(const NamedArguments& arguments);
    StorageResult<void> bindAt(int index, const DatabaseValue& value); // 1-based
    // UTF-8 text or blob bytes bound where they lie, not copied: they must stay as they are until the statement is
    // reset. For binding many rows whose values were laid out ahead.
    StorageResult<void> bindTextInPlace(int index, QByteArrayView utf8);
    StorageResult<void> bindBlobInPlace(int index, QByteArrayView bytes);
    StorageResult<void> bindNamed(const char* name, const DatabaseValue& value);
    // The 1-based index of the named parameter (":name"), or 0: for binding many rows by index after one look-up.
    int parameterIndex(const char* name) const;
    // Next row, or Done; the error carries the connection's message.
    StorageResult<Step> step();
    // Runs to completion (a statement without rows, or whose rows are not wanted).
    StorageResult<void> run();
    void reset();

    int columnCount() const;
    QString columnName(int index) const;
    // The index of the named result column, or -1.
    int columnIndex(const QString& name) const;

    DatabaseValue value(int index) const;
    bool isNull(int index) const;
    qint64 integer(int index) const;
    double real(int index) const;
    QString text(int index) const;
    QByteArray blob(int index) const;

    // Zero-copy reads for bulk loads: the storage class of the value (Null, Integer, Real, Text or Blob) and its bytes
    // as SQLite holds them (text converted to UTF-8 as text() would convert it). A view stays valid until the next
    // step, reset or read of the same column in another form.
    DatabaseValue::Type columnType(int index) const;
    QByteArrayView textView(int index) const;
    QByteArrayView blobView(int index) const;

private:
    friend class DatabaseConnection;
    Statement(DatabaseConnection* connection, sqlite3_stmt* handle)
        : m_connection(connection)
        , m_handle(handle)
    { }

    DatabaseConnection* m_connection;
    sqlite3_stmt* m_handle;
};

// One SQLite (SQLCipher) connection, used by one thread at a time. Opened by the pool, which runs the per-connection
// configuration on it first.
class DatabaseConnection {
public:
    enum class Mode {
        ReadWrite,
        ReadOnly,
        // Read only, the file taken as unchanging while open: no lock and no shared-memory file are needed, so a
        // database in a folder that refuses writes still reads. Its write-ahead log is not read; only for a file that
        // no other connection writes meanwhile.
        ReadOnlyImmutable,
    };

    // A read-write open makes the file private first (see makePrivateFile).
    static StorageResult<std::unique_ptr<DatabaseConnection>> open(const QString& path, Mode mode);
    // For tests: every read-write open fails as it does for a database whose folder refuses writes ("unable to open
    // database file"), until set back, since a test running as root writes into any folder whatever its mode.
    static void setReadWriteRefusedForTesting(bool refused);
    // Creates an empty file with mode 0600 when none is at the path, and narrows an existing one that others may
    // read (an older start made it 0644) to 0600. SQLite keeps the mode of a file it finds and gives its "-wal" and
    // "-shm" files the same one, so the database is never readable by others, whatever the process's umask.
    // Failures are left to the open that follows.
    static void makePrivateFile(const QString& path);
    ~DatabaseConnection();
    DatabaseConnection(const DatabaseConnection&) = delete;
    DatabaseConnection& operator=(const DatabaseConnection&) = delete;

    // Runs one or more statements without arguments (sqlite3_exec).
    StorageResult<void> execute(const QString& sql);
    StorageResult<void> execute(const QString& sql, const StatementArguments& arguments);
    StorageResult<void> execute(const QString& sql, const NamedArguments& arguments);

    // A cached, reset statement for the SQL text; the caller binds and steps it.
    StorageResult<Statement*> cachedStatement(const QString& sql);

    // The rows of a query, one callback per row.
    StorageResult<void> forEachRow(
        const QString& sql, const StatementArguments& arguments, const std::function<void(const Statement&)>& onRow);
    // The first column of the first row; NULL and "no row" both give a NULL value.
    StorageResult<DatabaseValue> fetchValue(const QString& sql, const StatementArguments& arguments = {});
    // The first column of every row.
    StorageResult<QList<DatabaseValue>> fetchColumn(const QString& sql, const StatementArguments& arguments = {});

    // How long a statement retries while another connection holds the lock, before failing with the busy error.
    void setBusyTimeout(double seconds);

    // Rows changed by the last INSERT, UPDATE or DELETE.
    qint64 changes() const;

    // What moves when the database changes, read on this connection: the commits of other connections (the data
    // version) and the rows this connection inserted, updated or deleted. Two equal marks of one connection prove that
    // nothing changed in between; unequal ones prove nothing (a rolled-back write moves the mark too).
    struct ChangeMark {
        qint64 dataVersion = 0;
        qint64 ownChanges = 0;
        bool operator==(const ChangeMark&) const = default;
    };
    StorageResult<ChangeMark> changeMark();
    // Whether a transaction is open.
    bool inTransaction() const;

    // Runs the body inside BEGIN IMMEDIATE ... COMMIT (or BEGIN DEFERRED for reads); a failed body rolls back.
    template<typename F> auto inTransaction(bool immediate, F&& body) -> std::invoke_result_t<F, DatabaseConnection&>
    {
        using R = std::invoke_result_t<F, DatabaseConnection&>;
        if (auto begun = execute(immediate ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN DEFERRED"));
            !begun) {
            return R(begun.error());
        }
        R result = body(*this);
        if (!result) {
            rollback();
            return result;
        }
        if (auto committed = execute(QStringLiteral("COMMIT")); !committed) {
            rollback();
            return R(committed.error());
        }
        return result;
    }

    // The current error of the connection as a storage error.
    StorageError lastError() const;
    StorageError errorFor(int resultCode) const;

    sqlite3* handle() const { return m_handle; }
    const QString& path() const { return m_path; }

private:
    DatabaseConnection(sqlite3* handle, QString path)
        : m_handle(handle)
        , m_path(std::move(path))
    { }
    void rollback();

    sqlite3* m_handle;
    QString m_path;
    std::unordered_map<QString, std::unique_ptr<Statement>> m_statements;
};

} // namespace tovanel
