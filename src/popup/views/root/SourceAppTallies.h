#pragma once

#include "clipboard/ClipboardEntry.h"
#include "clipboard/SharedEntryList.h"
#include "popup/model/values/PopupEditing.h"

#include <QList>

namespace tovanel {

// The applications of the history's clips, counted, for the context editor: one tally per identifier regardless of
// letter case, spelled and named as the first clip in the history's order has it (the identifier stands in for an
// empty name); most clips first, equal counts by name as the user's language sorts, case ignored. Clips without an
// identifier do not count.
QList<SourceAppTally> tallySourceApps(const SharedEntryList& entries);

} // namespace tovanel
