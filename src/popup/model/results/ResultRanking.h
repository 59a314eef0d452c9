#pragma once

#include "clipboard/ClipboardEntry.h"
#include "platform/Cancellation.h"
#include "popup/model/values/PopupRows.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace tovanel::ResultRanking {

// The ranking steps of the popup's rows. Pure functions of their arguments: safe on any thread. Rows come back as
// positions in the list the given rows were taken from; no item is copied.

// The UTF-8 bytes of an item's text, recognised text, note and title: how much text a ranking scans.
qint64 searchableBytes(const ClipboardEntry& entry);
qint64 searchableBytes(const PopupRows& entries);
// The same, but the count stops once it reaches the limit: a size decision needs no more.
qint64 searchableBytesUpTo(const PopupRows& entries, qint64 limit);

// Pinned items first, then the others, each group in its incoming order; the rows themselves when already so.
PopupRows pinnedFirst(PopupRows entries);

// The entries ranked for the query on the calling thread, pinned first: in their own order when the query is blank
// or nothing matches, else the matching entries in result order.
PopupRows rankSynchronously(const PopupRows& entries, QStringView query);

// The background ranking: in parallel chunks on the shared pool when `parallel`, else on the calling thread; pinned
// first. Nothing when the token was cancelled before the rows were ready.
std::optional<PopupRows> rankInBackground(
    const PopupRows& base, const QString& query, bool parallel, const CancellationToken& token);

// Lets go of rows. When they hold the last reference to a long list of items, the items are destroyed on the shared
// pool: releasing a hundred thousand items touches every one of their texts, which the main thread must not wait for.
void releaseInBackground(PopupRows rows);

} // namespace tovanel::ResultRanking
