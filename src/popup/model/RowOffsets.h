#pragma once

#include <QtGlobal>

#include <vector>

namespace tovanel {

// The vertical layout of a list whose rows have known, possibly fractional heights (28.8 at a scale of 0.9): each
// row starts at the rounded sum of the heights before it, so rounding never adds up and a row is the difference of
// two rounded sums. One pass of additions lays out any number of rows; finding the row at a y is a binary search.
class RowOffsets {
public:
    void clear() { m_starts.assign(1, 0); }
    void reserve(qsizetype rows) { m_starts.reserve(static_cast<std::size_t>(rows + 1)); }
    // Appends the rows' heights in order.
    void assign(const std::vector<double>& heights);

    qsizetype count() const { return static_cast<qsizetype>(m_starts.size()) - 1; }
    int top(qsizetype row) const { return m_starts[static_cast<std::size_t>(row)]; }
    int height(qsizetype row) const { return top(row + 1) - top(row); }
    int total() const { return m_starts.back(); }
    // The row under y, or -1 outside every row.
    qsizetype rowAt(int y) const;

private:
    std::vector<int> m_starts {0};
};

} // namespace tovanel
