/*
 * Tells plain SQLite files from others by their first bytes, rewrites a plaintext database as an
 * encrypted one, and finds and deletes the whole-store copies beside it. Encryption goes through a
 * temporary file: the source is exported into it, the copy is reopened with the key and compared
 * with the source, and only then does a rename put it in place. The functions that select copies
 * work on plain lists of names; pruneRecoveryCopies lists the directory and deletes what they
 * select.
 */
#include "storage/DatabaseFiles.h"

#include "storage/ContentHash.h"
#include "storage/DatabaseConnection.h"
#include "storage/LeftoverStoreFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tovanel {

namespace {

bool isAsciiDigits(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A whole decimal integer with an optional sign.
std::optional<qint64> parseDecimal(QStringView text)
{
    QStringView digits = text;
    if (!digits.isEmpty() && (digits.front() == u'+' || digits.front() == u'-')) {
        digits = digits.mid(1);
    }
    if (!isAsciiDigits(digits)) {
        return std::nullopt;
    }
    // The digit test above already rules out spaces and letters, so the conversion fails only on
    // overflow: "-5" gives -5, while "9223372036854775808" is one past the largest qint64 and
    // gives nothing.
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

// Reports through `listed`, which must not be null, whether the directory exists; an empty result
// alone could also mean a directory with nothing in it.
QStringList directoryNames(const QString& directory, bool* listed)
{
    QDir dir(directory);
    *listed = dir.exists();
    if (!*listed) {
        return {};
    }
    return dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

const QByteArray& plainSQLiteHeader()
{
    // The length is passed because a constructor without it would stop at the zero byte and keep
    // 15 of the 16 bytes.
    static const QByteArray header("SQLite format 3\0", 16);
    return header;
}

bool isPlaintextSQLiteFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray head = file.read(16);
    return head == plainSQLiteHeader();
}

// Works by exclusion and tests no key: a non-empty file that is not SQLite at all, or that exists
// but cannot be opened, also answers true.
bool isEncryptedSQLiteFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.size() < 1) {
        return false;
    }
    return !isPlaintextSQLiteFile(path);
}

QString sqlcipherKeyLiteral(const QByteArray& key)
{
    // The x'...' form makes SQLCipher take the digits as the key itself instead of deriving one
    // from a passphrase.
    return QStringLiteral("\"x'%1'\"").arg(hexEncodedString(key));
}

void removeDatabaseFiles(const QString& path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
}

StorageResult<void> exportEncryptedCopyAndSwap(
    const QString& databasePath, const QByteArray& fileKey, const QString& temporaryPath)
{
    removeDatabaseFiles(temporaryPath);
    const auto fail = [&](const StorageError& error) -> StorageResult<void> {
        removeDatabaseFiles(temporaryPath);
        return error;
    };

    qint64 sourceCount = 0;
    {
        // The connection lives only in this block, so the source is closed before its files are
        // replaced further down.
        auto opened = DatabaseConnection::open(databasePath, DatabaseConnection::Mode::ReadWrite);
        if (!opened) {
            return fail(opened.error());
        }
        auto& db = *opened.value();
        db.setBusyTimeout(5.0);
        if (auto ran = db.execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")); !ran) {
            return fail(ran.error());
        }
        auto count = db.fetchValue(QStringLiteral("SELECT COUNT(*) FROM clip"));
        if (!count) {
            return fail(count.error());
        }
        sourceCount = count.value().toInteger().value_or(0);
        DatabaseConnection::makePrivateFile(temporaryPath);
        // The key goes into the statement text (SQLCipher accepts no bound key here); the path is bound.
        if (auto attached
            = db.execute(QStringLiteral("ATTACH DATABASE ? AS encrypted KEY ") + sqlcipherKeyLiteral(fileKey),
                StatementArguments {temporaryPath});
            !attached) {
            return fail(attached.error());
        }
        if (auto exported = db.fetchValue(QStringLiteral("SELECT sqlcipher_export('encrypted')")); !exported) {
            return fail(exported.error());
        }
        if (auto detached = db.execute(QStringLiteral("DETACH DATABASE encrypted")); !detached) {
            return fail(detached.error());
        }
    }

    // The two counts fall back to different values, 0 for the source and -1 for the copy, so two
    // unreadable counts do not pass as equal.
    qint64 copiedCount = -1;
    std::optional<QString> integrity;
    {
        auto opened = DatabaseConnection::open(temporaryPath, DatabaseConnection::Mode::ReadWrite);
        if (!opened) {
            return fail(opened.error());
        }
        auto& db = *opened.value();
        db.setBusyTimeout(5.0);
        // The key must be set before the first read of the file. Opening the copy afresh shows
        // that this key decrypts it, which the exporting connection could not show.
        if (auto keyed = db.execute(QStringLiteral("PRAGMA key = ") + sqlcipherKeyLiteral(fileKey)); !keyed) {
            return fail(keyed.error());
        }
        auto count = db.fetchValue(QStringLiteral("SELECT COUNT(*) FROM clip"));
        if (!count) {
            return fail(count.error());
        }
        copiedCount = count.value().toInteger().value_or(-1);
        auto check = db.fetchValue(QStringLiteral("PRAGMA integrity_check"));
        if (!check) {
            return fail(check.error());
        }
        integrity = check.value().toText();
    }

    if (copiedCount != sourceCount || integrity != QStringLiteral("ok")) {
        return fail(StorageError::migrationFailed(QStringLiteral("encrypt verify failed: copied %1/%2, integrity %3")
                                                      .arg(copiedCount)
                                                      .arg(sourceCount)
                                                      .arg(integrity.value_or(QStringLiteral("nil")))));
    }

    // SQLite finds these companions by name, so a log left beside the database would be taken as
    // belonging to the new file after the rename. They go only once the copy has passed its
    // checks.
    QFile::remove(databasePath + QStringLiteral("-wal"));
    QFile::remove(temporaryPath + QStringLiteral("-wal"));
    QFile::remove(databasePath + QStringLiteral("-shm"));
    QFile::remove(temporaryPath + QStringLiteral("-shm"));
    // rename(2) replaces the database in one step.
    if (std::rename(QFile::encodeName(temporaryPath).constData(), QFile::encodeName(databasePath).constData()) != 0) {
        return fail(StorageError::migrationFailed(
            QStringLiteral("encrypt swap failed: %1").arg(QString::fromLocal8Bit(std::strerror(errno)))));
    }
    removeDatabaseFiles(temporaryPath);
    return {};
}

StorageResult<void> encryptPlaintextStore(const QString& databasePath, const QByteArray& fileKey)
{
    // The temporary file is put in the database's own directory because rename cannot move a file
    // between file systems.
    const QString directory = QFileInfo(databasePath).absolutePath();
    const qint64 seconds = QDateTime::currentSecsSinceEpoch();
    const QString temporaryPath = directory + QStringLiteral("/tovanel.encrypting-%1.sqlite").arg(seconds);
    return exportEncryptedCopyAndSwap(databasePath, fileKey, temporaryPath);
}

// The whole rest of the name must be a number: for "a.sqlite", the name "a.sqlite.premigration-12"
// gives 12, while "a.sqlite.premigration-12-wal" gives nothing.
std::optional<qint64> preMigrationCopyStamp(const QString& name, const QString& databaseFileName)
{
    const QString prefix = databaseFileName + QStringLiteral(".premigration-");
    if (!name.startsWith(prefix)) {
        return std::nullopt;
    }
    return parseDecimal(QStringView(name).mid(prefix.size()));
}

QStringList preMigrationCopiesToPrune(const QStringList& names, const QString& databaseFileName, int keep)
{
    struct Copy {
        QString name;
        qint64 stamp;
    };
    std::vector<Copy> copies;
    for (const QString& name : names) {
        if (const auto stamp = preMigrationCopyStamp(name, databaseFileName)) {
            copies.push_back({name, *stamp});
        }
    }
    if (static_cast<qsizetype>(copies.size()) <= keep) {
        return {};
    }
    std::stable_sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) { return a.stamp > b.stamp; });
    QStringList prune;
    // Index `keep` is the first copy beyond those kept. With keep 1 and stamps 10, 30, 20 the
    // sorted order is 30, 20, 10, so the copies stamped 20 and 10 are returned. A negative keep
    // counts as 0.
    for (size_t i = static_cast<size_t>(std::max(keep, 0)); i < copies.size(); ++i) {
        prune.append(copies[i].name);
    }
    return prune;
}

QStringList wholeStoreCopyPaths(const QStringList& names, const QString& directory, const QString& databaseFileName)
{
    QStringList selected;
    for (const QString& name : names) {
        bool isCopy = preMigrationCopyStamp(name, databaseFileName).has_value();
        if (!isCopy) {
            // A companion file carries its suffix before the marker, as in
            // "a.sqlite-wal.corrupt-17". The digits are only tested, not parsed, so a sign is
            // refused here but a number too long for qint64 is accepted.
            for (const char* suffix : {"", "-wal", "-shm"}) {
                const QString prefix = databaseFileName + QLatin1String(suffix) + QStringLiteral(".corrupt-");
                if (name.startsWith(prefix) && isAsciiDigits(QStringView(name).mid(prefix.size()))) {
                    isCopy = true;
                    break;
                }
            }
        }
        if (isCopy) {
            selected.append(name);
        }
    }
    std::sort(selected.begin(), selected.end());
    QStringList paths;
    for (const QString& name : selected) {
        paths.append(directory + QLatin1Char('/') + name);
    }
    return paths;
}

QStringList pruneRecoveryCopies(const QString& databasePath)
{
    const QFileInfo info(databasePath);
    const QString directory = info.absolutePath();
    bool listed = false;
    const QStringList names = directoryNames(directory, &listed);
    if (!listed) {
        return {};
    }
    QStringList removed;
    for (const QString& path : wholeStoreCopyPaths(names, directory, info.fileName())) {
        // A file that cannot be removed is left out of the result and does not stop the rest.
        if (QFile::remove(path)) {
            removed.append(QFileInfo(path).fileName());
        }
    }
    // The partial export of an interrupted encryption is a copy of the history too.
    removed += removeInterruptedEncryptionFiles(directory);
    return removed;
}

} // namespace tovanel
