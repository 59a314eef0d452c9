#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <utility>

namespace tovanel {

// Enumerations stored by a string raw value. Each one specialises RawValueCases with its cases in declaration order;
// the functions below then give the raw value, the case of an exact raw value (letter case counts) and all cases.
template<typename E> struct RawValueCases;

template<typename E> QString rawValue(E value)
{
    for (const auto& [item, raw] : RawValueCases<E>::cases) {
        if (item == value)
            return QString::fromUtf8(raw);
    }
    return QString();
}

template<typename E> std::optional<E> fromRawValue(QStringView raw)
{
    for (const auto& [item, text] : RawValueCases<E>::cases) {
        if (raw == QString::fromUtf8(text))
            return item;
    }
    return std::nullopt;
}

template<typename E> QList<E> allCases()
{
    QList<E> list;
    for (const auto& entry : RawValueCases<E>::cases)
        list << entry.first;
    return list;
}

} // namespace tovanel
