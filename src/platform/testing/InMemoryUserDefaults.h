#pragma once

#include "platform/UserDefaults.h"

#include <QMap>

namespace tovanel::testing {

// A user-defaults store in memory, for tests. Counts the writes (setValue and removeValue) so a test can assert that
// something was, or was not, persisted.
class InMemoryUserDefaults final : public UserDefaults {
public:
    InMemoryUserDefaults() = default;
    explicit InMemoryUserDefaults(QMap<QString, DefaultsValue> initial)
        : m_values(std::move(initial))
    { }

    std::optional<DefaultsValue> value(const QString& key) const override;
    void setValue(const QString& key, const DefaultsValue& value) override;
    void removeValue(const QString& key) override;
    QStringList keys() const override;

    // Writes since construction or the last resetWriteCount().
    int writeCount() const { return m_writeCount; }
    // Writes of one key (set or remove).
    int writeCount(const QString& key) const { return m_writesByKey.value(key, 0); }
    void resetWriteCount()
    {
        m_writeCount = 0;
        m_writesByKey.clear();
    }

    // Everything stored, for assertions.
    const QMap<QString, DefaultsValue>& values() const { return m_values; }
    void clear() { m_values.clear(); }

private:
    QMap<QString, DefaultsValue> m_values;
    QMap<QString, int> m_writesByKey;
    int m_writeCount = 0;
};

} // namespace tovanel::testing
