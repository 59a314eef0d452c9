/*
 * Presents the painted rows of the list to assistive tools as children of the viewport. install
 * registers a factory and stores the coordinator as a property of the viewport; the factory and
 * later queries read it back from there. The visible rows come from the presenter at query time,
 * with the note field, when shown, as the last child.
 */
#include "popup/views/list/ListAccessible.h"

#include "popup/views/list/InlineNoteField.h"
#include "popup/views/list/ListCoordinator.h"
#include "popup/views/list/ListRowModel.h"
#include "popup/views/list/ListRowPresenter.h"
#include "popup/views/list/ListTableView.h"

#include <QPointer>

namespace tovanel {

namespace {

constexpr const char* kCoordinatorProperty = "tovanelListCoordinator";

QAccessibleInterface* factory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    // Returning null for an object that is no widget or has no coordinator lets Qt try its other
    // factories.
    if (!widget)
        return nullptr;
    auto* coordinator = qobject_cast<ListCoordinator*>(widget->property(kCoordinatorProperty).value<QObject*>());
    return coordinator ? new ListAccessible(widget, coordinator) : nullptr;
}

} // namespace

ListAccessible::ListAccessible(QWidget* viewport, ListCoordinator*)
    : QAccessibleWidget(viewport, QAccessible::List)
{ }

void ListAccessible::install(QWidget* viewport, ListCoordinator* coordinator)
{
    // The static makes the registration happen once per process, however many lists are made.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
    viewport->setProperty(kCoordinatorProperty, QVariant::fromValue<QObject*>(coordinator));
}

ListCoordinator* ListAccessible::coordinator() const
{
    return qobject_cast<ListCoordinator*>(widget()->property(kCoordinatorProperty).value<QObject*>());
}

QWidget* ListAccessible::noteField() const
{
    const ListCoordinator* c = coordinator();
    QWidget* field = c ? c->noteField() : nullptr;
    return field && field->isVisible() ? field : nullptr;
}

int ListAccessible::childCount() const
{
    const ListCoordinator* c = coordinator();
    if (!c)
        return 0;
    return static_cast<int>(c->presenter().visibleItemRows().size()) + (noteField() ? 1 : 0);
}

QAccessibleInterface* ListAccessible::child(int index) const
{
    ListCoordinator* c = coordinator();
    if (!c)
        return nullptr;
    const QList<int> rows = c->presenter().visibleItemRows();
    // With five visible rows, indexes 0 to 4 are rows and 5 is the field, or null when no field is
    // shown.
    if (index == rows.size()) {
        QWidget* field = noteField();
        return field ? QAccessible::queryAccessibleInterface(field) : nullptr;
    }
    if (index < 0 || index >= rows.size())
        return nullptr;
    return c->presenter().accessibleRow(rows[index]);
}

int ListAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child)
        return -1;
    // The field is recognised by its widget. Rows are matched by interface pointer below, which
    // relies on the presenter handing out the same interface for the same row.
    if (QWidget* field = noteField(); field && child->object() == field) {
        const ListCoordinator* c = coordinator();
        return c ? static_cast<int>(c->presenter().visibleItemRows().size()) : -1;
    }
    for (int i = 0; i < childCount(); ++i) {
        if (this->child(i) == child)
            return i;
    }
    return -1;
}

QAccessibleInterface* ListAccessible::childAt(int x, int y) const
{
    // The note field lies over its row: it comes first.
    for (int i = childCount() - 1; i >= 0; --i) {
        QAccessibleInterface* element = child(i);
        if (element && element->rect().contains(x, y))
            return element;
    }
    return nullptr;
}

} // namespace tovanel
