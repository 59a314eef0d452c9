#pragma once

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <new>
#include <tuple>
#include <type_traits>
#include <utility>

namespace tovanel {

// A set of optional fields that most values of a large collection leave absent, held by one pointer: null when no
// field is present, else a reference-counted block that holds the present fields only (a mask of which are there,
// then their values in field order). Copies share the block; a change builds a new block unless this holder is its
// only owner, so it never shows in another copy. A reference to a field's value lasts until the next change to any
// field of the same holder.
template<typename... Types> class SparseFields {
public:
    static constexpr std::size_t kCount = sizeof...(Types);
    static_assert(kCount > 0 && kCount <= 32);
    template<std::size_t Index> using Type = std::tuple_element_t<Index, std::tuple<Types...>>;

    SparseFields() noexcept = default;
    SparseFields(const SparseFields& other) noexcept
        : m_block(other.m_block)
    {
        if (m_block) {
            m_block->references.fetch_add(1, std::memory_order_relaxed);
        }
    }
    SparseFields(SparseFields&& other) noexcept
        : m_block(std::exchange(other.m_block, nullptr))
    { }
    ~SparseFields() { release(m_block); }

    SparseFields& operator=(const SparseFields& other) noexcept
    {
        SparseFields copy(other);
        std::swap(m_block, copy.m_block);
        return *this;
    }
    SparseFields& operator=(SparseFields&& other) noexcept
    {
        SparseFields taken(std::move(other));
        std::swap(m_block, taken.m_block);
        return *this;
    }

    bool empty() const noexcept { return m_block == nullptr; }
    bool sharesWith(const SparseFields& other) const noexcept { return m_block == other.m_block; }
    // Where the present fields are kept (for a prefetch), null when none is.
    const void* address() const noexcept { return m_block; }

    template<std::size_t Index> bool has() const noexcept { return m_block && (m_block->present & bit(Index)) != 0; }

    // The value, or null when the field is absent.
    template<std::size_t Index> const Type<Index>* find() const noexcept
    {
        if (!has<Index>()) {
            return nullptr;
        }
        return std::launder(reinterpret_cast<const Type<Index>*>(slot(m_block, position(m_block->present, Index))));
    }

    template<std::size_t Index, typename Value> void set(Value&& value)
    {
        if (has<Index>() && m_block->references.load(std::memory_order_acquire) == 1) {
            *std::launder(reinterpret_cast<Type<Index>*>(slot(m_block, position(m_block->present, Index))))
                = std::forward<Value>(value);
            return;
        }
        // Built before the old block goes, so a value that refers into the old block is still there to copy.
        Type<Index> fresh(std::forward<Value>(value));
        Block* block = rebuild(m_block, (m_block ? m_block->present : 0) | bit(Index), Index, &fresh);
        release(std::exchange(m_block, block));
    }

    template<std::size_t Index> void reset()
    {
        if (!has<Index>()) {
            return;
        }
        const std::uint32_t present = m_block->present & ~bit(Index);
        Block* block = present == 0 ? nullptr : rebuild(m_block, present, kCount, nullptr);
        release(std::exchange(m_block, block));
    }

private:
    struct Block {
        std::atomic<int> references;
        std::uint32_t present;
    };
    static constexpr std::size_t kSlot = std::max({sizeof(Types)...});
    // The values follow the header; every slot is as wide as the widest type, so a field's place is its rank.
    static constexpr std::size_t kHeader = sizeof(Block);
    static_assert(kHeader % std::max({alignof(Types)...}) == 0);
    static_assert(kSlot % std::max({alignof(Types)...}) == 0);

    static constexpr std::uint32_t bit(std::size_t index) { return std::uint32_t {1} << index; }
    static std::size_t position(std::uint32_t present, std::size_t index)
    {
        return static_cast<std::size_t>(std::popcount(present & (bit(index) - 1)));
    }
    static std::byte* slot(Block* block, std::size_t position)
    {
        return reinterpret_cast<std::byte*>(block) + kHeader + position * kSlot;
    }
    static const std::byte* slot(const Block* block, std::size_t position)
    {
        return reinterpret_cast<const std::byte*>(block) + kHeader + position * kSlot;
    }

    template<typename T> static void destroyOne(std::byte* at) noexcept
    {
        std::destroy_at(std::launder(reinterpret_cast<T*>(at)));
    }
    template<typename T> static void copyOne(std::byte* to, const std::byte* from)
    {
        ::new (static_cast<void*>(to)) T(*std::launder(reinterpret_cast<const T*>(from)));
    }
    template<typename T> static void moveOne(std::byte* to, std::byte* from)
    {
        ::new (static_cast<void*>(to)) T(std::move(*std::launder(reinterpret_cast<T*>(from))));
    }
    static constexpr void (*kDestroy[kCount])(std::byte*) noexcept = {&destroyOne<Types>...};
    static constexpr void (*kCopy[kCount])(std::byte*, const std::byte*) = {&copyOne<Types>...};
    static constexpr void (*kMove[kCount])(std::byte*, std::byte*) = {&moveOne<Types>...};

    static void destroyValues(Block* block, std::uint32_t present) noexcept
    {
        std::size_t at = 0;
        for (std::uint32_t rest = present; rest != 0; rest &= rest - 1) {
            kDestroy[std::countr_zero(rest)](slot(block, at++));
        }
    }

    static void release(Block* block) noexcept
    {
        if (block && block->references.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            destroyValues(block, block->present);
            block->~Block();
            ::operator delete(block);
        }
    }

    // A block holding the fields of `present`: the field `taken` moved from `value`, the others from `old` (moved
    // when this holder is its only owner, else copied).
    static Block* rebuild(Block* old, std::uint32_t present, std::size_t taken, void* value)
    {
        Block* block = ::new (::operator new(kHeader + static_cast<std::size_t>(std::popcount(present)) * kSlot))
            Block {1, present};
        const bool owned = old && old->references.load(std::memory_order_acquire) == 1;
        std::size_t at = 0;
        try {
            for (std::uint32_t rest = present; rest != 0; rest &= rest - 1, ++at) {
                const auto index = static_cast<std::size_t>(std::countr_zero(rest));
                if (index == taken) {
                    kMove[index](slot(block, at), static_cast<std::byte*>(value));
                } else if (owned) {
                    kMove[index](slot(block, at), slot(old, position(old->present, index)));
                } else {
                    kCopy[index](slot(block, at), slot(old, position(old->present, index)));
                }
            }
        } catch (...) {
            destroyValues(block, lowest(present, at));
            block->~Block();
            ::operator delete(block);
            throw;
        }
        return block;
    }

    // The lowest `count` bits set in `present`.
    static std::uint32_t lowest(std::uint32_t present, std::size_t count)
    {
        std::uint32_t kept = 0;
        for (std::uint32_t rest = present; rest != 0 && count > 0; rest &= rest - 1, --count) {
            kept |= rest & (~rest + 1);
        }
        return kept;
    }

    Block* m_block = nullptr;
};

} // namespace tovanel
