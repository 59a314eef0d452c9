#pragma once

#include "platform/Timestamp.h"
#include "storage/DatabaseConnection.h"

#include <QString>

#include <optional>

namespace tovanel {

// The "meta" table of the history database on one connection, inside the caller's transaction: plain key-value
// entries and the backup stamps, the times at which the content of the history and the order of its pinned items last
// changed. Stamps are stored as the shortest decimal text that reads back to the same double.
class HistoryMeta {
public:
    // What a merging restore must find unchanged between its preparation and its write.
    struct LiveImportFence {
        qint64 clipCount = 0;
        std::optional<double> clipStamp;
        std::optional<double> pinStamp;
        std::optional<double> mutationStamp;
        bool operator==(const LiveImportFence&) const = default;
    };

    explicit HistoryMeta(DatabaseConnection& db)
        : m_db(db)
    { }

    StorageResult<std::optional<QString>> value(const QString& key);
    StorageResult<void> setValue(const QString& key, const QString& value);

    // Moves the content-mutation stamp to `now`, or just past the stored stamp when that is not earlier, so that the
    // stamp grows with every change even when the clock goes back.
    StorageResult<void> bumpContentMutationStamp(double now);
    StorageResult<void> bumpPinOrderStamp(double time);
    // The stamp stored under the key; nothing when it is missing or does not parse.
    std::optional<double> storedStamp(const QString& key);
    // The stamp stored under the key; nothing when it is missing, an OpenFailed error "invalid <kind> backup stamp"
    // when it does not parse.
    StorageResult<std::optional<double>> backupStamp(const QString& key, const QString& kind);
    StorageResult<LiveImportFence> liveImportFence();
    // The latest of the rows' update and copy times and the two backup stamps; nothing for an empty history.
    StorageResult<std::optional<Timestamp>> latestChange();

private:
    DatabaseConnection& m_db;
};

} // namespace tovanel
