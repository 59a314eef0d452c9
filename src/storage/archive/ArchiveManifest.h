#pragma once

#include "platform/Timestamp.h"
#include "storage/StorageError.h"

#include <QByteArray>
#include <QMap>
#include <QString>

namespace tovanel {

// The first entry of every archive container, "manifest.json": who wrote the archive, from which schema and filter,
// and the SHA-256 of every other entry, which the import checks before it changes anything. JSON keys are the field
// names; createdAt is seconds since 2001-01-01 (the reference date).
struct ArchiveManifest {
    qint64 formatVersion = 1;
    QString schemaVersion;
    QString appVersion;
    Timestamp createdAt;
    qint64 clipCount = 0;
    QString filterDescription;
    bool metadataOnly = false;
    QMap<QString, QString> checksums; // entry name -> 64 lower-case hex digits

    // Compact JSON with the eight keys.
    QByteArray toJSON() const;
    // Requires all eight keys with their types (other keys ignored). Otherwise ImportFailed "manifest could not be
    // decoded", as any decoding failure of an import is reported.
    static StorageResult<ArchiveManifest> fromJSON(const QByteArray& json);

    bool operator==(const ArchiveManifest&) const = default;
};

} // namespace tovanel
