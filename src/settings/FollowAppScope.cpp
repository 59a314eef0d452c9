/*
 * Decides whether the popup follows the application in front, merges the applications from the
 * list and the contexts, and words the short lines that explain the setting. The functions keep no
 * state: mode, applications and contexts come in as arguments and a fresh value goes out. An
 * identifier counts as listed through either source, both in the yes/no answer and in the merged
 * list, so the two agree. Wording and sorting depend on the installed translation and the default
 * locale at the time of the call.
 */
#include "settings/FollowAppScope.h"

#include <QCollator>
#include <QCoreApplication>
#include <QLocale>
#include <QSet>

#include <algorithm>

namespace tovanel {

namespace {

// Named for lupdate, which files the texts of a Tr::tr() under its class's declared context.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(FollowAppScope)
};

// "a, b, and c" in English; the locale's own list pattern elsewhere.
QString localizedList(const QStringList& parts)
{
    return QLocale().createSeparatedList(parts);
}

} // namespace

bool followAppScopeApplies(FollowAppScopeMode mode, const std::optional<QString>& bundleID,
    const QList<ContextAppSource>& apps, const QList<AppContext>& contexts)
{
    if (mode == FollowAppScopeMode::allApps)
        return true;
    // An empty identifier has to stop here, since an entry with an empty identifier in either list
    // would otherwise match it.
    if (!bundleID || bundleID->isEmpty())
        return false;
    const bool listed
        = std::any_of(apps.begin(), apps.end(), [&](const ContextAppSource& app) { return app.bundleID == *bundleID; });
    if (listed)
        return true;
    // A context is enough on its own: with no listed applications and a context for "x", the
    // answer for "x" is still true.
    return std::any_of(
        contexts.begin(), contexts.end(), [&](const AppContext& context) { return context.appBundleID == *bundleID; });
}

QList<ContextAppSource> followAppScopeAppList(const QList<ContextAppSource>& apps, const QList<AppContext>& contexts)
{
    QList<ContextAppSource> result;
    // Shared by both loops, which is what lets the explicit list win. With "x" listed as "Foo" and
    // contexts "x" as "Bar" and "y" as "Baz", the result holds "Foo" and "Baz", then sorts to
    // "Baz", "Foo".
    QSet<QString> seen;
    for (const ContextAppSource& app : apps) {
        if (app.bundleID.isEmpty() || seen.contains(app.bundleID))
            continue;
        seen.insert(app.bundleID);
        result.append(app);
    }
    for (const AppContext& context : contexts) {
        if (context.appBundleID.isEmpty() || seen.contains(context.appBundleID))
            continue;
        seen.insert(context.appBundleID);
        result.append(ContextAppSource {context.appBundleID, context.appName});
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The sort must be stable, because names that differ only in letter case compare equal here
    // and would otherwise change places unpredictably.
    std::stable_sort(result.begin(), result.end(),
        [&](const ContextAppSource& a, const ContextAppSource& b) { return collator.compare(a.name, b.name) < 0; });
    return result;
}

FollowAppScopeFootnote followAppScopeFootnote(FollowAppScopeMode mode, bool listHasEntries)
{
    // Tested first, so an empty list gives no warning in this mode.
    if (mode == FollowAppScopeMode::allApps) {
        return {Tr::tr("Add an app below to set up a context for it.",
                    "Settings → General: line under the mode control in every-app mode — the filter already runs "
                    "everywhere, so this explains what the list below is FOR"),
            false};
    }
    if (listHasEntries) {
        return {Tr::tr("Everywhere else opens on your full history.",
                    "Settings → General: line under the mode control in list mode — the segment already says “only in "
                    "these apps”, so this states the consequence for every other app"),
            false};
    }
    return {Tr::tr("No apps yet — nothing is filtered.",
                "Settings → General: amber line when the filter is restricted to a list that is still empty, so it "
                "never runs"),
        true};
}

QString followAppScopeOpensWithText(const std::optional<AppContext>& context)
{
    const QString ownClips = Tr::tr("Its own clips",
        "Settings → General app list: what an app with no context opens with — the clips copied from that app");
    // The null test has to come first, as the other tests and all the code below dereference the
    // context.
    if (!context || !context->isCustomized() || context->hasNoSources())
        return ownClips;
    // Takes precedence over the single sources: a context that also binds two collections still
    // reads "All clips".
    if (context->includesAllClips) {
        return Tr::tr(
            "All clips", "Settings → General app list: what an app whose context takes the whole history opens with");
    }

    // Gathers the sources in a fixed order. Own clips, one collection and three kinds give "own
    // clips, 1 collection, and 3 types" in English.
    QStringList parts;
    if (context->includesOwnClips) {
        parts << Tr::tr("own clips",
            "Settings → General app list: source part — the app's own clips, joined with other "
            "sources");
    }
    // The singular is a text of its own without a placeholder, so arg() belongs to the plural
    // branch alone; on the singular, Qt would warn about a missing argument.
    if (const qsizetype n = context->collectionIDs.size(); n > 0) {
        parts << (n == 1
                ? Tr::tr("1 collection", "Settings → General app list: source part for exactly one bound collection")
                : Tr::tr("%1 collections",
                    "Settings → General app list: source part; %1 is how many collections the context binds")
                      .arg(n));
    }
    if (const qsizetype n = context->extraApps.size(); n > 0) {
        parts << (n == 1
                ? Tr::tr("1 more app", "Settings → General app list: source part for exactly one extra source app")
                : Tr::tr("%1 more apps",
                    "Settings → General app list: source part; %1 is how many extra source apps the context adds")
                      .arg(n));
    }
    if (const qsizetype n = context->kinds.size(); n > 0) {
        parts << (n == 1 ? Tr::tr("1 type", "Settings → General app list: source part for exactly one content type")
                         : Tr::tr("%1 types",
                             "Settings → General app list: source part; %1 is how many content types the context adds")
                               .arg(n));
    }
    // Reached when the context passed the checks above but none of the four sources counted here
    // is set; without this the line would be blank.
    if (parts.isEmpty()) {
        return Tr::tr("Custom setup",
            "Settings → General app list: fallback for a context whose sources don't reduce to a short phrase");
    }
    return localizedList(parts);
}

} // namespace tovanel
