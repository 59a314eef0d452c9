/*
 * Turns a timestamp into one line of text with ICU objects that the constructor builds once and
 * each later call reuses. A formatter that could not be made stays null, and the text is then
 * built from the part that is left. The glue pattern is set in either case.
 */
#include "clipboard/SidePreviewDateFormatter.h"

#include "core/TimestampLocale.h"

#include <unicode/datefmt.h>
#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/unistr.h>

namespace tovanel {

namespace {

QString fromIcu(const icu::UnicodeString& text)
{
    // The length is passed because the ICU buffer need not end in a null; both sides hold UTF-16
    // units.
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

} // namespace

// The system's relative style formatter ignores the hour-cycle keyword of the locale, so the day and the time are
// formatted apart (the time from a 24-hour skeleton) and joined with the locale's own date-time glue pattern.
struct SidePreviewDateFormatter::Parts {
    std::unique_ptr<icu::DateFormat> day;
    std::unique_ptr<icu::SimpleDateFormat> time;
    icu::UnicodeString glue; // "{1}, {0}": {1} the date, {0} the time
};

SidePreviewDateFormatter::SidePreviewDateFormatter()
    : m_parts(std::make_unique<Parts>())
{
    const QByteArray identifier = timestampLocaleIdentifier().toUtf8();
    const icu::Locale locale(identifier.constData());
    m_parts->day.reset(icu::DateFormat::createDateInstance(icu::DateFormat::kMediumRelative, locale));

    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_SUCCESS(status)) {
        m_parts->glue = generator->getDateTimeFormat();
        // The skeleton names only the fields, 24-hour hour and minute; the generator picks their
        // order and separators for the locale.
        const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString(u"Hm"), status);
        if (U_SUCCESS(status)) {
            auto time = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
            if (U_SUCCESS(status)) {
                m_parts->time = std::move(time);
            }
        }
    }
    if (m_parts->glue.isEmpty()) {
        m_parts->glue = icu::UnicodeString(u"{1}, {0}");
    }
}

// Defined here, where Parts is complete, as unique_ptr needs to delete it.
SidePreviewDateFormatter::~SidePreviewDateFormatter() = default;

const SidePreviewDateFormatter& SidePreviewDateFormatter::shared()
{
    // Never deleted, so the reference stays valid even during static destruction at exit.
    static const SidePreviewDateFormatter* instance = new SidePreviewDateFormatter();
    return *instance;
}

QString SidePreviewDateFormatter::string(Timestamp date) const
{
    // ICU counts milliseconds: 90 seconds become 90000.0.
    const UDate when = date.unixSeconds() * 1000.0;
    icu::UnicodeString day;
    icu::UnicodeString time;
    if (m_parts->day) {
        m_parts->day->format(when, day);
    }
    if (m_parts->time) {
        m_parts->time->format(when, time);
    }
    if (day.isEmpty() || time.isEmpty()) {
        return fromIcu(day.isEmpty() ? time : day);
    }
    // A copy, since findAndReplace edits in place: "{1}, {0}" becomes "today, {0}", then "today,
    // 14:05".
    icu::UnicodeString joined = m_parts->glue;
    joined.findAndReplace(icu::UnicodeString(u"{1}"), day);
    joined.findAndReplace(icu::UnicodeString(u"{0}"), time);
    return fromIcu(joined);
}

} // namespace tovanel
