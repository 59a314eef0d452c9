#include "backup/BackupRestoreKeyPlan.h"

namespace tovanel {

RestoreKeyPlan restoreKeyPlan(std::optional<int> headerKeyKind, const std::optional<ArchiveKey>& storedKey)
{
    if (!headerKeyKind)
        return {RestoreKeyPlan::Kind::unreadable, {}};
    if (storedKey)
        return {RestoreKeyPlan::Kind::promptFree, *storedKey};
    // A stored passphrase is never tried: the user types it every time.
    if (*headerKeyKind == 1)
        return {RestoreKeyPlan::Kind::needsPassphrase, {}};
    // A raw-key archive from another computer, or a kind this version does not know.
    return {RestoreKeyPlan::Kind::unreadable, {}};
}

} // namespace tovanel
