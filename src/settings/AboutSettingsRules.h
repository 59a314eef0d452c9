#pragma once

#include "platform/Timestamp.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace tovanel::AboutSettingsRules {

// How long "Copied" shows after a press of "Copy".
inline constexpr double kCopiedSeconds = 0.9;

// The subtitle of "Software Update": "You’re on Tovanel <version>." before any check, else "Tovanel <version> · last
// checked <when>." with the check's date relative to `now` in the words of `localeName` (an ICU locale).
QString updateStatusText(
    const QString& versionText, const std::optional<Timestamp>& lastCheck, Timestamp now, const QString& localeName);
// The subtitle of "Software Update" in a build without an update feed: "Tovanel <version> · updates aren’t set up for
// this build."
QString updatesNotSetUpText(const QString& versionText);

// The date relative to now, wide, named where the language has a name ("yesterday", "now"); the largest unit
// that is at least one (seconds, minutes, hours, days, weeks, months, years).
QString relativeDateText(Timestamp date, Timestamp now, const QString& localeName);

// "https://<host>", "https://<host>/privacy", "https://<host>/terms".
QUrl websiteAddress(const QString& host);
QUrl privacyAddress(const QString& host);
QUrl termsAddress(const QString& host);
// The feedback mail: "mailto:<address>?subject=Tovanel%20Feedback".
QUrl feedbackMailAddress(const QString& supportAddress);

// Whether "Copied" shows at `now` after presses of "Copy" at the given times (seconds on a monotonic clock): each
// press shows it and schedules its own reset kCopiedSeconds later; a later press cancels no earlier reset, so two
// presses 0.5 s apart show "Copy" again 0.9 s after the first.
bool copiedShows(const QList<double>& presses, double now);

} // namespace tovanel::AboutSettingsRules
