/*
 * Keeps a list of file paths as a JSON array in the data folder, so that temporaries left behind
 * in any folder can be found and swept later. Each change holds one process-wide mutex while it
 * reads the whole list, alters it and writes it back.
 */
#include "storage/ArchiveTemporaryRecord.h"

#include "platform/Log.h"
#include "storage/ArchiveTemporary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QSaveFile>

namespace tovanel {

namespace {

// The record is read, changed and written whole: one change at a time within the process (a data folder has one
// process).
QMutex g_recordMutex;

// A record that has grown past this is not read: it is not one this process wrote.
constexpr qint64 kMaximumRecordBytes = 1024 * 1024;

log::Logger storageLog()
{
    return log::Logger(QStringLiteral("storage"));
}

} // namespace

ArchiveTemporaryRecord::ArchiveTemporaryRecord(const QString& dataDirectory)
    : m_file(QDir(dataDirectory).filePath(QStringLiteral("archive-temporaries.json")))
{ }

// Takes no lock itself: the changing methods call it while holding the mutex, which is not
// recursive. A missing, oversized or malformed file reads as an empty list.
QStringList ArchiveTemporaryRecord::paths() const
{
    QFile file(m_file);
    if (file.size() > kMaximumRecordBytes || !file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QStringList paths;
    for (const QJsonValue& value : QJsonDocument::fromJson(file.readAll()).array()) {
        if (value.isString() && !paths.contains(value.toString())) {
            paths.append(value.toString());
        }
    }
    return paths;
}

bool ArchiveTemporaryRecord::write(const QStringList& paths) const
{
    // An empty list is stored as no file at all, and a file that was already missing counts as
    // success.
    if (paths.isEmpty()) {
        return QFile::remove(m_file) || !QFileInfo::exists(m_file);
    }
    // The old record stays in place until commit() replaces it, so a kill midway loses nothing. An
    // earlier write error makes commit() fail, which is why write() is not checked.
    QSaveFile file(m_file);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(QJsonDocument(QJsonArray::fromStringList(paths)).toJson(QJsonDocument::Compact));
    return file.commit();
}

bool ArchiveTemporaryRecord::add(const QString& path) const
{
    QMutexLocker lock(&g_recordMutex);
    QStringList recorded = paths();
    if (!recorded.contains(path)) {
        recorded.append(path);
    }
    if (!write(recorded)) {
        storageLog().notice(QStringLiteral("archive temporary %1 could not be recorded in %2").arg(path, m_file));
        return false;
    }
    return true;
}

void ArchiveTemporaryRecord::forget(const QString& path) const
{
    QMutexLocker lock(&g_recordMutex);
    QStringList recorded = paths();
    // A path that was not recorded leaves the file untouched.
    if (recorded.removeAll(path) > 0 && !write(recorded)) {
        storageLog().notice(QStringLiteral("archive temporary %1 could not be forgotten in %2").arg(path, m_file));
    }
}

QStringList ArchiveTemporaryRecord::removeStale() const
{
    // Held for the whole sweep; otherwise a path added meanwhile would be lost when the kept list
    // is written.
    QMutexLocker lock(&g_recordMutex);
    const QStringList recorded = paths();
    if (recorded.isEmpty()) {
        return {};
    }
    QStringList kept;
    QStringList removed;
    for (const QString& path : recorded) {
        const QFileInfo info(path);
        if (!info.isAbsolute() || !ArchiveTemporary::isTemporaryName(info.fileName())) {
            continue; // not a temporary's: forgotten, and left alone
        }
        switch (ArchiveTemporary::removeIfStale(path)) {
        case ArchiveTemporary::Sweep::Removed:
            removed.append(path);
            break;
        case ArchiveTemporary::Sweep::Kept:
            kept.append(path);
            break;
        case ArchiveTemporary::Sweep::Gone:
            break;
        }
    }
    // Kept paths all come from the recorded ones, so equal sizes mean nothing changed and no write
    // is needed.
    if (kept.size() != recorded.size()) {
        (void)write(kept);
    }
    if (!removed.isEmpty()) {
        storageLog().notice(
            QStringLiteral("removed what killed exports left: %1").arg(removed.join(QStringLiteral(", "))));
    }
    return removed;
}

} // namespace tovanel
