/*
 * Turns the row's current inputs into a one-off QMenu. popup() calls build(), which takes the
 * entries from the row menu model, copies the callbacks into the menu's connections and styles the
 * result; popup() then remembers the menu and shows it without waiting. The menu is a child of the
 * owner widget and is deleted on close, while the connections also end with this object, so a
 * choice is reported only while both live.
 */
#include "collections/ui/CollectionRowContextMenu.h"

#include "popup/model/collections/CollectionRowMenuModel.h"
#include "settings/ThemePalette.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/KitMenuStyle.h"
#include "ui/hover/HoverArbiter.h"

#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace tovanel {

namespace {

// Menu texts treat "&" as a mnemonic mark; a collection's name or a translation may hold one.
QString menuText(const QString& text)
{
    // A name such as "R&D" becomes "R&&D", which the menu draws as "R&D" instead of underlining
    // the D.
    QString out = text;
    return out.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

CollectionRowContextMenu::CollectionRowContextMenu(QObject* parent)
    : QObject(parent)
{ }

bool CollectionRowContextMenu::claims(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // The right button counts with whatever modifiers are held; the left one needs Ctrl, alone or
    // with other keys.
    return button == Qt::RightButton || (button == Qt::LeftButton && modifiers.testFlag(Qt::ControlModifier));
}

QMenu* CollectionRowContextMenu::build(QWidget* owner)
{
    const CollectionRowMenuModel model = buildCollectionRowMenu(m_inputs.currentColorID, bool(m_inputs.onEdit));
    auto* menu = new QMenu(owner);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(QStringLiteral("collection.row.menu"));
    const ColorScheme scheme = ViewEnvironment::of(owner).colorScheme;
    // A widget's window has no native handle until it is created; the owner's own ratio serves
    // until then.
    const double ratio = owner->window()->windowHandle() ? owner->window()->windowHandle()->devicePixelRatio()
                                                         : owner->devicePixelRatioF();
    QMenu* colours = menu->addMenu(menuText(model.colourTitle));
    colours->setObjectName(QStringLiteral("collection.row.menu.color"));
    // The callbacks of this opening: a later update of the row does not change a menu already shown.
    const auto setColor = m_inputs.onSetColor;
    for (const CollectionRowMenuItem& item : model.colourItems) {
        const QImage swatch = CollectionColor::menuSwatchImage(item.colorID, 12, ratio, scheme);
        QAction* action = colours->addAction(QIcon(QPixmap::fromImage(swatch)), menuText(item.title));
        action->setCheckable(true);
        action->setChecked(item.checked);
        // "None" carries an invalid QVariant, which keeps it distinct from a colour whose ID is a
        // string.
        action->setData(item.colorID ? QVariant(*item.colorID) : QVariant());
        connect(action, &QAction::triggered, this, [setColor, id = item.colorID] {
            if (setColor)
                setColor(id);
        });
    }
    if (model.hasEdit) {
        menu->addSeparator();
        QAction* edit = menu->addAction(menuText(model.edit.title));
        connect(edit, &QAction::triggered, this, [onEdit = m_inputs.onEdit] {
            if (onEdit)
                onEdit();
        });
    }
    // The menu and its colour submenu in the popup's own look.
    KitMenuStyle::apply(menu);
    connect(menu, &QMenu::aboutToShow, this, [onOpen = m_inputs.onMenuOpen] {
        HoverArbiter::shared().menuWillOpen();
        if (onOpen)
            onOpen();
    });
    connect(menu, &QMenu::aboutToHide, this, [onClose = m_inputs.onMenuClose] {
        HoverArbiter::shared().menuDidClose();
        if (onClose)
            onClose();
    });
    return menu;
}

QMenu* CollectionRowContextMenu::popup(QWidget* owner, const QPoint& globalPos)
{
    QMenu* menu = build(owner);
    m_menu = menu;
    // Deletion on close is deferred, so a second menu may already be current when the first is
    // destroyed. The comparison keeps the late signal of the old menu from clearing the pointer to
    // the new one.
    connect(menu, &QObject::destroyed, this, [this, menu] {
        if (m_menu == menu)
            m_menu = nullptr;
    });
    menu->popup(globalPos);
    return menu;
}

} // namespace tovanel
