/*
 * Carries collections and contexts through a backup as two JSON sidecars, and puts them back on
 * restore. The live definitions are reached only through the hooks. Adoption decodes both files,
 * then imports collections and, if that succeeds, contexts, recording in the shared restore state
 * what was there before and after each import. rollBack reads that same state to undo the imports,
 * so it must be given the state that adopt filled. The asynchronous steps capture this object,
 * which must therefore outlive them.
 */
#include "history/BackupSidecars.h"

#include "clipboard/FutureCallbacks.h"
#include "platform/Log.h"

#include <QDateTime>
#include <QPromise>

namespace tovanel {

namespace {

const log::Logger& storageLog()
{
    static const log::Logger logger(QStringLiteral("storage"));
    return logger;
}

template<typename T> QFuture<T> ready(T value)
{
    return QtFuture::makeReadyFuture(std::move(value));
}

const QString kCollections = QStringLiteral("collections.json");
const QString kContexts = QStringLiteral("contexts.json");

// Runs the steps of an asynchronous sequence in order on the context's thread.
struct Sequence {
    QObject* context;
    template<typename T, typename F> void after(QFuture<T> future, F&& next)
    {
        whenFinished(context, std::move(future), std::forward<F>(next));
    }
};

} // namespace

BackupSidecars::BackupSidecars()
{
    // Until real hooks are set, exports are empty and count as authoritative, while both importers
    // report failure, so adopting a sidecar that is present ends in an error instead of seeming to
    // succeed.
    m_hooks.collectionsForExport = [] { return QList<SmartCollection>(); };
    m_hooks.contextsForExport = [] { return QList<AppContext>(); };
    m_hooks.collectionsAuthoritative = [] { return true; };
    m_hooks.contextsAuthoritative = [] { return true; };
    m_hooks.collectionsImporter = [](const QList<SmartCollection>&, ImportMode) { return ready(false); };
    m_hooks.contextsImporter = [](const QList<AppContext>&, ImportMode) { return ready(false); };
}

StorageResult<QMap<QString, QByteArray>> BackupSidecars::encode(
    const std::optional<std::pair<QList<SmartCollection>, QList<AppContext>>>& definitions) const
{
    // Given definitions replace both lists together; the hooks are asked only when none are given.
    const QList<SmartCollection> collections = definitions ? definitions->first : m_hooks.collectionsForExport();
    const QList<AppContext> contexts = definitions ? definitions->second : m_hooks.contextsForExport();
    const auto encodedCollections = SmartCollection::listToJsonData(collections);
    if (!encodedCollections) {
        return StorageError::importFailed(QStringLiteral("collections could not be encoded"));
    }
    return QMap<QString, QByteArray> {
        {kCollections, *encodedCollections}, {kContexts, AppContext::listToJsonData(contexts)}};
}

StorageResult<BackupSidecars::Decoded> BackupSidecars::decode(const QMap<QString, QByteArray>& sidecars)
{
    Decoded decoded;
    const Timestamp now = Timestamp::fromDateTime(QDateTime::currentDateTimeUtc());
    // A missing sidecar leaves its optional unset, which is different from a file with an empty
    // list: the first leaves the live definitions alone, the second is imported as an empty list.
    if (sidecars.contains(kCollections)) {
        auto collections = SmartCollection::listFromJsonData(sidecars.value(kCollections), now);
        if (!collections) {
            return StorageError::verificationFailed(QStringLiteral("collections.json could not be decoded"));
        }
        decoded.collections = collections.value();
    }
    if (sidecars.contains(kContexts)) {
        auto contexts = AppContext::listFromJsonData(sidecars.value(kContexts), now);
        if (!contexts) {
            return StorageError::verificationFailed(QStringLiteral("contexts.json could not be decoded"));
        }
        decoded.contexts = contexts.value();
    }
    return decoded;
}

StorageFuture<void> BackupSidecars::adopt(const std::shared_ptr<BackupSidecarRestoreState>& state,
    const QMap<QString, QByteArray>& sidecars, ImportMode mode, QObject* context)
{
    // With a hold set, nothing is decoded or imported until its future finishes. The promise lets
    // the caller have a future at once that later takes over adoptNow's result.
    if (!m_adoptionHold)
        return adoptNow(state, sidecars, mode, context);
    auto promise = std::make_shared<QPromise<StorageResult<void>>>();
    promise->start();
    Sequence {context}.after(m_adoptionHold(), [this, state, sidecars, mode, context, promise](QFuture<void>) {
        Sequence {context}.after(
            adoptNow(state, sidecars, mode, context), [promise](QFuture<StorageResult<void>> done) {
                promise->addResult(resultOf(
                    done, StorageResult<void>(StorageError::importFailed(QStringLiteral("restore was cancelled")))));
                promise->finish();
            });
    });
    return promise->future();
}

StorageFuture<void> BackupSidecars::adoptNow(const std::shared_ptr<BackupSidecarRestoreState>& state,
    const QMap<QString, QByteArray>& sidecars, ImportMode mode, QObject* context)
{
    // Both sidecars are decoded before anything is imported, so an unreadable contexts.json stops
    // the restore while the collections are still untouched.
    auto decoded = decode(sidecars);
    if (!decoded) {
        return ready(StorageResult<void>(decoded.error()));
    }
    // Set only after decoding succeeded; until then rollBack returns at once because nothing was
    // changed.
    state->hasPreviousSnapshot = true;
    auto promise = std::make_shared<QPromise<StorageResult<void>>>();
    promise->start();
    auto finish = [promise](StorageResult<void> result) {
        promise->addResult(std::move(result));
        promise->finish();
    };
    // Picks the error for a failed import: a merge onto definitions that were not authoritative
    // gives definitionsUnreadable, while a replace, or a merge onto authoritative ones, gives
    // openFailed with the given text.
    const auto refused = [mode](bool authoritative, const char* text) -> StorageError {
        if (mode == ImportMode::Merge && !authoritative) {
            return StorageError::definitionsUnreadable();
        }
        return StorageError::openFailed(QString::fromLatin1(text));
    };
    // The second half of the sequence, run after the collections import succeeded or directly when
    // there is no collections sidecar. It holds its own copy of the decoded contexts because it
    // can run after this function has returned.
    auto adoptContexts = [this, state, mode, context, finish, refused, contexts = decoded.value().contexts]() {
        if (!contexts) {
            finish({});
            return;
        }
        // The snapshot must be taken before the importer is called, and the touched mark set with
        // it, so that even a failed import is considered by rollBack.
        state->previousContexts = m_hooks.contextsForExport();
        state->contextsSnapshotAuthoritative = m_hooks.contextsAuthoritative();
        state->contextsTouched = true;
        Sequence {context}.after(
            m_hooks.contextsImporter(*contexts, mode), [this, state, finish, refused](QFuture<bool> done) {
                state->contextsAfterAttempt = m_hooks.contextsForExport();
                if (!resultOf(done, false)) {
                    finish(
                        refused(state->contextsSnapshotAuthoritative, "restored contexts.json could not be persisted"));
                    return;
                }
                finish({});
            });
    };
    const auto& collections = decoded.value().collections;
    if (!collections) {
        adoptContexts();
        return promise->future();
    }
    state->previousCollections = m_hooks.collectionsForExport();
    state->collectionsSnapshotAuthoritative = m_hooks.collectionsAuthoritative();
    state->collectionsTouched = true;
    Sequence {context}.after(m_hooks.collectionsImporter(*collections, mode),
        [this, state, finish, refused, adoptContexts](QFuture<bool> done) {
            // Recorded before the outcome is checked, since rollBack also follows failed imports
            // and compares this list with the live one to notice later changes.
            state->collectionsAfterAttempt = m_hooks.collectionsForExport();
            if (!resultOf(done, false)) {
                finish(refused(
                    state->collectionsSnapshotAuthoritative, "restored collections.json could not be persisted"));
                return;
            }
            adoptContexts();
        });
    return promise->future();
}

// Undoes collections first and then contexts; a skipped or failed collections step does not keep
// the contexts from being tried. The returned future carries no outcome: failures are logged, and
// the touched mark of that list stays set.
QFuture<void> BackupSidecars::rollBack(const std::shared_ptr<BackupSidecarRestoreState>& state, QObject* context)
{
    if (!state->hasPreviousSnapshot) {
        return QtFuture::makeReadyFuture();
    }
    // A snapshot that was not authoritative may lack definitions that exist in storage, so writing
    // it back with Replace could lose them. Clearing the mark makes the later step pass over it.
    if (state->collectionsTouched && !state->collectionsSnapshotAuthoritative) {
        state->collectionsTouched = false;
        storageLog().fault(
            QStringLiteral("restore rollback skipped collections: the previous list was never readable this session"));
    }
    if (state->contextsTouched && !state->contextsSnapshotAuthoritative) {
        state->contextsTouched = false;
        storageLog().fault(
            QStringLiteral("restore rollback skipped contexts: the previous list was never readable this session"));
    }
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    auto finish = [promise] { promise->finish(); };

    auto contexts = [this, state, context, finish]() {
        if (!state->contextsTouched) {
            finish();
            return;
        }
        // If the import left A and B and the user has since added C, the lists differ and the old
        // snapshot is not written over C. When no list was recorded after the attempt, there is
        // nothing to compare and the snapshot is written back.
        if (state->contextsAfterAttempt && *state->contextsAfterAttempt != m_hooks.contextsForExport()) {
            storageLog().fault(
                QStringLiteral("restore rollback skipped contexts because definitions changed concurrently"));
            finish();
            return;
        }
        Sequence {context}.after(m_hooks.contextsImporter(state->previousContexts, ImportMode::Replace),
            [state, finish](QFuture<bool> done) {
                // The mark is cleared only once the old list is back, so another rollBack with the
                // same state skips what was restored and can try again what was not.
                if (resultOf(done, false)) {
                    state->contextsTouched = false;
                } else {
                    storageLog().fault(
                        QStringLiteral("restore rollback could not persist the previous contexts snapshot"));
                }
                finish();
            });
    };
    if (!state->collectionsTouched) {
        contexts();
        return promise->future();
    }
    // The same check as for contexts, made before the import; the chain then goes on to the
    // contexts so that the promise is still finished.
    if (state->collectionsAfterAttempt && *state->collectionsAfterAttempt != m_hooks.collectionsForExport()) {
        storageLog().fault(
            QStringLiteral("restore rollback skipped collections because definitions changed concurrently"));
        contexts();
        return promise->future();
    }
    Sequence {context}.after(m_hooks.collectionsImporter(state->previousCollections, ImportMode::Replace),
        [state, contexts](QFuture<bool> done) {
            if (resultOf(done, false)) {
                state->collectionsTouched = false;
            } else {
                storageLog().fault(
                    QStringLiteral("restore rollback could not persist the previous collections snapshot"));
            }
            contexts();
        });
    return promise->future();
}

} // namespace tovanel
