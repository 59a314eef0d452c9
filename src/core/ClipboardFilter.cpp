/*
 * Supplies the filter order the menus show and a hash that agrees with the filter's equality.
 */
#include "core/ClipboardFilter.h"

#include "core/HashCombine.h"

#include <QHashFunctions>

namespace tovanel {

const QList<ClipboardFilter>& ClipboardFilter::orderedFilters()
{
    // This order differs from allContentTypes(), so a new kind must be placed here by hand.
    static const QList<ClipboardFilter> filters {ClipboardFilter::all(),
        ClipboardFilter::ofKind(ClipboardContentType::Text), ClipboardFilter::ofKind(ClipboardContentType::Image),
        ClipboardFilter::ofKind(ClipboardContentType::Link), ClipboardFilter::ofKind(ClipboardContentType::File),
        ClipboardFilter::ofKind(ClipboardContentType::Color), ClipboardFilter::ofKind(ClipboardContentType::Code)};
    return filters;
}

size_t qHash(const ClipboardFilter& filter, size_t seed) noexcept
{
    if (!filter.kind())
        return detail::hashCombine(seed, 0);
    seed = detail::hashCombine(seed, 1);
    // The seed already went in with the discriminator, so the string is hashed with 0.
    return detail::hashCombine(seed, ::qHash(contentTypeRawValue(*filter.kind()), 0));
}

} // namespace tovanel
