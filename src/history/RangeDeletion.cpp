/*
 * Turns the choices of a deletion form into a yes or no for each clipboard item. Kind scopes
 * become sets of content types and range presets become date bounds; once these are placed in
 * Options, shouldDelete tests an item against them and against the keep rules. Raw values give the
 * choices a text form that can be read back, and the titles are their translated labels.
 */
#include "history/RangeDeletion.h"

#include <QCoreApplication>

namespace tovanel {

QString deleteKindScopeRawValue(DeleteKindScope scope)
{
    switch (scope) {
    case DeleteKindScope::All:
        return QStringLiteral("all");
    case DeleteKindScope::Images:
        return QStringLiteral("images");
    case DeleteKindScope::NonImages:
        return QStringLiteral("nonImages");
    }
    // Reached only by a value outside the enumeration; the null string matches no scope's text.
    return {};
}

std::optional<DeleteKindScope> deleteKindScopeFromRawValue(const QString& raw)
{
    // Searching the full list avoids a second table, but a scope left out of allDeleteKindScopes
    // could then be turned into text and not read back. The match is case-sensitive: "nonImages"
    // is found, "nonimages" gives nothing.
    for (DeleteKindScope scope : allDeleteKindScopes()) {
        if (deleteKindScopeRawValue(scope) == raw) {
            return scope;
        }
    }
    return std::nullopt;
}

QList<DeleteKindScope> allDeleteKindScopes()
{
    return {DeleteKindScope::All, DeleteKindScope::Images, DeleteKindScope::NonImages};
}

// The absent set and an empty set are opposites to shouldDelete: absent lets every kind through,
// while an empty set would spare every item. All must therefore return nothing instead of an empty
// set.
std::optional<QSet<ClipboardContentType>> deleteKindScopeKinds(DeleteKindScope scope)
{
    switch (scope) {
    case DeleteKindScope::All:
        return std::nullopt;
    case DeleteKindScope::Images:
        return QSet<ClipboardContentType> {ClipboardContentType::Image};
    case DeleteKindScope::NonImages:
        // Written out by hand, so a new content type has to be added here too; otherwise this
        // scope passes it over while All still deletes it.
        return QSet<ClipboardContentType> {ClipboardContentType::Text, ClipboardContentType::Link,
            ClipboardContentType::Code, ClipboardContentType::Color, ClipboardContentType::File};
    }
    return std::nullopt;
}

QString deleteKindScopeTitle(DeleteKindScope scope)
{
    switch (scope) {
    case DeleteKindScope::All:
        // The last argument is part of the key Qt looks translations up by, so rewording it
        // detaches the existing translations.
        return QCoreApplication::translate("DeleteKindScope", "All kinds",
            "Storage tab 'Delete clips' kind scope segment: no kind restriction — delete clips of every content kind");
    case DeleteKindScope::Images:
        return QCoreApplication::translate(
            "DeleteKindScope", "Images", "Storage tab 'Delete clips' kind scope segment: delete only image clips");
    case DeleteKindScope::NonImages:
        return QCoreApplication::translate("DeleteKindScope", "Non-images",
            "Storage tab 'Delete clips' kind scope segment: delete every non-image clip (text, code, links, colors, "
            "file clips)");
    }
    return {};
}

QString deleteRangePresetRawValue(DeleteRangePreset preset)
{
    switch (preset) {
    case DeleteRangePreset::LastHour:
        return QStringLiteral("lastHour");
    case DeleteRangePreset::Last24Hours:
        return QStringLiteral("last24Hours");
    case DeleteRangePreset::Last7Days:
        return QStringLiteral("last7Days");
    case DeleteRangePreset::Last30Days:
        return QStringLiteral("last30Days");
    case DeleteRangePreset::OlderThan30Days:
        return QStringLiteral("olderThan30Days");
    case DeleteRangePreset::OlderThan90Days:
        return QStringLiteral("olderThan90Days");
    case DeleteRangePreset::Everything:
        return QStringLiteral("everything");
    case DeleteRangePreset::Custom:
        return QStringLiteral("custom");
    }
    return {};
}

std::optional<DeleteRangePreset> deleteRangePresetFromRawValue(const QString& raw)
{
    // Works like the scope lookup: a preset has to be in allDeleteRangePresets to be read back.
    for (DeleteRangePreset preset : allDeleteRangePresets()) {
        if (deleteRangePresetRawValue(preset) == raw) {
            return preset;
        }
    }
    return std::nullopt;
}

QList<DeleteRangePreset> allDeleteRangePresets()
{
    return {DeleteRangePreset::LastHour, DeleteRangePreset::Last24Hours, DeleteRangePreset::Last7Days,
        DeleteRangePreset::Last30Days, DeleteRangePreset::OlderThan30Days, DeleteRangePreset::OlderThan90Days,
        DeleteRangePreset::Everything, DeleteRangePreset::Custom};
}

// Each bound is a plain offset from the given time. With now at 10,000,000 seconds, LastHour
// starts at 9,996,400. The Last presets have no upper end, so an item stamped later than now falls
// inside them too.
std::optional<DateBounds> deleteRangePresetDateBounds(DeleteRangePreset preset, Timestamp now)
{
    switch (preset) {
    case DeleteRangePreset::LastHour:
        return DateBounds {now.addingSeconds(-3600), std::nullopt};
    case DeleteRangePreset::Last24Hours:
        return DateBounds {now.addingSeconds(-86400), std::nullopt};
    case DeleteRangePreset::Last7Days:
        return DateBounds {now.addingSeconds(-604800), std::nullopt};
    case DeleteRangePreset::Last30Days:
        return DateBounds {now.addingSeconds(-2592000), std::nullopt};
    case DeleteRangePreset::OlderThan30Days:
        // The same instant that starts Last30Days ends this range. An item copied exactly
        // 2,592,000 seconds ago belongs to Last30Days, because the lower bound is inclusive and
        // the upper one exclusive.
        return DateBounds {std::nullopt, now.addingSeconds(-2592000)};
    case DeleteRangePreset::OlderThan90Days:
        return DateBounds {std::nullopt, now.addingSeconds(-7776000)};
    case DeleteRangePreset::Everything:
        // Both ends are open, yet a value is returned. Custom returns no value at all, so callers
        // must not treat the two alike.
        return DateBounds {};
    case DeleteRangePreset::Custom:
        return std::nullopt;
    }
    return std::nullopt;
}

QString deleteRangePresetTitle(DeleteRangePreset preset)
{
    switch (preset) {
    case DeleteRangePreset::LastHour:
        return QCoreApplication::translate("DeleteRangePreset", "Last hour",
            "Storage tab 'Delete clips' range picker: remove everything copied in the last hour");
    case DeleteRangePreset::Last24Hours:
        return QCoreApplication::translate("DeleteRangePreset", "Last 24 hours",
            "Storage tab 'Delete clips' range picker: remove everything copied in the last 24 hours");
    case DeleteRangePreset::Last7Days:
        return QCoreApplication::translate("DeleteRangePreset", "Last 7 days",
            "Storage tab 'Delete clips' range picker: remove everything copied in the last 7 days");
    case DeleteRangePreset::Last30Days:
        return QCoreApplication::translate("DeleteRangePreset", "Last 30 days",
            "Storage tab 'Delete clips' range picker: remove everything copied in the last 30 days");
    case DeleteRangePreset::OlderThan30Days:
        return QCoreApplication::translate("DeleteRangePreset", "Older than 30 days",
            "Storage tab 'Delete clips' range picker: remove everything copied before 30 days ago");
    case DeleteRangePreset::OlderThan90Days:
        return QCoreApplication::translate("DeleteRangePreset", "Older than 90 days",
            "Storage tab 'Delete clips' range picker: remove everything copied before 90 days ago");
    case DeleteRangePreset::Everything:
        return QCoreApplication::translate("DeleteRangePreset", "All history",
            "Storage tab 'Delete clips' range picker: remove the entire clipboard history");
    case DeleteRangePreset::Custom:
        return QCoreApplication::translate("DeleteRangePreset", "Custom range\u2026",
            "Storage tab 'Delete clips' range picker: reveal two date pickers for an explicit from/to range");
    }
    return {};
}

namespace RangeDeletion {

bool Options::restrictsNothing() const
{
    // A kind set that is present but empty still counts as a restriction. The date bounds are not
    // looked at.
    return !kinds && !keepPinnedAndAnnotated && keepMatching.isEmpty() && keepIDs.isEmpty();
}

// Each test can only spare the item, and what none of them spares is deleted. The order does not
// change the answer, but it leaves the keep rules, which may cost the most, for items that nothing
// else has spared.
bool shouldDelete(const ClipboardEntry& entry, const Options& options)
{
    if (options.from && entry.copiedAt < *options.from) {
        return false;
    }
    // With bounds 100 and 200, an item at 100 is deleted and one at 200 is kept, so adjoining
    // ranges share no item.
    if (options.to && !(entry.copiedAt < *options.to)) {
        return false;
    }
    if (options.kinds && !options.kinds->contains(entry.kind)) {
        return false;
    }
    // The note is not trimmed, so a single space is enough to keep the item.
    if (options.keepPinnedAndAnnotated && (entry.isPinned || (entry.note && !entry.note->isEmpty()))) {
        return false;
    }
    if (options.keepIDs.contains(entry.id)) {
        return false;
    }
    for (const KeepRule& rule : options.keepMatching) {
        // Calling an empty std::function throws, so an empty rule is skipped and keeps nothing.
        if (rule && rule(entry)) {
            return false;
        }
    }
    return true;
}

} // namespace RangeDeletion

// Works on its own copy of the list and returns it. Toggling "b" in a, b, b gives a, b, so a
// duplicate leaves the value present.
QStringList toggledMembership(const QString& value, QStringList list)
{
    const qsizetype index = list.indexOf(value);
    if (index < 0) {
        list.append(value);
    } else {
        list.removeAt(index);
    }
    return list;
}

} // namespace tovanel
