/*
 * Keeps a value as a type tag plus a separate member for each kind of payload. The constructors
 * set the tag together with its payload, and the accessors, the conversions and the comparison go
 * by the tag.
 */
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tovanel {

// One SQLite value as stored: NULL, integer, real, text or blob. Sealable columns are read in this raw form, so a
// reader can tell plaintext (TEXT) from sealed values (BLOB).
class DatabaseValue {
public:
    enum class Type { Null, Integer, Real, Text, Blob };

    DatabaseValue() = default;
    DatabaseValue(std::nullopt_t) { }
    DatabaseValue(qint64 value)
        : m_type(Type::Integer)
        , m_integer(value)
    { }
    // Without this overload an int argument would be ambiguous between the qint64, bool and double
    // constructors.
    DatabaseValue(int value)
        : DatabaseValue(static_cast<qint64>(value))
    { }
    DatabaseValue(bool value)
        : DatabaseValue(static_cast<qint64>(value ? 1 : 0))
    { }
    DatabaseValue(double value)
        : m_type(Type::Real)
        , m_real(value)
    { }
    DatabaseValue(QString value)
        : m_type(Type::Text)
        , m_text(std::move(value))
    { }
    // A string literal needs this overload: the pointer would otherwise convert to bool and be
    // stored as the integer 1.
    DatabaseValue(const char* value)
        : DatabaseValue(QString::fromUtf8(value))
    { }
    DatabaseValue(QByteArray value)
        : m_type(Type::Blob)
        , m_blob(std::move(value))
    { }
    // An empty optional stays NULL; a filled one goes through the constructor for its content, so
    // an optional int of 5 becomes Integer 5.
    template<typename T> DatabaseValue(const std::optional<T>& value)
    {
        if (value) {
            *this = DatabaseValue(*value);
        }
    }

    Type type() const { return m_type; }
    bool isNull() const { return m_type == Type::Null; }

    // The accessors return null on a type mismatch and convert nothing. The pointer refers into
    // this object and must not outlive it.
    const qint64* integer() const { return m_type == Type::Integer ? &m_integer : nullptr; }
    const double* real() const { return m_type == Type::Real ? &m_real : nullptr; }
    const QString* text() const { return m_type == Type::Text ? &m_text : nullptr; }
    const QByteArray* blob() const { return m_type == Type::Blob ? &m_blob : nullptr; }

    // Conversions as SQLite would make them for a typed read; nothing for NULL.
    std::optional<qint64> toInteger() const;
    std::optional<double> toReal() const;
    std::optional<QString> toText() const;

    // Types are compared first, so Integer 1 and Real 1.0 differ. Two NULLs are equal here, unlike
    // in SQL.
    bool operator==(const DatabaseValue& other) const
    {
        if (m_type != other.m_type) {
            return false;
        }
        switch (m_type) {
        case Type::Null:
            return true;
        case Type::Integer:
            return m_integer == other.m_integer;
        case Type::Real:
            return m_real == other.m_real;
        case Type::Text:
            return m_text == other.m_text;
        case Type::Blob:
            return m_blob == other.m_blob;
        }
        return false;
    }

private:
    Type m_type = Type::Null;
    qint64 m_integer = 0;
    double m_real = 0.0;
    QString m_text;
    QByteArray m_blob;
};

} // namespace tovanel
