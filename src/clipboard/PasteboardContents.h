#pragma once

#include "clipboard/PasteboardReader.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tovanel {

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

// Pasteboard contents held as a plain value: everything already read. For tests, and for contents built by hand.
struct PasteboardContents final : PasteboardReader {
    // Nothing when the pasteboard gave no item list at all.
    std::optional<QList<PasteboardItem>> items;

    PasteboardContents() = default;
    explicit PasteboardContents(std::optional<QList<PasteboardItem>> allItems)
        : items(std::move(allItems))
    { }

    std::optional<QList<QStringList>> itemTypes() const override;
    std::optional<QByteArray> itemData(qsizetype item, const QString& type) const override;

    // Contents of one item with the given representations.
    static PasteboardContents singleItem(QList<PasteboardRepresentation> representations);
};

} // namespace tovanel
