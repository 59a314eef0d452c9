#pragma once

#include <cstddef>

namespace tovanel::detail {

// Folds one hash value into a running seed, order-sensitively (boost's hash_combine step, widened to size_t).
constexpr size_t hashCombine(size_t seed, size_t value) noexcept
{
    return seed ^ (value + size_t(0x9e3779b97f4a7c15ULL) + (seed << 6) + (seed >> 2));
}

} // namespace tovanel::detail
