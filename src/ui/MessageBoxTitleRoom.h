#pragma once

#include <QString>

class QMessageBox;
class QScreen;

namespace tovanel {

// Room for a message box's window title. A box sizes itself to its text, and the window manager cuts a longer
// title in the title bar ("Delet… lips?") beside its icon and buttons; a box kept here is at least as wide as its
// title needs there, whatever the title becomes while it shows, and never wider than its screen's available area.
namespace MessageBoxTitleRoom {

// Keeps the box's title whole from now on (an event filter on the box; it goes with the box).
void keep(QMessageBox* box);

// The width a window needs for the title in its title bar: the title in bold and the title bar's icon and buttons,
// at most the screen's available width.
int neededWidth(const QString& title, const QScreen* screen);

} // namespace MessageBoxTitleRoom

} // namespace tovanel
