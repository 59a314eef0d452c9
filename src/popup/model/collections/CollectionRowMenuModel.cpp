/*
 * Builds the data of a collection row's context menu: a colour list led by "None", then the edit
 * item. It is built afresh on each call, so the check marks reflect the colour passed in.
 */
#include "popup/model/collections/CollectionRowMenuModel.h"

#include "settings/CollectionColorNames.h"
#include "settings/ThemePalette.h"

#include <QCoreApplication>

namespace tovanel {

CollectionRowMenuModel buildCollectionRowMenu(const std::optional<QString>& currentColorID, bool editAvailable)
{
    CollectionRowMenuModel menu;
    //: Collections row menu: colour submenu title.
    menu.colourTitle = QCoreApplication::translate("CollectionRowContextMenu", "Color");
    CollectionRowMenuItem none;
    //: Colour menu: clear the colour.
    none.title = QCoreApplication::translate("CollectionRowContextMenu", "None");
    none.checked = !currentColorID.has_value();
    menu.colourItems.append(none);
    for (const QString& id : CollectionColor::order()) {
        CollectionRowMenuItem colour;
        colour.title = CollectionColor::displayName(id);
        colour.colorID = id;
        // An empty optional equals no ID, so "None" and a colour are never checked together; an ID
        // outside the order leaves nothing checked.
        colour.checked = currentColorID == id;
        menu.colourItems.append(colour);
    }
    menu.edit.kind = CollectionRowMenuItem::Kind::edit;
    //: Collections row menu: edit the collection.
    menu.edit.title = QCoreApplication::translate("CollectionRowContextMenu", "Edit…");
    // The edit item is filled in either way; this flag alone records whether editing is available.
    menu.hasEdit = editAvailable;
    return menu;
}

} // namespace tovanel
