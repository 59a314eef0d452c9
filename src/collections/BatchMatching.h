#pragma once

#include "clipboard/ClipboardEntry.h"
#include "clipboard/SharedEntryList.h"
#include "collections/CompiledRule.h"
#include "core/rules/CollectionRule.h"
#include "platform/Cancellation.h"
#include "platform/ConcurrentPool.h"

#include <QFuture>
#include <QList>
#include <QSet>
#include <QUuid>

#include <memory>
#include <optional>

namespace tovanel {

// Matching a whole list of items against collection rules, off the main thread. Cancellation is looked at every
// `interval` items; a cancelled pass answers nothing.

// The items the rule matches, in input order. Stops early once a regular expression of the rule could not start.
std::optional<QList<ClipboardEntry>> matchingEntries(
    const SharedEntryList& items, const CompiledRule& rule, int interval, const CancellationToken& cancellation);

// The items some rule matches, and every item no rule matched once a rule's regular expression went undecided: the
// set is what a deletion spares, so an undecided item is kept.
std::optional<QSet<QUuid>> matchingIDs(const SharedEntryList& items, const QList<std::shared_ptr<CompiledRule>>& rules,
    int interval, const CancellationToken& cancellation);

// `matchingIDs` on the shared pool, with the rules compiled there; rules that do not compile are left out.
QFuture<QSet<QUuid>> matchingIDsAsync(
    const SharedEntryList& items, const QList<CollectionRule>& rules, Priority priority);

} // namespace tovanel
