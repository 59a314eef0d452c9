#include "storage/StorageError.h"

#include <cerrno>

namespace tovanel {

bool StorageError::isDiskFullErrno(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

StorageError StorageError::whenDiskFull(const QString& folder) const
{
    constexpr int kFull = 13; // SQLITE_FULL
    return code != Code::DiskFull && resultCode != 0 && primaryResultCode() == kFull ? diskFull(folder) : *this;
}

QString StorageError::description() const
{
    const auto withText
        = [this](const char* name) { return QStringLiteral("%1(\"%2\")").arg(QLatin1String(name), text); };
    switch (code) {
    case Code::NotImplemented:
        return withText("notImplemented");
    case Code::OpenFailed:
        return withText("openFailed");
    case Code::MigrationFailed:
        return withText("migrationFailed");
    case Code::BlobMissing:
        return withText("blobMissing");
    case Code::VerificationFailed:
        return withText("verificationFailed");
    case Code::ImportFailed:
        return withText("importFailed");
    case Code::DecryptionFailed:
        return QStringLiteral("decryptionFailed");
    case Code::DefinitionsUnreadable:
        return QStringLiteral("definitionsUnreadable");
    case Code::Database:
        return QStringLiteral("SQLite error %1: %2").arg(resultCode).arg(text);
    case Code::DiskFull:
        return withText("diskFull");
    }
    return text;
}

} // namespace tovanel
