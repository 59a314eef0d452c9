/*
 * Deals with files found beside the history database: interrupted exports, readable copies and
 * blobs whose database is gone. The file functions list a folder, match names by prefix and stamp,
 * then delete, rename or encrypt what matched. Names of orphaned blobs travel through one metadata
 * value as a JSON array: one function writes it, one reads it, and one reads it and then empties
 * it.
 */
#include "storage/LeftoverStoreFiles.h"

#include "storage/DatabaseConnection.h"
#include "storage/DatabaseFiles.h"
#include "storage/HistoryMeta.h"
#include "storage/SQLiteHistoryStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace tovanel {

namespace {

// The whole list is taken before a caller starts changing the folder, so files created or renamed
// in its loop are not visited.
QStringList namesIn(const QString& directory)
{
    return QDir(directory).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Accepts ASCII digits only, and not an empty text, so a name that ends right after ".corrupt-"
// does not count as a stamped copy.
bool isDigits(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

QStringList removeInterruptedEncryptionFiles(const QString& directory)
{
    QStringList removed;
    for (const QString& name : namesIn(directory)) {
        // The prefix also matches an export's journals, whose names begin with the same text. A
        // file that cannot be deleted is left out of the result.
        if (name.startsWith(QLatin1String(kEncryptingFilePrefix))
            && QFile::remove(directory + QLatin1Char('/') + name)) {
            removed.append(name);
        }
    }
    return removed;
}

PlaintextCopiesResult encryptPlaintextStoreCopies(const QString& databasePath, const QByteArray& fileKey)
{
    const QFileInfo info(databasePath);
    const QString directory = info.absolutePath();
    const QString databaseName = info.fileName();
    const QString corruptPrefix = databaseName + QStringLiteral(".corrupt-");
    PlaintextCopiesResult result;
    int index = 0;
    for (const QString& name : namesIn(directory)) {
        const bool preMigration = preMigrationCopyStamp(name, databaseName).has_value();
        // For a database "h.db" this takes "h.db.corrupt-1700000000" but not
        // "h.db-wal.corrupt-1700000000": the journals are not copies in their own right and are
        // handled with their database below.
        const bool setAside = name.startsWith(corruptPrefix) && isDigits(QStringView(name).mid(corruptPrefix.size()));
        if (!preMigration && !setAside) {
            continue;
        }
        const QString path = directory + QLatin1Char('/') + name;
        if (!isPlaintextSQLiteFile(path)) {
            continue;
        }
        if (setAside) {
            // A set-aside database's journals were renamed beside it ("<db>-wal.corrupt-<s>"); under SQLite's own
            // names they are read into the copy, and leave with it.
            const QString stamp = name.mid(corruptPrefix.size());
            for (const char* suffix : {"-wal", "-shm"}) {
                const QString journal = directory + QLatin1Char('/') + databaseName + QLatin1String(suffix)
                    + QStringLiteral(".corrupt-") + stamp;
                if (QFileInfo::exists(journal)) {
                    // QFile::rename does not overwrite, so a file already under the target name
                    // has to go first.
                    QFile::remove(path + QLatin1String(suffix));
                    QFile::rename(journal, path + QLatin1String(suffix));
                }
            }
        }
        // The counter keeps names apart within one second. The prefix lets
        // removeInterruptedEncryptionFiles find the file if the export is cut short.
        const QString temporary = directory + QLatin1Char('/') + QLatin1String(kEncryptingFilePrefix)
            + QStringLiteral("%1-%2.sqlite").arg(QDateTime::currentSecsSinceEpoch()).arg(++index);
        if (exportEncryptedCopyAndSwap(path, fileKey, temporary)) {
            result.encrypted.append(name);
        } else {
            // When encryption fails, both the partial export and the readable copy are given up,
            // rather than leaving the copy readable.
            removeDatabaseFiles(temporary);
            removeDatabaseFiles(path);
            result.removed.append(name);
        }
    }
    return result;
}

// An empty database file counts as missing. A blobs folder that is empty or does not exist gives
// false, since there is then nothing to show that a history was lost.
bool isLostDatabase(const QString& databasePath, const QString& blobsDirectory)
{
    const QFileInfo database(databasePath);
    if (database.exists() && database.size() > 0) {
        return false;
    }
    if (QFileInfo::exists(database.absolutePath() + QStringLiteral("/history.json"))) {
        return false;
    }
    const QStringList blobs
        = QDir(blobsDirectory).entryList(QDir::Files | QDir::NoDotAndDotDot); // hidden files are temporaries
    return !blobs.isEmpty();
}

StorageResult<void> rememberLostHistoryBlobs(HistoryStore& store, const QSet<QString>& names)
{
    // A QSet has no fixed order; sorting makes the same names give the same stored text.
    QStringList sorted(names.begin(), names.end());
    sorted.sort();
    return store.setMetaValueBlocking(QString::fromLatin1(kLostHistoryBlobsMetaKey),
        QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(sorted)).toJson(QJsonDocument::Compact)));
}

// A failed read, a missing value and text that is not a JSON array all give an empty set; array
// entries that are not strings are skipped.
QSet<QString> lostHistoryBlobNames(DatabaseConnection& db)
{
    const auto value = HistoryMeta(db).value(QString::fromLatin1(kLostHistoryBlobsMetaKey));
    if (!value || !value.value()) {
        return {};
    }
    QSet<QString> names;
    const QJsonArray array = QJsonDocument::fromJson(value.value()->toUtf8()).array();
    for (const QJsonValue& name : array) {
        if (name.isString()) {
            names.insert(name.toString());
        }
    }
    return names;
}

StorageResult<QSet<QString>> takeLostHistoryBlobNames(DatabaseConnection& db)
{
    QSet<QString> names = lostHistoryBlobNames(db);
    if (names.isEmpty()) {
        return names;
    }
    // The value is overwritten with an empty array. If that fails the caller gets the error and no
    // names, so it does not act on files that are still remembered.
    if (auto forgotten = HistoryMeta(db).setValue(QString::fromLatin1(kLostHistoryBlobsMetaKey), QStringLiteral("[]"));
        !forgotten) {
        return forgotten.error();
    }
    return names;
}

} // namespace tovanel
