#pragma once

#include "clipboard/ClipboardEntry.h"
#include "platform/Cancellation.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace tovanel::ResultRanking {

// The ranking steps of the popup's rows. Pure functions of their arguments: safe on any thread.

// The UTF-8 bytes of an item's text, recognised text, note and title: how much text a ranking scans.
qint64 searchableBytes(const ClipboardEntry& entry);
qint64 searchableBytes(const QList<ClipboardEntry>& entries);
// The same, but the count stops once it reaches the limit: a size decision needs no more.
qint64 searchableBytesUpTo(const QList<ClipboardEntry>& entries, qint64 limit);

// Pinned items first, then the others, each group in its incoming order; the list itself when already so.
QList<ClipboardEntry> pinnedFirst(QList<ClipboardEntry> entries);

// The entries ranked for the query on the calling thread, pinned first: in their own order when the query is blank
// or nothing matches, else the matching entries in result order.
QList<ClipboardEntry> rankSynchronously(const QList<ClipboardEntry>& entries, QStringView query);

// The background ranking: in parallel chunks on the shared pool when `parallel`, else on the calling thread; pinned
// first; only the items of `onlyKind` when one is given. Nothing when the token was cancelled before the rows were
// ready.
std::optional<QList<ClipboardEntry>> rankInBackground(const QList<ClipboardEntry>& base, const QString& query,
    bool parallel, const CancellationToken& token, std::optional<ClipboardContentType> onlyKind = std::nullopt);

// Lets go of a list of rows. When this is the last reference to a long list, the items are destroyed on the shared
// pool: releasing a hundred thousand items touches every one of their texts, which the main thread must not wait for.
void releaseInBackground(QList<ClipboardEntry> rows);

} // namespace tovanel::ResultRanking
