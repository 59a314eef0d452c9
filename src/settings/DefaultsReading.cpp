/*
 * Turns stored values of mixed kinds into the one type a setting wants. Each function fetches the
 * value once and checks its kind before converting it. lenientBool() answers false for whatever it
 * cannot read, while the others return nothing, which lets the caller tell a bad or missing value
 * from a real one and use its own default.
 */
#include "settings/DefaultsReading.h"

#include <cmath>

namespace tovanel::defaultsreading {

namespace {

bool textReadsTrue(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-'))
        ++i;
    while (i < text.size() && text.at(i) == u'0')
        ++i;
    // Nothing but blanks, a sign and zeros is false: "+00" ends here, while " -01" goes on to its
    // 1 and reads true.
    if (i >= text.size())
        return false;
    const QChar c = text.at(i);
    return c == u'Y' || c == u'y' || c == u'T' || c == u't' || (c >= u'1' && c <= u'9');
}

} // namespace

bool lenientBool(const UserDefaults& defaults, const QString& key)
{
    const auto stored = defaults.value(key);
    if (!stored)
        return false;
    switch (stored->kind()) {
    case DefaultsValue::Kind::Bool:
        return stored->toBool();
    case DefaultsValue::Kind::Int:
        return stored->toInt() != 0;
    case DefaultsValue::Kind::Double:
        // NaN differs from zero, so without its own test it would read as true.
        return stored->toDouble() != 0.0 && !std::isnan(stored->toDouble());
    case DefaultsValue::Kind::String:
        return textReadsTrue(stored->toString());
    default:
        return false;
    }
}

std::optional<bool> strictBool(const UserDefaults& defaults, const QString& key)
{
    const auto stored = defaults.value(key);
    if (!stored)
        return std::nullopt;
    if (stored->isBool())
        return stored->toBool();
    // Both 1 and 1.0 are accepted; 2 or 0.5 falls through to nothing instead of being rounded to
    // true.
    if (stored->isNumber()) {
        const double number = stored->numberAsDouble();
        if (number == 0.0)
            return false;
        if (number == 1.0)
            return true;
    }
    return std::nullopt;
}

std::optional<qint64> exactInteger(const UserDefaults& defaults, const QString& key)
{
    const auto stored = defaults.value(key);
    if (!stored)
        return std::nullopt;
    // Returned directly, because a detour through double would lose digits beyond 2^53.
    if (stored->isInt())
        return stored->toInt();
    if (stored->isDouble()) {
        // 3.0 gives 3 and 3.5 gives nothing. The range is checked before the cast, since casting a
        // double that does not fit is undefined.
        const double number = stored->toDouble();
        // 2^63 is the first double outside qint64.
        if (std::isfinite(number) && std::trunc(number) == number && number >= -9223372036854775808.0
            && number < 9223372036854775808.0)
            return static_cast<qint64>(number);
    }
    return std::nullopt;
}

std::optional<double> number(const UserDefaults& defaults, const QString& key)
{
    const auto stored = defaults.value(key);
    if (!stored || !stored->isNumber())
        return std::nullopt;
    return stored->numberAsDouble();
}

std::optional<QStringList> stringList(const UserDefaults& defaults, const QString& key)
{
    const auto stored = defaults.value(key);
    if (!stored || !stored->isArray())
        return std::nullopt;
    QStringList list;
    for (const DefaultsValue& element : stored->toArray()) {
        // One element of another kind voids the whole list rather than being skipped. An empty
        // array still gives an empty list, not nothing.
        if (!element.isString())
            return std::nullopt;
        list << element.toString();
    }
    return list;
}

} // namespace tovanel::defaultsreading
