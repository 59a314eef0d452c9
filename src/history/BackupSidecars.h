#pragma once

#include "core/rules/AppContext.h"
#include "core/rules/SmartCollection.h"
#include "storage/HistoryStore.h"
#include "storage/HistoryStoreTypes.h"

#include <QFuture>
#include <QList>
#include <QMap>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace tovanel {

// How the history store reaches the collection and context definitions during a backup and a restore, without
// knowing their stores: six hooks that the application installs (and that answer "nothing" or false until then).
struct BackupDefinitionsHooks {
    std::function<QList<SmartCollection>()> collectionsForExport;
    std::function<QList<AppContext>()> contextsForExport;
    // Whether the current list was read successfully this session: a valid merge base and rollback snapshot.
    std::function<bool()> collectionsAuthoritative;
    std::function<bool()> contextsAuthoritative;
    // Adopt restored definitions (true when adopted and saved).
    std::function<QFuture<bool>(const QList<SmartCollection>&, ImportMode)> collectionsImporter;
    std::function<QFuture<bool>(const QList<AppContext>&, ImportMode)> contextsImporter;
};

// What one restore did to the definitions, shared by the adoption and its rollback.
struct BackupSidecarRestoreState {
    QList<SmartCollection> previousCollections;
    QList<AppContext> previousContexts;
    bool hasPreviousSnapshot = false;
    bool collectionsTouched = false;
    bool contextsTouched = false;
    std::optional<QList<SmartCollection>> collectionsAfterAttempt;
    std::optional<QList<AppContext>> contextsAfterAttempt;
    bool collectionsSnapshotAuthoritative = true;
    bool contextsSnapshotAuthoritative = true;
};

// The definitions side of backups: encodes the collections and contexts into an archive's sidecar entries
// ("collections.json", "contexts.json"), adopts an archive's sidecars through the importers before the database is
// written, and rolls that adoption back when the restore fails. Also holds the restore-in-flight flag that the
// collection and context stores probe to refuse their own edits meanwhile. Main thread only.
class BackupSidecars {
public:
    BackupSidecars();

    BackupDefinitionsHooks& hooks() { return m_hooks; }
    bool restoreInFlight() const { return m_restoreInFlight; }
    void setRestoreInFlight(bool inFlight) { m_restoreInFlight = inFlight; }
    // A hold on restores for tests: while one is installed, each adoption first waits, with the restore in flight,
    // until the future the hold hands out has finished. A restore takes milliseconds otherwise, too short to act
    // during it. Nothing installs one in normal use; none clears it.
    void setAdoptionHold(std::function<QFuture<void>()> hold) { m_adoptionHold = std::move(hold); }

    // The sidecar entries of a backup: the given definitions, else the current ones.
    StorageResult<QMap<QString, QByteArray>> encode(
        const std::optional<std::pair<QList<SmartCollection>, QList<AppContext>>>& definitions) const;

    struct Decoded {
        std::optional<QList<SmartCollection>> collections;
        std::optional<QList<AppContext>> contexts;
    };
    // VerificationFailed "collections.json could not be decoded" / "contexts.json could not be decoded".
    static StorageResult<Decoded> decode(const QMap<QString, QByteArray>& sidecars);

    // Decodes and adopts, collections first, then contexts; resolves on the context's thread.
    StorageFuture<void> adopt(const std::shared_ptr<BackupSidecarRestoreState>& state,
        const QMap<QString, QByteArray>& sidecars, ImportMode mode, QObject* context);
    // Puts back the definitions a failed restore adopted, where that is still safe; never fails (faults are logged).
    QFuture<void> rollBack(const std::shared_ptr<BackupSidecarRestoreState>& state, QObject* context);

private:
    StorageFuture<void> adoptNow(const std::shared_ptr<BackupSidecarRestoreState>& state,
        const QMap<QString, QByteArray>& sidecars, ImportMode mode, QObject* context);

    BackupDefinitionsHooks m_hooks;
    bool m_restoreInFlight = false;
    std::function<QFuture<void>()> m_adoptionHold;
};

} // namespace tovanel
