/*
 * Small text measurements and a byte count formatter that share no state, so they can be called
 * alone and in any order. The line functions jump from line feed to line feed with memchr and
 * never decode the text, which works because in UTF-8 the byte 0x0A occurs only as the line feed
 * itself. The blank test reads UTF-16 and joins surrogate pairs before it judges a character. The
 * formatter settles unit and rounding together, then writes the number for the default locale.
 */
#include "clipboard/ItemTextSupport.h"

#include <QChar>
#include <QCoreApplication>
#include <QLocale>

#include <cmath>
#include <cstring>

namespace tovanel {

qint64 lineCountOfBytes(QByteArrayView bytes)
{
    // A line feed at the very end still opens a last, empty line: "a\nb\n" holds two line feeds
    // and gives 3.
    return 1 + newlineCountOfBytes(bytes);
}

qint64 newlineCountOfBytes(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return 0;
    qint64 count = 0;
    const char* data = bytes.data();
    const char* end = data + bytes.size();
    while (data < end) {
        const void* found = std::memchr(data, '\n', static_cast<size_t>(end - data));
        if (!found)
            break;
        ++count;
        data = static_cast<const char*>(found) + 1;
    }
    return count;
}

bool hasIndentedLine(QByteArrayView bytes)
{
    const qsizetype n = bytes.size();
    if (n == 0)
        return false;
    const bool firstIndented = bytes[0] == '\t' || (n >= 2 && bytes[0] == ' ' && bytes[1] == ' ');
    const char* data = bytes.data();
    qsizetype from = 0;
    while (from < n) {
        const void* found = std::memchr(data + from, '\n', static_cast<size_t>(n - from));
        if (!found)
            return false;
        const qsizetype i = static_cast<const char*>(found) - data;
        if (firstIndented)
            return true;
        // A line feed in last place has no line after it, and leaving here keeps the read of i + 1
        // inside the run.
        if (i == n - 1)
            return false;
        if (bytes[i + 1] == '\t')
            return true;
        // The bound on i + 2 keeps a run that ends in a single space after its line feed, such as
        // "a\n ", from being read past its end.
        if (bytes[i + 1] == ' ' && i + 2 < n && bytes[i + 2] == ' ')
            return true;
        from = i + 1;
    }
    return false;
}

bool isNonBlankCharacter(char32_t scalar)
{
    // QChar::isSpace is exactly the white-space-and-newline set: categories Zs, Zl, Zp, U+0009 to U+000D and U+0085.
    return !QChar::isSpace(scalar);
}

bool containsNonBlankCharacter(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        char32_t scalar = c.unicode();
        // A character above U+FFFF takes two code units and is judged as one. A surrogate without
        // its partner is judged by its own value, which is no space, so it counts as non-blank.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            scalar = QChar::surrogateToUcs4(c, text[i + 1]);
            ++i;
        }
        if (isNonBlankCharacter(scalar))
            return true;
    }
    return false;
}

namespace {

// The unit's abbreviation in the interface's language ("MB", "Mo").
QString byteUnit(int unit)
{
    switch (unit) {
    case 0:
        return QCoreApplication::translate("ByteCountFormatter", "KB", "File-style byte count unit: kilobytes");
    case 1:
        return QCoreApplication::translate("ByteCountFormatter", "MB", "File-style byte count unit: megabytes");
    case 2:
        return QCoreApplication::translate("ByteCountFormatter", "GB", "File-style byte count unit: gigabytes");
    case 3:
        return QCoreApplication::translate("ByteCountFormatter", "TB", "File-style byte count unit: terabytes");
    case 4:
        return QCoreApplication::translate("ByteCountFormatter", "PB", "File-style byte count unit: petabytes");
    default:
        return QCoreApplication::translate("ByteCountFormatter", "EB", "File-style byte count unit: exabytes");
    }
}

} // namespace

QString formatFileByteCount(qint64 byteCount)
{
    if (byteCount == 0)
        return QCoreApplication::translate("ByteCountFormatter", "Zero KB", "File-style byte count of zero bytes");
    const QString sign = byteCount < 0 ? QStringLiteral("-") : QString();
    const double magnitude = std::fabs(static_cast<double>(byteCount));
    if (magnitude < 1000.0) {
        const qint64 bytes = static_cast<qint64>(magnitude);
        if (bytes == 1)
            return sign
                + QCoreApplication::translate("ByteCountFormatter", "1 byte", "File-style byte count of one byte");
        return sign
            + QCoreApplication::translate("ByteCountFormatter", "%1 bytes", "File-style byte count below one kilobyte")
                  .arg(QLocale().toString(bytes));
    }
    // Adaptive precision as the platform shows it: kilobytes whole, megabytes with one decimal, larger units with
    // two; trailing zeros dropped. A value that rounds up to 1000 moves to the next unit.
    static const int fractionDigits[] = {0, 1, 2, 2, 2, 2};
    int unit = 0;
    double value = magnitude / 1000.0;
    for (;;) {
        const double scale = std::pow(10.0, fractionDigits[unit]);
        const double rounded = std::round(value * scale) / scale;
        // The test uses the rounded value: 999,950 bytes is 999.95, which rounds to 1000 in
        // kilobytes, so it moves on as 0.99995, rounds to 1.0 in megabytes and reads "1 MB". Unit
        // 5 is the last and ends the loop whatever its value.
        if (rounded < 1000.0 || unit == 5) {
            value = rounded;
            break;
        }
        value /= 1000.0;
        ++unit;
    }
    QString number = QLocale().toString(value, 'f', fractionDigits[unit]);
    const QString decimalPoint = QLocale().decimalPoint();
    // Zeros are dropped only behind a decimal point; whole kilobytes have none, and without this
    // test "120" would shrink to "12". In megabytes "2.0" loses its zero and then the bare point.
    if (fractionDigits[unit] > 0 && number.contains(decimalPoint)) {
        while (number.endsWith(QLatin1Char('0')))
            number.chop(1);
        if (number.endsWith(decimalPoint))
            number.chop(decimalPoint.size());
    }
    return sign + number + QLatin1Char(' ') + byteUnit(unit);
}

} // namespace tovanel
