/*
 * Turns row heights into rounded start positions and finds the row at a y by binary search;
 * m_starts holds one more value than there are rows.
 */
#include "popup/model/RowOffsets.h"

#include <algorithm>
#include <cmath>

namespace tovanel {

void RowOffsets::assign(const std::vector<double>& heights)
{
    m_starts.clear();
    m_starts.reserve(heights.size() + 1);
    m_starts.push_back(0);
    double sum = 0;
    for (const double h : heights) {
        // The unrounded sum is carried on: three rows of 28.8 start at 0, 29 and 58 and end at 86.
        sum += h;
        m_starts.push_back(static_cast<int>(std::lround(sum)));
    }
}

qsizetype RowOffsets::rowAt(int y) const
{
    if (count() == 0 || y < 0 || y >= total())
        return -1;
    // With starts 0, 29, 58, 86, a y of 29 finds 58 at index 2 and so row 1. A row of height 0 is
    // passed over.
    const auto it = std::upper_bound(m_starts.begin(), m_starts.end(), y);
    return static_cast<qsizetype>(it - m_starts.begin()) - 1;
}

} // namespace tovanel
