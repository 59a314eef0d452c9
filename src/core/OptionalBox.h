#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace tovanel {

// An optional value kept on the heap: one pointer wide whatever the value's size, so a field that most values of a
// large collection leave absent costs eight bytes each instead of the whole value and its flag. It reads and writes
// like std::optional (has_value, *, ->, value_or, reset, emplace, comparisons, assignment of a value, of nullopt or
// of a std::optional) and converts to std::optional where one is expected. Copies copy the value.
template<typename T> class OptionalBox;

namespace detail {
template<typename T> struct IsOptionalLike : std::false_type { };
template<typename T> struct IsOptionalLike<std::optional<T>> : std::true_type { };
template<typename T> struct IsOptionalLike<OptionalBox<T>> : std::true_type { };
// Something other than T, an optional or nullopt that converts to T (a string literal for a QString).
template<typename U, typename T>
concept ConvertsToBoxed
    = std::is_convertible_v<U&&, T> && !std::is_same_v<std::remove_cvref_t<U>,
          T> && !std::is_same_v<std::remove_cvref_t<U>, std::nullopt_t> && !IsOptionalLike<std::remove_cvref_t<U>>::value;
} // namespace detail

template<typename T> class OptionalBox {
public:
    using value_type = T;

    OptionalBox() noexcept = default;
    OptionalBox(std::nullopt_t) noexcept { }
    OptionalBox(const T& value)
        : m_value(std::make_unique<T>(value))
    { }
    OptionalBox(T&& value)
        : m_value(std::make_unique<T>(std::move(value)))
    { }
    template<detail::ConvertsToBoxed<T> U>
    OptionalBox(U&& value)
        : m_value(std::make_unique<T>(std::forward<U>(value)))
    { }
    OptionalBox(const std::optional<T>& value)
        : m_value(value ? std::make_unique<T>(*value) : nullptr)
    { }
    OptionalBox(std::optional<T>&& value)
        : m_value(value ? std::make_unique<T>(std::move(*value)) : nullptr)
    { }
    OptionalBox(const OptionalBox& other)
        : m_value(other.m_value ? std::make_unique<T>(*other.m_value) : nullptr)
    { }
    OptionalBox(OptionalBox&& other) noexcept = default;
    ~OptionalBox() = default;

    OptionalBox& operator=(const OptionalBox& other)
    {
        if (this != &other) {
            assign(other.m_value.get());
        }
        return *this;
    }
    OptionalBox& operator=(OptionalBox&& other) noexcept = default;
    OptionalBox& operator=(std::nullopt_t) noexcept
    {
        m_value.reset();
        return *this;
    }
    OptionalBox& operator=(const T& value)
    {
        assign(&value);
        return *this;
    }
    OptionalBox& operator=(T&& value)
    {
        if (m_value) {
            *m_value = std::move(value);
        } else {
            m_value = std::make_unique<T>(std::move(value));
        }
        return *this;
    }
    template<detail::ConvertsToBoxed<T> U> OptionalBox& operator=(U&& value)
    {
        return *this = T(std::forward<U>(value));
    }
    OptionalBox& operator=(const std::optional<T>& value)
    {
        assign(value ? &*value : nullptr);
        return *this;
    }
    OptionalBox& operator=(std::optional<T>&& value)
    {
        if (value) {
            *this = std::move(*value);
        } else {
            m_value.reset();
        }
        return *this;
    }

    bool has_value() const noexcept { return m_value != nullptr; }
    explicit operator bool() const noexcept { return has_value(); }

    const T& operator*() const { return *m_value; }
    T& operator*() { return *m_value; }
    const T* operator->() const { return m_value.get(); }
    T* operator->() { return m_value.get(); }

    const T& value() const
    {
        if (!m_value) {
            throw std::bad_optional_access();
        }
        return *m_value;
    }
    T& value()
    {
        if (!m_value) {
            throw std::bad_optional_access();
        }
        return *m_value;
    }
    template<typename U> T value_or(U&& fallback) const
    {
        return m_value ? *m_value : static_cast<T>(std::forward<U>(fallback));
    }

    void reset() noexcept { m_value.reset(); }
    template<typename... Args> T& emplace(Args&&... arguments)
    {
        m_value = std::make_unique<T>(std::forward<Args>(arguments)...);
        return *m_value;
    }

    std::optional<T> optional() const { return m_value ? std::optional<T>(*m_value) : std::nullopt; }
    operator std::optional<T>() const { return optional(); }

    friend bool operator==(const OptionalBox& a, const OptionalBox& b)
    {
        return a.has_value() == b.has_value() && (!a.has_value() || *a == *b);
    }
    friend bool operator==(const OptionalBox& a, std::nullopt_t) noexcept { return !a.has_value(); }
    friend bool operator==(const OptionalBox& a, const T& b) { return a.has_value() && *a == b; }
    friend bool operator==(const OptionalBox& a, const std::optional<T>& b)
    {
        return a.has_value() == b.has_value() && (!a.has_value() || *a == *b);
    }
    // Anything else a value compares with (a string literal for a QString), as std::optional allows.
    template<typename U>
    requires(!std::is_same_v<U, T> && !std::is_same_v<U, std::optional<T>> && !std::is_same_v<U, OptionalBox>
            && !std::is_same_v<U, std::nullopt_t> && requires(const T& t, const U& u) { t == u; })
    friend bool operator==(const OptionalBox& a, const U& b)
    {
        return a.has_value() && *a == b;
    }

private:
    void assign(const T* value)
    {
        if (!value) {
            m_value.reset();
        } else if (m_value) {
            *m_value = *value;
        } else {
            m_value = std::make_unique<T>(*value);
        }
    }

    std::unique_ptr<T> m_value;
};

} // namespace tovanel
