#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tovanel {

// Read access to the contents of the pasteboard at one change, as classification and rich capture need it: the
// items with their types, and the bytes of one type of one item, read only when asked for. Implemented by the plain
// value PasteboardContents and, as the capture poll read the live pasteboard, by PasteboardCopy.
class PasteboardReader {
public:
    virtual ~PasteboardReader() = default;

    // The types of each item, in the pasteboard's item order; nothing when the pasteboard gives no item list.
    virtual std::optional<QList<QStringList>> itemTypes() const = 0;
    // The bytes of one type of one item; nothing when the item lacks the type or gives no bytes for it.
    virtual std::optional<QByteArray> itemData(qsizetype item, const QString& type) const = 0;

    // The types of all items, each once, in first-seen order; empty without items.
    QStringList types() const;
    // The bytes of the type from the first item that lists it.
    std::optional<QByteArray> data(const QString& type) const;
    // The plain text: the bytes of the plain-text type read as UTF-8.
    std::optional<QString> string() const;
};

} // namespace tovanel
