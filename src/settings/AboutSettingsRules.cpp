/*
 * Works out the texts, the addresses and the "Copied" state of the About settings from the
 * arguments alone, keeping no state between calls. The current time and the locale are passed in
 * rather than read here. updateStatusText words its date through relativeDateText.
 */
#include "settings/AboutSettingsRules.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <memory>
#include <unicode/locid.h>
#include <unicode/reldatefmt.h>

namespace tovanel::AboutSettingsRules {

QString relativeDateText(Timestamp date, Timestamp now, const QString& localeName)
{
    const double offset = date.secondsSince(now);
    const double distance = std::fabs(offset);
    struct Step {
        double seconds;
        URelativeDateTimeUnit unit;
    };
    // Largest first, because the loop takes the first unit that fits. The lengths are fixed, not
    // calendar ones: 45 days are at least 30 but less than 365, so they count in months.
    static constexpr Step steps[] = {
        {365 * 86400.0, UDAT_REL_UNIT_YEAR},
        {30 * 86400.0, UDAT_REL_UNIT_MONTH},
        {7 * 86400.0, UDAT_REL_UNIT_WEEK},
        {86400.0, UDAT_REL_UNIT_DAY},
        {3600.0, UDAT_REL_UNIT_HOUR},
        {60.0, UDAT_REL_UNIT_MINUTE},
        {1.0, UDAT_REL_UNIT_SECOND},
    };
    Step chosen = steps[6];
    for (const Step& step : steps) {
        if (distance >= step.seconds) {
            chosen = step;
            break;
        }
    }
    // Cuts towards zero and keeps the sign, negative being the past: 36 hours ago is -129600 /
    // 86400 = -1.5, so -1 day, "yesterday" in English.
    const double value = std::trunc(offset / chosen.seconds);
    UErrorCode status = U_ZERO_ERROR;
    icu::RelativeDateTimeFormatter formatter(
        icu::Locale(localeName.toUtf8().constData()), nullptr, UDAT_STYLE_LONG, UDISPCTX_CAPITALIZATION_NONE, status);
    if (U_FAILURE(status))
        return QString::number(value);
    // Half a second ago is cut to negative zero, which the call below replaces with plain 0.
    icu::UnicodeString result;
    // The named form: "yesterday", "now", "last week" where the language has one, else "3 days ago".
    formatter.format(value == 0 ? 0.0 : value, chosen.unit, result, status);
    if (U_FAILURE(status))
        return QString::number(value);
    // The ICU buffer need not end in a null character, so its length is passed; QString copies the
    // text before `result` goes out of scope.
    return QString(reinterpret_cast<const QChar*>(result.getBuffer()), result.length());
}

QString updateStatusText(
    const QString& versionText, const std::optional<Timestamp>& lastCheck, Timestamp now, const QString& localeName)
{
    if (!lastCheck)
        return QCoreApplication::translate(
            "AboutSettingsView", "You’re on Tovanel %1.", "About: update status before any check; %1 is the version")
            .arg(versionText);
    // Both values go into one arg() call: chained calls would also replace a "%2" that came in
    // with the version text.
    return QCoreApplication::translate("AboutSettingsView", "Tovanel %1 · last checked %2.",
        "About: update status; %1 is the version, %2 when the last check ran (e.g. yesterday)")
        .arg(versionText, relativeDateText(*lastCheck, now, localeName));
}

QString updatesNotSetUpText(const QString& versionText)
{
    return QCoreApplication::translate("AboutSettingsView", "Tovanel %1 · updates aren’t set up for this build.",
        "About: update status in a build that has no update feed; %1 is the version")
        .arg(versionText);
}

QUrl websiteAddress(const QString& host)
{
    return QUrl(QStringLiteral("https://") + host, QUrl::StrictMode);
}

QUrl privacyAddress(const QString& host)
{
    return QUrl(QStringLiteral("https://") + host + QStringLiteral("/privacy"), QUrl::StrictMode);
}

QUrl termsAddress(const QString& host)
{
    return QUrl(QStringLiteral("https://") + host + QStringLiteral("/terms"), QUrl::StrictMode);
}

QUrl feedbackMailAddress(const QString& supportAddress)
{
    // The space in the subject is already percent-encoded, since strict parsing corrects nothing.
    return QUrl(
        QStringLiteral("mailto:") + supportAddress + QStringLiteral("?subject=Tovanel%20Feedback"), QUrl::StrictMode);
}

bool copiedShows(const QList<double>& presses, double now)
{
    // The latest event at or before now decides; a reset due at the moment of a press runs before it.
    double latestPress = -1;
    double latestReset = -1;
    // Needed because both times start at -1: without a press they would be equal and the last line
    // would answer true.
    bool anyPress = false;
    for (double press : presses) {
        if (press <= now) {
            anyPress = true;
            latestPress = std::max(latestPress, press);
        }
        if (press + kCopiedSeconds <= now)
            latestReset = std::max(latestReset, press + kCopiedSeconds);
    }
    // Equal times count for the press: with presses at 0 and 0.9, the first reset falls on 0.9
    // together with the second press, and "Copied" shows.
    return anyPress && latestPress >= latestReset;
}

} // namespace tovanel::AboutSettingsRules
