#pragma once

#include "clipboard/ClipboardEntry.h"
#include "clipboard/SharedEntryList.h"
#include "collections/ContextResolvePlan.h"
#include "platform/Cancellation.h"

#include <QList>

#include <optional>

namespace tovanel {

// The items a context's plan selects, in input order. The synchronous form always answers; the other answers nothing
// once cancelled (looked at every `interval` items). Both stop early once a regular expression could not start.
std::optional<QList<ClipboardEntry>> collectMatches(
    const SharedEntryList& entries, const ContextResolvePlan& plan, int interval);
std::optional<QList<ClipboardEntry>> collectMatchesAsync(const SharedEntryList& entries, const ContextResolvePlan& plan,
    int interval, const CancellationToken& cancellation);

} // namespace tovanel
