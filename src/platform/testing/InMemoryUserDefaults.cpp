/*
 * Keeps settings in a map and counts changes, in total and per key, by calls made rather than by
 * effect.
 */
#include "platform/testing/InMemoryUserDefaults.h"

namespace tovanel::testing {

std::optional<DefaultsValue> InMemoryUserDefaults::value(const QString& key) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.constEnd()) {
        return std::nullopt;
    }
    return *it;
}

void InMemoryUserDefaults::setValue(const QString& key, const DefaultsValue& value)
{
    m_values.insert(key, value);
    ++m_writeCount;
    ++m_writesByKey[key];
}

void InMemoryUserDefaults::removeValue(const QString& key)
{
    m_values.remove(key);
    // Counted even if the key was absent, as is setting an unchanged value.
    ++m_writeCount;
    ++m_writesByKey[key];
}

QStringList InMemoryUserDefaults::keys() const
{
    return m_values.keys();
}

} // namespace tovanel::testing
