#pragma once

#include "clipboard/ClipboardEntry.h"
#include "clipboard/SharedEntryList.h"
#include "history/RangeDeletion.h"
#include "history/StorageKindUsage.h"
#include "platform/Timestamp.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QUuid>

#include <optional>

namespace tovanel::StorageDeletePlan {

// The rules of the storage settings' deletion form: which clips a chosen window, kind group and keep set remove,
// the counts and texts the form shows for them, and which store operation removes them. Pure functions; the
// form's view holds the state and runs the background work.

// What the form's controls and the kept collections decide.
struct Inputs {
    DeleteRangePreset preset = DeleteRangePreset::LastHour;
    Timestamp customFrom;
    Timestamp customTo;
    DeleteKindScope kindScope = DeleteKindScope::All;
    bool keepPinnedAndAnnotated = true;
    // Whether a kept collection has a rule (its matches come in smartKeepMatchIDs).
    bool hasKeepRules = false;
    // The members of the kept manual collections.
    QSet<QUuid> keepIDs;
    // What the keep rules matched in the last completed matching; nothing before the first.
    std::optional<QSet<QUuid>> smartKeepMatchIDs;
};

// The window at `now`: the preset's bounds, or the custom dates in the order that makes a window (earlier first).
// Start inclusive, end exclusive.
DateBounds windowBounds(const Inputs& inputs, Timestamp now);
// The window a confirmed deletion uses: the bounds at the moment "Delete…" was pressed, an open end closed at that
// moment, so the numbers the dialog states and the clips it removes are the same, and a clip copied after the press
// stays.
DateBounds pressedBounds(const Inputs& inputs, Timestamp pressedAt);

// The options of the deletion: the window, the toggle, the kept identifiers (members and rule matches together; the
// rules themselves never reach the store) and the kind group.
RangeDeletion::Options deleteOptions(const Inputs& inputs, const DateBounds& bounds);
// Whether the database can count and remove the window by itself: nothing but the dates decides.
bool canCountInDatabase(const RangeDeletion::Options& options, bool hasKeepRules);

struct Counts {
    qint64 removes = 0;
    qint64 keeps = 0;
    bool operator==(const Counts&) const = default;
};
// What the deletion would remove and what the keep rules spare. Database-countable: the database count when there
// is one (else the in-memory count) and nothing kept; otherwise both from the in-memory history.
Counts previewCounts(const SharedEntryList& entries, const RangeDeletion::Options& options, bool databaseCountable,
    std::optional<qint64> databaseCount);

// "No clips match this selection.", "Removes %n clips." or "Removes %n clips · keeps %1.".
QString countLabel(const Counts& counts);
// The dialog's title and message for the kind group, computed when it is shown.
QString confirmTitle(DeleteKindScope scope, const Counts& counts, std::optional<qint64> reclaimBytes);
QString confirmMessage(
    DeleteKindScope scope, DeleteRangePreset preset, const Counts& counts, bool keepPinnedAndAnnotated);

// The usage line: one part per shown group with clips ("Images · 3 clips · 1.2 MB"), three spaces apart; images
// then non-images for All, the chosen group alone otherwise. Empty hides the line.
QString kindBreakdownText(DeleteKindScope scope, const QMap<DeleteKindScope, StorageKindUsage::Bucket>& usage);
// The bytes the blob files of the clips to delete take; nothing before the sizes were measured.
std::optional<qint64> reclaimBytes(const SharedEntryList& entries, const RangeDeletion::Options& options,
    const StorageKindUsage::BlobSizes& blobSizes);

// The identity of the database count: what changes the count and nothing that moves with the clock, so the
// rolling presets do not recount as time passes.
QString databaseCountIdentity(DeleteRangePreset preset, const DateBounds& bounds, bool databaseCountable,
    bool keepPinnedAndAnnotated, qsizetype entryCount, qint64 deleteGeneration);
// The waits before the retries of a failed database count, in milliseconds.
const QList<int>& databaseCountRetryDelaysMs();
// The identity of the usage measurement and of the keep-rule matching.
QString usageIdentity(qint64 historyVersion, qint64 deleteGeneration);
QString keepMatchIdentity(qint64 historyVersion, size_t rulesHash);

// How a confirmed deletion goes to the store: the window as a database range, or the identifiers of the in-memory
// clips the options select.
enum class DeletionPath { databaseRange, matchingIDs };
DeletionPath deletionPath(bool databaseCountable);
QSet<QUuid> idsToDelete(const SharedEntryList& entries, const RangeDeletion::Options& options);

} // namespace tovanel::StorageDeletePlan
