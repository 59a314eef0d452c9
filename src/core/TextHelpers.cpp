#include "core/TextHelpers.h"

#include "core/TimestampLocale.h"

#include <QCoreApplication>
#include <QStringConverter>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <memory>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tovanel {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isTokenCharacter(char c)
{
    return isDigit(c) || isLetter(c) || c == '_' || c == '-';
}
bool isWebTokenCharacter(char c)
{
    return isTokenCharacter(c) || c == '.';
}
bool isNumberCharacter(char c)
{
    return isDigit(c) || c == '-' || c == ' ';
}
bool isWordCharacter(char c)
{
    return isDigit(c) || isLetter(c) || c == '_';
}

template<typename Predicate> qsizetype trailingRunStart(QByteArrayView bytes, Predicate predicate)
{
    qsizetype start = bytes.size();
    while (start > 0 && predicate(bytes[start - 1]))
        --start;
    return start;
}

bool readsEyJ(QByteArrayView bytes, qsizetype p)
{
    return bytes[p] == 'e' && bytes[p + 1] == 'y' && bytes[p + 2] == 'J';
}

QString decodeUtf8(QByteArrayView bytes)
{
    // QString::fromUtf8 replaces each invalid sequence by U+FFFD.
    return QString::fromUtf8(bytes);
}

} // namespace

namespace {

// The calendar day of a time in the local time zone. QDateTime::toLocalTime reads the zone's file again at every
// call (a repaint converted two times a row); localtime_r uses the zone the process last loaded, which Qt's own
// clock reads keep current.
QDate localDay(const QDateTime& time)
{
    const std::time_t seconds
        = static_cast<std::time_t>(std::floor(static_cast<double>(time.toMSecsSinceEpoch()) / 1000.0));
    std::tm parts {};
    if (localtime_r(&seconds, &parts) == nullptr)
        return time.toLocalTime().date();
    return QDate(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
}

// The month and day of a time, with the year when asked. Every repaint of the list asks again for each row older
// than a week, and a localized date format is costly: the texts are kept per local day and locale.
QString monthAndDay(const QDateTime& date, const QDate& localDate, bool withYear)
{
    struct Key {
        qint64 day = 0;
        bool withYear = false;
        QString locale;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const noexcept { return qHashMulti(0, key.day, key.withYear, key.locale); }
    };
    thread_local std::unordered_map<Key, QString, KeyHash> texts;
    Key key {localDate.toJulianDay(), withYear, timestampLocaleIdentifier()};
    if (const auto found = texts.find(key); found != texts.end())
        return found->second;
    QString text = formatTimestamp(date, withYear ? QStringLiteral("MMMdyyyy") : QStringLiteral("MMMd"));
    if (texts.size() >= 4096)
        texts.clear();
    texts.emplace(std::move(key), text);
    return text;
}

} // namespace

QString compactRowTimestamp(const QDateTime& date, const QDateTime& now)
{
    const double age = static_cast<double>(date.msecsTo(now)) / 1000.0;
    if (age < 60.0)
        return QCoreApplication::translate("CompactTimestamp", "now", "Compact row timestamp: under a minute ago");
    const qint64 minutes = static_cast<qint64>(age / 60.0);
    if (minutes <= 59)
        return QCoreApplication::translate("CompactTimestamp", "%1m", "Compact row timestamp: minutes, e.g. 5m")
            .arg(minutes);
    const qint64 hours = static_cast<qint64>(age / 3600.0);
    if (hours <= 23)
        return QCoreApplication::translate("CompactTimestamp", "%1h", "Compact row timestamp: hours, e.g. 3h")
            .arg(hours);
    const QDate localDate = localDay(date);
    const QDate localNow = localDay(now);
    if (localDate == localNow.addDays(-1))
        return QCoreApplication::translate(
            "CompactTimestamp", "Yesterday", "Compact row timestamp: the day before today");
    const qint64 days = static_cast<qint64>(age / 86400.0);
    if (days <= 6)
        return QCoreApplication::translate("CompactTimestamp", "%1d", "Compact row timestamp: days, e.g. 5d").arg(days);
    return monthAndDay(date, localDate, localDate.year() != localNow.year());
}

namespace {

// Whether NFC of a text is NFC of the part before `position` followed by NFC of the rest: nothing below U+0300
// composes with what precedes it or is reordered (all have combining class 0), and the ends are such places too.
bool isNormalisationBoundary(QStringView text, qsizetype position)
{
    return position <= 0 || position >= text.size() || text[position].unicode() < 0x0300;
}

bool isBelowCombiningMarks(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x0300; });
}

} // namespace

bool canonicallyEqualTexts(QStringView a, QStringView b)
{
    const qsizetype shorter = std::min(a.size(), b.size());
    // The common head, compared a block at a time (a plain comparison is many times a loop over units).
    qsizetype head = 0;
    constexpr qsizetype kBlock = 4096;
    while (head + kBlock <= shorter && std::memcmp(a.data() + head, b.data() + head, kBlock * sizeof(QChar)) == 0)
        head += kBlock;
    while (head < shorter && a[head] == b[head])
        ++head;
    if (head == a.size() && head == b.size())
        return true;
    qsizetype tail = 0;
    while (tail < shorter - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;
    while (head > 0 && !(isNormalisationBoundary(a, head) && isNormalisationBoundary(b, head)))
        --head;
    while (tail > 0 && !(isNormalisationBoundary(a, a.size() - tail) && isNormalisationBoundary(b, b.size() - tail)))
        --tail;
    const QStringView middleA = a.sliced(head, a.size() - tail - head);
    const QStringView middleB = b.sliced(head, b.size() - tail - head);
    if (isBelowCombiningMarks(middleA) && isBelowCombiningMarks(middleB))
        return middleA == middleB;
    return middleA.toString().normalized(QString::NormalizationForm_C)
        == middleB.toString().normalized(QString::NormalizationForm_C);
}

namespace {

// How many leading units of the two are the same character, sixteen at a time where the processor allows.
qsizetype commonHeadLength(QStringView a, QLatin1StringView b)
{
    const qsizetype shorter = std::min(a.size(), b.size());
    const char16_t* wide = a.utf16();
    const char* narrow = b.data();
    qsizetype head = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; head + 16 <= shorter; head += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(narrow + head));
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(wide + head));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(wide + head + 8));
        const __m128i equal = _mm_and_si128(_mm_cmpeq_epi16(low, _mm_unpacklo_epi8(bytes, zero)),
            _mm_cmpeq_epi16(high, _mm_unpackhi_epi8(bytes, zero)));
        if (_mm_movemask_epi8(equal) != 0xFFFF)
            break;
    }
#endif
    while (head < shorter && wide[head] == static_cast<unsigned char>(narrow[head]))
        ++head;
    return head;
}

} // namespace

bool canonicallyEqualTexts(QStringView a, QLatin1StringView b)
{
    const qsizetype shorter = std::min(a.size(), b.size());
    const qsizetype head = commonHeadLength(a, b);
    if (head == a.size() && head == b.size())
        return true;
    qsizetype tail = 0;
    while (tail < shorter - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail].unicode())
        ++tail;
    // Every character of `b` is below U+0100, so each one of the common head and tail is below U+0300 in both texts:
    // one character inside either is a place NFC does not cross, and only what lies between needs comparing.
    const qsizetype from = head > 0 ? head - 1 : 0;
    const qsizetype back = tail > 0 ? tail - 1 : 0;
    return canonicallyEqualTexts(
        a.sliced(from, a.size() - back - from), QString(b.sliced(from, b.size() - back - from)));
}

std::optional<QString> trimmedNonEmpty(const QString& text)
{
    // QString::trimmed() strips exactly the white space and line breaks (categories Z*, U+0009 to U+000D, U+0085).
    QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

QString prefixWithinUTF8Bytes(QByteArrayView utf8, qsizetype byteLimit)
{
    byteLimit = std::max<qsizetype>(byteLimit, 0);
    if (utf8.size() <= byteLimit)
        return decodeUtf8(utf8);
    qsizetype cut = byteLimit;
    for (int steps = 0; steps < 4 && cut > 0; ++steps) {
        const auto byte = static_cast<unsigned char>(utf8[cut]);
        if (byte < 0x80 || byte > 0xBF)
            break;
        --cut;
    }
    return decodeUtf8(utf8.first(cut));
}

QString prefixWithinUTF8Bytes(const QString& text, qsizetype byteLimit)
{
    // A UTF-16 text never takes fewer UTF-8 bytes than code units, so a text of at most limit / 3 units fits
    // without conversion (each unit takes at most three bytes).
    if (text.size() * 3 <= byteLimit)
        return text;
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() <= byteLimit)
        return text;
    return prefixWithinUTF8Bytes(QByteArrayView(utf8), byteLimit);
}

bool isAscii(QByteArrayView bytes) noexcept
{
    const char* data = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    __m128i any = _mm_setzero_si128();
    for (; i + 16 <= size; i += 16)
        any = _mm_or_si128(any, _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i)));
    if (_mm_movemask_epi8(any) != 0)
        return false;
#endif
    unsigned char rest = 0;
    for (; i < size; ++i)
        rest |= static_cast<unsigned char>(data[i]);
    return rest < 0x80;
}

bool looksLikeMixedToken(QByteArrayView bytes, qsizetype start, qsizetype end)
{
    start = std::max<qsizetype>(start, 0);
    end = std::min<qsizetype>(end, bytes.size());
    if (end - start < 24)
        return false;
    bool sawLetter = false;
    bool sawDigit = false;
    for (qsizetype i = start; i < end; ++i) {
        const char c = bytes[i];
        if (isLetter(c)) {
            if (sawDigit)
                return true;
            sawLetter = true;
        } else if (isDigit(c)) {
            if (sawLetter)
                return true;
            sawDigit = true;
        }
    }
    return false;
}

qsizetype unsafeTailLength(QByteArrayView bytes)
{
    const qsizetype n = bytes.size();
    if (n == 0)
        return 0;

    const qsizetype wordStart = trailingRunStart(bytes, isTokenCharacter);
    qsizetype removal = looksLikeMixedToken(bytes, wordStart, n) ? 0 : n - wordStart;

    const qsizetype numberStart = trailingRunStart(bytes, isNumberCharacter);
    removal = std::max(removal, std::min<qsizetype>(n - numberStart, 24));

    const qsizetype webStart = trailingRunStart(bytes, isWebTokenCharacter);
    for (qsizetype p = webStart; p + 2 < n; ++p) {
        if (readsEyJ(bytes, p)) {
            removal = std::max(removal, n - p);
            break;
        }
    }
    return std::min(removal, n);
}

QString trimmingUnsafeTail(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    const qsizetype tail = unsafeTailLength(utf8);
    if (tail == 0)
        return text;
    return decodeUtf8(QByteArrayView(utf8).first(utf8.size() - tail));
}

bool isSafeToShowWhole(const QString& text)
{
    if (text.isEmpty())
        return true;
    const QByteArray utf8 = text.toUtf8();
    const QByteArrayView bytes(utf8);
    const qsizetype n = bytes.size();
    const qsizetype webStart = trailingRunStart(bytes, isWebTokenCharacter);
    for (qsizetype p = webStart; p + 2 < n; ++p) {
        if (readsEyJ(bytes, p) && (p == 0 || !isWordCharacter(bytes[p - 1])))
            return false;
    }
    if (std::all_of(bytes.begin(), bytes.end(), isTokenCharacter) && looksLikeMixedToken(bytes, 0, n))
        return false;
    return true;
}

QList<TextRange> matchRanges(const QList<QRegularExpressionMatch>& matches)
{
    QList<TextRange> ranges;
    ranges.reserve(matches.size());
    for (const QRegularExpressionMatch& match : matches)
        ranges.append(TextRange {match.capturedStart(0), match.capturedLength(0)});
    return ranges;
}

QList<qint64> digitValues(const QString& text)
{
    QList<qint64> values;
    if (text.isEmpty())
        return values;
    const icu::UnicodeString icuText(
        false, reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size()));
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !characters)
        return values;
    characters->setText(icuText);
    int32_t start = characters->first();
    for (int32_t end = characters->next(); end != icu::BreakIterator::DONE; start = end, end = characters->next()) {
        const UChar32 codePoint = icuText.char32At(start);
        // Only a character of one code point has a numeric value.
        if (end - start != U16_LENGTH(codePoint))
            continue;
        const double value = u_getNumericValue(codePoint);
        if (value == U_NO_NUMERIC_VALUE || value != std::trunc(value) || std::fabs(value) > 9.0e18)
            continue;
        values.append(static_cast<qint64>(value));
    }
    return values;
}

} // namespace tovanel
