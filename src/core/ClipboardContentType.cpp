/*
 * Ties each clipboard content type to its raw string, its translated name and its symbol name, and
 * finds the type again from the raw string. The strings are spelled out in contentTypeRawValue()
 * alone: parsing compares its input with what that function returns for each entry of
 * allContentTypes(), and hashing runs over the same string. A new enumerator therefore needs a
 * list entry as well as a case in each switch.
 */
#include "core/ClipboardContentType.h"

#include <QCoreApplication>
#include <QHashFunctions>

namespace tovanel {

const QList<ClipboardContentType>& allContentTypes()
{
    static const QList<ClipboardContentType> types {ClipboardContentType::Text, ClipboardContentType::Link,
        ClipboardContentType::Code, ClipboardContentType::Image, ClipboardContentType::Color,
        ClipboardContentType::File};
    return types;
}

QString contentTypeRawValue(ClipboardContentType type)
{
    switch (type) {
    case ClipboardContentType::Text:
        return QStringLiteral("text");
    case ClipboardContentType::Link:
        return QStringLiteral("link");
    case ClipboardContentType::Code:
        return QStringLiteral("code");
    case ClipboardContentType::Image:
        return QStringLiteral("image");
    case ClipboardContentType::Color:
        return QStringLiteral("color");
    case ClipboardContentType::File:
        return QStringLiteral("file");
    }
    // Reached only by a value that matches no enumerator, such as a cast integer, which then reads
    // as text.
    return QStringLiteral("text");
}

std::optional<ClipboardContentType> contentTypeFromRawValue(QStringView raw)
{
    // A kind absent from allContentTypes() could be written by contentTypeRawValue() but not read
    // back here.
    for (ClipboardContentType type : allContentTypes()) {
        if (raw == contentTypeRawValue(type))
            return type;
    }
    return std::nullopt;
}

QString contentTypeLocalizedName(ClipboardContentType type)
{
    switch (type) {
    case ClipboardContentType::Text:
        // Context, source text and note stay literals in each call because lupdate collects them
        // from the source. The lookup runs on every call, so the name follows the translators
        // installed at that moment.
        return QCoreApplication::translate(
            "ClipboardContentType", "Text", "Content type name (filter chip / type row / detail)");
    case ClipboardContentType::Link:
        return QCoreApplication::translate(
            "ClipboardContentType", "Link", "Content type name (filter chip / type row / detail)");
    case ClipboardContentType::Code:
        return QCoreApplication::translate(
            "ClipboardContentType", "Code", "Content type name (filter chip / type row / detail)");
    case ClipboardContentType::Image:
        return QCoreApplication::translate(
            "ClipboardContentType", "Image", "Content type name (filter chip / type row / detail)");
    case ClipboardContentType::Color:
        return QCoreApplication::translate(
            "ClipboardContentType", "Color", "Content type name (filter chip / type row / detail)");
    case ClipboardContentType::File:
        return QCoreApplication::translate(
            "ClipboardContentType", "File", "Content type name (filter chip / type row / detail)");
    }
    return QString();
}

size_t qHash(ClipboardContentType type, size_t seed) noexcept
{
    // Hashing the string and not the enumerator's number keeps the hash for a given seed unchanged
    // when the enum is reordered.
    return ::qHash(contentTypeRawValue(type), seed);
}

QString contentTypeSymbolName(ClipboardContentType type)
{
    switch (type) {
    case ClipboardContentType::Text:
        return QStringLiteral("doc.plaintext");
    case ClipboardContentType::Link:
        return QStringLiteral("link");
    case ClipboardContentType::Code:
        return QStringLiteral("chevron.left.forwardslash.chevron.right");
    case ClipboardContentType::Image:
        return QStringLiteral("photo");
    case ClipboardContentType::Color:
        return QStringLiteral("paintpalette");
    case ClipboardContentType::File:
        return QStringLiteral("doc");
    }
    return {};
}

} // namespace tovanel
