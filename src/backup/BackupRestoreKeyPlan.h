#pragma once

#include "storage/HistoryStoreTypes.h"

#include <optional>

namespace tovanel {

// How the restore sheet obtains the key of an archive: without asking (a plain archive, or one sealed with the key
// this computer keeps for its automatic backups), from a passphrase the user types, or not at all. It stays probing
// until the header has been read and the key store has answered, both on the pool.
struct RestoreKeyPlan {
    enum class Kind { promptFree, probing, needsPassphrase, unreadable };
    Kind kind = Kind::probing;
    ArchiveKey key; // promptFree only

    static RestoreKeyPlan probing() { return {}; }
    bool operator==(const RestoreKeyPlan&) const = default;
};

// The plan for an archive whose header gave this key kind (nothing: not an archive, or unreadable) and the key the key
// store holds for that kind (nothing: none stored, or a passphrase archive). The format version plays no part: the
// restore itself decides whether it can read a newer format.
RestoreKeyPlan restoreKeyPlan(std::optional<int> headerKeyKind, const std::optional<ArchiveKey>& storedKey);

} // namespace tovanel
