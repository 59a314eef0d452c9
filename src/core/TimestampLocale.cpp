/*
 * Formats dates through ICU for the first preferred localization on a 24-hour clock, and rewrites
 * Qt's own time patterns to match. Each formatting call derives the locale identifier afresh, so a
 * changed localization list takes effect at the next call. Two locks guard the shared state, one
 * for the list and one for the formatter cache; the first is released before the second is taken,
 * so they never nest.
 */
#include "core/TimestampLocale.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <memory>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/unistr.h>

namespace tovanel {

namespace {

QMutex& localizationMutex()
{
    static QMutex mutex;
    return mutex;
}

QStringList& localizationList()
{
    static QStringList list;
    return list;
}

QString firstLocalization()
{
    // Works on a copy, so the lock is already released; an empty first entry counts as none.
    const QStringList list = preferredLocalizations();
    return list.isEmpty() || list.first().isEmpty() ? QStringLiteral("en") : list.first();
}

icu::UnicodeString toIcu(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size()));
}

QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// One formatter per (locale, skeleton), made once and shared under a lock.
struct FormatterCache {
    QMutex mutex;
    QHash<QString, std::shared_ptr<icu::SimpleDateFormat>> formatters;
};

FormatterCache& formatterCache()
{
    static FormatterCache cache;
    return cache;
}

std::shared_ptr<icu::SimpleDateFormat> makeFormatter(const QString& localeId, const QString& skeleton)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(localeId.toUtf8().constData());
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status) || !generator)
        return nullptr;
    const icu::UnicodeString pattern = generator->getBestPattern(toIcu(skeleton), status);
    if (U_FAILURE(status))
        return nullptr;
    auto formatter = std::make_shared<icu::SimpleDateFormat>(pattern, locale, status);
    if (U_FAILURE(status))
        return nullptr;
    return formatter;
}

} // namespace

void setPreferredLocalizations(const QStringList& localizations)
{
    QMutexLocker lock(&localizationMutex());
    localizationList() = localizations;
}

QStringList preferredLocalizations()
{
    QMutexLocker lock(&localizationMutex());
    return localizationList();
}

QLocale timestampLocale()
{
    return QLocale(firstLocalization());
}

QString timestampLocaleIdentifier()
{
    QString base = timestampLocale().name(); // e.g. "en_US"; "C" for unknown names
    // ICU gets "en" in place of Qt's "C", giving "en@hours=h23".
    if (base == QLatin1String("C"))
        base = QStringLiteral("en");
    return base + QStringLiteral("@hours=h23");
}

QString formatTimestamp(const QDateTime& dateTime, const QString& skeleton)
{
    if (skeleton.isEmpty() || !dateTime.isValid())
        return QString();
    const QString localeId = timestampLocaleIdentifier();
    // The locale is part of the key, so formatters made for an earlier locale stay cached but are
    // not picked up.
    const QString key = localeId + QLatin1Char('\n') + skeleton;
    FormatterCache& cache = formatterCache();
    // Held until the return: it covers the lookup, the reference into the hash and format(), so no
    // formatter serves two threads at once.
    QMutexLocker lock(&cache.mutex);
    auto found = cache.formatters.find(key);
    // A null from makeFormatter is stored too, so a failing skeleton gives empty text without a
    // new attempt.
    if (found == cache.formatters.end())
        found = cache.formatters.insert(key, makeFormatter(localeId, skeleton));
    const auto& formatter = found.value();
    if (!formatter)
        return QString();
    icu::UnicodeString out;
    formatter->format(static_cast<UDate>(dateTime.toMSecsSinceEpoch()), out);
    return fromIcu(out);
}

QString to24HourFormat(const QString& format)
{
    QString out;
    out.reserve(format.size());
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        // A doubled quote flips the flag twice and so leaves it as it was.
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            out.append(c);
            continue;
        }
        if (quoted) {
            out.append(c);
            continue;
        }
        if (c == QLatin1Char('h')) {
            out.append(QLatin1Char('H'));
            continue;
        }
        if (c == QLatin1Char('a') || c == QLatin1Char('A')) {
            // Drop the AM/PM field ("a", "A", "ap", "AP") and one space that separated it from the time.
            if (i + 1 < format.size() && (format.at(i + 1) == QLatin1Char('p') || format.at(i + 1) == QLatin1Char('P')))
                ++i;
            // For "h:mm AP" the output is "H:mm " here and becomes "H:mm"; no-break spaces
            // (U+202F, U+00A0) go too.
            while (out.endsWith(QLatin1Char(' ')) || out.endsWith(QChar(0x202F)) || out.endsWith(QChar(0x00A0)))
                out.chop(1);
            continue;
        }
        out.append(c);
    }
    // A leading field leaves its space behind: "AP h:mm" gives " H:mm" before the trim.
    return out.trimmed();
}

QString timeFormat24Hour(QLocale::FormatType type)
{
    return to24HourFormat(timestampLocale().timeFormat(type));
}

QString dateTimeFormat24Hour(QLocale::FormatType type)
{
    return to24HourFormat(timestampLocale().dateTimeFormat(type));
}

void warmRowTimestampFormats()
{
    // Only the cache entries matter, not the date; run it after setPreferredLocalizations(), since
    // the keys hold the locale.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    (void)formatTimestamp(now, QStringLiteral("MMMd"));
    (void)formatTimestamp(now, QStringLiteral("MMMdyyyy"));
}

} // namespace tovanel
