/*
 * Holds the strict value conversions that the record types build their JSON code on. Each reader
 * checks the JSON type before converting, because Qt's own accessors would quietly return a
 * default for a wrong type, and puts the caller's key into the error text.
 */
#include "core/rules/ModelJson.h"

#include <QRegularExpression>

#include <cmath>

namespace tovanel::modeljson {

QJsonValue fromUuid(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

ModelDecodeResult<QUuid> toUuid(const QJsonValue& value, const QString& key)
{
    if (!value.isString())
        return typeMismatch(key, "a UUID string");
    // QUuid::fromString also takes forms such as braces, so the exact shape is checked first. The
    // \A and \z anchors cover the whole text; even a trailing line break is refused.
    static const QRegularExpression pattern(
        QStringLiteral("\\A[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\\z"));
    const QString text = value.toString();
    if (!pattern.match(text).hasMatch())
        return ModelDecodeError {
            QStringLiteral("Attempted to decode UUID from invalid UUID string at \"%1\".").arg(key)};
    return QUuid::fromString(text);
}

QJsonValue fromDate(Timestamp date)
{
    return date.sinceReferenceDate;
}

ModelDecodeResult<Timestamp> toDate(const QJsonValue& value, const QString& key)
{
    // Infinity and NaN are refused too, so a decoded date is always a finite number.
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return typeMismatch(key, "a number of seconds");
    return Timestamp::fromReferenceSeconds(value.toDouble());
}

ModelDecodeResult<QString> toText(const QJsonValue& value, const QString& key)
{
    if (!value.isString())
        return typeMismatch(key, "a string");
    return value.toString();
}

ModelDecodeResult<bool> toBool(const QJsonValue& value, const QString& key)
{
    if (!value.isBool())
        return typeMismatch(key, "a Boolean");
    return value.toBool();
}

ModelDecodeError typeMismatch(const QString& key, const char* expected)
{
    // Both arguments go in with one call, so a "%" sequence inside the first is not taken for a
    // placeholder.
    return ModelDecodeError {QStringLiteral("Expected %1 at \"%2\".").arg(QLatin1String(expected), key)};
}

ModelDecodeError missing(const QString& key)
{
    return ModelDecodeError {QStringLiteral("No value associated with key \"%1\".").arg(key)};
}

// With the cases "simple" and "advanced", an object holding "simple" and "note" counts 1 and gives
// "simple"; one holding both cases counts 2 and an empty one 0, and both fail.
ModelDecodeResult<QString> singleCaseKey(const QJsonObject& object, std::initializer_list<const char*> cases)
{
    QString found;
    int count = 0;
    for (const char* name : cases) {
        if (object.contains(QLatin1String(name))) {
            found = QLatin1String(name);
            ++count;
        }
    }
    if (count != 1)
        return ModelDecodeError {QStringLiteral("Invalid number of keys found, expected one.")};
    return found;
}

} // namespace tovanel::modeljson
