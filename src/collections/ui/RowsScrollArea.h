#pragma once

#include <QString>

class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace tovanel {

// The rows of a collections menu sit in the menu's list slot, or, while they need more height than the menu has, in
// a frameless scroll area with the overlay thumb that paints no background of its own. These two move them between.

// Takes `rows` out of `slot` into a new scroll area named `objectName`, puts that in the slot and returns it.
QScrollArea* wrapRowsInScrollArea(QVBoxLayout* slot, QWidget* rows, const QString& objectName);
// Puts `rows` back into `slot` in place of `area`, which is deleted later.
void unwrapRowsFromScrollArea(QVBoxLayout* slot, QWidget* rows, QScrollArea* area);

} // namespace tovanel
