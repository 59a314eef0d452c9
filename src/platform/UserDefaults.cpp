/*
 * Builds the typed reads on the virtual `value`: each fetches the stored value once, checks its
 * kind and only then unwraps it, without converting between kinds. A missing key and a value of
 * another kind both come back as nullopt, so a caller that must tell them apart also asks
 * `contains`.
 */
#include "platform/UserDefaults.h"

namespace tovanel {

std::optional<bool> UserDefaults::boolValue(const QString& key) const
{
    const auto stored = value(key);
    if (!stored || !stored->isBool()) {
        return std::nullopt;
    }
    return stored->toBool();
}

std::optional<qint64> UserDefaults::intValue(const QString& key) const
{
    const auto stored = value(key);
    if (!stored || !stored->isInt()) {
        return std::nullopt;
    }
    return stored->toInt();
}

std::optional<double> UserDefaults::doubleValue(const QString& key) const
{
    const auto stored = value(key);
    if (!stored || !stored->isDouble()) {
        return std::nullopt;
    }
    return stored->toDouble();
}

std::optional<QString> UserDefaults::stringValue(const QString& key) const
{
    const auto stored = value(key);
    if (!stored || !stored->isString()) {
        return std::nullopt;
    }
    return stored->toString();
}

std::optional<QByteArray> UserDefaults::dataValue(const QString& key) const
{
    const auto stored = value(key);
    if (!stored || !stored->isData()) {
        return std::nullopt;
    }
    return stored->toData();
}

} // namespace tovanel
