#pragma once

#include <QString>

#include <functional>

namespace tovanel {

class PopupRootView;

// Hands the collection and context editors to a popup's root view: one layer each, which shows the editor of what the
// popup model has under edit (made afresh for each opening) and nothing otherwise, wired to the model's save, cancel
// and delete. Installed before the collections menus, whose editor entries appear only once the editors exist.
namespace CollectionEditors {
void install(PopupRootView& root, std::function<void(const QString&)> perfMark = {});
} // namespace CollectionEditors

} // namespace tovanel
