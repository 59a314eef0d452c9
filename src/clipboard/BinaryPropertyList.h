#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <variant>

namespace tovanel {

// A property-list value as far as this application reads and writes them: strings, data, arrays and dictionaries
// with string keys. Numbers, Booleans, dates and the like are read as `Other` so a reader can tell that a value is
// there without caring what it holds.
class PropertyListValue {
public:
    struct Other {
        bool operator==(const Other&) const = default;
    };
    using Array = QList<PropertyListValue>;
    // Key order as written; keys may repeat in a malformed file and are kept as they come.
    using Dictionary = QList<std::pair<QString, PropertyListValue>>;

    PropertyListValue()
        : m_value(Other {})
    { }
    static PropertyListValue string(QString text) { return PropertyListValue(std::move(text)); }
    static PropertyListValue data(QByteArray bytes) { return PropertyListValue(std::move(bytes)); }
    static PropertyListValue array(Array elements) { return PropertyListValue(std::move(elements)); }
    static PropertyListValue dictionary(Dictionary entries) { return PropertyListValue(std::move(entries)); }
    static PropertyListValue other() { return PropertyListValue(); }

    bool isString() const { return std::holds_alternative<QString>(m_value); }
    bool isData() const { return std::holds_alternative<QByteArray>(m_value); }
    bool isArray() const { return std::holds_alternative<Array>(m_value); }
    bool isDictionary() const { return std::holds_alternative<Dictionary>(m_value); }

    // Each accessor requires the matching is...() to be true.
    const QString& toString() const { return std::get<QString>(m_value); }
    const QByteArray& toData() const { return std::get<QByteArray>(m_value); }
    const Array& toArray() const { return std::get<Array>(m_value); }
    const Dictionary& toDictionary() const { return std::get<Dictionary>(m_value); }

    bool operator==(const PropertyListValue& other) const { return m_value == other.m_value; }

private:
    template<typename T>
    explicit PropertyListValue(T value)
        : m_value(std::move(value))
    { }

    std::variant<Other, QString, QByteArray, Array, Dictionary> m_value;
};

// The binary property-list format ("bplist00"), written byte for byte as the system's own writer lays it out so
// that files stay interchangeable: objects in depth-first order with the container before its children, equal
// strings and equal data written once and shared, ASCII strings as one byte per character and others as UTF-16,
// offset and reference widths chosen from the object count and the table position.
namespace binary_plist {

// Nothing only for a value that cannot be written (an `Other`).
std::optional<QByteArray> write(const PropertyListValue& root);

// Reads a binary property list, checking every offset, reference, length and nesting depth, and refusing object
// cycles. Nothing when the bytes are not one.
std::optional<PropertyListValue> read(const QByteArray& bytes);

} // namespace binary_plist

// Reads a property list in any of the forms the system writes: binary, or XML.
std::optional<PropertyListValue> readPropertyList(const QByteArray& bytes);

} // namespace tovanel
