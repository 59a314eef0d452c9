#include "history/ClipboardStore.h"

namespace tovanel {

// The exclusive run itself is the template ClipboardStore::withBackupOperation: its flag is tested and set on the
// main thread without suspending in between, so two operations can never both pass.

void ClipboardStore::markRestoreReady()
{
    m_restoreReady = true;
    Q_EMIT restoreReadyChanged();
}

} // namespace tovanel
