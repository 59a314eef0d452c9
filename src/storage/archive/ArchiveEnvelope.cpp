/*
 * Wraps a container in an archive: a header, then length-prefixed chunks that are either plain or
 * sealed with libsodium's secretstream. For writing, an ArchiveKey becomes KeyMaterial, which
 * picks the sealed or the plain writer; both pull pieces from a ContainerSource. For reading,
 * EnvelopeReader::open parses the header and resolves the key, read hands out bytes while
 * nextChunk refills the buffer, and finish tells whether the archive was complete. The sealed path
 * binds the whole header to the first message, so writer and reader must agree on its bytes
 * exactly.
 */
#include "storage/archive/ArchiveEnvelope.h"

#include "storage/Sealing.h"
#include "storage/archive/ArchiveFiles.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <memory>
#include <sodium.h>
#include <vector>

namespace tovanel::archive {

namespace {

constexpr int kKeyLength = crypto_secretstream_xchacha20poly1305_KEYBYTES;
constexpr int kStreamHeaderLength = crypto_secretstream_xchacha20poly1305_HEADERBYTES;
constexpr int kMessageOverhead = crypto_secretstream_xchacha20poly1305_ABYTES;

// These sizes are part of the stored format. A library with other values would write archives that
// cannot be exchanged, so the build stops instead.
static_assert(kKeyLength == 32 && kStreamHeaderLength == 24 && kMessageOverhead == 17);
static_assert(crypto_pwhash_SALTBYTES == kSaltLength);

// The same passphrase, salt and limits give the same key, which is how a reader gets back the
// writer's key. Nothing comes back when libsodium cannot start or the hash fails, for example
// because the memory asked for is not available.
std::optional<QByteArray> argon2id(
    const QString& passphrase, const QByteArray& salt, std::uint64_t opsLimit, std::uint64_t memLimit)
{
    // Calling this again after a successful start is harmless: it returns 1, and only a negative
    // result is a failure.
    if (sodium_init() < 0) {
        return std::nullopt;
    }
    const QByteArray secret = passphrase.toUtf8();
    QByteArray key(kKeyLength, Qt::Uninitialized);
    if (crypto_pwhash(reinterpret_cast<unsigned char*>(key.data()), kKeyLength, secret.constData(),
            static_cast<unsigned long long>(secret.size()), reinterpret_cast<const unsigned char*>(salt.constData()),
            opsLimit, static_cast<size_t>(memLimit), crypto_pwhash_ALG_ARGON2ID13)
        != 0) {
        return std::nullopt;
    }
    return key;
}

// Removes the partly written container when a read fails after it was created.
class ContainerOutput {
public:
    explicit ContainerOutput(const QString& path)
        : m_file(path)
    { }
    // Every return before keep() ends here, so the error paths of readArchive need no clean-up of
    // their own. The file is closed before it is removed, as some platforms refuse to delete an
    // open one.
    ~ContainerOutput()
    {
        if (!m_kept) {
            m_file.close();
            m_file.remove();
        }
    }
    QFile& file() { return m_file; }
    void keep()
    {
        m_kept = true;
        m_file.close(); // a failure to close is ignored: the bytes were written
    }

private:
    QFile m_file;
    bool m_kept = false;
};

// A container file read whole, at the size it had when it was opened.
class ContainerFile final : public ContainerSource {
public:
    explicit ContainerFile(const QString& path)
        : m_file(path)
    { }
    // Must succeed before size() or read() is used. The size is taken once, so the writers cut
    // their pieces against a fixed total; if the file has shrunk since, read() returns false.
    StorageResult<void> open()
    {
        QFileInfo info(m_file.fileName());
        if (!info.exists()) {
            return StorageError::importFailed(QStringLiteral("cannot size export container"));
        }
        m_size = info.size();
        if (!m_file.open(QIODevice::ReadOnly)) {
            return StorageError::importFailed(QStringLiteral("cannot read export container"));
        }
        return {};
    }
    qint64 size() const override { return m_size; }
    bool read(char* data, qint64 count) override { return readUpTo(m_file, data, count) == count; }

private:
    QFile m_file;
    qint64 m_size = 0;
};

// The archive to write, created with its header written; both writers start here.
StorageResult<std::unique_ptr<QFile>> openArchiveWrite(const QString& archivePath, const QByteArray& header)
{
    auto archive = std::make_unique<QFile>(archivePath);
    // Truncating drops the content of an earlier file at this path, so nothing of a longer old
    // archive can follow the new one.
    if (!archive->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return fileError(*archive, "cannot create");
    }
    if (!writeAll(*archive, header)) {
        return fileError(*archive, "cannot write");
    }
    return archive;
}

// Flushes and closes the written archive; a failure at either step is the write's failure.
StorageResult<void> finishArchiveWrite(QFile& archive)
{
    if (!archive.flush()) {
        return fileError(archive, "cannot write");
    }
    archive.close();
    // The result of close() can only be seen in the error state, so it is checked here before the
    // archive counts as written.
    if (archive.error() != QFileDevice::NoError) {
        return fileError(archive, "cannot close");
    }
    return {};
}

StorageResult<void> writePlainArchive(ContainerSource& container, const QString& archivePath)
{
    auto opened = openArchiveWrite(archivePath, encodeHeader(KeyKind::None, {}, 0, 0, {}));
    if (!opened) {
        return opened.error();
    }
    const qint64 size = container.size();
    QFile& archive = *opened.value();
    QByteArray piece(kWritePieceLength, Qt::Uninitialized);
    qint64 done = 0;
    // The body runs at least once, so an empty container still gets one chunk, with length 0. The
    // reader takes that as a chunk without data and then meets the end of the file.
    do {
        const qint64 length = std::min(size - done, kWritePieceLength);
        if (!container.read(piece.data(), length)) {
            return StorageError::importFailed(QStringLiteral("container read failed"));
        }
        QByteArray prefix;
        appendLittleEndian<std::uint32_t>(prefix, static_cast<std::uint32_t>(length));
        if (!writeAll(archive, prefix) || !writeAll(archive, piece.constData(), length)) {
            return fileError(archive, "cannot write");
        }
        done += length;
    } while (done < size);
    return finishArchiveWrite(archive);
}

StorageResult<void> writeSealedArchive(
    ContainerSource& container, const QString& archivePath, const KeyMaterial& material)
{
    crypto_secretstream_xchacha20poly1305_state state;
    QByteArray streamHeader(kStreamHeaderLength, Qt::Uninitialized);
    // This must come before the archive header is built: it fills streamHeader with the random
    // start value the reader needs, and the header carries it.
    if (crypto_secretstream_xchacha20poly1305_init_push(&state, reinterpret_cast<unsigned char*>(streamHeader.data()),
            reinterpret_cast<const unsigned char*>(material.key.constData()))
        != 0) {
        return StorageError::importFailed(QStringLiteral("secretstream initPush failed"));
    }
    const QByteArray header
        = encodeHeader(material.kind, material.salt, material.opsLimit, material.memLimit, streamHeader);

    auto opened = openArchiveWrite(archivePath, header);
    if (!opened) {
        return opened.error();
    }
    const qint64 size = container.size();
    QFile& archive = *opened.value();

    QByteArray piece(kWritePieceLength, Qt::Uninitialized);
    // Holds the largest message in one buffer: 4 bytes of length, a full piece and the 17 bytes
    // that sealing adds.
    QByteArray message(4 + kWritePieceLength + kMessageOverhead, Qt::Uninitialized);
    qint64 done = 0;
    bool first = true;
    // An empty container also passes through once and yields a single final message of 17 bytes,
    // without which the reader would see a sealed archive that never ends.
    do {
        const qint64 length = std::min(size - done, kWritePieceLength);
        if (!container.read(piece.data(), length)) {
            return StorageError::importFailed(QStringLiteral("secretstream push failed"));
        }
        // The tag is chosen from the size before the piece is sealed. A container of exactly two
        // full pieces gets two messages, the second marked final, with no empty one after it.
        const unsigned char tag = done + length >= size ? crypto_secretstream_xchacha20poly1305_TAG_FINAL
                                                        : crypto_secretstream_xchacha20poly1305_TAG_MESSAGE;
        unsigned long long messageLength = 0;
        // The sealed bytes go in at offset 4, since their length is known only afterwards. The
        // first call also takes the archive header as associated data: it is not stored again, but
        // changing one header byte makes the first message fail to open.
        if (crypto_secretstream_xchacha20poly1305_push(&state, reinterpret_cast<unsigned char*>(message.data() + 4),
                &messageLength, reinterpret_cast<const unsigned char*>(piece.constData()),
                static_cast<unsigned long long>(length),
                first ? reinterpret_cast<const unsigned char*>(header.constData()) : nullptr,
                first ? static_cast<unsigned long long>(header.size()) : 0, tag)
            != 0) {
            return StorageError::importFailed(QStringLiteral("secretstream push failed"));
        }
        // The length is that of the sealed message, in little-endian order. A piece of 100 bytes
        // becomes 117, written as 75 00 00 00 in hexadecimal.
        for (int i = 0; i < 4; ++i) {
            message[i] = static_cast<char>((messageLength >> (8 * i)) & 0xff);
        }
        if (!writeAll(archive, message.constData(), 4 + static_cast<qint64>(messageLength))) {
            return fileError(archive, "cannot write");
        }
        first = false;
        done += length;
    } while (done < size);
    sodium_memzero(&state, sizeof state);
    return finishArchiveWrite(archive);
}

StorageResult<QByteArray> keyForReading(
    const ArchiveKey& key, int kind, const QByteArray& salt, std::uint64_t opsLimit, std::uint64_t memLimit)
{
    // The caller's kind of key must match the kind in the archive. A mismatch gives the same error
    // as a damaged header, and Kind::None succeeds with an empty key.
    switch (key.kind) {
    case ArchiveKey::Kind::Passphrase:
        if (kind != static_cast<int>(KeyKind::Passphrase) || salt.size() != kSaltLength) {
            return StorageError::decryptionFailed();
        }
        if (auto derived = argon2id(key.passphrase, salt, opsLimit, memLimit)) {
            return *derived;
        }
        return StorageError::decryptionFailed();
    case ArchiveKey::Kind::RecoveryKey:
        // The length is checked here because libsodium takes only a pointer and reads 32 bytes
        // from it.
        if (kind != static_cast<int>(KeyKind::RawKey) || key.key.size() != kKeyLength) {
            return StorageError::decryptionFailed();
        }
        return key.key;
    case ArchiveKey::Kind::None:
        if (kind != static_cast<int>(KeyKind::None)) {
            return StorageError::decryptionFailed();
        }
        return QByteArray();
    }
    return StorageError::decryptionFailed();
}

// Reads exactly `count` bytes, or nothing.
std::optional<QByteArray> readExactly(QFile& file, qint64 count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    // A field of length 0 is present but empty, which differs from a missing one. The salt and
    // stream header of a plain archive depend on this.
    if (count == 0) {
        return bytes;
    }
    if (readUpTo(file, bytes.data(), count) != count) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace

const QByteArray& magic()
{
    static const QByteArray bytes = QByteArrayLiteral("TVNLBAK1");
    return bytes;
}

StorageResult<KeyMaterial> deriveKeyMaterial(const ArchiveKey& key)
{
    KeyMaterial material;
    switch (key.kind) {
    case ArchiveKey::Kind::Passphrase: {
        // A new salt for each call gives the same passphrase a different key in each archive. Salt
        // and limits are kept in the material because the header must carry them for the reader.
        material.salt = randomBytes(kSaltLength);
        if (material.salt.size() != kSaltLength) {
            return StorageError::importFailed(QStringLiteral("salt generation failed"));
        }
        auto derived = argon2id(key.passphrase, material.salt, kPassphraseOpsLimit, kPassphraseMemLimit);
        if (!derived) {
            return StorageError::importFailed(QStringLiteral("argon2id failed"));
        }
        material.key = *derived;
        material.kind = KeyKind::Passphrase;
        material.opsLimit = kPassphraseOpsLimit;
        material.memLimit = kPassphraseMemLimit;
        return material;
    }
    case ArchiveKey::Kind::RecoveryKey:
        if (key.key.size() != kKeyLength) {
            return StorageError::importFailed(QStringLiteral("recovery key must be %1 bytes").arg(kKeyLength));
        }
        // A recovery key is used as it is, without hashing, so no salt or limits are set.
        material.key = key.key;
        material.kind = KeyKind::RawKey;
        return material;
    case ArchiveKey::Kind::None:
        material.kind = KeyKind::None;
        return material;
    }
    return material;
}

// The order here is the order EnvelopeReader::open reads. The fixed fields take 8 + 2 + 1 + 2 + 8
// + 8 + 2 = 31 bytes, which is the whole header of a plain archive; salt and stream header add
// their own lengths. The kind is at offset 10, where probeHeader looks for it.
QByteArray encodeHeader(KeyKind kind, const QByteArray& salt, std::uint64_t opsLimit, std::uint64_t memLimit,
    const QByteArray& streamHeader)
{
    QByteArray header = magic();
    appendLittleEndian<std::uint16_t>(header, kFormatVersion);
    header.append(static_cast<char>(kind));
    appendLittleEndian<std::uint16_t>(header, static_cast<std::uint16_t>(salt.size()));
    header.append(salt);
    appendLittleEndian<std::uint64_t>(header, opsLimit);
    appendLittleEndian<std::uint64_t>(header, memLimit);
    appendLittleEndian<std::uint16_t>(header, static_cast<std::uint16_t>(streamHeader.size()));
    header.append(streamHeader);
    return header;
}

StorageResult<void> writeArchive(const QString& containerPath, const QString& archivePath, const ArchiveKey& key)
{
    // The key first: a bad key is reported before a missing container.
    std::optional<KeyMaterial> material;
    if (key.kind != ArchiveKey::Kind::None) {
        auto derived = deriveKeyMaterial(key);
        if (!derived) {
            return derived.error();
        }
        material = std::move(derived).value();
    }
    ContainerFile container(containerPath);
    if (auto opened = container.open(); !opened) {
        return opened;
    }
    return material ? writeSealedArchive(container, archivePath, *material) : writePlainArchive(container, archivePath);
}

StorageResult<void> writeArchive(ContainerSource& container, const QString& archivePath, const ArchiveKey& key)
{
    if (key.kind == ArchiveKey::Kind::None) {
        return writePlainArchive(container, archivePath);
    }
    // The key is derived before the archive is created, so a failure here leaves an existing file
    // at that path untouched.
    auto material = deriveKeyMaterial(key);
    if (!material) {
        return material.error();
    }
    return writeSealedArchive(container, archivePath, material.value());
}

// Takes material derived beforehand, so no key is derived here. No material means a plain archive.
// Since deriveKeyMaterial sets no key for Kind::None, that case must be passed as an empty
// optional, not as material.
StorageResult<void> writeArchive(
    ContainerSource& container, const QString& archivePath, const std::optional<KeyMaterial>& material)
{
    return material ? writeSealedArchive(container, archivePath, *material) : writePlainArchive(container, archivePath);
}

EnvelopeReader::EnvelopeReader(const QString& archivePath)
    : m_archive(archivePath)
{ }

EnvelopeReader::~EnvelopeReader()
{
    // The stream state and the last decrypted chunk are wiped with sodium_memzero, which the
    // compiler may not drop as a useless write.
    sodium_memzero(&m_state, sizeof m_state);
    if (!m_plain.isEmpty()) {
        sodium_memzero(m_plain.data(), static_cast<size_t>(m_plain.size()));
    }
}

StorageResult<std::unique_ptr<EnvelopeReader>> EnvelopeReader::open(const QString& archivePath, const ArchiveKey& key)
{
    std::unique_ptr<EnvelopeReader> reader(new EnvelopeReader(archivePath));
    QFile& archive = reader->m_archive;
    if (!archive.open(QIODevice::ReadOnly)) {
        return StorageError::decryptionFailed();
    }
    QByteArray& header = reader->m_header;
    // Collects the header bytes exactly as they were read, because the first sealed message is
    // checked against them. Header fields must all be read through this function and in file
    // order, or a sound archive would fail to open.
    auto field = [&](qint64 count) -> std::optional<QByteArray> {
        auto bytes = readExactly(archive, count);
        if (bytes) {
            header.append(*bytes);
        }
        return bytes;
    };
    const auto magicBytes = field(kMagicLength);
    if (!magicBytes || *magicBytes != magic()) {
        return StorageError::decryptionFailed();
    }
    const auto versionBytes = field(2);
    if (!versionBytes) {
        return StorageError::decryptionFailed();
    }
    const auto version = readLittleEndian<std::uint16_t>(versionBytes->constData());
    // The version is tested before the fields after it, whose layout it governs. It has its own
    // error so that the user is told about the format rather than about a wrong key.
    if (version != kFormatVersion) {
        return StorageError::importFailed(
            QStringLiteral("archive format v%1 is newer than this app supports").arg(version));
    }
    const auto kindBytes = field(1);
    if (!kindBytes || static_cast<unsigned char>(kindBytes->at(0)) > 2) {
        return StorageError::decryptionFailed();
    }
    const int kind = static_cast<unsigned char>(kindBytes->at(0));
    const auto saltLengthBytes = field(2);
    if (!saltLengthBytes) {
        return StorageError::decryptionFailed();
    }
    // The length field has 16 bits, so this allocates at most 65535 bytes. The required salt
    // length is checked later, in keyForReading, and only for a passphrase.
    const auto salt = field(readLittleEndian<std::uint16_t>(saltLengthBytes->constData()));
    // A missing field makes the following ones missing as well, so the single test of memBytes
    // covers salt, opsBytes and memBytes before they are dereferenced.
    const auto opsBytes = salt ? field(8) : std::nullopt;
    const auto memBytes = opsBytes ? field(8) : std::nullopt;
    if (!memBytes) {
        return StorageError::decryptionFailed();
    }
    const auto opsLimit = readLittleEndian<std::uint64_t>(opsBytes->constData());
    const auto memLimit = readLittleEndian<std::uint64_t>(memBytes->constData());
    // The header is not authenticated until the first message opens, yet these limits set the cost
    // of the hash. They are therefore bounded before argon2id runs: the upper bounds cap time and
    // memory, the lower ones refuse a cheaper hash than the writer uses. Other kinds ignore them.
    if (kind == static_cast<int>(KeyKind::Passphrase)
        && (opsLimit < kPassphraseOpsLimit || opsLimit > kReaderMaxOpsLimit || memLimit < kPassphraseMemLimit
            || memLimit > kReaderMaxMemLimit)) {
        return StorageError::decryptionFailed();
    }
    const auto streamHeaderLengthBytes = field(2);
    const auto streamHeader = streamHeaderLengthBytes
        ? field(readLittleEndian<std::uint16_t>(streamHeaderLengthBytes->constData()))
        : std::nullopt;
    if (!streamHeader) {
        return StorageError::decryptionFailed();
    }
    auto resolved = keyForReading(key, kind, *salt, opsLimit, memLimit);
    if (!resolved) {
        return resolved.error();
    }
    reader->m_sealed = kind != static_cast<int>(KeyKind::None);
    if (reader->m_sealed) {
        // Both lengths are tested first because init_pull reads fixed sizes from the pointers. It
        // cannot notice a wrong key; that appears when the first message is opened.
        if (streamHeader->size() != kStreamHeaderLength || resolved.value().size() != kKeyLength
            || crypto_secretstream_xchacha20poly1305_init_pull(&reader->m_state,
                   reinterpret_cast<const unsigned char*>(streamHeader->constData()),
                   reinterpret_cast<const unsigned char*>(resolved.value().constData()))
                != 0) {
            return StorageError::decryptionFailed();
        }
        sodium_memzero(resolved.value().data(), static_cast<size_t>(resolved.value().size()));
    }
    // Both buffers are allocated once at the largest chunk size, so nextChunk never has to grow
    // them. Opening a message makes it shorter, so the plain data also fits.
    reader->m_chunk = QByteArray(kMaximumChunkLength, Qt::Uninitialized);
    reader->m_plain = QByteArray(kMaximumChunkLength, Qt::Uninitialized);
    return reader;
}

bool EnvelopeReader::nextChunk()
{
    // Cleared first, so that after a failure read() finds no bytes left over from the previous
    // chunk.
    m_position = 0;
    m_available = 0;
    char lengthField[4];
    const qint64 got = readUpTo(m_archive, lengthField, 4);
    if (!m_sealed && got <= 0) {
        m_ended = true; // the end of a plain body (a read that fails there ends it as well)
        return false;
    }
    // A plain body may end only between chunks: 2 stray bytes at its end are a failure, not an
    // end.
    if (got != 4) {
        m_failure = StorageError::decryptionFailed(); // a sealed body ends only with its last message
        return false;
    }
    const qint64 length = readLittleEndian<std::uint32_t>(lengthField);
    // The limit is tested before the read, because the length comes from the file and m_chunk
    // holds no more than that.
    if (length > kMaximumChunkLength || readUpTo(m_archive, m_chunk.data(), length) != length) {
        m_failure = StorageError::decryptionFailed();
        return false;
    }
    if (!m_sealed) {
        // The data was read into m_chunk but is served from m_plain. Swapping avoids a copy and
        // works because both buffers have the same size.
        std::swap(m_chunk, m_plain);
        m_available = length;
        return true;
    }
    unsigned long long plainLength = 0;
    unsigned char tag = 0;
    // Decrypts and authenticates in one step and advances the state, so messages open only in the
    // order they were written. A changed, missing or reordered message, a wrong key or a length
    // below 17 fails here.
    if (crypto_secretstream_xchacha20poly1305_pull(&m_state, reinterpret_cast<unsigned char*>(m_plain.data()),
            &plainLength, &tag, reinterpret_cast<const unsigned char*>(m_chunk.constData()),
            static_cast<unsigned long long>(length),
            m_first ? reinterpret_cast<const unsigned char*>(m_header.constData()) : nullptr,
            m_first ? static_cast<unsigned long long>(m_header.size()) : 0)
        != 0) {
        m_failure = StorageError::decryptionFailed();
        return false;
    }
    m_first = false;
    m_available = static_cast<qint64>(plainLength);
    // The end is noted while the last message's data is still waiting in m_plain, so m_ended alone
    // does not mean that everything has been read.
    m_ended = tag == crypto_secretstream_xchacha20poly1305_TAG_FINAL;
    return true;
}

// Fills the request across chunk borders: with 10 bytes left and 15 wanted, it takes the 10 and
// then 5 from the next chunk. A short count means the end or a failure; finish() tells which.
qint64 EnvelopeReader::read(char* data, qint64 count)
{
    qint64 done = 0;
    while (done < count) {
        // Buffered bytes are used up before m_ended is looked at, or the data of the final message
        // would be lost.
        if (m_position == m_available) {
            if (m_ended || m_failure || !nextChunk()) {
                break;
            }
            // Tests again instead of copying, since a chunk can be empty.
            continue;
        }
        const qint64 piece = std::min(count - done, m_available - m_position);
        std::memcpy(data + done, m_plain.constData() + m_position, static_cast<size_t>(piece));
        m_position += piece;
        done += piece;
    }
    return done;
}

qint64 EnvelopeReader::remainingBound() const
{
    // The archive part counts length fields and sealing overhead, so this can exceed the data
    // still to come but is never below it. After the end only buffered bytes count.
    return (m_available - m_position) + (m_ended ? 0 : m_archive.size() - m_archive.pos());
}

// Opens the rest of the archive and drops its data, so that a missing final message is found even
// if the caller stopped reading early. Afterwards read() returns 0, and calling this again gives
// the same result.
StorageResult<void> EnvelopeReader::finish()
{
    while (!m_ended && !m_failure) {
        nextChunk();
    }
    m_position = m_available;
    if (m_failure) {
        return *m_failure;
    }
    return {};
}

StorageResult<void> readArchive(const QString& archivePath, const QString& containerPath, const ArchiveKey& key)
{
    auto opened = EnvelopeReader::open(archivePath, key);
    if (!opened) {
        return opened.error();
    }
    EnvelopeReader& reader = *opened.value();
    // Created after the envelope has opened, so a wrong kind of key or a bad header leaves an
    // existing file at the container path alone.
    ContainerOutput output(containerPath);
    QFile& container = output.file();
    if (!container.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return fileError(container, "cannot create");
    }
    QByteArray piece(kMaximumChunkLength, Qt::Uninitialized);
    for (;;) {
        const qint64 got = reader.read(piece.data(), piece.size());
        if (got > 0 && !writeAll(container, piece.constData(), got)) {
            return fileError(container, "cannot write");
        }
        // A short piece may be the end or a failure, and its bytes have already been written. If
        // the data ends exactly on a full piece, one more round reads 0 bytes and stops.
        if (got < piece.size()) {
            break;
        }
    }
    if (auto finished = reader.finish(); !finished) {
        return finished;
    }
    // Flushed before keep(), while a failed write can still have the file removed.
    if (!container.flush()) {
        return fileError(container, "cannot write");
    }
    output.keep();
    return {};
}

std::optional<ProbeResult> probeHeader(const QByteArray& bytes)
{
    // The exact length is required so that the fixed offsets below lie inside the data. Version
    // and kind are returned as found: a probe can report values that EnvelopeReader::open refuses.
    if (bytes.size() != kProbeLength || !bytes.startsWith(magic())) {
        return std::nullopt;
    }
    return ProbeResult {
        readLittleEndian<std::uint16_t>(bytes.constData() + kMagicLength), static_cast<std::uint8_t>(bytes.at(10))};
}

std::optional<ProbeResult> probeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray bytes(kProbeLength, Qt::Uninitialized);
    const qint64 got = readUpTo(file, bytes.data(), kProbeLength);
    if (got < 0) {
        return std::nullopt;
    }
    // A file shorter than the probe is cut to what was read, and probeHeader then refuses it by
    // its length.
    bytes.truncate(got);
    return probeHeader(bytes);
}

} // namespace tovanel::archive
