#pragma once

#include <QAccessible>
#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace tovanel {

// What screen readers meet beyond what each control says of itself:
// - every top-level window that is a plain widget (the popup, the settings and welcome windows, the cheat sheet) is a
//   window named by its title, not an anonymous filler, and only while it is a window;
// - the application lists the menus that are open (Qt leaves pop-up windows out of its children, so an open menu and
//   its items could be heard only by their focus events, never found in the tree);
// - a container marked with a role (a segmented control's group, the settings tabs' tab list) takes it;
// - a field is heard as it takes the keyboard: no caret event of it goes out before its focus event.
// `install` is idempotent and must run after the application object exists and before the first window is shown
// (main does it first thing); an application element made before it is replaced.
namespace AccessibleTree {
void install();
} // namespace AccessibleTree

// Gives a container widget (not a button: those have their own element) its role for screen readers; call it before
// the widget is first read, in its constructor.
void setAccessibleContainerRole(QWidget* widget, QAccessible::Role role);

// The name of an element whose value is a text (a menu row's count, "5 items"): the name and the value as one name,
// "Work filter, 5 items". AT-SPI has no text value outside a text or a number, and a description would be read after
// the row's role and state, or not at all; the name alone when the value is empty.
QString accessibleNameWithValue(const QString& name, const QString& value);

// A menu entry whose text carries its chord after a tab ("Keep on Top\tCtrl+Super+K", in the desktop's words) reads
// as its title alone, with the chord as its key binding, and a checkable entry as a check box with its state (Qt
// reads the whole text as the name, a checkable entry as a plain menu item). Call it once the action is in its menu.
void readMenuEntryByTitle(QAction* action);

// A menu opened from the keyboard takes the keyboard focus as it shows, and screen readers hear it (Qt announces a
// menu's focus only through its highlighted item); no item is highlighted, so the first Down still reaches the first
// item. When it closes the window under it gets its focus back as after any menu.
void focusMenuWhenShown(QMenu* menu);

} // namespace tovanel
