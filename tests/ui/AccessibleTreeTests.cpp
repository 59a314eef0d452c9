// What screen readers meet of plain widgets and of menu entries that carry their chord after a tab.

#include "ui/AccessibleTree.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QMenu>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

// Follows one widget through a change of parent. Without a parent it is a top-level window and
// must have the Window role; adding it to the layout makes it a child of `window`, and its role
// must become Client while the outer widget stays a Window.
TEST(AccessibleTree, APlainWidgetIsAWindowOnlyWhileItIsOne)
{
    AccessibleTree::install();
    QWidget window;
    auto* part = new QWidget; // made without a parent, put into a layout afterwards, as many rows are
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(part);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->role(), QAccessible::Window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(part);
    // Queried again after the move, so the check covers what a fresh lookup returns.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(part)->role(), QAccessible::Client);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&window)->role(), QAccessible::Window);
}

// Each row gives an action's raw text and what assistive technology should get from it. The part
// before the tab becomes the name and the part after it the key binding; a single "&" marks a
// mnemonic and disappears, while "&&" stands for a literal "&". A checkable entry is expected as a
// CheckBox, others as a MenuItem.
TEST(AccessibleTree, AMenuEntryReadsByItsTitleWithItsChordAsItsKeyBinding)
{
    AccessibleTree::install();
    QMenu menu;
    const struct {
        const char* text;
        bool checkable;
        QString name;
        QAccessible::Role role;
        QStringList keys;
    } cases[] = {
        {"Keep on Top\tCtrl+Super+K", true, QStringLiteral("Keep on Top"), QAccessible::CheckBox,
            {QStringLiteral("Ctrl+Super+K")}},
        {"Settings…\tCtrl+,", false, QStringLiteral("Settings…"), QAccessible::MenuItem, {QStringLiteral("Ctrl+,")}},
        {"&Quit Tovanel", false, QStringLiteral("Quit Tovanel"), QAccessible::MenuItem, {}},
        {"Save && Go", false, QStringLiteral("Save & Go"), QAccessible::MenuItem, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The table holds UTF-8 text, including a non-ASCII ellipsis, so it is decoded explicitly.
        QAction* action = menu.addAction(QString::fromUtf8(c.text));
        action->setCheckable(c.checkable);
        readMenuEntryByTitle(action);
        QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(action);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->text(QAccessible::Name), c.name);
        EXPECT_EQ(entry->role(), c.role);
        EXPECT_EQ(entry->parent(), QAccessible::queryAccessibleInterface(&menu));
        QAccessibleActionInterface* actions = entry->actionInterface();
        ASSERT_NE(actions, nullptr);
        // An ASSERT, because first() below needs a non-empty list.
        ASSERT_EQ(actions->actionNames().size(), 1);
        EXPECT_EQ(actions->keyBindingsForAction(actions->actionNames().first()), c.keys);
        EXPECT_EQ(entry->state().checkable, c.checkable);
        // state() returns a snapshot by value, so it is fetched again after the change to see the
        // new checked flag.
        if (c.checkable) {
            EXPECT_FALSE(entry->state().checked);
            action->setChecked(true);
            EXPECT_TRUE(entry->state().checked);
        }
    }
}

} // namespace
} // namespace tovanel
