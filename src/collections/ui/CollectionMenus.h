#pragma once

#include <QString>

#include <functional>

namespace tovanel {

class PopupRootView;

// Hands the collections menus to a popup's root view: the collections dropdown to the filter menu overlay (with the
// actions of its rows), and the add-to-collection picker to the picker layer, made when the picker opens and removed
// when it closes. The entries that open the collection and context editors are given only while the root view has a
// view for that editor; without one they are left out ("Edit…", the target row's handle) or inert ("New Collection…").
namespace CollectionMenus {
void install(PopupRootView& root, std::function<void(const QString&)> perfMark = {});
} // namespace CollectionMenus

} // namespace tovanel
