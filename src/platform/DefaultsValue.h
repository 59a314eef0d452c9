#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <variant>

namespace tovanel {

// One stored user-defaults value. The kinds stay distinct: a stored Boolean true is not the integer 1, and an
// integer is not a double, because the settings' load rules depend on the stored kind.
class DefaultsValue {
public:
    using Array = QList<DefaultsValue>;
    using Dictionary = QMap<QString, DefaultsValue>;
    enum class Kind { Bool, Int, Double, String, Data, Array, Dictionary };

    DefaultsValue()
        : m_value(false)
    { }
    DefaultsValue(bool value)
        : m_value(value)
    { }
    DefaultsValue(int value)
        : m_value(static_cast<qint64>(value))
    { }
    DefaultsValue(qint64 value)
        : m_value(value)
    { }
    DefaultsValue(double value)
        : m_value(value)
    { }
    DefaultsValue(QString value)
        : m_value(std::move(value))
    { }
    DefaultsValue(const char* value)
        : m_value(QString::fromUtf8(value))
    { }
    DefaultsValue(QByteArray value)
        : m_value(std::move(value))
    { }
    DefaultsValue(Array value)
        : m_value(std::move(value))
    { }
    DefaultsValue(Dictionary value)
        : m_value(std::move(value))
    { }

    Kind kind() const { return static_cast<Kind>(m_value.index()); }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isInt() const { return kind() == Kind::Int; }
    bool isDouble() const { return kind() == Kind::Double; }
    bool isNumber() const { return isInt() || isDouble(); }
    bool isString() const { return kind() == Kind::String; }
    bool isData() const { return kind() == Kind::Data; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isDictionary() const { return kind() == Kind::Dictionary; }

    // Typed reads; each requires the matching kind.
    bool toBool() const { return std::get<bool>(m_value); }
    qint64 toInt() const { return std::get<qint64>(m_value); }
    double toDouble() const { return std::get<double>(m_value); }
    const QString& toString() const { return std::get<QString>(m_value); }
    const QByteArray& toData() const { return std::get<QByteArray>(m_value); }
    const Array& toArray() const { return std::get<Array>(m_value); }
    const Dictionary& toDictionary() const { return std::get<Dictionary>(m_value); }

    // A number of either kind as a double (Int or Double only).
    double numberAsDouble() const { return isInt() ? static_cast<double>(toInt()) : toDouble(); }

    bool operator==(const DefaultsValue& other) const { return m_value == other.m_value; }

private:
    std::variant<bool, qint64, double, QString, QByteArray, Array, Dictionary> m_value;
};

} // namespace tovanel
