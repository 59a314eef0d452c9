#pragma once

#include "platform/DefaultsValue.h"

#include <QStringList>

#include <optional>

namespace tovanel {

// The user-defaults store: typed values by key. Reads are served from memory; every write goes straight through to
// the backing store (the Linux implementation rewrites its JSON file atomically). Main-thread use.
class UserDefaults {
public:
    virtual ~UserDefaults() = default;

    virtual std::optional<DefaultsValue> value(const QString& key) const = 0;
    virtual void setValue(const QString& key, const DefaultsValue& value) = 0;
    virtual void removeValue(const QString& key) = 0;
    virtual QStringList keys() const = 0;

    bool contains(const QString& key) const { return value(key).has_value(); }

    // Typed setters, so a caller states the kind it stores.
    void setBool(const QString& key, bool v) { setValue(key, DefaultsValue(v)); }
    void setInt(const QString& key, qint64 v) { setValue(key, DefaultsValue(v)); }
    void setDouble(const QString& key, double v) { setValue(key, DefaultsValue(v)); }
    void setString(const QString& key, const QString& v) { setValue(key, DefaultsValue(v)); }
    void setData(const QString& key, const QByteArray& v) { setValue(key, DefaultsValue(v)); }

    // Typed reads that answer only when the stored kind matches exactly (a stored Int is not a Bool).
    std::optional<bool> boolValue(const QString& key) const;
    std::optional<qint64> intValue(const QString& key) const;
    std::optional<double> doubleValue(const QString& key) const;
    std::optional<QString> stringValue(const QString& key) const;
    std::optional<QByteArray> dataValue(const QString& key) const;
};

} // namespace tovanel
