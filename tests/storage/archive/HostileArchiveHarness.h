#pragma once

// Feeds untrusted archive bytes through every reader a restore uses (the probe, the envelope reader, the container
// reader and a whole restore into a scratch data folder) and checks what a refused archive must leave behind. Shared
// by the randomised test and the fuzzing entry point.

#include "storage/ArchiveWorkspace.h"
#include "storage/SQLiteHistoryStore.h"
#include "storage/archive/ArchiveContainer.h"
#include "storage/archive/ArchiveEnvelope.h"
#include "storage/archive/ArchiveJobs.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>

namespace tovanel::testing {

class HostileArchiveHarness {
public:
    struct Outcome {
        bool restored = false;
        std::optional<StorageError> error;
        bool untouchedWhenRefused = true; // a refused restore changed nothing in the data folder
        bool nothingElseWritten = true; // no file appeared outside the data folder and the working folder
    };

    // `root` holds the scratch data folder, the runtime folder and the input file.
    explicit HostileArchiveHarness(const QString& root)
        : m_root(root)
    {
        QDir().mkpath(dataFolder());
        QDir().mkpath(m_root + QStringLiteral("/runtime"));
        ArchiveWorkspace::setRootForTesting(m_root + QStringLiteral("/runtime"));
        auto created = SQLiteHistoryStore::create(
            dataFolder() + QStringLiteral("/tovanel.sqlite"), std::nullopt, QByteArray(32, 'h'), std::nullopt);
        if (created) {
            m_store = created.value();
            ProcessedClip clip;
            clip.id = QUuid::createUuid();
            clip.contentText = QStringLiteral("resident");
            clip.preview = clip.contentText;
            clip.contentHash = QString(64, QLatin1Char('e'));
            clip.firstCopiedAt = Timestamp::fromUnixSeconds(1000);
            clip.lastCopiedAt = clip.firstCopiedAt;
            auto recorded = m_store->recordCopy(clip);
            recorded.waitForFinished();
            (void)m_store->blobStore().write(QByteArray("resident blob"), QStringLiteral("resident.png"));
        }
    }
    ~HostileArchiveHarness() { ArchiveWorkspace::setRootForTesting({}); }

    bool ready() const { return m_store != nullptr; }
    QString dataFolder() const { return m_root + QStringLiteral("/data"); }
    std::shared_ptr<SQLiteHistoryStore> store() const { return m_store; }

    Outcome run(const QByteArray& bytes, ImportMode mode, const ArchiveKey& key)
    {
        Outcome outcome;
        const QString input = m_root + QStringLiteral("/input.tovanelbak");
        {
            QFile file(input);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
                outcome.error = StorageError::importFailed(QStringLiteral("harness could not write its input"));
                return outcome;
            }
        }
        (void)archive::probeFile(input);
        (void)archive::probeHeader(bytes.left(archive::kProbeLength));

        // The two readers on their own, as far as they get.
        const QString container = m_root + QStringLiteral("/runtime/reader-container.bin");
        if (archive::readArchive(input, container, key)) {
            if (auto reader = archive::ContainerReader::open(container)) {
                for (int i = 0; i < 64; ++i) {
                    auto entry = reader.value()->nextEntry();
                    if (!entry || !entry.value() || !reader.value()->skip(entry.value()->length)) {
                        break;
                    }
                }
            }
        }
        QFile::remove(container);

        const auto before = snapshotOfFolder(dataFolder());
        const auto outside = listing(m_root);
        auto future = importArchive(*m_store, input, mode, key, 1000, {});
        future.waitForFinished();
        const auto result = future.result();
        outcome.restored = result.ok();
        if (!result) {
            outcome.error = result.error();
            outcome.untouchedWhenRefused = snapshotOfFolder(dataFolder()) == before;
        }
        QStringList working = listing(m_root + QStringLiteral("/runtime"));
        outcome.nothingElseWritten = listing(m_root) == outside && working.isEmpty();
        return outcome;
    }

    // Every file under the folder (database log files folded in first) with its SHA-256.
    QMap<QString, QByteArray> snapshotOfFolder(const QString& folder) const
    {
        (void)m_store->database().checkpointTruncate();
        QMap<QString, QByteArray> files;
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.endsWith(QStringLiteral("-wal")) || path.endsWith(QStringLiteral("-shm"))) {
                continue;
            }
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            files.insert(path, QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256));
        }
        return files;
    }

private:
    // Every path under the folder but the data folder and the runtime folder's working directories.
    QStringList listing(const QString& folder) const
    {
        QStringList paths;
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.startsWith(dataFolder()) || path.endsWith(QStringLiteral("/input.tovanelbak"))) {
                continue;
            }
            if (path.startsWith(m_root + QStringLiteral("/runtime/archive-"))
                && !path.contains(QStringLiteral("tovanel-"))) {
                continue; // the per-data-folder root itself stays
            }
            paths.append(path);
        }
        paths.sort();
        return paths;
    }

    QString m_root;
    std::shared_ptr<SQLiteHistoryStore> m_store;
};

} // namespace tovanel::testing
