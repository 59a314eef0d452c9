#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QRegularExpressionMatch>
#include <QString>
#include <QStringView>

#include <optional>

namespace tovanel {

// A range of UTF-16 code units: location and length.
struct TextRange {
    qsizetype location = 0;
    qsizetype length = 0;
    bool operator==(const TextRange&) const = default;
};

// The compact age of an item: "now", "5m", "3h", "Yesterday", "5d", then the month and day in
// timestampLocale(), with the year when it is not the current one. Calendar tests use the local time zone.
QString compactRowTimestamp(const QDateTime& date, const QDateTime& now);

// The text without leading and trailing white space and line breaks, or nothing when nothing is left.
std::optional<QString> trimmedNonEmpty(const QString& text);

// Canonical equality: equal texts, or texts with equal NFC forms. Only the stretch where the two differ is normalised,
// widened to places where NFC neither composes nor reorders across (a character below U+0300, or an end): an edit of
// a text of megabytes is told from it without normalising the whole of either.
bool canonicallyEqualTexts(QStringView a, QStringView b);
// The same against a text held one byte a character (a compact item text), which is widened only where the two
// differ: comparing a save of 50 MB with the item's text does not make a UTF-16 copy of it.
bool canonicallyEqualTexts(QStringView a, QLatin1StringView b);

// The longest leading part of the text whose UTF-8 form fits the byte limit and ends at the start of a UTF-8
// sequence (invalid sequences read as U+FFFD).
QString prefixWithinUTF8Bytes(const QString& text, qsizetype byteLimit);
QString prefixWithinUTF8Bytes(QByteArrayView utf8, qsizetype byteLimit);

// Whether every byte is below 0x80, read sixteen bytes at a time: every text of a history passes here as it loads,
// and the search asks it of the texts it scans in place.
bool isAscii(QByteArrayView bytes) noexcept;

// Whether bytes[start, end) is at least 24 bytes long and holds an ASCII letter next to an ASCII digit (other bytes
// between them ignored).
bool looksLikeMixedToken(QByteArrayView bytes, qsizetype start, qsizetype end);

// The number of trailing bytes that may be the cut-off start of a secret: a cut word or token, a cut number run (at
// most 24 bytes), or a web-token tail from "eyJ" on.
qsizetype unsafeTailLength(QByteArrayView bytes);

// The text without its unsafe tail.
QString trimmingUnsafeTail(const QString& text);

// False when the text must not be shown at all: it holds a web token ("eyJ" at a word boundary in its trailing run
// of web-token characters) or it is one long mixed token and nothing else.
bool isSafeToShowWhole(const QString& text);

// The overall range (UTF-16 location and length) of each match, in order.
QList<TextRange> matchRanges(const QList<QRegularExpressionMatch>& matches);

// In order, the whole-number values of the characters that have one (the Unicode numeric value of a
// single-code-point character when that value is a whole number: decimal digits of any script, and other numerals
// such as circled or Roman numerals); other characters are skipped.
QList<qint64> digitValues(const QString& text);

// A character that ends a line: LF, VT, FF, CR, NEL, and the Unicode line and paragraph separators.
constexpr bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case 0x000A:
    case 0x000B:
    case 0x000C:
    case 0x000D:
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

} // namespace tovanel
