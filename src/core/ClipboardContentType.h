#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <functional>
#include <optional>

namespace tovanel {

// The kind of a history item, persisted by its raw value. Declaration order is the order of
// allContentTypes().
enum class ClipboardContentType { Text, Link, Code, Image, Color, File };

// Every kind in declaration order: text, link, code, image, color, file.
const QList<ClipboardContentType>& allContentTypes();

// The raw value: "text", "link", "code", "image", "color", "file".
QString contentTypeRawValue(ClipboardContentType type);

// Exactly one of the six lower-case raw values; anything else (other case, surrounding spaces) gives nothing.
std::optional<ClipboardContentType> contentTypeFromRawValue(QStringView raw);

// The localised display name ("Text", "Link", "Code", "Image", "Color", "File"), context "ClipboardContentType",
// translators' comment "Content type name (filter chip / type row / detail)".
QString contentTypeLocalizedName(ClipboardContentType type);

// The symbol (a name of the interface kit's symbol table) that stands for a kind wherever the popup names the kind
// filter: the Types button and the empty state of a filtered list.
QString contentTypeSymbolName(ClipboardContentType type);

// Hashing follows the raw value.
size_t qHash(ClipboardContentType type, size_t seed = 0) noexcept;

} // namespace tovanel

template<> struct std::hash<tovanel::ClipboardContentType> {
    size_t operator()(tovanel::ClipboardContentType type) const noexcept { return tovanel::qHash(type, 0); }
};
