#pragma once

#include <QDateTime>
#include <QTimeZone>

#include <cmath>
#include <compare>

namespace tovanel {

// A point in time as seconds since 2001-01-01 00:00:00 UTC, in a double, so fractions of a second survive every
// round trip through the database (seconds since 1970 in a double) and the JSON files (seconds since 2001).
struct Timestamp {
    // Seconds between 1970-01-01 and 2001-01-01.
    static constexpr double kUnixToReference = 978307200.0;

    double sinceReferenceDate = 0.0;

    static constexpr Timestamp fromReferenceSeconds(double seconds) { return Timestamp {seconds}; }
    static constexpr Timestamp fromUnixSeconds(double seconds) { return Timestamp {seconds - kUnixToReference}; }
    static Timestamp fromDateTime(const QDateTime& dateTime)
    {
        return fromUnixSeconds(static_cast<double>(dateTime.toMSecsSinceEpoch()) / 1000.0);
    }

    constexpr double unixSeconds() const { return sinceReferenceDate + kUnixToReference; }
    QDateTime toDateTime() const
    {
        return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::llround(unixSeconds() * 1000.0)), Qt::UTC);
    }

    constexpr Timestamp addingSeconds(double seconds) const { return Timestamp {sinceReferenceDate + seconds}; }
    constexpr double secondsSince(Timestamp other) const { return sinceReferenceDate - other.sinceReferenceDate; }

    constexpr auto operator<=>(const Timestamp&) const = default;
    constexpr bool operator==(const Timestamp&) const = default;
};

} // namespace tovanel
