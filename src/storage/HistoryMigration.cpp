/*
 * Moves a JSON history into the database and later removes the files it leaves behind. A run
 * checks the meta entry, reads, opens and decodes the source, converts each item to a row, inserts
 * the rows and renumbers the pins. It then looks for the content hash of each row in the store.
 * Only when all are found and no image lacks its blob is the source moved aside and the meta entry
 * written, in that order. The cleanup finds the moved files by the "pre-sqlite" in their names.
 */
#include "storage/HistoryMigration.h"

#include "platform/ConcurrentPool.h"
#include "platform/Log.h"
#include "storage/ContentHash.h"
#include "storage/HistoryStore.h"
#include "storage/ImageArtefacts.h"
#include "storage/Sealing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>

#include <cmath>

namespace tovanel {

namespace {

// Created on first use and then shared; C++ makes the initialisation of a local static
// thread-safe.
const log::Logger& storageLog()
{
    static const log::Logger instance(QStringLiteral("storage"));
    return instance;
}

QString metaTimeText(Timestamp time)
{
    return QString::number(time.unixSeconds(), 'g', QLocale::FloatingPointShortest);
}

ClassifiedContent previewContent(const ClipboardEntry& entry)
{
    ClassifiedContent content;
    content.kind = entry.kind;
    content.text = entry.text;
    content.title = entry.title;
    content.linkDomain = entry.linkDomain;
    content.codeLanguage = entry.codeLanguage;
    content.lineCount = entry.lineCount;
    content.pixelWidth = entry.pixelWidth;
    content.pixelHeight = entry.pixelHeight;
    content.imageFormat = entry.imageFormat;
    return content;
}

} // namespace

QString placeholderImageContentHash(const QUuid& id)
{
    // The hash depends on the identifier alone, so a repeated run gives the same one and the row
    // is recognised. QUuid prints lower-case digits, so the upper-casing is part of the hashed
    // form and changing it would change the hashes.
    return sha256Hex(QStringLiteral("tovanel.image.%1").arg(id.toString(QUuid::WithoutBraces).toUpper()).toUtf8());
}

MigratedClipConversion migratedClipFromEntry(const ClipboardEntry& entry, const BlobStore& blobStore)
{
    MigratedClipConversion result;
    MigratedClip& clip = result.clip;
    clip.id = entry.id;
    clip.kind = entry.kind;
    clip.preview = ProcessedClip::derivedPreview(previewContent(entry));

    if (entry.kind == ClipboardContentType::Image) {
        // Stays empty both when the entry names no blob and when the read fails; either way the
        // item counts as an image without its blob.
        std::optional<QByteArray> bytes;
        if (entry.blobFilename) {
            bytes = blobStore.read(*entry.blobFilename);
        }
        if (bytes) {
            const ImageArtifacts artifacts = makeImageArtifacts(*bytes, kImageBlobCap);
            clip.contentHash = artifacts.contentHash;
            // A thumbnail newly made from the blob wins; the one from the entry is the fallback.
            clip.thumbnailData = artifacts.thumbnail ? artifacts.thumbnail : entry.thumbnailData.optional();
        } else {
            clip.contentHash = placeholderImageContentHash(entry.id);
            clip.thumbnailData = entry.thumbnailData;
            result.blobMissing = true;
        }
    } else {
        // An edited item also feeds its identifier into the hash, an unedited one only its text
        // and kind.
        clip.contentHash = entry.editedAt ? editedContentHash(entry.text, entry.kind, entry.id)
                                          : textContentHash(entry.text, entry.kind);
        clip.contentText = entry.text;
        clip.thumbnailData = entry.thumbnailData;
    }

    clip.ocrText = entry.ocrText;
    clip.ocrConfidence = entry.ocrConfidence;
    // Only the names are carried over; the blobs themselves are neither copied nor moved here.
    clip.blobPath = entry.blobFilename;
    clip.richBlobPath = entry.richBlobFilename;
    clip.title = entry.title;
    clip.note = entry.note;
    clip.linkDomain = entry.linkDomain;
    clip.codeLanguage = entry.codeLanguage;
    clip.lineCount = entry.lineCount;
    clip.pixelWidth = entry.pixelWidth;
    clip.pixelHeight = entry.pixelHeight;
    clip.imageFormat = entry.imageFormat;
    clip.sourceApp = entry.sourceApp;
    clip.sourceBundleID = entry.sourceAppBundleID;
    clip.firstCopiedAt = entry.createdAt;
    clip.lastCopiedAt = entry.copiedAt;
    // The update time starts as the copy time, even for an edited item, whose edit time goes to
    // editedAt alone.
    clip.updatedAt = entry.copiedAt;
    clip.editedAt = entry.editedAt;
    clip.copyCount = entry.copyCount;
    clip.byteSize = entry.byteSize;
    clip.isPinned = entry.isPinned;
    clip.isPrivate = false;
    // An image that names no blob but has a thumbnail becomes preview-only. One whose named blob
    // could not be read does not become so by this rule.
    clip.isPreviewOnly = entry.isPreviewOnly
        || (entry.kind == ClipboardContentType::Image && !entry.blobFilename && entry.thumbnailData);
    return result;
}

StorageResult<JSONMigrationOutcome> migrateJSONHistoryBlocking(const QString& sourcePath, HistoryStore& store,
    const BlobStore& blobStore, const std::optional<QByteArray>& atRestKey, const Clock& clock)
{
    JSONMigrationOutcome outcome;

    const auto meta = store.metaValueBlocking(QString::fromLatin1(kJSONMigrationMetaKey));
    if (!meta) {
        return meta.error();
    }
    // The mere presence of the entry counts; its time is not parsed.
    if (meta.value()) {
        outcome.verified = true;
        outcome.alreadyMigrated = true;
        return outcome;
    }

    // Without a source the migration is marked complete at once, so a file that appears at this
    // path later is not imported.
    if (!QFileInfo::exists(sourcePath)) {
        if (auto written
            = store.setMetaValueBlocking(QString::fromLatin1(kJSONMigrationMetaKey), metaTimeText(clock.now()));
            !written) {
            return written.error();
        }
        outcome.verified = true;
        outcome.noSource = true;
        return outcome;
    }

    QByteArray bytes;
    {
        // The inner block closes the file before the rename further down.
        QFile file(sourcePath);
        if (!file.open(QIODevice::ReadOnly)) {
            outcome.unreadable = true;
            return outcome;
        }
        bytes = file.readAll();
        // readAll reports no failure itself and may return only part of the file, so the error
        // state is checked before decoding.
        if (file.error() != QFileDevice::NoError) {
            outcome.unreadable = true;
            return outcome;
        }
    }
    const auto plain = openSealedData(bytes, atRestKey);
    if (!plain) {
        outcome.unreadable = true;
        return outcome;
    }
    // Frees the raw bytes so that they are not held in memory alongside the decoded entries.
    bytes.clear();
    auto decoded = ClipboardEntry::decodeDocument(*plain, JsonDateForm::Iso8601WholeSeconds);
    if (!decoded) {
        outcome.unreadable = true;
        return outcome;
    }
    const QList<ClipboardEntry> entries = std::move(decoded).value();
    outcome.decodedCount = entries.size();
    // An empty history counts as verified, but no meta entry is written and the source stays in
    // place, so the next run reads it again.
    if (entries.isEmpty()) {
        outcome.verified = true;
        return outcome;
    }

    QList<MigratedClip> clips;
    clips.reserve(entries.size());
    for (const ClipboardEntry& entry : entries) {
        // One item at a time: an image's decoded pixels are released before the next item is converted.
        MigratedClipConversion conversion = migratedClipFromEntry(entry, blobStore);
        if (conversion.blobMissing) {
            ++outcome.missingBlobCount;
        }
        clips.append(std::move(conversion.clip));
    }

    // Waits for the insert to finish, since the renumbering and the hash check below need the rows
    // in place.
    const StorageResult<qint64> inserted = store.insertMigrated(clips, kJSONMigrationBatchSize).result();
    if (!inserted) {
        return inserted.error();
    }
    outcome.insertedCount = inserted.value();
    outcome.skippedCount = clips.size() - outcome.insertedCount;

    if (const StorageResult<void> renumbered = store.normalizePinnedOrder().result(); !renumbered) {
        return renumbered.error();
    }

    const auto hashes = store.allContentHashesBlocking();
    if (!hashes) {
        return hashes.error();
    }
    // The check covers the whole store, so skipped items count as well. If two of 10 items share a
    // hash and the rest are new, 9 are inserted and 1 is skipped, yet all 10 are verified.
    for (const MigratedClip& clip : clips) {
        if (hashes.value().contains(clip.contentHash)) {
            ++outcome.verifiedCount;
        }
    }

    // Missing blobs need their own test, because placeholder hashes are found in the store like
    // others. Returning here leaves the source and the meta entry untouched, so the next run can
    // try again.
    if (outcome.verifiedCount != clips.size() || outcome.missingBlobCount != 0) {
        outcome.verified = false;
        return outcome;
    }

    // A failed move does not stop completion; it only leaves backupPath empty. If the meta write
    // fails after a successful move, the next run finds no source and marks the migration complete
    // then.
    if (auto moved = moveAsidePreSQLite(sourcePath, clock)) {
        outcome.backupPath = moved.value();
    }
    if (auto written
        = store.setMetaValueBlocking(QString::fromLatin1(kJSONMigrationMetaKey), metaTimeText(clock.now()));
        !written) {
        return written.error();
    }
    outcome.verified = true;
    return outcome;
}

QFuture<StorageResult<JSONMigrationOutcome>> migrateJSONHistory(const QString& sourcePath,
    std::shared_ptr<HistoryStore> store, const BlobStore& blobStore, const std::optional<QByteArray>& atRestKey)
{
    // The task holds its own copies of the path, blob store and key, and a share of the history
    // store, so the caller's references may end before it runs.
    return ConcurrentPool::shared().submit(Priority::UserInitiated,
        [sourcePath, store = std::move(store), blobStore, atRestKey]() -> StorageResult<JSONMigrationOutcome> {
            return migrateJSONHistoryBlocking(sourcePath, *store, blobStore, atRestKey, Clock::system());
        });
}

Result<QString, MoveAsideError> moveAsidePreSQLite(const QString& path, const Clock& clock)
{
    const QFileInfo source(path);
    const QDir directory = source.absoluteDir();
    QString target = directory.filePath(source.fileName() + QStringLiteral(".pre-sqlite-backup"));
    // QFile::rename does not overwrite, so a taken name needs another target. At 1734567890.7
    // seconds, "history.json" becomes "history.json.pre-sqlite-1734567890.backup". If that exists
    // too, the move fails with an error.
    if (QFileInfo::exists(target)) {
        const qint64 seconds = static_cast<qint64>(std::floor(clock.now().unixSeconds()));
        target = directory.filePath(source.fileName() + QStringLiteral(".pre-sqlite-%1.backup").arg(seconds));
    }
    QFile file(path);
    if (!file.rename(target)) {
        return MoveAsideError {file.errorString()};
    }
    return target;
}

QStringList uniqueByPath(const QStringList& paths)
{
    QStringList unique;
    QSet<QString> seen;
    for (const QString& path : paths) {
        // Paths are compared in cleaned form but returned as given: of "data/./a" and "data/a" the
        // first is kept as written.
        const QString key = QDir::cleanPath(path);
        if (!seen.contains(key)) {
            seen.insert(key);
            unique.append(path);
        }
    }
    return unique;
}

QStringList migratedJSONFiles(const QString& dataDirectory)
{
    const QDir directory(dataDirectory);
    QStringList files {directory.filePath(QStringLiteral("history.json")),
        directory.filePath(QStringLiteral("history.migration-source.json"))};
    // Sorting by name fixes the order of the result. The Hidden and System flags bring in entries
    // that a plain listing leaves out, such as broken symbolic links.
    const QStringList entries
        = directory.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.contains(QStringLiteral("pre-sqlite"))) {
            files.append(directory.filePath(entry));
        }
    }
    return uniqueByPath(files);
}

QStringList cleanUpMigratedJSON(const QString& dataDirectory)
{
    QStringList removed;
    for (const QString& path : migratedJSONFiles(dataDirectory)) {
        const QFileInfo info(path);
        // exists() follows symbolic links and is false for a dangling one; the second test keeps
        // such a link in the cleanup.
        if (!info.exists() && !info.isSymLink()) {
            continue;
        }
        QFile file(path);
        if (file.remove()) {
            removed.append(info.fileName());
        } else {
            // Only the file name is logged, not the full path.
            storageLog().error(
                QStringLiteral("jsonCleanup: failed to remove %1: %2").arg(info.fileName(), file.errorString()));
        }
    }
    return removed;
}

} // namespace tovanel
