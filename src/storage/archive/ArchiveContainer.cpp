/*
 * Writes and reads a sequence of length-prefixed entries, streaming file data in pieces so that
 * memory use does not grow with file size. On the writing side entryHeader frames the data,
 * digestFile hashes it on the way, and writeContainer puts the head in front of a finished body.
 * On the reading side ContainerReader takes its bytes from a file or an envelope behind readUpTo
 * and fits. Its position only moves forward, so nextEntry and the consuming calls must alternate.
 */
#include "storage/archive/ArchiveContainer.h"

#include "storage/ContentHash.h"
#include "storage/Sha256.h"
#include "storage/archive/ArchiveFiles.h"

#include <QFileInfo>

namespace tovanel::archive {

namespace {

StorageError truncated()
{
    return StorageError::verificationFailed(QStringLiteral("truncated archive"));
}

QString finishedHex(Sha256& hasher)
{
    return hexEncodedString(hasher.digest());
}

// The file's digest; with an output, the file is appended to it as an entry on the way.
StorageResult<FileDigest> digestFile(const QString& name, const QString& sourcePath, QFile* output)
{
    QFileInfo info(sourcePath);
    QFile source(sourcePath);
    if (!info.exists() || !info.isFile() || !source.open(QIODevice::ReadOnly)) {
        return StorageError::verificationFailed(QStringLiteral("unreadable export part: ") + name);
    }
    // The size is fixed here because the header goes out before the data. A file that grows later
    // is copied only up to this size; one that shrinks fails as a short read, since the length
    // already written would be wrong.
    const qint64 size = info.size();
    if (output && !writeAll(*output, entryHeader(name, size))) {
        return fileError(*output, "cannot write");
    }
    // The digest covers the data alone, not the entry header. An empty file skips the loop and
    // gets the digest of no bytes.
    Sha256 hasher;
    QByteArray piece(std::min(size, kCopyPieceLength), Qt::Uninitialized);
    qint64 copied = 0;
    while (copied < size) {
        const qint64 got = source.read(piece.data(), std::min(size - copied, kCopyPieceLength));
        if (got < 0) {
            return fileError(source, "cannot read");
        }
        if (got == 0) {
            return StorageError::verificationFailed(QStringLiteral("short read on export part: ") + name);
        }
        hasher.add(QByteArrayView(piece.constData(), got));
        if (output && !writeAll(*output, piece.constData(), got)) {
            return fileError(*output, "cannot write");
        }
        copied += got;
    }
    return FileDigest {finishedHex(hasher), size};
}

} // namespace

QByteArray entryHeader(const QString& name, qint64 length)
{
    const QByteArray utf8 = name.toUtf8();
    QByteArray header;
    // The 12 bytes are the two length fields, 4 and 8. A name of 5 bytes gives a header of 17
    // bytes.
    header.reserve(12 + utf8.size());
    appendLittleEndian<std::uint32_t>(header, static_cast<std::uint32_t>(utf8.size()));
    header.append(utf8);
    appendLittleEndian<std::uint64_t>(header, static_cast<std::uint64_t>(length));
    return header;
}

QByteArray containerHead(const QByteArray& manifest, qint64 bodyEntryCount)
{
    QByteArray head;
    // The manifest is an entry too: with 3 body entries the count written is 4.
    appendLittleEndian<std::uint32_t>(head, static_cast<std::uint32_t>(bodyEntryCount + 1));
    head.append(entryHeader(QStringLiteral("manifest.json"), manifest.size()));
    head.append(manifest);
    return head;
}

StorageResult<FileDigest> fileDigest(const QString& name, const QString& sourcePath)
{
    return digestFile(name, sourcePath, nullptr);
}

StorageResult<QString> appendFileEntry(const QString& name, const QString& sourcePath, QFile& output)
{
    auto digest = digestFile(name, sourcePath, &output);
    if (!digest) {
        return digest.error();
    }
    return digest.value().hex;
}

StorageResult<QString> appendDataEntry(const QString& name, const QByteArray& data, QFile& output)
{
    if (!writeAll(output, entryHeader(name, data.size())) || !writeAll(output, data)) {
        return fileError(output, "cannot write");
    }
    return sha256HexString(data);
}

StorageResult<void> writeContainer(
    const QString& containerPath, const QByteArray& manifest, const QString& bodyPath, qint64 bodyEntryCount)
{
    // The body is copied as it stands, so bodyEntryCount must match the entries appended to it. A
    // wrong count would make the reader stop early or run past the end.
    QFile container(containerPath);
    if (!container.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return fileError(container, "cannot create");
    }
    if (!writeAll(container, containerHead(manifest, bodyEntryCount))) {
        return fileError(container, "cannot write");
    }
    QFile body(bodyPath);
    if (!body.open(QIODevice::ReadOnly)) {
        return fileError(body, "cannot open");
    }
    QByteArray piece(kCopyPieceLength, Qt::Uninitialized);
    for (;;) {
        const qint64 got = body.read(piece.data(), kCopyPieceLength);
        if (got < 0) {
            return fileError(body, "cannot read");
        }
        if (got == 0) {
            break;
        }
        if (!writeAll(container, piece.constData(), got)) {
            return fileError(container, "cannot write");
        }
    }
    if (!container.flush()) {
        return fileError(container, "cannot write");
    }
    container.close();
    // Closing returns nothing, so a failure at this last step shows only in the file's error
    // state.
    if (container.error() != QFileDevice::NoError) {
        return fileError(container, "cannot close");
    }
    return {};
}

StorageResult<std::unique_ptr<ContainerReader>> ContainerReader::open(const QString& path)
{
    std::unique_ptr<ContainerReader> reader(new ContainerReader(path));
    if (!reader->m_file.open(QIODevice::ReadOnly)) {
        return StorageError::verificationFailed(QStringLiteral("unreadable archive container"));
    }
    if (auto counted = reader->readCount(); !counted) {
        return counted.error();
    }
    return reader;
}

StorageResult<std::unique_ptr<ContainerReader>> ContainerReader::open(EnvelopeReader& envelope)
{
    std::unique_ptr<ContainerReader> reader(new ContainerReader(envelope));
    if (auto counted = reader->readCount(); !counted) {
        return counted.error();
    }
    return reader;
}

StorageResult<void> ContainerReader::readCount()
{
    auto count = readField(4);
    if (!count) {
        return count.error();
    }
    const auto n = readLittleEndian<std::uint32_t>(count.value().constData());
    // The limit is exclusive: 9999999 passes and 10000000 fails. Zero is accepted and makes the
    // first nextEntry return nothing.
    if (n >= kMaximumEntryCount) {
        return StorageError::verificationFailed(QStringLiteral("bad entry count"));
    }
    m_remaining = n;
    return {};
}

qint64 ContainerReader::readUpTo(char* data, qint64 count)
{
    return m_envelope ? m_envelope->read(data, count) : archive::readUpTo(m_file, data, count);
}

bool ContainerReader::fits(qint64 count) const
{
    // For a file this is the exact rest. For an envelope it is an upper bound, since unread
    // archive bytes include length fields and sealing overhead. A count can therefore fit here and
    // still come up short when read, which is why the readers also check what they got.
    const qint64 left = m_envelope ? m_envelope->remainingBound() : m_file.size() - m_file.pos();
    return count >= 0 && count <= left;
}

StorageError ContainerReader::beyondTheEnd()
{
    // Without the bytes claimed, a sealed envelope cannot have ended with its last message: it is the one cut short
    // (and says so once it has read to its end), unless it is whole and the container claims more than it holds.
    if (m_envelope) {
        (void)m_envelope->finish();
    }
    return truncated();
}

StorageResult<QByteArray> ContainerReader::readField(qint64 count)
{
    if (!fits(count)) {
        return beyondTheEnd();
    }
    // The check above must come before this allocation, because the count may be a length taken
    // from the input.
    QByteArray bytes(count, Qt::Uninitialized);
    if (auto read = readData(bytes.data(), count); !read) {
        return read.error();
    }
    return bytes;
}

StorageResult<std::optional<ContainerReader::Entry>> ContainerReader::nextEntry()
{
    if (m_remaining < 1) {
        return std::optional<Entry>();
    }
    // The entry is counted before its fields are read, so remainingEntries leaves out the one
    // being read. If a field fails, the position is somewhere inside the entry and reading cannot
    // go on from there.
    --m_remaining;
    auto nameLength = readField(4);
    if (!nameLength) {
        return nameLength.error();
    }
    const auto k = readLittleEndian<std::uint32_t>(nameLength.value().constData());
    if (k > kMaximumNameLength) {
        return StorageError::verificationFailed(QStringLiteral("bad entry name"));
    }
    auto name = readField(k);
    if (!name) {
        return name.error();
    }
    auto dataLength = readField(8);
    if (!dataLength) {
        return dataLength.error();
    }
    // The length is read as a signed number, so a field with its top bit set comes out negative;
    // eight bytes of 0xff give -1 and are refused.
    const auto d = readLittleEndian<qint64>(dataLength.value().constData());
    if (d < 0) {
        return StorageError::verificationFailed(QStringLiteral("bad entry length"));
    }
    return std::optional<Entry>(Entry {QString::fromUtf8(name.value()), d});
}

StorageResult<QByteArray> ContainerReader::readData(qint64 count)
{
    // This does not loop: readField allocates the buffer and calls the overload that takes a
    // pointer.
    return readField(count);
}

StorageResult<void> ContainerReader::readData(char* data, qint64 count)
{
    if (!fits(count)) {
        return beyondTheEnd();
    }
    // A zero count succeeds without touching the source, so an empty entry can be read even at the
    // very end.
    if (count > 0 && readUpTo(data, count) != count) {
        return truncated();
    }
    return {};
}

StorageResult<QString> ContainerReader::copyEntry(qint64 count, const QString& destinationPath)
{
    // The length is checked before the destination is opened, so an entry that cannot fit neither
    // creates a file nor truncates an existing one.
    if (!fits(count)) {
        return beyondTheEnd();
    }
    QFile destination(destinationPath);
    if (!destination.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return fileError(destination, "cannot create");
    }
    Sha256 hasher;
    QByteArray piece(std::min(count, kCopyPieceLength), Qt::Uninitialized);
    qint64 left = count;
    while (left > 0) {
        const qint64 want = std::min(left, kCopyPieceLength);
        // A partial piece is neither hashed nor written; the copy fails at once.
        if (readUpTo(piece.data(), want) != want) {
            return truncated();
        }
        hasher.add(QByteArrayView(piece.constData(), want));
        if (!writeAll(destination, piece.constData(), want)) {
            return fileError(destination, "cannot write");
        }
        left -= want;
    }
    destination.close();
    return finishedHex(hasher);
}

StorageResult<void> ContainerReader::skip(qint64 count)
{
    if (!fits(count)) {
        return beyondTheEnd();
    }
    // The bytes are read rather than jumped over because an envelope offers no seeking: its sealed
    // messages must be opened in order.
    QByteArray piece(std::min(count, kCopyPieceLength), Qt::Uninitialized);
    qint64 left = count;
    while (left > 0) {
        const qint64 want = std::min(left, kCopyPieceLength);
        if (readUpTo(piece.data(), want) != want) {
            return truncated();
        }
        left -= want;
    }
    return {};
}

} // namespace tovanel::archive
