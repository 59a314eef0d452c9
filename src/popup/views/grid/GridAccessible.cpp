/*
 * Presents the tiles now visible in a grid as the children of its viewport's accessible list.
 * Installing tags the viewport with a property holding the grid; the factory recognises the tag
 * and later queries read the grid back through it. Children count from the first visible tile, so
 * after a scroll an index can name another tile.
 */
#include "popup/views/grid/GridAccessible.h"

#include "popup/views/grid/EntryGrid.h"

namespace tovanel {

namespace {

constexpr const char* kGridProperty = "tovanelEntryGrid";

QAccessibleInterface* factory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->property(kGridProperty).isValid())
        return nullptr;
    return qobject_cast<EntryGrid*>(widget->property(kGridProperty).value<QObject*>()) ? new GridAccessible(widget)
                                                                                       : nullptr;
}

} // namespace

GridAccessible::GridAccessible(QWidget* viewport)
    : QAccessibleWidget(viewport, QAccessible::List)
{ }

void GridAccessible::install(QWidget* viewport, EntryGrid* grid)
{
    // The static initialiser registers the factory on the first call; later grids only tag their
    // viewport.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
    viewport->setProperty(kGridProperty, QVariant::fromValue<QObject*>(grid));
}

EntryGrid* GridAccessible::grid() const
{
    return qobject_cast<EntryGrid*>(widget()->property(kGridProperty).value<QObject*>());
}

int GridAccessible::childCount() const
{
    const EntryGrid* g = grid();
    if (!g)
        return 0;
    const auto [first, end] = g->visibleTiles();
    return static_cast<int>(end - first);
}

QAccessibleInterface* GridAccessible::child(int index) const
{
    EntryGrid* g = grid();
    if (!g || index < 0)
        return nullptr;
    // With tiles 6 to 11 visible, end is 12: index 2 asks for tile 8 and index 6 gives null.
    const auto [first, end] = g->visibleTiles();
    if (first + index >= end)
        return nullptr;
    return g->accessibleTile(first + index);
}

int GridAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (int i = 0; i < childCount(); ++i) {
        // Compares pointers, so the grid must hand out the same element for a tile while it stays
        // visible.
        if (this->child(i) == child)
            return i;
    }
    return -1;
}

QAccessibleInterface* GridAccessible::childAt(int x, int y) const
{
    for (int i = 0; i < childCount(); ++i) {
        QAccessibleInterface* tile = child(i);
        if (tile && tile->rect().contains(x, y))
            return tile;
    }
    return nullptr;
}

} // namespace tovanel
