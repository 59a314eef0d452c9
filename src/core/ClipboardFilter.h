#pragma once

#include "core/ClipboardContentType.h"

#include <QList>

#include <cstddef>
#include <functional>
#include <optional>

namespace tovanel {

// The popup's kind filter: every item (all) or only items of one kind. Used as a dictionary and cache
// key: all equals only all; two kind filters are equal exactly when their kinds are.
class ClipboardFilter {
public:
    // The `all` filter.
    constexpr ClipboardFilter() = default;

    static constexpr ClipboardFilter all() { return ClipboardFilter(); }
    static constexpr ClipboardFilter ofKind(ClipboardContentType kind) { return ClipboardFilter(kind); }

    constexpr bool isAll() const { return !m_kind.has_value(); }
    // The kind of a kind filter; nothing for `all`.
    constexpr std::optional<ClipboardContentType> kind() const { return m_kind; }

    // The fixed ordered list the filter and type menus walk: all, text, image, link, file, color, code.
    static const QList<ClipboardFilter>& orderedFilters();

    constexpr bool operator==(const ClipboardFilter& other) const { return m_kind == other.m_kind; }

private:
    constexpr explicit ClipboardFilter(ClipboardContentType kind)
        : m_kind(kind)
    { }

    std::optional<ClipboardContentType> m_kind;
};

// The hash of `all` is the discriminator 0; the hash of a kind filter is the discriminator 1 followed by the raw value
// of its kind.
size_t qHash(const ClipboardFilter& filter, size_t seed = 0) noexcept;

} // namespace tovanel

template<> struct std::hash<tovanel::ClipboardFilter> {
    size_t operator()(const tovanel::ClipboardFilter& filter) const noexcept { return tovanel::qHash(filter, 0); }
};
