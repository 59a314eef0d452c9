#include "collections/ContextMatcher.h"

#include "collections/SelectedEntries.h"

namespace tovanel {

namespace {

bool sourceIs(const ClipboardEntry& entry, const QString& bundleID)
{
    // Application ids are exact here: letter case makes another application.
    return entry.sourceAppBundleID && *entry.sourceAppBundleID == bundleID;
}

bool inUnion(const ClipboardEntry& entry, const ContextResolvePlan& plan)
{
    if (!plan.extraBundleIDs.isEmpty() && entry.sourceAppBundleID
        && plan.extraBundleIDs.contains(*entry.sourceAppBundleID))
        return true;
    if (!plan.kinds.isEmpty() && plan.kinds.contains(entry.kind))
        return true;
    return plan.unionIDs && !plan.unionIDs->isEmpty() && plan.unionIDs->contains(entry.id);
}

enum class Verdict { skip, select, appendWithoutRule };

Verdict sourceVerdict(const ClipboardEntry& entry, const ContextResolvePlan& plan)
{
    if (plan.allClips)
        return Verdict::select;
    if (plan.ownBundleID) {
        if (sourceIs(entry, *plan.ownBundleID))
            return Verdict::select;
        return inUnion(entry, plan) ? Verdict::select : Verdict::skip;
    }
    if (plan.unionIDs || !plan.extraBundleIDs.isEmpty() || !plan.kinds.isEmpty())
        return inUnion(entry, plan) ? Verdict::select : Verdict::skip;
    // No source at all: the extra rule alone decides, else the application's own items stand in.
    if (plan.rule)
        return Verdict::select;
    if (plan.fallbackBundleID && sourceIs(entry, *plan.fallbackBundleID))
        return Verdict::appendWithoutRule;
    return Verdict::skip;
}

// Positions first, copies once at the end: a result holds whole items, and copying them into a list sized
// exactly is far cheaper than growing it item by item.
std::optional<QList<ClipboardEntry>> walk(
    const SharedEntryList& entries, const ContextResolvePlan& plan, int interval, const CancellationToken* cancellation)
{
    if (plan.ruleUncompilable)
        return QList<ClipboardEntry>();
    const qsizetype stride = std::max(1, interval);
    QList<qsizetype> positions;
    for (qsizetype position = 0; position < entries.size(); ++position) {
        if (cancellation && position % stride == 0 && cancellation->isCancelled())
            return std::nullopt;
        const ClipboardEntry& entry = entries[position];
        const Verdict verdict = sourceVerdict(entry, plan);
        if (verdict == Verdict::skip)
            continue;
        if (verdict == Verdict::appendWithoutRule || !plan.rule) {
            positions.append(position);
            continue;
        }
        if (plan.rule->matches(entry))
            positions.append(position);
        // A regular expression that could not start would make every later item wait out the start deadline too.
        if (plan.rule->wasIndeterminate())
            break;
    }
    return entriesAt(entries, positions);
}

} // namespace

std::optional<QList<ClipboardEntry>> collectMatches(
    const SharedEntryList& entries, const ContextResolvePlan& plan, int interval)
{
    return walk(entries, plan, interval, nullptr);
}

std::optional<QList<ClipboardEntry>> collectMatchesAsync(
    const SharedEntryList& entries, const ContextResolvePlan& plan, int interval, const CancellationToken& cancellation)
{
    return walk(entries, plan, interval, &cancellation);
}

} // namespace tovanel
