/*
 * Reads and writes the JSON history and its blob files, sealing and opening them with the at-rest
 * key when there is one. Each operation exists as a blocking method, and most also as an
 * asynchronous form that runs the blocking one on a detached copy through the serial executor.
 * Since jobs run one at a time, a blob write and a later delete of the same name happen in the
 * order they were submitted. Blob names pass through blobPath() before a file is read, written or
 * deleted by name.
 */
#include "history/HistoryPersistence.h"

#include "platform/AtomicFile.h"
#include "storage/BlobStore.h"
#include "storage/DataDirectory.h"
#include "storage/Sealing.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tovanel {

HistoryPersistence::HistoryPersistence(QString historyPath, QString blobsDirectory, std::optional<QByteArray> atRestKey,
    std::function<qint64()> unixSecondsNow)
    : m_historyPath(std::move(historyPath))
    , m_blobsDirectory(std::move(blobsDirectory))
    , m_atRestKey(std::move(atRestKey))
    , m_unixSecondsNow(std::move(unixSecondsNow))
    , m_executor(std::make_shared<SerialExecutor>(QStringLiteral("history-persistence")))
{
    if (!m_unixSecondsNow) {
        m_unixSecondsNow = [] { return QDateTime::currentSecsSinceEpoch(); };
    }
}

QList<ClipboardEntry> HistoryPersistence::loadEntries() const
{
    QFile file(m_historyPath);
    // A missing file is an ordinary empty history, so nothing is set aside; the branches below
    // deal with a file that exists but gives no items.
    if (!file.exists()) {
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        // Present but unreadable: move it out of the way so that the next save cannot replace what may still be
        // recovered by hand.
        setAside(QStringLiteral("locked-"));
        return {};
    }
    const QByteArray bytes = file.readAll();
    file.close();

    const std::optional<QByteArray> opened = openSealedData(bytes, m_atRestKey);
    if (!opened) {
        setAside(QStringLiteral("locked-"));
        return {};
    }
    // The date form has to match the one save() encodes with, or a file written by this class
    // could fail to decode and be set aside as corrupt.
    auto decoded = ClipboardEntry::decodeDocument(*opened, JsonDateForm::Iso8601WholeSeconds);
    if (!decoded) {
        setAside(QStringLiteral("corrupt-"));
        return {};
    }
    return std::move(decoded).value();
}

void HistoryPersistence::setAside(const QString& prefix) const
{
    // The seconds keep set-aside files apart: at 1700000000 a sealed file that does not open
    // becomes "history.json.locked-1700000000".
    const QString target = m_historyPath + QLatin1Char('.') + prefix + QString::number(m_unixSecondsNow());
    QFile::rename(m_historyPath, target);
}

void HistoryPersistence::save(const QList<ClipboardEntry>& entries) const
{
    const QByteArray json = ClipboardEntry::encodeDocument(entries, JsonDateForm::Iso8601WholeSeconds);
    QByteArray bytes = json;
    if (m_atRestKey) {
        if (std::optional<QByteArray> sealed = sealData(json, *m_atRestKey)) {
            bytes = *sealed;
        }
    }
    (void)writeFileAtomically(m_historyPath, bytes);
}

std::optional<QString> HistoryPersistence::blobPath(const QString& name) const
{
    // Names come from the history file, which may have been edited by hand: only one plain path component may reach
    // the file system.
    if (!BlobStore::isSafeName(name)) {
        return std::nullopt;
    }
    return m_blobsDirectory + QLatin1Char('/') + name;
}

void HistoryPersistence::writeBlob(const QByteArray& data, const QString& name) const
{
    const std::optional<QString> path = blobPath(name);
    if (!path) {
        return;
    }
    QByteArray bytes = data;
    if (m_atRestKey) {
        if (std::optional<QByteArray> sealed = sealData(data, *m_atRestKey)) {
            bytes = *sealed;
        }
    }
    (void)writeFileAtomically(*path, bytes);
}

std::optional<QByteArray> HistoryPersistence::readBlob(const QString& name) const
{
    const std::optional<QString> path = blobPath(name);
    if (!path) {
        return std::nullopt;
    }
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    // readAll() returns whatever it got before an error, so the error state is checked here to
    // keep a truncated blob from being passed on as a whole one.
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return openSealedData(bytes, m_atRestKey);
}

void HistoryPersistence::deleteBlobs(const QStringList& names) const
{
    for (const QString& name : names) {
        if (const std::optional<QString> path = blobPath(name)) {
            QFile::remove(*path);
        }
    }
}

bool HistoryPersistence::databaseFilesPresent() const
{
    // The data folder is taken to be the one that holds the history file, not the blobs folder.
    const QDir dataDirectory = QFileInfo(m_historyPath).absoluteDir();
    const QString databaseName = QString::fromLatin1(kDatabaseFileName);
    const QStringList names = dataDirectory.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        // A prefix match, so the database's companion files and copies count too: any file whose
        // name is the database's plus a suffix is enough to stop the prune.
        if (name.startsWith(databaseName)) {
            return true;
        }
    }
    return false;
}

void HistoryPersistence::pruneUnreferencedBlobs(const QSet<QString>& referenced) const
{
    // Checked when the prune runs, not when it is submitted, so a database that appears while the
    // job waits in the queue still stops it.
    if (databaseFilesPresent()) {
        return;
    }
    QDir directory(m_blobsDirectory);
    if (!directory.exists()) {
        return;
    }
    // Hidden and system entries are listed as well, as are folders, so leftovers of any kind are
    // found. A broken link counts as a system entry.
    const QFileInfoList listing
        = directory.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : listing) {
        if (referenced.contains(entry.fileName())) {
            continue;
        }
        // A link to a folder goes to the other branch, which removes the link itself; removing it
        // recursively would empty the folder it points to.
        if (entry.isDir() && !entry.isSymLink()) {
            QDir(entry.absoluteFilePath()).removeRecursively();
        } else {
            QFile::remove(entry.absoluteFilePath());
        }
    }
}

// A copy for work on the executor: the same immutable fields, without the executor itself (a job must never hold
// the last reference to the thread it runs on).
std::shared_ptr<HistoryPersistence> HistoryPersistence::detachedCopy() const
{
    auto copy = std::make_shared<HistoryPersistence>(*this);
    // The copy is fit for the blocking methods only: the asynchronous forms and drain()
    // dereference the executor, which is null here.
    copy->m_executor.reset();
    return copy;
}

QFuture<QList<ClipboardEntry>> HistoryPersistence::loadEntriesAsync() const
{
    auto self = detachedCopy();
    // The job holds the copy, so its paths and key stay valid even if this instance goes away
    // first.
    return m_executor->submit([self] { return self->loadEntries(); });
}

QFuture<void> HistoryPersistence::saveAsync(SharedEntryList entries) const
{
    auto self = detachedCopy();
    // The items are gathered into one array on the worker, not on the caller's thread.
    return m_executor->submit([self, entries = std::move(entries)] { self->save(entries.toList()); });
}

QFuture<void> HistoryPersistence::writeBlobAsync(QByteArray data, QString name) const
{
    auto self = detachedCopy();
    return m_executor->submit([self, data = std::move(data), name = std::move(name)] { self->writeBlob(data, name); });
}

QFuture<std::optional<QByteArray>> HistoryPersistence::readBlobAsync(QString name) const
{
    auto self = detachedCopy();
    return m_executor->submit([self, name = std::move(name)] { return self->readBlob(name); });
}

QFuture<void> HistoryPersistence::deleteBlobsAsync(QStringList names) const
{
    auto self = detachedCopy();
    return m_executor->submit([self, names = std::move(names)] { self->deleteBlobs(names); });
}

QFuture<void> HistoryPersistence::pruneUnreferencedBlobsAsync(QSet<QString> referenced) const
{
    auto self = detachedCopy();
    // The set of names is fixed at submission. A blob written by a job queued earlier is on disk
    // by the time this runs, so its name must already be in the set or the file is removed.
    return m_executor->submit([self, referenced = std::move(referenced)] { self->pruneUnreferencedBlobs(referenced); });
}

void HistoryPersistence::drain() const
{
    // Blocks the calling thread. A blocking save() does not queue behind the executor's jobs, so
    // draining before it keeps an older queued save from replacing the newer file.
    m_executor->drain();
}

} // namespace tovanel
