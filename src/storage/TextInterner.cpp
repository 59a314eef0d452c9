/*
 * Converts UTF-8 to shared strings through one map, searched by view so that a hit builds no key;
 * once the map is full, known values are still found.
 */
#include "storage/TextInterner.h"

namespace tovanel {

QString TextInterner::text(QByteArrayView utf8)
{
    return *optionalText(utf8);
}

OptionalText TextInterner::optionalText(QByteArrayView utf8)
{
    const std::string_view key(utf8.data(), static_cast<std::size_t>(utf8.size()));
    if (const auto found = m_texts.find(key); found != m_texts.end()) {
        return found->second;
    }
    OptionalText converted(QString::fromUtf8(utf8));
    if (m_texts.size() < m_capacity) {
        m_texts.emplace(std::string(key), converted);
    }
    return converted;
}

} // namespace tovanel
