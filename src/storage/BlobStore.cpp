/*
 * Keeps each blob as one file in a folder, sealing bytes on the way in and opening them on the way
 * out. Methods that take a name to read, write or stage go through filePath, which turns unsafe
 * names down, while the passes over the whole folder take their names from fileNames. A reader
 * that needs a real file gets the blob itself or an unsealed copy in a stage folder, which
 * removeFiles and removeStagedCopies delete. The shared folder, key and stage root sit behind one
 * mutex, and configureShared must run before shared readers can open sealed blobs.
 */
#include "storage/BlobStore.h"

#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "storage/DataDirectory.h"
#include "storage/ImageFormat.h"
#include "storage/Sealing.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <mutex>

namespace tovanel {

namespace {

// The state behind the static readers; hold the mutex for every access. An unset directory means
// defaultDirectory, while one set to an empty string is returned as it is.
struct SharedConfiguration {
    std::mutex mutex;
    std::optional<QString> directory;
    std::optional<QByteArray> key;
    QString stageRootOverride;
};

SharedConfiguration& sharedConfiguration()
{
    static SharedConfiguration instance;
    return instance;
}

QString joined(const QString& directory, const QString& name)
{
    return QDir(directory).filePath(name);
}

// Reads at most `count` bytes from the start of the file; nothing when it cannot be opened.
std::optional<QByteArray> readHead(const QString& path, qint64 count)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray head = file.read(count);
    return head; // a read error gives an empty head
}

std::optional<QByteArray> readWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    // readAll returns whatever it got before a failure, so only the error state tells a cut-off
    // blob from a complete or an empty one.
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return bytes;
}

// A private folder (0700) with its parents; false when it cannot be made so.
bool makePrivateFolder(const QString& path)
{
    if (!QDir().mkpath(path)) {
        return false;
    }
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace

BlobStore::BlobStore(QString directory, std::optional<QByteArray> atRestKey)
    : m_directory(std::move(directory))
    , m_atRestKey(std::move(atRestKey))
{ }

bool BlobStore::isSafeName(const QString& name)
{
    // A UTF-16 unit takes at least one byte in UTF-8 and at most three: only names between the bounds are encoded.
    const auto fitsAFileName = [&] {
        // With a limit of 255, up to 85 units fit without encoding (85 * 3 = 255) and 256 units
        // cannot fit. Between them the encoded size decides: 86 characters of three bytes make 258
        // and are refused.
        return name.size() * 3 <= kMaximumNameBytes
            || (name.size() <= kMaximumNameBytes && name.toUtf8().size() <= kMaximumNameBytes);
    };
    return !name.isEmpty() && !name.startsWith(QLatin1Char('.')) && !name.contains(QLatin1Char('/'))
        && !name.contains(QChar(u'\0')) && fitsAFileName();
}

std::optional<QString> BlobStore::filePath(const QString& name) const
{
    if (!isSafeName(name) || m_directory.isEmpty()) {
        return std::nullopt;
    }
    return joined(m_directory, name);
}

bool BlobStore::contains(const QString& name) const
{
    const auto path = filePath(name);
    return path && QFileInfo::exists(*path);
}

Result<void, BlobWriteError> BlobStore::write(const QByteArray& data, const QString& name) const
{
    // The explicit temporary selects the overload that takes an rvalue; passing data itself would
    // call this one again without end.
    return write(QByteArray(data), name); // sealing detaches the copy: the caller's bytes stay as they are
}

Result<void, BlobWriteError> BlobStore::write(QByteArray&& data, const QString& name) const
{
    const auto path = filePath(name);
    if (!path) {
        return BlobWriteError {QStringLiteral("refusing the blob name \"%1\": not a plain file name").arg(name)};
    }
    // The folder is made on the first write rather than in the constructor, so a store that only
    // reads leaves the disk as it was.
    if (!QFileInfo(m_directory).isDir() && !paths::makePrivateFolder(m_directory, QStringLiteral("Blobs folder"))) {
        // Told apart as a failed write of the file would be.
        const AtomicWriteResult failed {false, {}, errno};
        return BlobWriteError {QStringLiteral("could not create the folder \"%1\"").arg(m_directory), failed.diskFull(),
            failed.refusedByFolder()};
    }
    if (m_atRestKey) {
        (void)sealDataInPlace(data, *m_atRestKey); // plain when sealing fails
    }
    // The temporary file is synced before the rename and the folder after it.
    const AtomicWriteResult written = writeFileAtomically(*path, data);
    if (!written.ok) {
        return BlobWriteError {written.error, written.diskFull(), written.refusedByFolder()};
    }
    return {};
}

std::optional<QByteArray> BlobStore::read(const QString& name) const
{
    const auto path = filePath(name);
    if (!path) {
        return std::nullopt;
    }
    auto bytes = readWhole(*path);
    // Opened where it was read: an image blob of 50 MiB is not held twice.
    if (!bytes || !openSealedDataInPlace(*bytes, m_atRestKey)) {
        return std::nullopt;
    }
    return bytes;
}

void BlobStore::removeFiles(const QList<QString>& names) const
{
    // The stage folder depends on the blobs folder alone, so copies are found whichever store or
    // static reader made them.
    const QString stage = stageDirectory(m_directory);
    for (const QString& name : names) {
        const auto path = filePath(name);
        if (!path) {
            continue;
        }
        QFile::remove(*path);
        // A readable copy of a removed blob is no longer needed. It carries the blob's name, or the name with the
        // extension of the detected format.
        if (!stage.isEmpty()) {
            QFile::remove(joined(stage, name));
            const QString base = QFileInfo(name).completeBaseName();
            const QDir stageDir(stage);
            if (!base.isEmpty() && stageDir.exists()) {
                // The pattern is wider than needed: for "a.png" the base is "a", and "a.*" also
                // lists "a.b.png". That one has the base "a.b", so the comparison below keeps it.
                const QStringList copies = stageDir.entryList({base + QStringLiteral(".*")}, QDir::Files);
                for (const QString& copy : copies) {
                    if (QFileInfo(copy).completeBaseName() == base) {
                        QFile::remove(stageDir.filePath(copy));
                    }
                }
            }
        }
    }
}

void BlobStore::removeUnreferencedFiles(const QList<QString>& names, const QSet<QString>& stillReferenced) const
{
    QList<QString> unreferenced;
    for (const QString& name : names) {
        // Going through removeFiles also deletes the readable copies of the dropped names; names
        // still held by a row keep both file and copy.
        if (!stillReferenced.contains(name)) {
            unreferenced.append(name);
        }
    }
    removeFiles(unreferenced);
}

QSet<QString> BlobStore::fileNames() const
{
    QSet<QString> names;
    if (m_directory.isEmpty()) {
        return names;
    }
    const QDir dir(m_directory);
    // System adds broken links and special files to the listing, so that removeOrphans sees them
    // too. Subfolders are listed as well, which is why callers that need files test isFile
    // themselves.
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (!entry.startsWith(QLatin1Char('.'))) {
            names.insert(entry);
        }
    }
    return names;
}

void BlobStore::removeOrphans(const QSet<QString>& referenced) const
{
    const QSet<QString> names = fileNames();
    // The set must be complete: an empty one clears the folder of files, and a blob whose row is
    // not in it yet is deleted. Unlike removeFiles, this leaves readable copies in the stage
    // folder. QFile::remove does not delete folders, so those stay.
    for (const QString& name : names) {
        if (!referenced.contains(name)) {
            QFile::remove(joined(m_directory, name));
        }
    }
}

QStringList BlobStore::unreferencedWrittenBefore(const QSet<QString>& referenced, const QDateTime& moment) const
{
    QStringList names;
    for (const QString& name : fileNames()) {
        if (referenced.contains(name)) {
            continue;
        }
        const QFileInfo file(joined(m_directory, name));
        // The comparison is strict, so a file written at the moment itself is kept, as is a newer
        // one whose row may not have been in the set when it was gathered.
        if (file.isFile() && file.lastModified() < moment) {
            names.append(name);
        }
    }
    // A QSet has no stable order; sorting gives the same list for the same folder.
    names.sort();
    return names;
}

int BlobStore::sealUnsealedFiles(const std::function<bool()>& stopRequested) const
{
    if (!m_atRestKey) {
        return 0;
    }
    int sealedCount = 0;
    const QSet<QString> names = fileNames();
    for (const QString& name : names) {
        // Asked between files only, so a stop never leaves a file half done. The files not reached
        // stay plain and readable, and a later run takes them up.
        if (stopRequested && stopRequested()) {
            break;
        }
        const QString path = joined(m_directory, name);
        if (!QFileInfo(path).isFile()) {
            continue;
        }
        // Reading only the head spares loading blobs that are already sealed. A file shorter than
        // the prefix gives a shorter head, which cannot equal it, so it counts as plain and is
        // sealed.
        const auto head = readHead(path, kSealedPrefixLength);
        if (!head || *head == sealedPrefix()) {
            continue;
        }
        const auto plain = readWhole(path);
        if (!plain) {
            continue;
        }
        // A file that cannot be read, sealed or written is passed over without being counted. Its
        // plain bytes stay in place, since the atomic write replaces the file only on success.
        const auto sealed = sealData(*plain, *m_atRestKey);
        if (!sealed) {
            continue;
        }
        if (writeFileAtomically(path, *sealed).ok) {
            ++sealedCount;
        }
    }
    return sealedCount;
}

// --- Shared readers ---

QString BlobStore::defaultDirectory()
{
    return StoragePaths::blobsDirectory();
}

QString BlobStore::sharedDirectory()
{
    {
        // The lock ends before defaultDirectory is called, so work on the file system does not
        // hold up other readers of the configuration.
        SharedConfiguration& shared = sharedConfiguration();
        std::lock_guard lock(shared.mutex);
        if (shared.directory) {
            return *shared.directory;
        }
    }
    return defaultDirectory();
}

std::optional<QByteArray> BlobStore::sharedKey()
{
    SharedConfiguration& shared = sharedConfiguration();
    std::lock_guard lock(shared.mutex);
    return shared.key;
}

BlobStore BlobStore::shared()
{
    // Folder and key are read under separate locks, so they are sure to belong together only once
    // configureShared has finished.
    return BlobStore(sharedDirectory(), sharedKey());
}

void BlobStore::configureShared(std::optional<QByteArray> key, const QString& directory)
{
    {
        SharedConfiguration& shared = sharedConfiguration();
        std::lock_guard lock(shared.mutex);
        shared.key = std::move(key);
        shared.directory = directory;
    }
    // Must stay outside the block above: stageDirectory locks the same mutex, which is not
    // recursive, and would deadlock.
    removeStagedCopies(directory);
}

void BlobStore::setStageRootForTesting(const QString& root)
{
    SharedConfiguration& shared = sharedConfiguration();
    std::lock_guard lock(shared.mutex);
    shared.stageRootOverride = root;
}

QString BlobStore::stageDirectory(const QString& blobsDirectory)
{
    QString root;
    {
        SharedConfiguration& shared = sharedConfiguration();
        std::lock_guard lock(shared.mutex);
        root = shared.stageRootOverride;
    }
    if (root.isEmpty()) {
        root = paths::runtimeDirectory();
    }
    // An empty result means that no stage folder can be had. Callers must test for it before they
    // build a path from it.
    if (root.isEmpty() || blobsDirectory.isEmpty()) {
        return {};
    }
    // One stage folder per blobs folder, so that two data folders (TOVANEL_DATA_DIR) never clear each other's copies.
    const QByteArray key = QFile::encodeName(QDir::cleanPath(QFileInfo(blobsDirectory).absoluteFilePath()));
    // The hashed path is absolute and cleaned, so "/d/blobs/" and "/d/./blobs" share one stage
    // folder. 16 hex digits keep 64 bits of the hash.
    const QString tag = QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(16));
    return joined(root, QStringLiteral("stage-") + tag);
}

void BlobStore::removeStagedCopies()
{
    removeStagedCopies(sharedDirectory());
}

void BlobStore::removeStagedCopies(const QString& blobsDirectory)
{
    const QString stage = stageDirectory(blobsDirectory);
    // The guard matters: QDir reads an empty path as the current directory, and that would be
    // removed with all it holds.
    if (!stage.isEmpty()) {
        QDir(stage).removeRecursively();
    }
}

std::optional<QString> BlobStore::plaintextFilePath(
    const QString& name, const QString& directory, const std::optional<QByteArray>& key)
{
    const BlobStore store(directory, key);
    const auto path = store.filePath(name);
    if (!path) {
        return std::nullopt;
    }
    // One read serves both tests below, the sealed prefix and the image format, so a blob that can
    // be used in place is not loaded whole.
    const auto head = readHead(*path, std::max<qint64>(16, kSealedPrefixLength));
    if (!head) {
        return std::nullopt;
    }
    // A plain "a.png" that holds a JPEG fails this test, since its fitting name is "a.jpg", and
    // gets a renamed copy below. The format of a sealed file is looked for only after opening, as
    // its head says nothing about the content.
    if (!head->startsWith(sealedPrefix()) && stagedFileName(name, *head) == name) {
        return *path; // plain and correctly named: read in place
    }

    const QString stage = stageDirectory(directory);
    if (stage.isEmpty()) {
        return std::nullopt;
    }
    const auto stored = readWhole(*path);
    if (!stored) {
        return std::nullopt;
    }
    // This step handles a plain blob with the wrong extension as well as a sealed one. A sealed
    // blob that the key does not open ends here, before anything is written to the stage folder.
    const auto plain = openSealedData(*stored, key);
    if (!plain) {
        return std::nullopt;
    }
    const QString staged = joined(stage, stagedFileName(name, *plain));
    // An existing copy is reused without comparing bytes. That holds because names are
    // content-addressed, so the same name stands for the same content, and because removeFiles
    // deletes the copies with the blob.
    if (QFileInfo::exists(staged)) {
        return staged;
    }
    if (!makePrivateFolder(stage)) {
        return std::nullopt;
    }
    // A drag makes the copy on the main thread as it starts, and every start removes it: no sync to wait for.
    if (!writeFileAtomically(staged, *plain, QFileDevice::ReadOwner | QFileDevice::WriteOwner, AtomicWriteSync::Skip)
             .ok) {
        return std::nullopt;
    }
    return staged;
}

QString stagedFileName(const QString& name, const QByteArray& bytes)
{
    const auto format = imageFormatFromMagic(bytes);
    if (!format) {
        return name;
    }
    const QFileInfo info(name);
    const QString extension = info.suffix().toLower();
    // Both usual spellings count as fitting, and the extension was lowered first, so "photo.JPEG"
    // keeps its name when the content is a JPEG.
    if (extension == *format || (*format == QLatin1String("jpg") && extension == QLatin1String("jpeg"))
        || (*format == QLatin1String("tiff") && extension == QLatin1String("tif"))) {
        return name;
    }
    // Cuts the old extension and its dot: "photo.png" has 9 characters, 9 - 3 - 1 leaves "photo",
    // and JPEG content makes it "photo.jpg". A name without an extension is kept whole, so "abc"
    // becomes "abc.jpg".
    const QString base = info.suffix().isEmpty() ? name : name.left(name.size() - info.suffix().size() - 1);
    return base + QLatin1Char('.') + *format;
}

} // namespace tovanel
