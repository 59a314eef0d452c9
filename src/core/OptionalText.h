#pragma once

#include "core/OptionalBox.h"

#include <QString>

#include <atomic>
#include <optional>
#include <utility>

namespace tovanel {

// An optional text held by one pointer to an immutable, reference-counted string: absent when there is none (a
// present empty text is held as a non-null empty string). Eight bytes, a third of a QString, for fields that nearly
// every item of a large collection fills with one of a few values: copies share the string, so a loader that hands
// out one OptionalText per distinct value leaves a hundred thousand items with a handful of strings between them. Reads
// like std::optional; the value is changed only by assigning a new one, never through the reference, so a change can
// never turn it absent by accident, nor reach the other holders of the string.
class OptionalText {
public:
    using value_type = QString;

    OptionalText() noexcept = default;
    OptionalText(std::nullopt_t) noexcept { }
    OptionalText(const QString& text)
        : m_shared(make(text))
    { }
    OptionalText(QString&& text)
        : m_shared(make(std::move(text)))
    { }
    template<detail::ConvertsToBoxed<QString> U>
    OptionalText(U&& text)
        : m_shared(make(QString(std::forward<U>(text))))
    { }
    OptionalText(const std::optional<QString>& text)
        : m_shared(text ? make(*text) : nullptr)
    { }
    OptionalText(std::optional<QString>&& text)
        : m_shared(text ? make(std::move(*text)) : nullptr)
    { }
    OptionalText(const OptionalText& other) noexcept
        : m_shared(other.m_shared)
    {
        retain();
    }
    OptionalText(OptionalText&& other) noexcept
        : m_shared(std::exchange(other.m_shared, nullptr))
    { }
    ~OptionalText() { release(); }

    OptionalText& operator=(const OptionalText& other) noexcept
    {
        OptionalText copy(other);
        swap(copy);
        return *this;
    }
    OptionalText& operator=(OptionalText&& other) noexcept
    {
        OptionalText taken(std::move(other));
        swap(taken);
        return *this;
    }

    bool has_value() const noexcept { return m_shared != nullptr; }
    explicit operator bool() const noexcept { return has_value(); }

    // An absent text reads as a null string, as it did when the string itself marked absence.
    const QString& operator*() const { return m_shared ? m_shared->text : nullText(); }
    const QString* operator->() const { return &**this; }
    const QString& value() const
    {
        if (!has_value()) {
            throw std::bad_optional_access();
        }
        return m_shared->text;
    }
    template<typename U> QString value_or(U&& fallback) const
    {
        return has_value() ? m_shared->text : static_cast<QString>(std::forward<U>(fallback));
    }

    void reset() noexcept
    {
        release();
        m_shared = nullptr;
    }
    template<typename... Args> const QString& emplace(Args&&... arguments)
    {
        *this = OptionalText(QString(std::forward<Args>(arguments)...));
        return m_shared->text;
    }

    std::optional<QString> optional() const
    {
        return has_value() ? std::optional<QString>(m_shared->text) : std::nullopt;
    }
    operator std::optional<QString>() const { return optional(); }

    friend bool operator==(const OptionalText& a, const OptionalText& b)
    {
        return a.m_shared == b.m_shared || (a.has_value() && b.has_value() && a.m_shared->text == b.m_shared->text);
    }
    friend bool operator==(const OptionalText& a, std::nullopt_t) noexcept { return !a.has_value(); }
    friend bool operator==(const OptionalText& a, const QString& b) { return a.has_value() && a.m_shared->text == b; }
    friend bool operator==(const OptionalText& a, const std::optional<QString>& b)
    {
        return a.has_value() == b.has_value() && (!b || a.m_shared->text == *b);
    }

private:
    struct Shared {
        std::atomic<int> references {1};
        const QString text;
    };

    static Shared* make(QString text)
    {
        if (text.isNull()) {
            static const char16_t empty[1] = {0};
            text = QString::fromRawData(reinterpret_cast<const QChar*>(empty), 0);
        }
        return new Shared {1, std::move(text)};
    }
    static const QString& nullText()
    {
        static const QString null;
        return null;
    }
    void retain() const noexcept
    {
        if (m_shared) {
            m_shared->references.fetch_add(1, std::memory_order_relaxed);
        }
    }
    void release() const noexcept
    {
        if (m_shared && m_shared->references.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            delete m_shared;
        }
    }
    void swap(OptionalText& other) noexcept { std::swap(m_shared, other.m_shared); }

    Shared* m_shared = nullptr;
};

} // namespace tovanel
