#pragma once

#include "popup/views/rows/RowMenuConfiguration.h"
#include "popup/views/rows/RowMenuModel.h"

#include <QMenu>
#include <QObject>
#include <QPointer>

namespace tovanel {

class RowMenuTarget;

// The row menu on screen. Its key hints stay live while it is open: a key press that is an item's chord chooses that
// item. Return with nothing highlighted chooses the item that shows the bare Return (Paste), and that hint shows
// only while nothing is highlighted, so Return always does what the menu says.
//
// An item's text is its title alone, which screen readers read as its name; its key is the item's shortcut, which
// they read as its shortcut (it never acts: a context menu's items take no shortcuts), and the menu draws the key
// cap after the title.
class RowContextMenu final : public QMenu {
    Q_OBJECT
public:
    RowContextMenu(RowMenuTarget* target, QWidget* parent = nullptr);

    // The item each key chooses, for the items of this menu (a submenu keeps its own).
    void addKeyedAction(QAction* action, const RowMenuKey& key);
    // Shows or hides the bare-Return hint of the Return item by whether an item is highlighted.
    void syncReturnHint();
    // Gives an item its key, shown after its title as users read it (none: no key shows).
    static void setItemKey(QAction* action, const std::optional<RowMenuKey>& key);
    // The item's text as the menu draws it: the title, then a tab and the key cap.
    QString drawnText(const QAction* action) const;

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPointer<RowMenuTarget> m_target;
    QList<QPair<QPointer<QAction>, RowMenuKey>> m_keys;
};

// The object behind a row's context menu: it holds a copy of the row's menu configuration, builds the menu, is the
// receiver of every item and tells the hover arbiter and the row when the menu opens and closes. It serves one
// showing of one menu, and whoever shows the menu keeps it alive until the menu has closed.
class RowMenuTarget final : public QObject {
    Q_OBJECT
public:
    explicit RowMenuTarget(QObject* parent = nullptr);

    void update(const RowMenuConfiguration& configuration);
    const RowMenuConfiguration& configuration() const { return m_configuration; }

    // A new menu (not shown) from the configuration; the caller owns it and shows it where it likes.
    RowContextMenu* buildMenu(QWidget* parent = nullptr);

    // The Paste item while it carries the bare Return.
    QAction* returnItem() const { return m_returnItem; }
    // The menu item text: the title as it is.
    static QString itemText(const QString& title);

    // Runs the callback of an item's action; a collection's identifier comes as the item's data (a UUID string).
    void perform(RowMenuAction action, const QVariant& data = {});

    // Whether a press opens the row menu: a right click, or a left click with ⌃ (Super) held, which some window
    // managers keep for themselves.
    static bool opensMenu(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

    // Opens the row menu of a configuration modally at a global position; returns after it has closed.
    static void popUp(const RowMenuConfiguration& configuration, const QPoint& globalPosition, QWidget* parent);

    // Menu life: the hover arbiter learns of it, the row is focused, the Return hint comes back at the end.
    void menuWillOpen();
    void menuDidClose();
    void setReturnHintShown(bool shown);

private:
    void fill(RowContextMenu* menu, const QList<RowMenuEntry>& entries);

    RowMenuConfiguration m_configuration;
    QPointer<QAction> m_returnItem;
};

} // namespace tovanel
