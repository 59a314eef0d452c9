#include "storage/StorageError.h"

namespace tovanel {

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
    }
    return text;
}

} // namespace tovanel
