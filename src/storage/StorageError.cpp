/*
 * Classifies storage failures by case and SQLite result code and renders them as log text. The
 * result code is judged whatever the case, so a database failure rewrapped as OpenFailed still
 * counts as a full disk or a refused write.
 */
#include "storage/StorageError.h"

#include "platform/AtomicFile.h"

#include <algorithm>
#include <iterator>

namespace tovanel {

bool StorageError::isDiskFullErrno(int error)
{
    return AtomicWriteResult {false, {}, error}.diskFull();
}

bool StorageError::refusesWritesForNow() const
{
    // SQLITE_PERM, SQLITE_READONLY, SQLITE_IOERR, SQLITE_FULL, SQLITE_CANTOPEN.
    constexpr int kRefusals[] = {3, 8, 10, 13, 14};
    // Compares primary codes, so extended ones match too: 778 & 0xff = 10, an I/O error.
    return isDiskFull()
        || (resultCode != 0
            && std::find(std::begin(kRefusals), std::end(kRefusals), primaryResultCode()) != std::end(kRefusals));
}

bool StorageError::isDiskFull() const
{
    constexpr int kFull = 13; // SQLITE_FULL
    return code == Code::DiskFull || (resultCode != 0 && primaryResultCode() == kFull);
}

StorageError StorageError::whenDiskFull(const QString& folder) const
{
    // An error already DiskFull keeps the folder it names; a converted one loses its message and
    // result code.
    return code != Code::DiskFull && isDiskFull() ? diskFull(folder) : *this;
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
        // The message is substituted last, so a %1 or %2 inside it stays literal.
        return QStringLiteral("SQLite error %1: %2").arg(resultCode).arg(text);
    case Code::DiskFull:
        return withText("diskFull");
    }
    // Reached only by a value outside the enumeration.
    return text;
}

} // namespace tovanel
