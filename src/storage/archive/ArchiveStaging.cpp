#include "storage/archive/ArchiveStaging.h"

#include "clipboard/RichPasteboardPayload.h"
#include "storage/ArchiveWorkspace.h"
#include "storage/ContentHash.h"
#include "storage/SchemaMigrations.h"
#include "storage/Sealing.h"
#include "storage/archive/ArchiveContainer.h"
#include "storage/archive/ArchiveEnvelope.h"

#include <QFile>
#include <QFileInfo>

#include <future>

namespace tovanel {

namespace {

const QString kManifest = QStringLiteral("manifest.json");
const QString kSnapshot = QStringLiteral("snapshot.sqlite");
const QString kBlobPrefix = QStringLiteral("blobs/");

StorageError missingManifestOrSnapshot()
{
    return StorageError::verificationFailed(QStringLiteral("missing manifest or snapshot"));
}

StorageError checksumMismatch(const QString& name)
{
    return StorageError::verificationFailed(QStringLiteral("checksum mismatch: ") + name);
}

// A rich payload's bytes are held to its budget (its type names add little), well below the image cap.
static_assert(RichPasteboardPayload::captureBudget * 2 < ArchiveStaging::kMaximumBlobLength);

bool isCanonicalID(const QString& text)
{
    const QUuid id = QUuid::fromString(text);
    return !id.isNull() && id.toString(QUuid::WithoutBraces).toUpper() == text;
}

} // namespace

StorageResult<void> ArchiveStaging::stageBlob(archive::ContainerReader& reader, const QString& entryName, qint64 length)
{
    if (length > kMaximumBlobLength) {
        return StorageError::verificationFailed(QStringLiteral("blob entry too large: ") + entryName);
    }
    // One buffer for the blob at every step: read, hashed, sealed where it lies and written; the file read back (or
    // the one already there) is compared by its digest once the buffer is gone.
    QByteArray data;
    data.reserve(length + kSealOverhead);
    data.resize(length);
    if (auto read = reader.readData(data.data(), length); !read) {
        return read;
    }
    const QString digest = sha256HexString(data);
    const QMap<QString, QString>& checksums = m_staging.manifest.checksums;
    if (!checksums.contains(entryName) || checksums.value(entryName) != digest) {
        return checksumMismatch(entryName);
    }
    const QString name = entryName.mid(kBlobPrefix.size());
    // Beside the names that would leave the folder, nothing the blob store itself would refuse to touch.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QStringLiteral(".") || name == QStringLiteral("..")
        || !BlobStore::isSafeName(name)) {
        return StorageError::verificationFailed(QStringLiteral("invalid blob entry name: ") + entryName);
    }
    const auto holdsTheEntry = [&] {
        // A file that is neither these bytes nor their sealed form is not read at all: it could be of any size.
        const qint64 size = QFileInfo(*m_blobs.filePath(name)).size();
        if (size != length && size != length + kSealOverhead) {
            return false;
        }
        const std::optional<QByteArray> plain = m_blobs.read(name);
        return plain && sha256HexString(*plain) == digest;
    };
    if (m_blobs.contains(name)) {
        data = QByteArray();
        if (!holdsTheEntry()) {
            return StorageError::importFailed(
                QStringLiteral("existing blob conflicts with archive entry: ") + entryName);
        }
    } else {
        m_staging.stagedBlobNames.insert(name);
        auto written = m_blobs.write(std::move(data), name);
        data = QByteArray();
        if (!written) {
            if (written.error().diskFull) {
                return StorageError::diskFull(m_blobs.directory());
            }
            return StorageError::importFailed(QStringLiteral("couldn't stage blob ") + entryName + QStringLiteral(": ")
                + written.error().description);
        }
        if (!holdsTheEntry()) {
            return StorageError::importFailed(
                QStringLiteral("staged blob failed read-back verification: ") + entryName);
        }
    }
    m_staging.availableBlobNames.insert(name);
    return {};
}

StorageResult<void> ArchiveStaging::stage(const QString& archivePath, const ArchiveKey& key)
{
    // The container is read as the envelope opens it, never written out whole: the snapshot's entry is the one
    // copy of the history on disk. Whatever the entries gave, a failed message of the envelope is the failure, and
    // the staging holds only once the envelope's last message has been opened.
    auto envelope = archive::EnvelopeReader::open(archivePath, key);
    if (!envelope) {
        return envelope.error();
    }
    auto staged = stageEntries(*envelope.value());
    if (const auto& failure = envelope.value()->failure()) {
        return *failure;
    }
    if (!staged) {
        return staged;
    }
    return envelope.value()->finish();
}

StorageResult<void> ArchiveStaging::stageEntries(archive::EnvelopeReader& envelope)
{
    auto opened = archive::ContainerReader::open(envelope);
    if (!opened) {
        return opened.error();
    }
    archive::ContainerReader& reader = *opened.value();

    auto first = reader.nextEntry();
    if (!first) {
        return first.error();
    }
    if (!first.value() || first.value()->name != kManifest) {
        return missingManifestOrSnapshot();
    }
    if (first.value()->length > kMaximumManifestLength) {
        return StorageError::verificationFailed(QStringLiteral("manifest too large"));
    }
    auto manifestBytes = reader.readData(first.value()->length);
    if (!manifestBytes) {
        return manifestBytes.error();
    }
    auto manifest = ArchiveManifest::fromJSON(manifestBytes.value());
    if (!manifest) {
        return manifest.error();
    }
    m_staging.manifest = std::move(manifest).value();
    const QMap<QString, QString>& checksums = m_staging.manifest.checksums;

    m_staging.seenEntries.clear();
    m_staging.stagedBlobNames.clear();
    m_staging.availableBlobNames.clear();
    m_staging.sidecars.clear();
    qint64 sidecarsLength = 0;
    for (;;) {
        auto next = reader.nextEntry();
        if (!next) {
            return next.error();
        }
        if (!next.value()) {
            break;
        }
        const QString name = next.value()->name;
        const qint64 length = next.value()->length;
        if (name == kSnapshot) {
            auto digest = reader.copyEntry(length, m_staging.snapshotPath);
            ArchiveWorkspace::restrict(m_staging.snapshotPath);
            if (!digest) {
                return digest.error();
            }
            if (!checksums.contains(name) || checksums.value(name) != digest.value()) {
                return checksumMismatch(name);
            }
        } else if (name.startsWith(kBlobPrefix)) {
            if (auto staged = stageBlob(reader, name, length); !staged) {
                return staged;
            }
        } else if (!checksums.isEmpty() && checksums.contains(name)) {
            if (length > kMaximumSidecarLength) {
                return StorageError::verificationFailed(QStringLiteral("sidecar too large: ") + name);
            }
            // A later entry of the same name takes the place of the earlier one.
            const qint64 replaced = m_staging.sidecars.value(name).size();
            if (sidecarsLength - replaced + length > kMaximumSidecarsLength) {
                return StorageError::verificationFailed(QStringLiteral("sidecars too large: ") + name);
            }
            auto data = reader.readData(length);
            if (!data) {
                return data.error();
            }
            if (checksums.value(name) != sha256HexString(data.value())) {
                return checksumMismatch(name);
            }
            sidecarsLength += length - replaced;
            m_staging.sidecars.insert(name, data.value());
        } else if (auto skipped = reader.skip(length); !skipped) {
            return skipped;
        }
        // Only what the checks below look for is kept, as the manifest's own text: an archive of a million unlisted
        // entries holds no more, and a listed name is not held twice.
        if (const auto listed = checksums.constFind(name); listed != checksums.cend()) {
            m_staging.seenEntries.insert(listed.key());
        } else if (name == kSnapshot) {
            m_staging.seenEntries.insert(kSnapshot);
        }
    }
    if (!m_staging.seenEntries.contains(kSnapshot)) {
        return missingManifestOrSnapshot();
    }
    for (auto it = checksums.cbegin(); it != checksums.cend(); ++it) {
        if (!m_staging.seenEntries.contains(it.key())) {
            return checksumMismatch(it.key());
        }
    }
    return {};
}

StorageResult<void> ArchiveStaging::checkRows(DatabaseConnection& db)
{
    QSet<QString> missing;
    bool missingBeyondCount = false;
    m_staging.referencedBlobNames.clear();
    m_staging.rowCount = 0;
    auto statement = db.cachedStatement(QStringLiteral("SELECT * FROM clip"));
    if (!statement) {
        return statement.error();
    }
    Statement& s = *statement.value();
    const SealedClipRowReader reader(s);
    const int id = reader.index(ClipColumn::Id);
    const int blobColumns[] = {reader.index(ClipColumn::BlobPath), reader.index(ClipColumn::RichBlobPath)};
    StorageResult<void> outcome;
    for (;;) {
        auto stepped = s.step();
        if (!stepped) {
            outcome = stepped.error();
            break;
        }
        if (stepped.value() == Statement::Step::Done) {
            break;
        }
        if (auto decodable = reader.check(s); !decodable) {
            outcome = decodable;
            break;
        }
        // In memory a non-canonical id would get a fresh one, and later edits of the item would be lost.
        if (!isCanonicalID(s.text(id))) {
            outcome = StorageError::verificationFailed(QStringLiteral("snapshot row has an invalid id"));
            break;
        }
        for (const int column : blobColumns) {
            if (s.isNull(column)) {
                continue;
            }
            const QString name = s.text(column);
            // No file can have such a name, so no entry could have supplied it: refused at once, before a million
            // rows of such names are gathered.
            if (!BlobStore::isSafeName(name)) {
                outcome = StorageError::verificationFailed(QStringLiteral("snapshot row names an invalid blob"));
                break;
            }
            // Only the names the archive holds are kept, as the text that set holds: what this costs is bounded by the
            // archive's entries, whatever its rows name.
            if (const auto available = m_staging.availableBlobNames.constFind(name);
                available != m_staging.availableBlobNames.cend()) {
                m_staging.referencedBlobNames.insert(*available);
            } else if (missing.size() < kMissingBlobsCounted) {
                missing.insert(name);
            } else {
                missingBeyondCount = true;
            }
        }
        if (!outcome) {
            break;
        }
        ++m_staging.rowCount;
    }
    s.reset();
    if (outcome && (missingBeyondCount || !missing.isEmpty())) {
        // Refused within the check, so that a check made ahead of the opened file refuses the same way.
        const auto n = missing.size();
        return StorageError::verificationFailed(missingBeyondCount
                ? QStringLiteral("snapshot references more than %1 missing blob entries").arg(n)
                : QStringLiteral("snapshot references %1 missing blob entr%2")
                      .arg(n)
                      .arg(n == 1 ? QStringLiteral("y") : QStringLiteral("ies")));
    }
    return outcome;
}

StorageResult<std::shared_ptr<AppDatabase>> ArchiveStaging::readSnapshot()
{
    const QString& path = m_staging.snapshotPath;
    // The rows are checked here and read once more, one at a time, as they are written: a large history is never
    // held in memory whole beside the loaded one. The check reads only the columns it looks at, after the test that
    // every row passes the reader that writes it later, so it refuses the same rows without building them.
    // It reads while the file's integrity is checked, on a read-only connection of its own; what it found counts only
    // once that check has passed, and the file is opened for writing (and migrated) only then. A snapshot of an older
    // schema, or a check that did not get through on that connection, is checked again on the opened file.
    auto verdict = std::async(std::launch::async, [&path] { return AppDatabase::verifyUntrusted(path); });
    bool checkedAhead = false;
    if (auto reader = AppDatabase::openUntrustedReader(path)) {
        auto current = makeHistoryMigrator().hasCompletedMigrations(*reader.value());
        checkedAhead = current && current.value() && checkRows(*reader.value());
    }
    if (auto verified = verdict.get(); !verified) {
        return verified.error();
    }
    auto opened = AppDatabase::openVerifiedUntrusted(path);
    if (!opened) {
        return opened.error();
    }
    std::shared_ptr<AppDatabase> database = std::move(opened).value();
    DatabasePool& pool = database->pool();
    if (!checkedAhead) {
        if (auto checked = pool.readSync([&](DatabaseConnection& db) { return checkRows(db); }); !checked) {
            return checked.error();
        }
    }

    // The pins in the order the archived history showed them (its page order): a snapshot from before the pinned
    // order was stored holds 0 for every row, and its pins keep the order they were shown in then.
    auto pinned = pool.readSync([](DatabaseConnection& db) -> StorageResult<QStringList> {
        QStringList ids;
        auto read = db.forEachRow(QStringLiteral("SELECT id FROM clip WHERE isPinned = 1\n"
                                                 "ORDER BY sortOrder ASC, lastCopiedAt DESC, id DESC"),
            {}, [&](const Statement& row) { ids.append(row.text(0)); });
        if (!read) {
            return read.error();
        }
        return ids;
    });
    if (!pinned) {
        return pinned.error();
    }
    m_staging.pinnedOrder = std::move(pinned).value();

    auto collections = pool.readSync([](DatabaseConnection& db) -> StorageResult<QList<StoredCollection>> {
        QList<StoredCollection> list;
        auto read = db.forEachRow(
            QStringLiteral("SELECT id, name, type, ruleJSON, sortOrder, createdAt, updatedAt FROM collection"), {},
            [&](const Statement& row) {
                StoredCollection collection;
                const QUuid id = QUuid::fromString(row.text(0));
                collection.id = id.isNull() ? QUuid::createUuid() : id;
                collection.name = row.text(1);
                collection.kind = row.text(2) == QStringLiteral("manual") ? StoredCollection::Kind::Manual
                                                                          : StoredCollection::Kind::Smart;
                if (!row.isNull(3)) {
                    collection.ruleJSON = row.text(3);
                }
                collection.sortOrder = row.integer(4);
                collection.createdAt = Timestamp::fromUnixSeconds(row.real(5));
                collection.updatedAt = Timestamp::fromUnixSeconds(row.real(6));
                list.append(collection);
            });
        if (!read) {
            return read.error();
        }
        return list;
    });
    if (!collections) {
        return collections.error();
    }
    m_staging.collections = std::move(collections).value();

    auto memberships = pool.readSync([](DatabaseConnection& db) -> StorageResult<QList<QPair<QString, QString>>> {
        QList<QPair<QString, QString>> list;
        auto read = db.forEachRow(
            QStringLiteral("SELECT collectionId, clipId FROM collectionMembership"), {}, [&](const Statement& row) {
                list.append({row.text(0), row.text(1)});
            });
        if (!read) {
            return read.error();
        }
        return list;
    });
    if (!memberships) {
        return memberships.error();
    }
    m_staging.memberships = std::move(memberships).value();
    return database;
}

ArchivedRows ArchiveStaging::archivedRows(const std::shared_ptr<AppDatabase>& snapshot, const ImportStaging& staging)
{
    ArchivedRows rows;
    rows.count = staging.rowCount;
    rows.pinnedOrder = staging.pinnedOrder;
    rows.forEach = [snapshot](const ArchivedRows::Visitor& visit) -> StorageResult<void> {
        return snapshot->pool().readSync([&](DatabaseConnection& db) -> StorageResult<void> {
            auto statement = db.cachedStatement(QStringLiteral("SELECT * FROM clip"));
            if (!statement) {
                return statement.error();
            }
            return readSealedClipRows(
                *statement.value(), [&](SealedClipRow&& row) { return visit(row.unsealed(std::nullopt)); });
        });
    };
    return rows;
}

} // namespace tovanel
