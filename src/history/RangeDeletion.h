#pragma once

#include "clipboard/ClipboardEntry.h"
#include "platform/Timestamp.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <optional>
#include <utility>

namespace tovanel {

// The kind scope of the storage settings' deletion form.
enum class DeleteKindScope { All, Images, NonImages };

QString deleteKindScopeRawValue(DeleteKindScope scope); // "all", "images", "nonImages"
std::optional<DeleteKindScope> deleteKindScopeFromRawValue(const QString& raw);
QList<DeleteKindScope> allDeleteKindScopes();
// The kinds the scope deletes; nothing means every kind.
std::optional<QSet<ClipboardContentType>> deleteKindScopeKinds(DeleteKindScope scope);
QString deleteKindScopeTitle(DeleteKindScope scope);

// The time range presets of the deletion form. Intervals are fixed numbers of seconds, never calendar arithmetic.
enum class DeleteRangePreset {
    LastHour,
    Last24Hours,
    Last7Days,
    Last30Days,
    OlderThan30Days,
    OlderThan90Days,
    Everything,
    Custom
};

QString deleteRangePresetRawValue(DeleteRangePreset preset);
std::optional<DeleteRangePreset> deleteRangePresetFromRawValue(const QString& raw);
QList<DeleteRangePreset> allDeleteRangePresets();
struct DateBounds {
    std::optional<Timestamp> from; // inclusive
    std::optional<Timestamp> to; // exclusive
    bool operator==(const DateBounds&) const = default;
};
// The bounds relative to `now`; nothing for Custom, whose dates come from the form.
std::optional<DateBounds> deleteRangePresetDateBounds(DeleteRangePreset preset, Timestamp now);
QString deleteRangePresetTitle(DeleteRangePreset preset);

namespace RangeDeletion {

// Whether a kept rule-based collection matches an item (the collection rule compiler supplies these).
using KeepRule = std::function<bool(const ClipboardEntry&)>;

struct Options {
    std::optional<Timestamp> from;
    std::optional<Timestamp> to;
    bool keepPinnedAndAnnotated = false;
    QList<KeepRule> keepMatching;
    QSet<QUuid> keepIDs;
    std::optional<QSet<ClipboardContentType>> kinds;

    // True when nothing but the date bounds decides (no kind scope, nothing kept).
    bool restrictsNothing() const;
};

// Whether the range deletion removes the item.
bool shouldDelete(const ClipboardEntry& entry, const Options& options);

} // namespace RangeDeletion

// Appends the value when the list lacks it, else removes its first occurrence.
QStringList toggledMembership(const QString& value, QStringList list);

} // namespace tovanel
