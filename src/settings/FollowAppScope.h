#pragma once

#include "core/rules/AppContext.h"
#include "core/rules/ContextAppSource.h"
#include "settings/SettingsValueTypes.h"

#include <QList>
#include <QString>

#include <optional>

namespace tovanel {

// Whether the popup should follow the application in front: always in `allApps` mode; otherwise only for an
// application in the list or one with a context, matched exactly (letter case counts). Never without an identifier
// outside `allApps`.
bool followAppScopeApplies(FollowAppScopeMode mode, const std::optional<QString>& bundleID,
    const QList<ContextAppSource>& apps, const QList<AppContext>& contexts);

// The list the general settings show: the explicit list, then the applications of the contexts, each identifier once
// (the first wins, so the explicit list's name beats a context's), without empty identifiers, sorted by name
// case-insensitively for the current locale and otherwise keeping that order.
QList<ContextAppSource> followAppScopeAppList(const QList<ContextAppSource>& apps, const QList<AppContext>& contexts);

// The line under the mode control, and whether it is a warning (shown in the caution colour).
struct FollowAppScopeFootnote {
    QString text;
    bool isWarning = false;
    bool operator==(const FollowAppScopeFootnote&) const = default;
};
FollowAppScopeFootnote followAppScopeFootnote(FollowAppScopeMode mode, bool listHasEntries);

// What a listed application opens with, in one short line.
QString followAppScopeOpensWithText(const std::optional<AppContext>& context);

} // namespace tovanel
