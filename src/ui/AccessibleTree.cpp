#include "ui/AccessibleTree.h"

#include <QAccessibleActionInterface>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace tovanel {

namespace {

constexpr const char* kRoleProperty = "tovanelAccessibleRole";
constexpr const char* kTitledEntryProperty = "tovanelMenuEntryByTitle";

// A menu entry read by its title, its chord the key binding of its one action.
class TitledMenuEntry final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit TitledMenuEntry(QAction* action)
        : m_action(action)
    { }

    bool isValid() const override { return m_action && menu(); }
    QObject* object() const override { return m_action; }
    QWindow* window() const override { return menu() ? menu()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override { }

    QString text(QAccessible::Text t) const override
    {
        if (!m_action)
            return {};
        const QString whole = m_action->text();
        const qsizetype tab = whole.indexOf(u'\t');
        switch (t) {
        case QAccessible::Name: {
            // The title without its mnemonic marks ("&&" is a drawn "&").
            QString title = whole.left(tab < 0 ? whole.size() : tab);
            title.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
            return title;
        }
        case QAccessible::Accelerator:
            return tab < 0 ? QString() : whole.mid(tab + 1);
        default:
            return {};
        }
    }

    QRect rect() const override
    {
        QMenu* owner = menu();
        if (!owner || !m_action)
            return {};
        const QRect local = owner->actionGeometry(m_action);
        return {owner->mapToGlobal(local.topLeft()), local.size()};
    }

    QAccessible::Role role() const override
    {
        if (m_action && m_action->isSeparator())
            return QAccessible::Separator;
        return m_action && m_action->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        QMenu* owner = menu();
        if (!m_action || !owner)
            return s;
        s.invisible = !owner->isVisible() || !m_action->isVisible();
        s.disabled = !m_action->isEnabled();
        s.focusable = true;
        s.focused = owner->activeAction() == m_action;
        s.checkable = m_action->isCheckable();
        s.checked = m_action->isChecked();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        if (!m_action || m_action->isSeparator() || !m_action->isEnabled())
            return {};
        return {m_action->isCheckable() ? toggleAction() : pressAction()};
    }
    void doAction(const QString& name) override
    {
        if (!actionNames().contains(name))
            return;
        // As a click does: the menu closes, then the entry acts.
        const QPointer<QAction> action(m_action);
        if (QMenu* owner = menu())
            owner->close();
        if (action)
            action->trigger();
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        const QString keys = text(QAccessible::Accelerator);
        return actionNames().contains(name) && !keys.isEmpty() ? QStringList {keys} : QStringList {};
    }

private:
    QMenu* menu() const
    {
        if (!m_action)
            return nullptr;
        for (QObject* widget : m_action->associatedObjects()) {
            if (auto* owner = qobject_cast<QMenu*>(widget))
                return owner;
        }
        return nullptr;
    }

    QPointer<QAction> m_action;
};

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

// The element the last focus event named.
QAccessible::Id g_announcedFocus = 0;

void screenUpdate(QAccessibleEvent* event);

// Hands the event to the platform's bridge, which takes it when no handler is installed: out for this one event, then
// back. (Qt has run its own work on a table's change already; that work reads the model again, so a second run
// changes nothing.)
void passOn(QAccessibleEvent* event)
{
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&screenUpdate);
}

// Screen readers take a caret event of a field that has the keyboard when they come to it as a move to that field,
// without a word, and a focus event naming the field after that as news of nothing. Qt sends a field's caret events
// as it is set up and as it takes the keyboard (a Tab into a field selects its text) ahead of the field's focus
// event, and a screen reader reads its queue of events later: the field then took the keyboard unheard. A caret event
// of any element but the one the last focus event named is dropped: the caret of a field that comes to the keyboard
// is read with its focus.
void screenUpdate(QAccessibleEvent* event)
{
    QAccessibleInterface* element = event->accessibleInterface();
    if (event->type() == QAccessible::Focus && element)
        g_announcedFocus = QAccessible::uniqueId(element);
    else if (event->type() == QAccessible::TextCaretMoved
        && (!element || QAccessible::uniqueId(element) != g_announcedFocus))
        return;
    passOn(event);
}

// Called for each class of an object from the most derived one up, before Qt's own widget factory (installed with
// the application, so looked at after this one).
QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (object == qApp && className == QLatin1String("QApplication"))
        return new ApplicationWithMenus;
    if (auto* action = qobject_cast<QAction*>(object); action && action->property(kTitledEntryProperty).toBool())
        return new TitledMenuEntry(action);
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
    QAccessible::installUpdateHandler(&screenUpdate);
    // An element Qt made for the application before now is dropped, so that the next reading makes the one above.
    if (QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
        application && !dynamic_cast<ApplicationWithMenus*>(application))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(application));
}

void readMenuEntryByTitle(QAction* action)
{
    AccessibleTree::install();
    if (action)
        action->setProperty(kTitledEntryProperty, true);
}

QString accessibleNameWithValue(const QString& name, const QString& value)
{
    if (value.isEmpty())
        return name;
    //: Screen reader: an element's name followed by its value, as one name ("Work filter, 5 items")
    return QCoreApplication::translate("AccessibleTree", "%1, %2").arg(name, value);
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
