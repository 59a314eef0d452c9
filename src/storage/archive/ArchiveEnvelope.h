#pragma once

#include "storage/HistoryStoreTypes.h"
#include "storage/StorageError.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <sodium.h>

namespace tovanel::archive {

// The envelope of a backup archive file: a fixed header (magic "TVNLBAK1", format version, key kind, Argon2id salt and
// limits, secret-stream header) followed by the inner container in length-prefixed chunks, each one a secret-stream
// message (XChaCha20-Poly1305) or, for a plain archive, the bytes themselves. The first message authenticates the
// whole header, so no header byte can be changed unnoticed. Memory stays bounded by one chunk whatever the size.
//
// Synchronous and blocking; every call owns its files. Reading never modifies the archive, and a failed read removes
// the container file it started.

enum class KeyKind : std::uint8_t { RawKey = 0, Passphrase = 1, None = 2 };

inline constexpr int kMagicLength = 8;
inline constexpr int kProbeLength = 11; // magic, version, kind: fixed offsets for every kind
inline constexpr std::uint16_t kFormatVersion = 1;
inline constexpr qint64 kWritePieceLength = 65536;
inline constexpr qint64 kMaximumChunkLength = 262144;
inline constexpr int kSaltLength = 16;
inline constexpr std::uint64_t kPassphraseOpsLimit = 2; // libsodium's interactive limits
inline constexpr std::uint64_t kPassphraseMemLimit = 67108864;
inline constexpr std::uint64_t kReaderMaxOpsLimit = 4; // libsodium's sensitive limits: the most a header may ask
inline constexpr std::uint64_t kReaderMaxMemLimit = 1073741824;

// The eight ASCII bytes "TVNLBAK1".
const QByteArray& magic();

struct KeyMaterial {
    QByteArray key; // 32 bytes; empty for a plain archive
    KeyKind kind = KeyKind::None;
    QByteArray salt;
    std::uint64_t opsLimit = 0;
    std::uint64_t memLimit = 0;
};

struct ProbeResult {
    std::uint16_t version = 0;
    std::uint8_t keyKind = 0;
    bool operator==(const ProbeResult&) const = default;
};

// The key for writing: a fresh salt and Argon2id for a passphrase, the 32 bytes of a recovery key as they are.
// ImportFailed "salt generation failed", "argon2id failed" or "recovery key must be 32 bytes".
StorageResult<KeyMaterial> deriveKeyMaterial(const ArchiveKey& key);
QByteArray encodeHeader(KeyKind kind, const QByteArray& salt, std::uint64_t opsLimit, std::uint64_t memLimit,
    const QByteArray& streamHeader);

// The inner container's bytes as the envelope seals them: their length, known before the first read, then the next
// bytes on each read. The export hands its parts over this way rather than writing the whole container to a file
// first, only to read it back.
class ContainerSource {
public:
    virtual ~ContainerSource() = default;
    virtual qint64 size() const = 0;
    // Exactly the next `count` bytes; false when they cannot be read.
    virtual bool read(char* data, qint64 count) = 0;
};

// Seals the container file into the archive file (created empty, replacing any file there).
StorageResult<void> writeArchive(const QString& containerPath, const QString& archivePath, const ArchiveKey& key);
// The same from a source: it is read once, front to back.
StorageResult<void> writeArchive(ContainerSource& container, const QString& archivePath, const ArchiveKey& key);
// The same with the key already derived by deriveKeyMaterial (nothing for a plain archive): a writer derives it beside
// its other work, as Argon2id takes the same time whatever the archive holds.
StorageResult<void> writeArchive(
    ContainerSource& container, const QString& archivePath, const std::optional<KeyMaterial>& material);
// The container's bytes as the envelope opens them, front to back: a restore reads its entries this way rather than
// writing the whole container to a file first, only to read it back. Each message is authenticated before any of
// its bytes is handed out; the container counts as whole only once finish() has seen the last message.
class EnvelopeReader {
public:
    // Checks the header and resolves the key (Argon2id for a passphrase). DecryptionFailed for anything unreadable
    // or wrong; ImportFailed for a newer format version.
    static StorageResult<std::unique_ptr<EnvelopeReader>> open(const QString& archivePath, const ArchiveKey& key);
    ~EnvelopeReader();
    EnvelopeReader(const EnvelopeReader&) = delete;
    EnvelopeReader& operator=(const EnvelopeReader&) = delete;

    // Up to `count` next bytes: fewer only at the container's end or once a message failed (failure() says so).
    qint64 read(char* data, qint64 count);
    // The most bytes the container can still hold (what is left of the archive file): a length claimed beyond it
    // cannot be there.
    qint64 remainingBound() const;
    // Reads to the end and checks it: DecryptionFailed when a message fails or the last one never comes.
    StorageResult<void> finish();
    const std::optional<StorageError>& failure() const { return m_failure; }

private:
    explicit EnvelopeReader(const QString& archivePath);
    bool nextChunk();

    QFile m_archive;
    QByteArray m_header; // the first message authenticates it
    bool m_sealed = false;
    bool m_first = true;
    bool m_ended = false;
    std::optional<StorageError> m_failure;
    crypto_secretstream_xchacha20poly1305_state m_state {};
    QByteArray m_chunk;
    QByteArray m_plain;
    qint64 m_position = 0;
    qint64 m_available = 0;
};

// Checks the header, recovers the container and writes it to the container path (replacing any file there).
// DecryptionFailed for anything unreadable, wrong or damaged; ImportFailed for a newer format version.
StorageResult<void> readArchive(const QString& archivePath, const QString& containerPath, const ArchiveKey& key);

// The format version and key kind of the first 11 bytes when they begin with the magic; nothing otherwise. Checks
// neither the version nor the kind's range.
std::optional<ProbeResult> probeHeader(const QByteArray& bytes);
std::optional<ProbeResult> probeFile(const QString& path);

} // namespace tovanel::archive
