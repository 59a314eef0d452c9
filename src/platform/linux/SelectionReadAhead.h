#pragma once

#include "platform/linux/PasteboardTargetTable.h"
#include "platform/linux/SelectionSnapshot.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace tovanel::selection_read_ahead {

// What is read of a copy before the capture poll sees it, the same on every display server: the markers, the KDE
// hint, the plain text and the file list whatever their size; one image encoding (PNG, else TIFF); the other types
// as offered while the read-ahead budget lasts. Each image encoding costs the owner a conversion, so only the one
// capture reads is read ahead.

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
