#pragma once

#include "platform/linux/PasteboardTargetTable.h"
#include "platform/linux/SelectionSnapshot.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace tovanel::selection_read_ahead {

// What is read of a copy before the capture poll sees it, the same on every display server: the markers, the KDE
// hint, the plain text and the file list whatever their size; one image encoding; the other types
// as offered while the read-ahead budget lasts. Each image encoding costs the owner a conversion, so only the one
// capture reads is read ahead: the first of pasteboard_type::kCapturedImageTypes offered.

// Types every capture reads; they are read ahead whatever their size.
bool isEssential(const QString& type);

// The offered targets that are considered, in the owner's order: every target capture knows, then the others as long
// as there is room within the limit (`unique` holds each target once, meta targets left out). Logs the cut.
template<typename Target>
QList<Target> withinLimit(const QList<Target>& unique, const std::function<bool(const Target&)>& known, int limit);

// The entries of a new snapshot for the offered types, with what is read ahead marked.
QList<SelectionSnapshot::Entry> entriesFor(const QList<OfferedType>& offered);
// Whether the offered types hold the KDE password-manager hint, which must be read before the types are published.
bool hasKdeHint(const QList<SelectionSnapshot::Entry>& entries);
// After the hint was read: with the value "secret" the copy is concealed, and says so with the concealed marker (once).
void applyKdeHint(QList<SelectionSnapshot::Entry>& entries, bool read, const QByteArray& hint);

// The types to read ahead, in order (what the gates and the classification need first, then the rest as offered),
// each marked queued. Call under the snapshot's lock.
QStringList order(QList<SelectionSnapshot::Entry>& entries);

void logCut(qsizetype offered, qsizetype considered);

// The end of one read, as every display server's transfers end.
enum class ReadOutcome {
    ready,
    noData, // the owner refused the type
    tooLarge, // more than the largest answer: never asked for again, the owner would send as much once more
    unreadable, // failed or timed out: worth a later try
};

// The answer to one read goes into the type's entry (the bytes in the type's form, or the failure; a failure logged
// with the reason) and the waiting readers are woken.
void recordRead(SelectionSnapshot& snapshot, const QString& type, ReadOutcome outcome, const QByteArray& bytes,
    const QString& reason);
// A read of the type that will not happen (its copy was replaced, or the owner stopped answering): a pending entry
// fails, and nothing waits for it any longer.
void failRead(SelectionSnapshot& snapshot, const QString& type);
// Whether the type's read-ahead is passed over because the copy's reads have used up the budget; its entry is then
// read when asked for.
bool overBudget(SelectionSnapshot& snapshot, const QString& type, qint64 budget);
// One read-ahead type ended, read or not: no longer queued if still pending.
void unqueue(SelectionSnapshot& snapshot, const QString& type);
// Marks the copy read ahead; false when it was already.
bool settle(SelectionSnapshot& snapshot);

// The copy was replaced on the clipboard: what is not on its way now is never read, since its owner has handed the
// clipboard on.
void supersede(SelectionSnapshot& snapshot, const std::function<bool(const QString& type)>& onItsWay);
// The last read of a replaced copy ended (or was given up): its state is final. Unless it had been read ahead
// before, the pasteboard hears that it settled (when its types were published) and, when some of its read-ahead
// never came and the replacement counts (another application's copy), that it was lost.
void finishReplaced(const std::shared_ptr<SelectionSnapshot>& snapshot, bool published, bool lossCounts,
    const SelectionWorkerCallbacks& callbacks);

template<typename Target>
QList<Target> withinLimit(const QList<Target>& unique, const std::function<bool(const Target&)>& known, int limit)
{
    qsizetype room = limit;
    for (const Target& target : unique) {
        if (known(target)) {
            --room;
        }
    }
    QList<Target> kept;
    for (const Target& target : unique) {
        if (known(target)) {
            kept.append(target);
        } else if (room > 0) {
            kept.append(target);
            --room;
        }
    }
    if (kept.size() < unique.size()) {
        logCut(unique.size(), kept.size());
    }
    return kept;
}

} // namespace tovanel::selection_read_ahead
