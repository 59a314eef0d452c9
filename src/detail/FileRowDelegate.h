#pragma once

#include <QStyledItemDelegate>

namespace tovanel {

// One row of the file list on the page of a several-file item, painted in the look of the page's file card: the
// file's icon (24 × scale) 8 in from the row's start, 12 to the text; its name in the system font at 13 × scale
// (semibold on the chosen row) in the primary text colour, on one line; below it, 2 apart, its folder in the
// monospaced font at 11.5 × scale in the secondary text colour, cut in the middle; 6 above and below. The chosen row
// lies on the accent's soft fill, the row under the pointer on the primary ink at 0.04, both rounded 6; while the list
// holds the keyboard the chosen row wears the kit's focus ring (the accent, 2 wide, just inside it). The icon is
// the icon cache's, by the name's type: drawing a row never reads the disk.
class FileRowDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // A row's height at the interface scale.
    static double rowHeight(double scale);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace tovanel
