#pragma once

#include <QAccessibleWidget>

namespace tovanel {

class EntryGrid;

// The accessible element of the grid's viewport: a list whose children are its visible tiles, each a clip row's
// accessible element with the tile's label, identifier and actions, asked afresh at every query.
class GridAccessible final : public QAccessibleWidget {
public:
    explicit GridAccessible(QWidget* viewport);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // Makes the viewport answer with this interface.
    static void install(QWidget* viewport, EntryGrid* grid);

private:
    EntryGrid* grid() const;
};

} // namespace tovanel
