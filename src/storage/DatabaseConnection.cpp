/*
 * Wraps the SQLite C API in a connection that owns a cache of prepared statements, and reports
 * failures as storage errors instead of bare result codes. A call with arguments looks its
 * statement up by SQL text, binds, steps to the end and resets, so the statement is ready for the
 * next use. Statements point back to their connection for error texts and must not outlive it.
 * Opening settles the library configuration and the file's permissions before SQLite touches the
 * file. One thread at a time may use a connection, since SQLite's own locking of it is switched
 * off.
 */
#include "storage/DatabaseConnection.h"

#include <QFile>
#include <QUrl>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovanel {

namespace {

// Checked before a new statement is added. The cache can exceed it while many statements are in
// the middle of their rows.
constexpr qsizetype kStatementCacheLimit = 128;

StorageError errorOf(sqlite3* handle, int resultCode)
{
    // The handle can be null when SQLite could not even allocate a connection; then only the
    // generic text of the code is available.
    const char* message = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(resultCode);
    // The low eight bits of an extended code are its primary code: 517 (busy, stale snapshot) &
    // 0xff is 5 (busy). The two codes thus agree when their low bytes match, and the more precise
    // one is reported.
    const int extended = handle ? sqlite3_extended_errcode(handle) : resultCode;
    // sqlite3_errmsg describes the latest failure; fall back to the code's text when it lags behind.
    if ((extended & 0xff) != (resultCode & 0xff)) {
        return StorageError::database(resultCode, QString::fromUtf8(sqlite3_errstr(resultCode)));
    }
    return StorageError::database(extended, QString::fromUtf8(message));
}

} // namespace

// --- Statement ---

StorageResult<void> Statement::bindAt(int index, const DatabaseValue& value)
{
    int rc = SQLITE_OK;
    switch (value.type()) {
    case DatabaseValue::Type::Null:
        rc = sqlite3_bind_null(m_handle, index);
        break;
    case DatabaseValue::Type::Integer:
        rc = sqlite3_bind_int64(m_handle, index, *value.integer());
        break;
    case DatabaseValue::Type::Real:
        rc = sqlite3_bind_double(m_handle, index, *value.real());
        break;
    case DatabaseValue::Type::Text: {
        const QByteArray utf8 = value.text()->toUtf8();
        // SQLITE_TRANSIENT makes SQLite take its own copy, which is required because utf8 is
        // destroyed at the end of this case.
        rc = sqlite3_bind_text64(
            m_handle, index, utf8.constData(), static_cast<sqlite3_uint64>(utf8.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
        break;
    }
    case DatabaseValue::Type::Blob: {
        const QByteArray& bytes = *value.blob();
        // A zero-length blob must still bind as a blob, not NULL: give SQLite a non-null pointer.
        static const char empty = 0;
        rc = sqlite3_bind_blob64(m_handle, index, bytes.isEmpty() ? &empty : bytes.constData(),
            static_cast<sqlite3_uint64>(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    }
    if (rc != SQLITE_OK) {
        return m_connection->errorFor(rc);
    }
    return {};
}

StorageResult<void> Statement::bind(const StatementArguments& arguments)
{
    // Too many arguments fail with SQLite's range error. Parameters beyond the list keep what they
    // had, which is NULL after a reset.
    for (int i = 0; i < arguments.size(); ++i) {
        if (auto bound = bindAt(i + 1, arguments.at(i)); !bound) {
            return bound;
        }
    }
    return {};
}

StorageResult<void> Statement::bindTextInPlace(int index, QByteArrayView utf8)
{
    // SQLITE_STATIC means that SQLite keeps only the pointer. An empty view may hold a null
    // pointer, which would bind NULL instead of empty text, hence the literal.
    const int rc = sqlite3_bind_text64(m_handle, index, utf8.isEmpty() ? "" : utf8.data(),
        static_cast<sqlite3_uint64>(utf8.size()), SQLITE_STATIC, SQLITE_UTF8);
    if (rc != SQLITE_OK) {
        return m_connection->errorFor(rc);
    }
    return {};
}

StorageResult<void> Statement::bindBlobInPlace(int index, QByteArrayView bytes)
{
    // A zero-length blob must still bind as a blob, not NULL: give SQLite a non-null pointer.
    static const char empty = 0;
    const int rc = sqlite3_bind_blob64(m_handle, index, bytes.isEmpty() ? &empty : bytes.data(),
        static_cast<sqlite3_uint64>(bytes.size()), SQLITE_STATIC);
    if (rc != SQLITE_OK) {
        return m_connection->errorFor(rc);
    }
    return {};
}

int Statement::parameterIndex(const char* name) const
{
    return sqlite3_bind_parameter_index(m_handle, name);
}

StorageResult<void> Statement::bindNamed(const char* name, const DatabaseValue& value)
{
    const int index = parameterIndex(name);
    // Parameter indexes start at 1, so 0 can only mean an unknown name. No SQLite call has failed
    // at this point, so the error is composed by hand.
    if (index == 0) {
        return StorageError::database(
            SQLITE_RANGE, QStringLiteral("no parameter named %1").arg(QString::fromUtf8(name)));
    }
    return bindAt(index, value);
}

StorageResult<void> Statement::bind(const NamedArguments& arguments)
{
    // Stops at the first failure and leaves the earlier values bound; executeBound resets the
    // statement in that case.
    for (const auto& [name, value] : arguments) {
        if (auto bound = bindNamed(name.constData(), value); !bound) {
            return bound;
        }
    }
    return {};
}

StorageResult<Statement::Step> Statement::step()
{
    const int rc = sqlite3_step(m_handle);
    if (rc == SQLITE_ROW) {
        return Step::Row;
    }
    if (rc == SQLITE_DONE) {
        return Step::Done;
    }
    return m_connection->errorFor(rc);
}

StorageResult<void> Statement::run()
{
    // Rows are stepped over and dropped, so a statement that returns rows also runs to its end.
    for (;;) {
        auto stepped = step();
        if (!stepped) {
            return stepped.error();
        }
        if (stepped.value() == Step::Done) {
            return {};
        }
    }
}

void Statement::reset()
{
    // The result is ignored because sqlite3_reset only repeats the error of the last step, already
    // reported there. Resetting keeps the bindings, so they are cleared separately; otherwise a
    // later use could see old values or pointers to memory bound in place that is gone.
    sqlite3_reset(m_handle);
    sqlite3_clear_bindings(m_handle);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_handle);
}

QString Statement::columnName(int index) const
{
    return QString::fromUtf8(sqlite3_column_name(m_handle, index));
}

int Statement::columnIndex(const QString& name) const
{
    // The comparison is case-sensitive, and the first of several columns with the same name wins.
    const int count = columnCount();
    for (int i = 0; i < count; ++i) {
        if (columnName(i) == name) {
            return i;
        }
    }
    return -1;
}

bool Statement::isNull(int index) const
{
    return sqlite3_column_type(m_handle, index) == SQLITE_NULL;
}

qint64 Statement::integer(int index) const
{
    return sqlite3_column_int64(m_handle, index);
}

double Statement::real(int index) const
{
    return sqlite3_column_double(m_handle, index);
}

QString Statement::text(int index) const
{
    // The text must be fetched before its size: the first call may convert the value to UTF-8, and
    // the second then counts the bytes of that form. A NULL column gives a null pointer and size
    // 0, hence an empty string.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_handle, index));
    const int size = sqlite3_column_bytes(m_handle, index);
    return QString::fromUtf8(data, size);
}

QByteArray Statement::blob(int index) const
{
    // SQLite returns a null pointer for a zero-length blob too, so it and NULL both come back
    // empty here; isNull() tells them apart.
    const auto* data = static_cast<const char*>(sqlite3_column_blob(m_handle, index));
    const int size = sqlite3_column_bytes(m_handle, index);
    return QByteArray(data, size);
}

DatabaseValue::Type Statement::columnType(int index) const
{
    switch (sqlite3_column_type(m_handle, index)) {
    case SQLITE_INTEGER:
        return DatabaseValue::Type::Integer;
    case SQLITE_FLOAT:
        return DatabaseValue::Type::Real;
    case SQLITE_TEXT:
        return DatabaseValue::Type::Text;
    case SQLITE_BLOB:
        return DatabaseValue::Type::Blob;
    default:
        return DatabaseValue::Type::Null;
    }
}

QByteArrayView Statement::textView(int index) const
{
    // Same order as in text(): the conversion comes first, then the size of the converted bytes.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_handle, index));
    return QByteArrayView(data, sqlite3_column_bytes(m_handle, index));
}

QByteArrayView Statement::blobView(int index) const
{
    const auto* data = static_cast<const char*>(sqlite3_column_blob(m_handle, index));
    return QByteArrayView(data, sqlite3_column_bytes(m_handle, index));
}

DatabaseValue Statement::value(int index) const
{
    // The type is read before any value because SQLite leaves it undefined after a conversion.
    // Each case then reads the value in its stored form, so nothing is converted between storage
    // classes.
    switch (sqlite3_column_type(m_handle, index)) {
    case SQLITE_INTEGER:
        return DatabaseValue(integer(index));
    case SQLITE_FLOAT:
        return DatabaseValue(real(index));
    case SQLITE_TEXT:
        return DatabaseValue(text(index));
    case SQLITE_BLOB:
        return DatabaseValue(blob(index));
    default:
        return DatabaseValue();
    }
}

// --- DatabaseConnection ---

void DatabaseConnection::makePrivateFile(const QString& path)
{
    // In-memory and URI names are no files of ours.
    if (path.isEmpty() || path.startsWith(QLatin1Char(':')) || path.startsWith(QLatin1String("file:"))) {
        return;
    }
    const QByteArray native = QFile::encodeName(path);
    // O_EXCL makes the call succeed only when it creates the file, so the mode 0600 applies from
    // the first moment and an existing file is not opened.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return;
    }
    // Only an existing regular file with some group or other permission is narrowed: 0644 & 077 is
    // 044, so it qualifies, while 0600 & 077 is 0.
    struct stat info { };
    if (errno == EEXIST && ::stat(native.constData(), &info) == 0 && S_ISREG(info.st_mode)
        && (info.st_mode & 077) != 0) {
        // The empty suffix is the database itself. The side files may be left from an earlier run
        // with the wider mode; where they do not exist, chmod fails and that is ignored.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            ::chmod((native + suffix).constData(), 0600);
        }
    }
}

namespace {

// Atomic because connections may be opened on several threads while a test sets it.
std::atomic<bool> g_readWriteRefused {false};

// "file:" URI of a path: the characters that URIs give a meaning of their own are escaped.
QByteArray fileURI(const QString& path)
{
    // The slash stays as it is, the rest is escaped: "/a b?.db" becomes
    // "file:/a%20b%3F.db?immutable=1". A bare '?' in the path would otherwise begin the query part
    // and cut the name short.
    return "file:" + QUrl::toPercentEncoding(path, "/") + "?immutable=1";
}

} // namespace

void DatabaseConnection::setReadWriteRefusedForTesting(bool refused)
{
    g_readWriteRefused.store(refused);
}

StorageResult<std::unique_ptr<DatabaseConnection>> DatabaseConnection::open(const QString& path, Mode mode)
{
    if (mode == Mode::ReadWrite && g_readWriteRefused.load()) {
        return StorageError::database(SQLITE_CANTOPEN, QStringLiteral("unable to open database file"));
    }
    // Before the library's first use: SQLite keeps statistics of its memory, which nothing here reads, under one
    // process-wide mutex taken at every allocation, and the readers of a large table in parallel spent more time
    // waiting for it than reading (ten readers of 100,000 rows were as fast as two, for twice the processor time).
    static std::once_flag configured;
    // SQLite accepts this setting only until it is initialised, which the first open does by
    // itself. call_once also holds back other threads opening at the same time until it is done.
    std::call_once(configured, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
    if (mode == Mode::ReadWrite) {
        // Has to precede sqlite3_open_v2, which would otherwise create the file with a mode taken
        // from SQLite's default and the umask.
        makePrivateFile(path);
    }
    sqlite3* handle = nullptr;
    int flags = (mode == Mode::ReadWrite ? (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) : SQLITE_OPEN_READONLY)
        | SQLITE_OPEN_NOMUTEX;
    // Without this flag "file:" would be taken as part of an ordinary file name, unless URI names
    // are enabled globally.
    if (mode == Mode::ReadOnlyImmutable) {
        flags |= SQLITE_OPEN_URI;
    }
    const QByteArray name = mode == Mode::ReadOnlyImmutable ? fileURI(path) : path.toUtf8();
    const int rc = sqlite3_open_v2(name.constData(), &handle, flags, nullptr);
    if (rc != SQLITE_OK) {
        // The error is built before the close because its message belongs to the handle. SQLite
        // usually hands out a handle even when opening fails, so it must be closed; closing a null
        // one does nothing.
        StorageError error = errorOf(handle, rc);
        sqlite3_close_v2(handle);
        return error;
    }
    // From here on result codes carry the extended detail, which errorOf passes on.
    sqlite3_extended_result_codes(handle, 1);
    return std::unique_ptr<DatabaseConnection>(new DatabaseConnection(handle, path));
}

DatabaseConnection::~DatabaseConnection()
{
    // Statement has no destructor that finalizes its handle, so it happens here, before the close:
    // sqlite3_close_v2 keeps a connection alive internally while statements remain.
    for (auto& [sql, statement] : m_statements) {
        sqlite3_finalize(statement->m_handle);
    }
    m_statements.clear();
    sqlite3_close_v2(m_handle);
}

StorageError DatabaseConnection::lastError() const
{
    return errorOf(m_handle, sqlite3_extended_errcode(m_handle));
}

StorageError DatabaseConnection::errorFor(int resultCode) const
{
    return errorOf(m_handle, resultCode);
}

StorageResult<void> DatabaseConnection::execute(const QString& sql)
{
    char* message = nullptr;
    // Execution stops at the first failing statement, and those before it keep their effect unless
    // the caller has a transaction open.
    const int rc = sqlite3_exec(m_handle, sql.toUtf8().constData(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        // SQLite allocated the message, so it is copied into the QString before being freed.
        QString text = message ? QString::fromUtf8(message) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_free(message);
        return StorageError::database(sqlite3_extended_errcode(m_handle), text);
    }
    return {};
}

// The same SQL text gives the same Statement object. A caller still stepping one must not ask for
// its text again, nor run it through execute or forEachRow, as that resets the rows under it. Once
// the cache is full, a request for a new text may also destroy idle statements, so a pointer
// should not be kept across such calls.
StorageResult<Statement*> DatabaseConnection::cachedStatement(const QString& sql)
{
    if (auto found = m_statements.find(sql); found != m_statements.end()) {
        Statement* statement = found->second.get();
        statement->reset();
        return statement;
    }
    if (m_statements.size() >= kStatementCacheLimit) {
        // Id lists make many distinct texts; drop the idle statements rather than grow without bound. A statement
        // that is being stepped (a caller iterating its rows) stays.
        for (auto it = m_statements.begin(); it != m_statements.end();) {
            // Busy means stepped at least once and neither finished nor reset. A statement that is
            // only bound counts as idle and is dropped.
            if (!sqlite3_stmt_busy(it->second->m_handle)) {
                sqlite3_finalize(it->second->m_handle);
                it = m_statements.erase(it);
            } else {
                ++it;
            }
        }
    }
    sqlite3_stmt* handle = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    // The persistent flag tells SQLite that the statement will be kept for long. No tail pointer
    // is passed, so only the first statement of the text is prepared.
    const int rc = sqlite3_prepare_v3(
        m_handle, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_PREPARE_PERSISTENT, &handle, nullptr);
    if (rc != SQLITE_OK) {
        return errorFor(rc);
    }
    // The constructor is private, which rules out make_unique. The map owns the object and callers
    // get a plain pointer that they must not delete.
    auto statement = std::unique_ptr<Statement>(new Statement(this, handle));
    Statement* raw = statement.get();
    m_statements.emplace(sql, std::move(statement));
    return raw;
}

namespace {

// One statement run with its arguments bound by position or by name.
template<typename Arguments>
StorageResult<void> executeBound(DatabaseConnection& db, const QString& sql, const Arguments& arguments)
{
    auto statement = db.cachedStatement(sql);
    if (!statement) {
        return statement.error();
    }
    Statement* s = statement.value();
    if (auto bound = s->bind(arguments); !bound) {
        s->reset();
        return bound;
    }
    // The outcome, with its error text, is captured before the reset. Resetting on each path after
    // a successful lookup frees the bound values and ends any read the statement holds open.
    auto ran = s->run();
    s->reset();
    return ran;
}

} // namespace

StorageResult<void> DatabaseConnection::execute(const QString& sql, const StatementArguments& arguments)
{
    return executeBound(*this, sql, arguments);
}

StorageResult<void> DatabaseConnection::execute(const QString& sql, const NamedArguments& arguments)
{
    return executeBound(*this, sql, arguments);
}

StorageResult<void> DatabaseConnection::forEachRow(
    const QString& sql, const StatementArguments& arguments, const std::function<void(const Statement&)>& onRow)
{
    auto statement = cachedStatement(sql);
    if (!statement) {
        return statement.error();
    }
    Statement* s = statement.value();
    if (auto bound = s->bind(arguments); !bound) {
        s->reset();
        return bound;
    }
    for (;;) {
        auto stepped = s->step();
        if (!stepped) {
            s->reset();
            return stepped.error();
        }
        if (stepped.value() == Statement::Step::Done) {
            break;
        }
        // The callback cannot stop the loop, and views taken from the row are valid only until it
        // returns. It must not run the same SQL text on this connection, which would reset this
        // statement.
        onRow(*s);
    }
    s->reset();
    return {};
}

StorageResult<DatabaseValue> DatabaseConnection::fetchValue(const QString& sql, const StatementArguments& arguments)
{
    DatabaseValue result;
    bool seen = false;
    // Later rows are still stepped through and ignored, so a query that matches many should carry
    // a LIMIT.
    auto ran = forEachRow(sql, arguments, [&](const Statement& row) {
        if (!seen) {
            result = row.value(0);
            seen = true;
        }
    });
    if (!ran) {
        return ran.error();
    }
    return result;
}

StorageResult<QList<DatabaseValue>> DatabaseConnection::fetchColumn(
    const QString& sql, const StatementArguments& arguments)
{
    QList<DatabaseValue> values;
    auto ran = forEachRow(sql, arguments, [&](const Statement& row) { values.append(row.value(0)); });
    if (!ran) {
        return ran.error();
    }
    return values;
}

void DatabaseConnection::setBusyTimeout(double seconds)
{
    // SQLite takes milliseconds: 2.5 seconds becomes 2500. Zero or less turns the waiting off, so
    // a locked database fails at once.
    sqlite3_busy_timeout(m_handle, static_cast<int>(seconds * 1000.0));
}

qint64 DatabaseConnection::changes() const
{
    return sqlite3_changes64(m_handle);
}

StorageResult<DatabaseConnection::ChangeMark> DatabaseConnection::changeMark()
{
    auto version = fetchValue(QStringLiteral("PRAGMA data_version"));
    if (!version) {
        return version.error();
    }
    // Both halves are needed because data_version does not move for this connection's own commits:
    // inserting 3 rows here leaves dataVersion as it was and raises ownChanges by 3.
    return ChangeMark {version.value().toInteger().value_or(0), sqlite3_total_changes64(m_handle)};
}

bool DatabaseConnection::inTransaction() const
{
    // SQLite turns autocommit off at BEGIN and on again when the transaction ends.
    return sqlite3_get_autocommit(m_handle) == 0;
}

void DatabaseConnection::rollback()
{
    // After some errors, such as a full disk, SQLite may have rolled back by itself, and a second
    // ROLLBACK would fail. After a busy COMMIT the transaction is still open and has to be ended
    // here.
    if (inTransaction()) {
        sqlite3_exec(m_handle, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

} // namespace tovanel
