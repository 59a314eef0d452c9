#pragma once

#include "core/OptionalBox.h"

#include <QString>

#include <optional>
#include <utility>

namespace tovanel {

// An optional text kept in the string itself: a null QString is absent, any other value present (a present empty
// text is held as a non-null empty string). As wide as a QString, eight bytes less than std::optional<QString>, for
// fields that nearly every item of a large collection fills. Reads like std::optional; the value is changed only by
// assigning a new one, never through the reference, so a change can never turn it absent by accident.
class OptionalText {
public:
    using value_type = QString;

    OptionalText() noexcept = default;
    OptionalText(std::nullopt_t) noexcept { }
    OptionalText(const QString& text)
        : m_text(present(text))
    { }
    OptionalText(QString&& text)
        : m_text(present(std::move(text)))
    { }
    template<detail::ConvertsToBoxed<QString> U>
    OptionalText(U&& text)
        : m_text(present(QString(std::forward<U>(text))))
    { }
    OptionalText(const std::optional<QString>& text)
        : m_text(text ? present(*text) : QString())
    { }
    OptionalText(std::optional<QString>&& text)
        : m_text(text ? present(std::move(*text)) : QString())
    { }

    bool has_value() const noexcept { return !m_text.isNull(); }
    explicit operator bool() const noexcept { return has_value(); }

    const QString& operator*() const { return m_text; }
    const QString* operator->() const { return &m_text; }
    const QString& value() const
    {
        if (!has_value()) {
            throw std::bad_optional_access();
        }
        return m_text;
    }
    template<typename U> QString value_or(U&& fallback) const
    {
        return has_value() ? m_text : static_cast<QString>(std::forward<U>(fallback));
    }

    void reset() noexcept { m_text = QString(); }
    template<typename... Args> const QString& emplace(Args&&... arguments)
    {
        m_text = present(QString(std::forward<Args>(arguments)...));
        return m_text;
    }

    std::optional<QString> optional() const { return has_value() ? std::optional<QString>(m_text) : std::nullopt; }
    operator std::optional<QString>() const { return optional(); }

    friend bool operator==(const OptionalText& a, const OptionalText& b)
    {
        return a.has_value() == b.has_value() && a.m_text == b.m_text;
    }
    friend bool operator==(const OptionalText& a, std::nullopt_t) noexcept { return !a.has_value(); }
    friend bool operator==(const OptionalText& a, const QString& b) { return a.has_value() && a.m_text == b; }
    friend bool operator==(const OptionalText& a, const std::optional<QString>& b)
    {
        return a.has_value() == b.has_value() && (!b || a.m_text == *b);
    }

private:
    static QString present(QString text)
    {
        if (text.isNull()) {
            static const char16_t empty[1] = {0};
            return QString::fromRawData(reinterpret_cast<const QChar*>(empty), 0);
        }
        return text;
    }

    QString m_text;
};

} // namespace tovanel
