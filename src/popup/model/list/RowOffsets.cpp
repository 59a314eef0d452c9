/*
 * Keeps three arrays in step: the heights, their unrounded running sums and the rounded row
 * starts. Each edit changes the heights first, then lays out again from the first changed row;
 * lookups search the starts.
 */
#include "popup/model/list/RowOffsets.h"

#include <algorithm>
#include <cmath>

namespace tovanel {

void RowOffsets::assign(const std::vector<double>& heights)
{
    m_heights = heights;
    layOutFrom(0);
}

void RowOffsets::insert(qsizetype row, const std::vector<double>& heights)
{
    const auto at = static_cast<std::size_t>(std::clamp<qsizetype>(row, 0, count()));
    m_heights.insert(m_heights.begin() + static_cast<std::ptrdiff_t>(at), heights.begin(), heights.end());
    layOutFrom(static_cast<qsizetype>(at));
}

void RowOffsets::remove(qsizetype row, qsizetype count)
{
    const qsizetype first = std::clamp<qsizetype>(row, 0, this->count());
    const qsizetype last = std::clamp<qsizetype>(row + count, first, this->count());
    m_heights.erase(m_heights.begin() + first, m_heights.begin() + last);
    layOutFrom(first);
}

void RowOffsets::layOutFrom(qsizetype row)
{
    const auto from = static_cast<std::size_t>(row);
    const std::size_t rows = m_heights.size();
    m_sums.resize(rows + 1);
    m_starts.resize(rows + 1);
    m_sums[0] = 0;
    m_starts[0] = 0;
    // The sum before this row still holds, as only later heights changed. Rounding the running sum
    // turns three rows of 28.8 into starts 0, 29, 58, 86.
    double sum = m_sums[from];
    for (std::size_t r = from; r < rows; ++r) {
        sum += m_heights[r];
        m_sums[r + 1] = sum;
        m_starts[r + 1] = static_cast<int>(std::lround(sum));
    }
}

qsizetype RowOffsets::rowAt(int y) const
{
    if (count() == 0 || y < 0 || y >= total())
        return -1;
    // Equal starts are passed over, so a zero-height row is skipped: with starts 0, 29, 29, 58, y
    // = 29 gives row 2.
    const auto it = std::upper_bound(m_starts.begin(), m_starts.end(), y);
    return static_cast<qsizetype>(it - m_starts.begin()) - 1;
}

} // namespace tovanel
