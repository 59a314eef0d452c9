/*
 * Reads a stored value as an integer, a double or text. Each conversion switches on the type, so
 * the pointer it dereferences in a case is never null.
 */
#include "storage/DatabaseValue.h"

namespace tovanel {

std::optional<qint64> DatabaseValue::toInteger() const
{
    switch (type()) {
    case Type::Null:
        return std::nullopt;
    case Type::Integer:
        return *integer();
    case Type::Real:
        return static_cast<qint64>(*real());
    case Type::Text:
        return text()->toLongLong();
    case Type::Blob:
        return QString::fromUtf8(*blob()).toLongLong();
    }
    // Each enumerator returns inside the switch; this only covers a value outside the enum.
    return std::nullopt;
}

std::optional<double> DatabaseValue::toReal() const
{
    switch (type()) {
    case Type::Null:
        return std::nullopt;
    case Type::Integer:
        return static_cast<double>(*integer());
    case Type::Real:
        return *real();
    case Type::Text:
        return text()->toDouble();
    case Type::Blob:
        return QString::fromUtf8(*blob()).toDouble();
    }
    return std::nullopt;
}

std::optional<QString> DatabaseValue::toText() const
{
    switch (type()) {
    case Type::Null:
        return std::nullopt;
    case Type::Integer:
        return QString::number(*integer());
    case Type::Real:
        // Seventeen significant digits let a finite double read back unchanged: 0.1 becomes
        // "0.10000000000000001", while 2.5 stays "2.5".
        return QString::number(*real(), 'g', 17);
    case Type::Text:
        return *text();
    case Type::Blob:
        return QString::fromUtf8(*blob());
    }
    return std::nullopt;
}

} // namespace tovanel
