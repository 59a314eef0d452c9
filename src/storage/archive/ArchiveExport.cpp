#include "storage/archive/ArchiveExport.h"

#include "storage/ArchiveTemporary.h"
#include "storage/ArchiveWorkspace.h"
#include "storage/DatabaseFiles.h"
#include "storage/SQLiteHistoryStore.h"
#include "storage/SchemaMigrations.h"
#include "storage/Sealing.h"
#include "storage/archive/ArchiveContainer.h"
#include "storage/archive/ArchiveEnvelope.h"
#include "storage/archive/ArchiveFiles.h"
#include "storage/archive/ArchiveManifest.h"
#include "storage/archive/ContainerParts.h"
#include "storage/archive/ExportSnapshot.h"
#include "storage/archive/ExportStatements.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <future>
#include <mutex>

namespace tovanel {

namespace {

std::mutex g_stepHookMutex;
std::function<void(const char*)> g_stepHook;

// Tests stop the export at a step (a kill at that point leaves what the step has written).
void reached(const char* step)
{
    std::function<void(const char*)> hook;
    {
        std::lock_guard lock(g_stepHookMutex);
        hook = g_stepHook;
    }
    if (hook) {
        hook(step);
    }
}

} // namespace

void ArchiveExport::setStepHookForTesting(std::function<void(const char* step)> hook)
{
    std::lock_guard lock(g_stepHookMutex);
    g_stepHook = std::move(hook);
}

QString ArchiveExport::schemaVersion()
{
    const QStringList identifiers = makeHistoryMigrator().identifiers();
    return identifiers.isEmpty() ? QStringLiteral("v1.initial") : identifiers.last();
}

QString ArchiveExport::appVersion()
{
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral("dev") : version;
}

StorageResult<void> ArchiveExport::run(const ExportFilter& filter, const QMap<QString, QByteArray>& sidecars,
    const QString& destination, const ArchiveKey& key) const
{
    // The archive's key is derived beside the snapshot and its preparation, which it needs nothing of: Argon2id takes a
    // tenth of a second or more whatever the history holds. Its failure counts where the sealing begins, as before.
    auto derivedKey = std::async(std::launch::async, [&key]() -> StorageResult<std::optional<archive::KeyMaterial>> {
        if (key.kind == ArchiveKey::Kind::None) {
            return std::optional<archive::KeyMaterial>();
        }
        auto derived = archive::deriveKeyMaterial(key);
        if (!derived) {
            return derived.error();
        }
        return std::optional<archive::KeyMaterial>(std::move(derived).value());
    });
    auto workspace
        = ArchiveWorkspace::create(QFileInfo(m_store.databasePath()).absolutePath(), QStringLiteral("tovanel-export-"));
    if (!workspace) {
        return workspace.error();
    }
    const ArchiveWorkspace& work = workspace.value();
    // The working files lie in a folder of their own in the runtime folder: a disk found full there is told by the
    // runtime folder's name, and a database write that found no room by the same.
    const QString workFolder = QFileInfo(QFileInfo(work.path()).absolutePath()).absolutePath();
    const auto inWork = [&workFolder](const StorageError& error) {
        return error.code == StorageError::Code::DiskFull ? StorageError::diskFull(workFolder)
                                                          : error.whenDiskFull(workFolder);
    };
    const QString snapshot = work.file(QStringLiteral("snapshot.sqlite"));
    if (auto created = ArchiveWorkspace::createPrivateFile(snapshot); !created) {
        return inWork(created.error());
    }

    const bool metadataOnly = filter.mode == ExportFilter::Mode::MetadataOnly;
    auto prepared
        = ExportSnapshot::write(m_store.database().pool(), snapshot, filter, metadataOnly, m_store.atRestKey());
    if (!prepared) {
        return inWork(prepared.error());
    }
    ArchiveWorkspace::restrict(snapshot);
    reached("snapshot");
    reached("decrypted");
    reached("prepared");

    // The snapshot is hashed where it lies and read once more as it is sealed; the blobs and sidecars, which are
    // unsealed or handed over in memory, go into a body file. The container itself is never written: the envelope
    // reads its head, the snapshot and the body in turn.
    auto snapshotSum = archive::fileDigest(QStringLiteral("snapshot.sqlite"), snapshot);
    if (!snapshotSum) {
        return inWork(snapshotSum.error());
    }
    QMap<QString, QString> checksums;
    checksums.insert(QStringLiteral("snapshot.sqlite"), snapshotSum.value().hex);
    const QString bodyPath = work.file(QStringLiteral("body.bin"));
    if (auto created = ArchiveWorkspace::createPrivateFile(bodyPath); !created) {
        return inWork(created.error());
    }
    qint64 bodyEntryCount = 1;
    {
        QFile body(bodyPath);
        if (!body.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return inWork(archive::fileError(body, "cannot create"));
        }
        ArchiveWorkspace::restrict(bodyPath);
        const BlobStore& blobs = m_store.blobStore();
        const std::optional<QByteArray> blobKey
            = blobs.atRestKey() && blobs.atRestKey()->size() == kSealKeyLength ? blobs.atRestKey() : std::nullopt;
        QSet<QString> missingClips;
        QSet<QString> missingKinds;
        for (const ExportSnapshot::BlobReference& reference : prepared.value().blobs) {
            std::optional<QByteArray> data;
            if (const auto path = blobs.filePath(reference.name)) {
                QFile file(*path);
                if (file.open(QIODevice::ReadOnly)) {
                    data = file.readAll();
                    if (file.error() != QFileDevice::NoError) {
                        data.reset();
                    }
                }
            }
            if (data && isSealedData(*data)) {
                data = blobKey ? openSealedData(*data, blobKey) : std::nullopt;
            }
            if (!data) {
                missingClips.insert(reference.clipID);
                missingKinds.insert(reference.kind);
                continue;
            }
            const QString name = QStringLiteral("blobs/") + reference.name;
            auto sum = archive::appendDataEntry(name, *data, body);
            if (!sum) {
                return inWork(sum.error());
            }
            checksums.insert(name, sum.value());
            ++bodyEntryCount;
        }
        if (!missingClips.isEmpty()) {
            return StorageError::blobMissing(missingDataFailureDetail(missingClips.size(), missingKinds));
        }
        for (auto it = sidecars.cbegin(); it != sidecars.cend(); ++it) { // QMap: ascending names
            auto sum = archive::appendDataEntry(it.key(), it.value(), body);
            if (!sum) {
                return inWork(sum.error());
            }
            checksums.insert(it.key(), sum.value());
        }
        bodyEntryCount += sidecars.size();
        if (!body.flush()) {
            return inWork(archive::fileError(body, "cannot write"));
        }
        body.close();
        if (body.error() != QFileDevice::NoError) {
            return inWork(archive::fileError(body, "cannot close"));
        }
    }
    reached("body");

    ArchiveManifest manifest;
    manifest.formatVersion = 1;
    manifest.schemaVersion = schemaVersion();
    manifest.appVersion = appVersion();
    manifest.createdAt = Timestamp::fromDateTime(QDateTime::currentDateTimeUtc());
    manifest.clipCount = prepared.value().clipCount;
    manifest.filterDescription = exportFilterDescription(filter);
    manifest.metadataOnly = metadataOnly;
    manifest.checksums = checksums;

    archive::ContainerParts container;
    container.appendBytes(archive::containerHead(manifest.toJSON(), bodyEntryCount)
        + archive::entryHeader(QStringLiteral("snapshot.sqlite"), snapshotSum.value().length));
    if (!container.appendFile(snapshot, snapshotSum.value().length)) {
        return StorageError::verificationFailed(QStringLiteral("unreadable export part: snapshot.sqlite"));
    }
    if (!container.appendFile(bodyPath, QFileInfo(bodyPath).size())) {
        return StorageError::verificationFailed(QStringLiteral("unreadable export part: body"));
    }
    reached("container");

    // Sealed straight into the destination's folder: the runtime folder is usually another file system, and only a
    // rename within one publishes the archive atomically. What killed exports left there goes first.
    // The temporary is recorded in the data folder as well, so that the next launch finds it wherever it was left.
    const QString folder = QFileInfo(destination).absolutePath();
    ArchiveTemporary::removeStale(folder);
    auto temporary
        = ArchiveTemporary::create(folder, ArchiveTemporaryRecord(QFileInfo(m_store.databasePath()).absolutePath()));
    if (!temporary) {
        return temporary.error();
    }
    auto material = derivedKey.get();
    if (!material) {
        return material.error();
    }
    if (auto sealed = archive::writeArchive(container, temporary.value().path(), material.value()); !sealed) {
        return sealed;
    }
    removeDatabaseFiles(snapshot);
    QFile::remove(bodyPath);
    reached("sealed");
    return temporary.value().publish(destination);
}

} // namespace tovanel
