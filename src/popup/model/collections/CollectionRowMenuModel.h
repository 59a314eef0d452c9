#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace tovanel {

// The items of a collection row's context menu, built anew for each opening so its checks match the colour at that
// moment: "Color" with its submenu ("None", then the seven colours in palette order), a separator, "Edit…".
struct CollectionRowMenuItem {
    enum class Kind { colour, separator, edit };
    Kind kind = Kind::colour;
    QString title; // as shown, before a menu doubles its "&"
    std::optional<QString> colorID; // a colour item's identifier; none for "None"
    bool checked = false;
    bool operator==(const CollectionRowMenuItem&) const = default;
};

struct CollectionRowMenuModel {
    QString colourTitle; // "Color"
    QList<CollectionRowMenuItem> colourItems; // "None" and the palette
    CollectionRowMenuItem edit; // "Edit…"; absent while no editor can open
    bool hasEdit = true;
};

// No item is checked for an identifier outside the palette, not even "None".
CollectionRowMenuModel buildCollectionRowMenu(const std::optional<QString>& currentColorID, bool editAvailable);

} // namespace tovanel
