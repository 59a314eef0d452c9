#pragma once

#include <QtGlobal>

#include <vector>

namespace tovanel {

// The vertical layout of a list whose rows have known, possibly fractional heights (28.8 at a scale of 0.9): each
// row starts at the rounded sum of the heights before it, so rounding never adds up and a row is the difference of
// two rounded sums. One pass of additions lays out any number of rows; finding the row at a y is a binary search.
// Rows put in or taken out lay out again only from the first row that moved, adding the same heights in the same
// order as a layout from scratch, so both give the same pixels.
class RowOffsets {
public:
    void clear() { assign({}); }
    // Lays the rows out with these heights, in order.
    void assign(const std::vector<double>& heights);
    // Puts rows of these heights in before `row` (at the end when `row` is the count).
    void insert(qsizetype row, const std::vector<double>& heights);
    // Takes out `count` rows from `row` on.
    void remove(qsizetype row, qsizetype count);

    qsizetype count() const { return static_cast<qsizetype>(m_starts.size()) - 1; }
    int top(qsizetype row) const { return m_starts[static_cast<std::size_t>(row)]; }
    int height(qsizetype row) const { return top(row + 1) - top(row); }
    int total() const { return m_starts.back(); }
    // The row under y, or -1 outside every row.
    qsizetype rowAt(int y) const;

private:
    // Sums and starts again from `row` on.
    void layOutFrom(qsizetype row);

    std::vector<double> m_heights;
    std::vector<double> m_sums {0}; // the unrounded sum of the heights before each row, and of all
    std::vector<int> m_starts {0};
};

} // namespace tovanel
