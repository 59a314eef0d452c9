#pragma once

#include "storage/StorageError.h"
#include "storage/archive/ArchiveEnvelope.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>
#include <optional>

namespace tovanel::archive {

// The inner container of a backup archive: an entry count, then named entries, each a name length, the UTF-8 name,
// a data length and the data (little-endian, no gaps, no index). The export writes the blob and sidecar entries into a
// body file, gathering their SHA-256 digests for the manifest, and hands the envelope the container's head (the count
// and the manifest), the snapshot's entry and the body in turn (ContainerParts); the import reads it front to back
// with ContainerReader.

inline constexpr qint64 kCopyPieceLength = 1048576;
inline constexpr quint32 kMaximumEntryCount = 10000000; // exclusive
inline constexpr quint32 kMaximumNameLength = 65535;

// Appends an entry with the file's bytes (streamed in 1 MiB pieces; exactly the size the file had when it was
// opened): the lower-case hex SHA-256 of the data. VerificationFailed "unreadable export part: <name>" or "short read
// on export part: <name>".
StorageResult<QString> appendFileEntry(const QString& name, const QString& sourcePath, QFile& output);
// Appends an entry with the bytes: their lower-case hex SHA-256.
StorageResult<QString> appendDataEntry(const QString& name, const QByteArray& data, QFile& output);
// The lower-case hex SHA-256 of a file's bytes and their number, read in 1 MiB pieces. The same errors as
// appendFileEntry.
struct FileDigest {
    QString hex;
    qint64 length = 0;
};
StorageResult<FileDigest> fileDigest(const QString& name, const QString& sourcePath);
// What precedes an entry's data: the name's length, the UTF-8 name and the data's length.
QByteArray entryHeader(const QString& name, qint64 length);
// The start of a container: the count (body entries plus one) and the manifest entry.
QByteArray containerHead(const QByteArray& manifest, qint64 bodyEntryCount);
// Writes the container: the count (body entries plus one), the manifest entry, then the body file's bytes.
StorageResult<void> writeContainer(
    const QString& containerPath, const QByteArray& manifest, const QString& bodyPath, qint64 bodyEntryCount);

// Reads a container once, front to back. After each nextEntry exactly the announced length must be consumed
// (readData, copyEntry or skip) before the next. Every declared length is checked against what the file still holds
// before anything is allocated, so a hostile length fails as "truncated archive" instead of exhausting memory. Read
// from an envelope, such a length first has the envelope read to its end: a sealed archive cut short (even right
// after its header) is the envelope's failure, which the caller finds in EnvelopeReader::failure().
class ContainerReader {
public:
    struct Entry {
        QString name; // invalid UTF-8 comes back with U+FFFD
        qint64 length = 0;
    };

    // VerificationFailed "unreadable archive container", "truncated archive" or "bad entry count".
    static StorageResult<std::unique_ptr<ContainerReader>> open(const QString& path);
    // The same straight from an archive's envelope, whose unread bytes bound every declared length. A short read
    // there may be the envelope's failure rather than the container's: the caller asks the envelope first.
    static StorageResult<std::unique_ptr<ContainerReader>> open(EnvelopeReader& envelope);

    // Nothing after the last entry. VerificationFailed "bad entry name", "bad entry length" or "truncated archive".
    StorageResult<std::optional<Entry>> nextEntry();
    // Exactly `count` bytes of the current entry.
    StorageResult<QByteArray> readData(qint64 count);
    // The same into the caller's buffer, which holds at least `count` bytes.
    StorageResult<void> readData(char* data, qint64 count);
    // Copies `count` bytes into a new file at the path: their lower-case hex SHA-256.
    StorageResult<QString> copyEntry(qint64 count, const QString& destinationPath);
    // Reads and drops `count` bytes in bounded pieces.
    StorageResult<void> skip(qint64 count);

    qint64 remainingEntries() const { return m_remaining; }

private:
    explicit ContainerReader(const QString& path)
        : m_file(path)
    { }
    explicit ContainerReader(EnvelopeReader& envelope)
        : m_envelope(&envelope)
    { }
    StorageResult<void> readCount();
    StorageResult<QByteArray> readField(qint64 count);
    qint64 readUpTo(char* data, qint64 count);
    bool fits(qint64 count) const;
    StorageError beyondTheEnd();

    QFile m_file;
    EnvelopeReader* m_envelope = nullptr; // read from instead of the file when set
    qint64 m_remaining = 0;
};

} // namespace tovanel::archive
