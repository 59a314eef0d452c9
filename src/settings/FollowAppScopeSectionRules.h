#pragma once

#include "core/rules/AppContext.h"
#include "core/rules/ContextAppSource.h"

#include <QList>
#include <QString>

#include <optional>

namespace tovanel {

// What the follow-app section of the General tab shows and what its add-app picker offers, without a widget.
namespace FollowAppScopeSectionRules {

// The section's face: nothing at all; the label with the applications that have a context (follow-app off); or the
// mode control, footnote, list and add button (follow-app on).
enum class Face { empty, contextList, followApp };

struct Section {
    Face face = Face::empty;
    // The rows, in name order.
    QList<ContextAppSource> rows;
    // The number of entries of the full list (added applications and applications with a context), which the
    // footnote reads.
    int fullCount = 0;
};
Section section(bool followAppScope, const QList<ContextAppSource>& apps, const QList<AppContext>& contexts);

// A long list shows its first five rows until unfolded; the fold button is there from six rows on.
inline constexpr int foldLimit = 5;
struct Fold {
    int shown = 0;
    bool hasButton = false;
    // Rows hidden now (0 while unfolded).
    int hidden = 0;
};
Fold fold(int rows, bool expanded);

// The follow-app list without every entry of that identifier (exact comparison); unchanged when none matches.
QList<ContextAppSource> withoutApp(const QList<ContextAppSource>& apps, const QString& bundleID);
// The list with the application appended, or nothing when the identifier is empty or already listed.
std::optional<QList<ContextAppSource>> withApp(const QList<ContextAppSource>& apps, const ContextAppSource& app);

// The picker's candidates: the running applications (in the desktop's order), then the history's source
// applications, without this application, without any application listed or with a context, each identifier once
// (the first wins, so a running application's name beats the history's); names fall back to the identifier; sorted
// by name case-insensitively for the current locale, equal names keeping their gathering order.
QList<ContextAppSource> addCandidates(const QList<ContextAppSource>& running,
    const QList<ContextAppSource>& historySources, const QList<ContextAppSource>& apps,
    const QList<AppContext>& contexts, const QString& ownIdentity);

// The picker's list height: 24 per row plus 8, with half a ninth row in view from nine candidates on.
inline constexpr double candidateRowHeight = 24;
double pickerListHeight(int candidates);

} // namespace FollowAppScopeSectionRules

} // namespace tovanel
