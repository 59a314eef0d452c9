#pragma once

#include "core/OptionalText.h"

#include <QByteArrayView>
#include <QString>

#include <string>
#include <string_view>
#include <unordered_map>

namespace tovanel {

// Hands out one shared QString per distinct UTF-8 value, so that the texts many items repeat (the source
// application's name and identifier, the image format, the code language) are held once in memory rather than once
// per item. Bounded: after `capacity` distinct values, new ones are converted without being remembered, so a column
// of unique values costs no more than it did. One per thread; the strings it returns may be shared freely.
class TextInterner {
public:
    explicit TextInterner(std::size_t capacity = 256)
        : m_capacity(capacity)
    { }

    QString text(QByteArrayView utf8);
    // The same value as an OptionalText: every item given the same value holds the one shared string, with no
    // allocation of its own.
    OptionalText optionalText(QByteArrayView utf8);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view value) const noexcept { return std::hash<std::string_view> {}(value); }
    };

    std::size_t m_capacity;
    std::unordered_map<std::string, OptionalText, Hash, std::equal_to<>> m_texts;
};

} // namespace tovanel
