#pragma once

#include "platform/DefaultsValue.h"
#include "platform/UserDefaults.h"
#include "settings/DefaultsReading.h"
#include "settings/RawValueEnum.h"

#include <QByteArray>
#include <QStringList>

#include <optional>

namespace tovanel {

// How one stored setting is read from the user defaults and written back. A rule names the value's type, reads what
// is stored under a key (nothing when the key is absent or holds a kind or content the setting does not accept, so
// the caller falls back to the setting's default) and gives the stored form of a value. Rules hold no state.
namespace settingrules {

namespace detail {

inline std::optional<bool> lenientBoolWhenStored(const UserDefaults& defaults, const QString& key)
{
    if (!defaults.contains(key))
        return std::nullopt;
    return defaultsreading::lenientBool(defaults, key);
}

inline std::optional<QString> text(const UserDefaults& defaults, const QString& key)
{
    return defaults.stringValue(key);
}

} // namespace detail

// A value read by one of the settings' readings and stored as it is.
template<typename T, std::optional<T> (*reading)(const UserDefaults&, const QString&)> struct AsStored {
    using Value = T;
    static std::optional<T> read(const UserDefaults& defaults, const QString& key) { return reading(defaults, key); }
    static DefaultsValue write(const T& value) { return DefaultsValue(value); }
};

// Only a real Boolean: a stored Boolean, or a number that is exactly 0 or 1.
using StrictBool = AsStored<bool, &defaultsreading::strictBool>;
// Any stored value, read as the store's lenient Boolean (so a stored text "yes" is true).
using LenientBool = AsStored<bool, &detail::lenientBoolWhenStored>;
// A number exactly representable as an integer.
using ExactInteger = AsStored<qint64, &defaultsreading::exactInteger>;
// A stored text, the empty one included.
using Text = AsStored<QString, &detail::text>;

// An array whose elements are all texts.
struct TextList {
    using Value = QStringList;
    static std::optional<QStringList> read(const UserDefaults& defaults, const QString& key)
    {
        return defaultsreading::stringList(defaults, key);
    }
    static DefaultsValue write(const QStringList& value)
    {
        DefaultsValue::Array array;
        array.reserve(value.size());
        for (const QString& item : value)
            array.append(DefaultsValue(item));
        return DefaultsValue(array);
    }
};

// A value stored in another form: a text or a data value, read by the given typed read of the store and decoded;
// another kind, or a form that does not decode, reads as nothing.
template<typename T, auto readForm, auto decode, auto encode> struct Encoded {
    using Value = T;
    static std::optional<T> read(const UserDefaults& defaults, const QString& key)
    {
        const auto form = (defaults.*readForm)(key);
        if (!form)
            return std::nullopt;
        return decode(*form);
    }
    static DefaultsValue write(const T& value) { return DefaultsValue(encode(value)); }
};

// An enumeration stored as its raw value (RawValueEnum.h); letter case counts.
template<typename E> using RawEnum = Encoded<E, &UserDefaults::stringValue, &fromRawValue<E>, &rawValue<E>>;

} // namespace settingrules

} // namespace tovanel
