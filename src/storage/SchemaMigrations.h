#pragma once

#include "storage/DatabaseMigrator.h"

namespace tovanel {

// The history database's migrations, in order: "v1.initial", "v2.pinSortOrder", "v3.dropPlaintextFTS",
// "v4.editedAt", "v5.richBlobPath". The backup engine reads the identifier list; the last one is the schema version
// written into archives.
DatabaseMigrator makeHistoryMigrator();

} // namespace tovanel
