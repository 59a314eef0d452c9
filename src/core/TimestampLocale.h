#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace tovanel {

// The localizations the interface runs in, most preferred first (the stand-in for the main bundle's preferred
// localizations). The application sets them when it installs its translations; until then the list is empty and
// timestampLocale() uses "en". Thread-safe.
void setPreferredLocalizations(const QStringList& localizations);
QStringList preferredLocalizations();

// The locale for date texts: the locale of the first preferred localization ("en" when there is
// none), with a 24-hour clock (hour cycle 0 to 23) and everything else as that locale gives it. Never fails.
//
// QLocale holds no hour cycle, so the 24-hour clock is applied when formatting. Callers format times with it in one
// of two ways, never with QLocale::toString(time, FormatType) directly (that would follow the locale's 12-hour
// pattern):
//   - formatTimestamp(dateTime, skeleton): an ICU skeleton such as "MMMd", "yMMMd", "Hm" or "yMMMdHm", localized
//     for timestampLocaleIdentifier() (which carries the h23 hour cycle), so every hour comes out as 0 to 23;
//   - timestampLocale().toString(dateTime, timeFormat24Hour(QLocale::ShortFormat)) or the date-time variant, whose
//     format strings are the locale's own with each 12-hour field turned into its 24-hour form and the AM/PM field
//     removed.
QLocale timestampLocale();

// The ICU locale identifier of timestampLocale() with the 24-hour hour cycle, e.g. "en@hours=h23".
QString timestampLocaleIdentifier();

// The date in the local time zone, formatted with the pattern that ICU's pattern generator finds for the skeleton
// in timestampLocaleIdentifier(). An empty skeleton gives empty text.
QString formatTimestamp(const QDateTime& dateTime, const QString& skeleton);

// Builds the formatters of the list rows' dates (month and day, with and without the year) for the current locale,
// so that the first paint of the list does not wait for them: ICU's pattern generator takes milliseconds to make.
// Thread-safe; meant for a background thread.
void warmRowTimestampFormats();

// The locale's time (or date-and-time) format of the given length, turned to a 24-hour clock.
QString timeFormat24Hour(QLocale::FormatType type = QLocale::ShortFormat);
QString dateTimeFormat24Hour(QLocale::FormatType type = QLocale::ShortFormat);

// Turns a Qt date-time format string to a 24-hour clock: "h"/"hh" become "H"/"HH" and the AM/PM field ("AP", "ap",
// "A", "a") with the space before it is removed; quoted literals are kept.
QString to24HourFormat(const QString& format);

} // namespace tovanel
