#pragma once

#include "storage/ColumnSealer.h"
#include "storage/DatabaseConnection.h"
#include "storage/HistoryStoreTypes.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace tovanel {

// The writes of whole rows and contents of "clip" on the writer connection, inside the caller's write transaction,
// sealing what they store with the sealer. Each write that changes content moves the content-mutation stamp.
class ClipWrites {
public:
    ClipWrites(DatabaseConnection& db, const ColumnSealer& sealer)
        : m_db(db)
        , m_sealer(sealer)
    { }

    // Inserts a captured clip, or refreshes the row that already holds its content: the identifier of that row.
    StorageResult<QUuid> record(const ProcessedClip& clip);
    // Inserts the rows whose content no row holds yet: how many it inserted.
    StorageResult<qint64> insertMigrated(const QList<MigratedClip>& rows);
    // Writes the whole row of the item, unless another row already holds its content.
    StorageResult<void> upsert(const MigratedClip& clip);
    // Replaces the text content of the row; the rich payload it drops is named in `droppedRichBlob` when no other
    // row names it.
    StorageResult<void> setContent(const ContentEdit& edit, const QUuid& id, std::optional<QString>* droppedRichBlob);

    struct SealedBatch {
        qint64 selected = 0; // rows holding a plaintext value
        qint64 updated = 0; // of them, the rows sealed
        std::optional<QString> greatestID; // the last row selected: where the next batch starts
    };
    // Seals the plaintext values of up to `limit` rows after the id `after`, in id order. A row that also holds a
    // sealed value the key does not open is left as it is, so the key that sealed it can still open it later.
    StorageResult<SealedBatch> sealPlaintext(const QString& after, int limit);
    // Whether any row holds a sealable value in plaintext: a read, so it may run on a reader connection.
    StorageResult<bool> hasPlaintext();

private:
    DatabaseConnection& m_db;
    const ColumnSealer& m_sealer;
};

} // namespace tovanel
