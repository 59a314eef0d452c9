#include "ui/AccessibleTree.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace tovanel {

namespace {

constexpr const char* kRoleProperty = "tovanelAccessibleRole";

// Qt's application element with the open menus after its windows.
class ApplicationWithMenus final : public QAccessibleApplication {
public:
    int childCount() const override { return QAccessibleApplication::childCount() + int(openMenus().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const int windows = QAccessibleApplication::childCount();
        if (index < windows)
            return QAccessibleApplication::child(index);
        const QList<QMenu*> menus = openMenus();
        const int menu = index - windows;
        return menu >= 0 && menu < menus.size() ? QAccessible::queryAccessibleInterface(menus.at(menu)) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const int window = QAccessibleApplication::indexOfChild(child);
        if (window >= 0 || !child)
            return window;
        const int menu = int(openMenus().indexOf(qobject_cast<QMenu*>(child->object())));
        return menu < 0 ? -1 : QAccessibleApplication::childCount() + menu;
    }

private:
    static QList<QMenu*> openMenus()
    {
        QList<QMenu*> menus;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->isVisible())
                menus.append(menu);
        }
        return menus;
    }
};

// A plain widget: a window while it is one (the popup, the settings and welcome windows, the cheat sheet), otherwise
// a filler. Asked at every reading: a widget made without a parent and put into a layout afterwards would otherwise
// stay a window ("frame") for screen readers after it became an inner part.
class PlainWidgetAccessible final : public QAccessibleWidget {
public:
    explicit PlainWidgetAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Client)
    { }

    QAccessible::Role role() const override
    {
        const QWidget* w = widget();
        return w->isWindow() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip ? QAccessible::Window
                                                                                               : QAccessible::Client;
    }
};

// Waits for the menu's show, then gives it the keyboard on the next turn, once it is the open pop-up.
class MenuFocusOnShow final : public QObject {
public:
    explicit MenuFocusOnShow(QMenu* menu)
        : QObject(menu)
    {
        menu->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            QPointer<QMenu> menu(static_cast<QMenu*>(watched));
            QTimer::singleShot(0, this, [menu] {
                if (!menu || !menu->isVisible() || menu->hasFocus())
                    return;
                menu->setFocus(Qt::PopupFocusReason);
                QAccessibleEvent focus(menu.data(), QAccessible::Focus);
                QAccessible::updateAccessibility(&focus);
            });
        }
        return false;
    }
};

// Called for each class of an object from the most derived one up, before Qt's own widget factory (installed with
// the application, so looked at after this one).
QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (object == qApp && className == QLatin1String("QApplication"))
        return new ApplicationWithMenus;
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (const QVariant role = widget->property(kRoleProperty); role.isValid())
        return new QAccessibleWidget(widget, QAccessible::Role(role.toInt()));
    // Only a widget that is nothing more specific (a dialog, a menu, a label) gets here as "QWidget"; Qt would make
    // a window of it a filler.
    if (className == QLatin1String("QWidget"))
        return new PlainWidgetAccessible(widget);
    return nullptr;
}

} // namespace

void AccessibleTree::install()
{
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    QAccessible::installFactory(factory);
    // An element Qt made for the application before now is dropped, so that the next reading makes the one above.
    if (QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
        application && !dynamic_cast<ApplicationWithMenus*>(application))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(application));
}

void focusMenuWhenShown(QMenu* menu)
{
    if (menu)
        new MenuFocusOnShow(menu);
}

void setAccessibleContainerRole(QWidget* widget, QAccessible::Role role)
{
    AccessibleTree::install();
    widget->setProperty(kRoleProperty, int(role));
}

} // namespace tovanel
