#pragma once

#include "storage/HistoryStoreTypes.h"
#include "storage/StorageError.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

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
// Checks the header, recovers the container and writes it to the container path (replacing any file there).
// DecryptionFailed for anything unreadable, wrong or damaged; ImportFailed for a newer format version.
StorageResult<void> readArchive(const QString& archivePath, const QString& containerPath, const ArchiveKey& key);

// The format version and key kind of the first 11 bytes when they begin with the magic; nothing otherwise. Checks
// neither the version nor the kind's range.
std::optional<ProbeResult> probeHeader(const QByteArray& bytes);
std::optional<ProbeResult> probeFile(const QString& path);

} // namespace tovanel::archive
