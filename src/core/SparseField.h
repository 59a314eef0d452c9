#pragma once

#include "core/OptionalBox.h"

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace tovanel {

// One field (of type T, at Index) of an owner's SparseFields, declared as a member of the owner so that the field reads
// and writes like std::optional (has_value, *, ->, value, value_or, reset, emplace, comparisons, assignment of a value,
// of nullopt, of an optional or of the same field of another owner) while taking no room: it holds nothing and finds
// its owner from its own address. The owner declares it [[no_unique_address]] and provides
//     SparseFields<...> sparseFields;
//     template<std::size_t Index> static constexpr std::size_t sparseFieldOffset(); // offsetof the field
// and copies and moves itself by its SparseFields alone. The value is changed only by assigning a new one (there is
// no reference to change it through), so a change goes through the owner's block and never reaches another owner
// that shares it. A field cannot be copied out on its own (it would hold nothing): optional() gives the value.
template<typename Owner, std::size_t Index, typename T> class SparseField {
public:
    using value_type = T;

    SparseField() noexcept = default;
    SparseField(const SparseField&) = delete;
    ~SparseField() = default;

    bool has_value() const noexcept { return fields().template has<Index>(); }
    explicit operator bool() const noexcept { return has_value(); }

    const T& operator*() const { return *fields().template find<Index>(); }
    const T* operator->() const { return fields().template find<Index>(); }
    const T& value() const
    {
        const T* found = fields().template find<Index>();
        if (!found) {
            throw std::bad_optional_access();
        }
        return *found;
    }
    template<typename U> T value_or(U&& fallback) const
    {
        const T* found = fields().template find<Index>();
        return found ? *found : static_cast<T>(std::forward<U>(fallback));
    }

    std::optional<T> optional() const
    {
        const T* found = fields().template find<Index>();
        return found ? std::optional<T>(*found) : std::nullopt;
    }
    operator std::optional<T>() const { return optional(); }

    void reset() { fields().template reset<Index>(); }
    template<typename... Args> const T& emplace(Args&&... arguments)
    {
        fields().template set<Index>(T(std::forward<Args>(arguments)...));
        return **this;
    }

    SparseField& operator=(std::nullopt_t)
    {
        reset();
        return *this;
    }
    SparseField& operator=(const T& value)
    {
        fields().template set<Index>(value);
        return *this;
    }
    SparseField& operator=(T&& value)
    {
        fields().template set<Index>(std::move(value));
        return *this;
    }
    template<detail::ConvertsToBoxed<T> U> SparseField& operator=(U&& value)
    {
        return *this = T(std::forward<U>(value));
    }
    SparseField& operator=(const std::optional<T>& value)
    {
        if (value) {
            fields().template set<Index>(*value);
        } else {
            reset();
        }
        return *this;
    }
    SparseField& operator=(std::optional<T>&& value)
    {
        if (value) {
            fields().template set<Index>(std::move(*value));
        } else {
            reset();
        }
        return *this;
    }
    SparseField& operator=(const OptionalBox<T>& value) { return *this = value.optional(); }
    // The value of the same field of another owner.
    SparseField& operator=(const SparseField& other)
    {
        if (!fields().sharesWith(other.fields())) {
            *this = other.optional();
        }
        return *this;
    }

    friend bool operator==(const SparseField& a, const SparseField& b)
    {
        const T* x = a.fields().template find<Index>();
        const T* y = b.fields().template find<Index>();
        return x == y || (x && y && *x == *y);
    }
    friend bool operator==(const SparseField& a, std::nullopt_t) noexcept { return !a.has_value(); }
    friend bool operator==(const SparseField& a, const T& b)
    {
        const T* x = a.fields().template find<Index>();
        return x && *x == b;
    }
    friend bool operator==(const SparseField& a, const std::optional<T>& b)
    {
        const T* x = a.fields().template find<Index>();
        return b ? (x && *x == *b) : !x;
    }
    template<typename U>
    requires(!std::is_same_v<U, T> && !std::is_same_v<U, std::optional<T>> && !std::is_same_v<U, SparseField>
            && !std::is_same_v<U, std::nullopt_t> && requires(const T& t, const U& u) { t == u; })
    friend bool operator==(const SparseField& a, const U& b)
    {
        const T* x = a.fields().template find<Index>();
        return x && *x == b;
    }

private:
    const Owner& owner() const
    {
        return *reinterpret_cast<const Owner*>(
            reinterpret_cast<const char*>(this) - Owner::template sparseFieldOffset<Index>());
    }
    Owner& owner()
    {
        return *reinterpret_cast<Owner*>(reinterpret_cast<char*>(this) - Owner::template sparseFieldOffset<Index>());
    }
    const auto& fields() const { return owner().sparseFields; }
    auto& fields() { return owner().sparseFields; }
};

} // namespace tovanel
