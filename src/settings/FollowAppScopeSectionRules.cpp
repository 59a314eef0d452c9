/*
 * Computes what the follow-app section shows, how its list folds, how the list changes, and which
 * applications can be added. Both the section and the candidates start from followAppScopeAppList,
 * so an application shown in the full list is not offered again. Everything is a pure function
 * that returns new values and leaves its inputs as they were.
 */
#include "settings/FollowAppScopeSectionRules.h"

#include "settings/FollowAppScope.h"

#include <QCollator>
#include <QSet>

#include <algorithm>

namespace tovanel::FollowAppScopeSectionRules {

Section section(bool followAppScope, const QList<ContextAppSource>& apps, const QList<AppContext>& contexts)
{
    Section result;
    const QList<ContextAppSource> full = followAppScopeAppList(apps, contexts);
    // Counted before the filter below, so it can exceed the rows: with "a" and "b" listed and a
    // context for "a" alone, follow-app off gives one row and a count of 2.
    result.fullCount = static_cast<int>(full.size());
    if (followAppScope) {
        result.face = Face::followApp;
        result.rows = full;
        return result;
    }
    QSet<QString> withContext;
    for (const AppContext& context : contexts)
        withContext.insert(context.appBundleID);
    for (const ContextAppSource& app : full) {
        if (withContext.contains(app.bundleID))
            result.rows.append(app);
    }
    // With follow-app on, the face stays followApp even when there are no rows; the empty face
    // belongs to the off state.
    result.face = result.rows.isEmpty() ? Face::empty : Face::contextList;
    return result;
}

// Seven rows give 5 shown and 2 hidden, or 7 and 0 when expanded. The button stays while expanded,
// so the list can be folded again.
Fold fold(int rows, bool expanded)
{
    Fold result;
    result.hasButton = rows > foldLimit;
    if (expanded || rows <= foldLimit) {
        result.shown = rows;
        return result;
    }
    result.shown = foldLimit;
    result.hidden = rows - foldLimit;
    return result;
}

QList<ContextAppSource> withoutApp(const QList<ContextAppSource>& apps, const QString& bundleID)
{
    QList<ContextAppSource> result;
    for (const ContextAppSource& app : apps) {
        if (app.bundleID != bundleID)
            result.append(app);
    }
    return result;
}

std::optional<QList<ContextAppSource>> withApp(const QList<ContextAppSource>& apps, const ContextAppSource& app)
{
    if (app.bundleID.isEmpty())
        return std::nullopt;
    const bool listed = std::any_of(
        apps.begin(), apps.end(), [&](const ContextAppSource& entry) { return entry.bundleID == app.bundleID; });
    if (listed)
        return std::nullopt;
    QList<ContextAppSource> result = apps;
    result.append(app);
    return result;
}

QList<ContextAppSource> addCandidates(const QList<ContextAppSource>& running,
    const QList<ContextAppSource>& historySources, const QList<ContextAppSource>& apps,
    const QList<AppContext>& contexts, const QString& ownIdentity)
{
    // Starts with the listed applications and grows with each accepted option, so one set handles
    // both exclusion and duplicates.
    QSet<QString> taken;
    for (const ContextAppSource& app : followAppScopeAppList(apps, contexts))
        taken.insert(app.bundleID);
    QList<ContextAppSource> result;
    const auto offer = [&](const ContextAppSource& option) {
        if (option.bundleID.isEmpty() || (!ownIdentity.isEmpty() && option.bundleID == ownIdentity))
            return;
        if (taken.contains(option.bundleID))
            return;
        taken.insert(option.bundleID);
        // The fallback is applied before sorting, so a nameless option is placed by its
        // identifier.
        result.append({option.bundleID, option.name.isEmpty() ? option.bundleID : option.name});
    };
    for (const ContextAppSource& option : running)
        offer(option);
    for (const ContextAppSource& option : historySources)
        offer(option);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(result.begin(), result.end(),
        [&](const ContextAppSource& a, const ContextAppSource& b) { return collator.compare(a.name, b.name) < 0; });
    return result;
}

double pickerListHeight(int candidates)
{
    // Eight candidates give 8 * 24 + 8 = 200; nine or more stay at 8.5 * 24 + 8 = 212.
    const double rows = candidates <= 8 ? candidates : 8.5;
    return rows * candidateRowHeight + 8;
}

} // namespace tovanel::FollowAppScopeSectionRules
