#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tovanel {

// Type names of the pasteboard, as the rest of the application speaks of them (the platform layer maps them to and
// from the selection's MIME targets).
namespace pasteboard_type {
inline constexpr char string[] = "public.utf8-plain-text";
inline constexpr char png[] = "public.png";
inline constexpr char tiff[] = "public.tiff";
inline constexpr char fileURL[] = "public.file-url";
inline constexpr char url[] = "public.url";
} // namespace pasteboard_type

// One representation of a pasteboard item: a type and the bytes read for it. The bytes are missing when the owner
// offered the type but gave nothing for it.
struct PasteboardRepresentation {
    QString type;
    std::optional<QByteArray> data;
};

// One pasteboard item: its representations in the order the owner lists them.
struct PasteboardItem {
    QList<PasteboardRepresentation> representations;

    QStringList types() const;
    // The bytes of the first representation of the type; nothing when the item lacks it or gave no bytes.
    std::optional<QByteArray> data(const QString& type) const;
};

// The contents of the pasteboard at one change, read once and then handled as a plain value, so classification and
// rich capture need no platform code and can be tested with hand-built contents.
struct PasteboardContents {
    // Nothing when the pasteboard gave no item list at all.
    std::optional<QList<PasteboardItem>> items;

    // The types of all items, each once, in first-seen order; empty without items.
    QStringList types() const;
    // The bytes of the type from the first item that gives bytes for it.
    std::optional<QByteArray> data(const QString& type) const;
    // The string of a text type: its bytes from the first item that has them, read as UTF-8.
    std::optional<QString> string(const QString& type = QString::fromLatin1(pasteboard_type::string)) const;

    // Contents of one item with the given representations (a convenience for callers and tests).
    static PasteboardContents singleItem(QList<PasteboardRepresentation> representations);
};

} // namespace tovanel
