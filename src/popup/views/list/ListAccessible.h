#pragma once

#include <QAccessibleWidget>

namespace tovanel {

class ListCoordinator;

// The accessible element of the list's viewport: a list whose children are its visible item rows, each a
// ClipRowAccessible (rows have no widget of their own), asked afresh at every query, and after them the note field
// while a row's note is edited in place. The field is a widget of the viewport: its element names the list as its
// parent, so the list counts it among its children (an element its parent does not list is taken for a dead one).
class ListAccessible final : public QAccessibleWidget {
public:
    ListAccessible(QWidget* viewport, ListCoordinator* coordinator);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // Makes the viewport answer with this interface.
    static void install(QWidget* viewport, ListCoordinator* coordinator);

private:
    ListCoordinator* coordinator() const;
    QWidget* noteField() const;
};

} // namespace tovanel
