#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace tovanel {

struct BlobWriteError {
    QString description; // what the file system said, for the log
    bool diskFull = false; // the folder's disk had no room for it
    bool refusedByFolder = false; // the folder refuses writes for now (full, read-only, not the user's to write)
};

// The folder of blob files: images and rich pasteboard payloads too large for database rows, named by bare file
// names that rows hold. A small value, copied freely and used from any thread; it holds no lock because every file
// is replaced atomically (readers see the old or the new file, never a partial one).
//
// A name reaches the file system only when it is one safe path component (see isSafeName): names come from rows,
// and rows can come from a restored archive, so a name can never read, write, stage or delete outside the folder.
//
// Files are sealed with the at-rest key when one is set; plain files written before sealing was switched on open
// unchanged and are sealed by sealUnsealedFiles.
class BlobStore {
public:
    BlobStore() = default;
    explicit BlobStore(QString directory, std::optional<QByteArray> atRestKey = std::nullopt);

    const QString& directory() const { return m_directory; }
    const std::optional<QByteArray>& atRestKey() const { return m_atRestKey; }
    void setAtRestKey(std::optional<QByteArray> key) { m_atRestKey = std::move(key); }

    // Not empty, no "/", no NUL, does not begin with "." (so neither "." nor ".." nor a hidden or temporary file), and
    // no longer than a file name can be (kMaximumNameBytes in UTF-8).
    static bool isSafeName(const QString& name);
    static constexpr qsizetype kMaximumNameBytes = 255;

    // The path of a blob; nothing for a name that is not safe.
    std::optional<QString> filePath(const QString& name) const;
    // Whether a file of that name is present (false for an unsafe name).
    bool contains(const QString& name) const;

    // Writes the bytes under the name, sealed when a key is set (plain when sealing fails), atomically and synced to
    // storage before it returns. Creates the folder when missing.
    Result<void, BlobWriteError> write(const QByteArray& data, const QString& name) const;
    // The same, sealing in the buffer itself so that a large blob is never held twice; the buffer's bytes are of no
    // use afterwards (reserve kSealOverhead more than the data to spare a reallocation).
    Result<void, BlobWriteError> write(QByteArray&& data, const QString& name) const;
    // The blob's plain bytes; nothing when the file is missing or unreadable, or sealed and the key cannot open it.
    std::optional<QByteArray> read(const QString& name) const;

    // Removes each named file (empty and unsafe names are skipped, failures ignored), with any readable copy of it.
    // Callers pass only names that no row holds any more; see removeUnreferencedFiles.
    void removeFiles(const QList<QString>& names) const;
    // Removes the named files that are not in `stillReferenced`. Names are content-addressed and can be shared by
    // several rows, so a deletion passes the names that rows still hold after it.
    void removeUnreferencedFiles(const QList<QString>& names, const QSet<QString>& stillReferenced) const;
    // Removes every entry of the folder whose name is not in the set (case-sensitive; "." names are never touched).
    void removeOrphans(const QSet<QString>& referenced) const;
    // Entry names of the folder, without those beginning with "."; empty when the folder cannot be listed.
    QSet<QString> fileNames() const;
    // The files no name of `referenced` names that were last written before the moment (older files than anything
    // written since), by name.
    QStringList unreferencedWrittenBefore(const QSet<QString>& referenced, const QDateTime& moment) const;
    // Seals every plain file in place; without a key does nothing. Result: the number of files sealed. Stops before
    // the next file once `stopRequested` answers true.
    int sealUnsealedFiles(const std::function<bool()>& stopRequested = {}) const;

    // --- Readers without a store (thumbnails, previews, paste, drag-out) ---

    // The "blobs" folder of the data directory, created when first asked for (a failure is ignored).
    static QString defaultDirectory();
    // The shared readers' folder and key; defaultDirectory() and no key until configureShared.
    static QString sharedDirectory();
    static std::optional<QByteArray> sharedKey();
    static BlobStore shared();
    // Sets the shared configuration (once, on the main thread at start-up) and removes readable copies left over.
    static void configureShared(std::optional<QByteArray> key, const QString& directory);

    // A file another application can read for the blob: the blob itself when it is plain and its extension fits
    // its content, else a decrypted or renamed copy in the stage folder (0700, files 0600). Nothing when the blob
    // cannot be read, opened or staged.
    static std::optional<QString> plaintextFilePath(
        const QString& name, const QString& directory, const std::optional<QByteArray>& key);
    // The stage folder of a blobs folder: inside the private runtime folder, never beside the data.
    static QString stageDirectory(const QString& blobsDirectory);
    // Removes every readable copy made for the shared folder (clear-all, lock wipe, quit) or for the given folder.
    static void removeStagedCopies();
    static void removeStagedCopies(const QString& blobsDirectory);

    // For tests: puts the stage folders under this root instead of the runtime folder; empty restores the default.
    static void setStageRootForTesting(const QString& root);

private:
    QString m_directory;
    std::optional<QByteArray> m_atRestKey;
};

// The name for a readable copy of blob `name` whose (leading or whole) plain bytes are `bytes`: the name itself when
// its format is not recognised or its extension already fits, else the name with the detected format's extension.
QString stagedFileName(const QString& name, const QByteArray& bytes);

} // namespace tovanel
