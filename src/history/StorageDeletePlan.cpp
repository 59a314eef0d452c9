/*
 * Works out what a range deletion of clips would remove and words its preview and confirmation.
 * Inputs become date bounds, then RangeDeletion::Options; the counts, the freed bytes and the IDs
 * to delete all come from testing entries with RangeDeletion::shouldDelete, so they agree when
 * given the same entries and options. The label and message functions take the finished counts,
 * and the identity functions turn their inputs into strings that can be compared to notice a
 * change. No function keeps state between calls.
 */
#include "history/StorageDeletePlan.h"

#include "clipboard/ItemTextSupport.h"

#include <QCoreApplication>

#include <algorithm>

namespace tovanel::StorageDeletePlan {

namespace {

// Translation plurals take an int, so larger counts are capped rather than wrapped: 3,000,000,000
// becomes 2,147,483,647, and a negative count becomes 0.
int clampedCount(qint64 count)
{
    return static_cast<int>(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
}

QString undoneText()
{
    return QCoreApplication::translate(
        "StorageDeletePlan", "This can’t be undone.", "Delete clips confirmation: message when nothing is spared");
}

QString keptByRulesText(qint64 keeps)
{
    return QCoreApplication::translate("StorageDeletePlan",
        "%n clips are kept by your keep rules. This can’t be undone.",
        "Delete clips confirmation: how many clips of the range the keep rules spare", clampedCount(keeps));
}

} // namespace

DateBounds windowBounds(const Inputs& inputs, Timestamp now)
{
    // A preset that yields no bounds becomes a window open at both ends.
    if (inputs.preset != DeleteRangePreset::Custom)
        return deleteRangePresetDateBounds(inputs.preset, now).value_or(DateBounds {});
    // The two custom dates may arrive in either order; the earlier one always becomes the start.
    return DateBounds {
        std::min(inputs.customFrom, inputs.customTo),
        std::max(inputs.customFrom, inputs.customTo),
    };
}

// Closes an open end at the moment of the press, so that clips dated after it stay outside the
// deletion. An end that is already set is left alone.
DateBounds pressedBounds(const Inputs& inputs, Timestamp pressedAt)
{
    DateBounds bounds = windowBounds(inputs, pressedAt);
    if (!bounds.to)
        bounds.to = pressedAt;
    return bounds;
}

RangeDeletion::Options deleteOptions(const Inputs& inputs, const DateBounds& bounds)
{
    RangeDeletion::Options options;
    options.from = bounds.from;
    options.to = bounds.to;
    options.keepPinnedAndAnnotated = inputs.keepPinnedAndAnnotated;
    options.keepIDs = inputs.keepIDs;
    // The rule matches are added to the explicitly kept IDs, so an entry found in either set is
    // spared; without matches only the explicit IDs count.
    if (inputs.smartKeepMatchIDs)
        options.keepIDs.unite(*inputs.smartKeepMatchIDs);
    options.kinds = deleteKindScopeKinds(inputs.kindScope);
    return options;
}

bool canCountInDatabase(const RangeDeletion::Options& options, bool hasKeepRules)
{
    return options.restrictsNothing() && !hasKeepRules;
}

// The entries are always counted, as that number stands in while the database count is absent.
// When the database can count, its number wins and nothing is reported as kept.
Counts previewCounts(const SharedEntryList& entries, const RangeDeletion::Options& options, bool databaseCountable,
    std::optional<qint64> databaseCount)
{
    qint64 removes = 0;
    for (const ClipboardEntry& entry : entries) {
        if (RangeDeletion::shouldDelete(entry, options))
            ++removes;
    }
    if (databaseCountable)
        return Counts {std::max<qint64>(0, databaseCount.value_or(removes)), 0};
    // The baseline has the same dates and kinds but takes over none of the keep settings, so the
    // difference is what those settings spare: with 10 entries in the window and 7 to remove, 3
    // are kept.
    RangeDeletion::Options baseline;
    baseline.from = options.from;
    baseline.to = options.to;
    baseline.kinds = options.kinds;
    qint64 window = 0;
    for (const ClipboardEntry& entry : entries) {
        if (RangeDeletion::shouldDelete(entry, baseline))
            ++window;
    }
    return Counts {removes, std::max<qint64>(0, window - removes)};
}

QString countLabel(const Counts& counts)
{
    // Tested first, so a selection whose clips are all spared also reads as no match.
    if (counts.removes == 0)
        return QCoreApplication::translate("StorageDeletePlan", "No clips match this selection.",
            "Delete clips: count line when the selection is empty");
    if (counts.keeps < 1)
        return QCoreApplication::translate(
            "StorageDeletePlan", "Removes %n clips.", "Delete clips: count line", clampedCount(counts.removes));
    // translate fills in %n and leaves %1 for arg, which inserts the kept count with the locale's
    // digit grouping.
    return QCoreApplication::translate("StorageDeletePlan", "Removes %n clips · keeps %1.",
        "Delete clips: count line with the clips the keep rules spare", clampedCount(counts.removes))
        .arg(QLocale().toString(counts.keeps));
}

QString confirmTitle(DeleteKindScope scope, const Counts& counts, std::optional<qint64> reclaimBytes)
{
    const int removes = clampedCount(counts.removes);
    switch (scope) {
    case DeleteKindScope::Images:
        // An unknown size and a size of zero both give the title without a size.
        if (!reclaimBytes || *reclaimBytes < 1)
            return QCoreApplication::translate(
                "StorageDeletePlan", "Delete %n image clips?", "Delete clips confirmation title: images only", removes);
        return QCoreApplication::translate("StorageDeletePlan", "Delete %n image clips (%1)?",
            "Delete clips confirmation title: images only, with the space freed", removes)
            .arg(formatFileByteCount(*reclaimBytes));
    case DeleteKindScope::NonImages:
        return QCoreApplication::translate("StorageDeletePlan", "Delete %n non-image clips?",
            "Delete clips confirmation title: everything but images", removes);
    case DeleteKindScope::All:
        break;
    }
    return QCoreApplication::translate(
        "StorageDeletePlan", "Delete %n clips?", "Delete clips confirmation title", removes);
}

QString confirmMessage(
    DeleteKindScope scope, DeleteRangePreset preset, const Counts& counts, bool keepPinnedAndAnnotated)
{
    // The range is named only for the narrower kind scopes; the full scope goes straight to the
    // outcome.
    if (scope == DeleteKindScope::All)
        return counts.keeps < 1 ? undoneText() : keptByRulesText(counts.keeps);
    const QString range = QCoreApplication::translate(
        "StorageDeletePlan", "Range: %1.", "Delete clips confirmation: the chosen time range, named by its preset")
                              .arg(deleteRangePresetTitle(preset));
    QString rest;
    // A kept count takes precedence; the general sentence about pinned and annotated clips appears
    // only when that count is zero.
    if (counts.keeps >= 1)
        rest = keptByRulesText(counts.keeps);
    else if (keepPinnedAndAnnotated)
        rest = QCoreApplication::translate("StorageDeletePlan",
            "Pinned and annotated clips are kept. This can’t be undone.",
            "Delete clips confirmation: the pinned and annotated clips stay");
    else
        rest = undoneText();
    return range + QLatin1Char(' ') + rest;
}

QString kindBreakdownText(DeleteKindScope scope, const QMap<DeleteKindScope, StorageKindUsage::Bucket>& usage)
{
    const QList<DeleteKindScope> shown = scope == DeleteKindScope::All
        ? QList<DeleteKindScope> {DeleteKindScope::Images, DeleteKindScope::NonImages}
        : QList<DeleteKindScope> {scope};
    QStringList parts;
    for (const DeleteKindScope group : shown) {
        const auto bucket = usage.constFind(group);
        // Groups without usage data or without clips are left out, so the text can be empty.
        if (bucket == usage.constEnd() || bucket->count <= 0)
            continue;
        const QString size
            = (bucket->approximate ? QStringLiteral("~") : QString()) + formatFileByteCount(bucket->bytes);
        parts.append(QCoreApplication::translate("StorageDeletePlan", "%1 · %n clips · %2",
            "Delete clips: usage of one kind group (its name, clips, size)", clampedCount(bucket->count))
                         .arg(deleteKindScopeTitle(group), size));
    }
    return parts.join(QStringLiteral("   "));
}

std::optional<qint64> reclaimBytes(
    const SharedEntryList& entries, const RangeDeletion::Options& options, const StorageKindUsage::BlobSizes& blobSizes)
{
    // Without any blob sizes the result is unknown, which differs from a known total of 0. Once
    // sizes exist, a blob missing from the map adds 0.
    if (blobSizes.isEmpty())
        return std::nullopt;
    qint64 total = 0;
    for (const ClipboardEntry& entry : entries) {
        if (!RangeDeletion::shouldDelete(entry, options))
            continue;
        if (entry.blobFilename)
            total += blobSizes.value(*entry.blobFilename, 0);
        if (entry.richBlobFilename)
            total += blobSizes.value(*entry.richBlobFilename, 0);
    }
    return total;
}

QString databaseCountIdentity(DeleteRangePreset preset, const DateBounds& bounds, bool databaseCountable,
    bool keepPinnedAndAnnotated, qsizetype entryCount, qint64 deleteGeneration)
{
    const auto seconds = [](const std::optional<Timestamp>& moment) {
        return moment ? QString::number(moment->unixSeconds(), 'f', 3) : QString();
    };
    // The bounds of a preset move with the clock and would change the identity on every call, so a
    // fixed word replaces them. Custom bounds are written to the millisecond, and a missing one
    // leaves its place empty.
    const QString window = preset == DeleteRangePreset::Custom
        ? seconds(bounds.from) + QLatin1Char('|') + seconds(bounds.to)
        : QStringLiteral("rolling");
    const auto flag = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
    return QStringList {deleteRangePresetRawValue(preset), window, flag(databaseCountable),
        flag(keepPinnedAndAnnotated), QString::number(entryCount), QString::number(deleteGeneration)}
        .join(QLatin1Char('|'));
}

// Waited one after another, the three delays add up to 720 ms. The list is static, so the returned
// reference stays valid.
const QList<int>& databaseCountRetryDelaysMs()
{
    static const QList<int> delays {120, 240, 360};
    return delays;
}

QString usageIdentity(qint64 historyVersion, qint64 deleteGeneration)
{
    // The separator keeps different pairs apart: 1 and 23 give "1|23", while 12 and 3 give "12|3".
    return QString::number(historyVersion) + QLatin1Char('|') + QString::number(deleteGeneration);
}

QString keepMatchIdentity(qint64 historyVersion, size_t rulesHash)
{
    return QString::number(historyVersion) + QLatin1Char('|') + QString::number(rulesHash);
}

// Takes the same flag as previewCounts; passing both the same value keeps the preview and the
// deletion on one basis.
DeletionPath deletionPath(bool databaseCountable)
{
    return databaseCountable ? DeletionPath::databaseRange : DeletionPath::matchingIDs;
}

// Applies the test that previewCounts uses for its removals, so equal entries and options select
// the same clips.
QSet<QUuid> idsToDelete(const SharedEntryList& entries, const RangeDeletion::Options& options)
{
    QSet<QUuid> ids;
    for (const ClipboardEntry& entry : entries) {
        if (RangeDeletion::shouldDelete(entry, options))
            ids.insert(entry.id);
    }
    return ids;
}

} // namespace tovanel::StorageDeletePlan
