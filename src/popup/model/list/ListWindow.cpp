/*
 * Works out how far the two list windows reach, from plain numbers and without touching any rows.
 */
#include "popup/model/list/ListWindow.h"

#include <algorithm>

namespace tovanel {

std::optional<qsizetype> ListWindow::grownLimit(qsizetype limit, qsizetype resultCount, qsizetype index)
{
    if (limit >= resultCount)
        return std::nullopt;
    if (limit - growMargin > index)
        return std::nullopt;
    // From 3,000, index 2,800 gives 6,000 and index 10,000 gives 13,000, each cut to the result
    // count.
    return std::min(std::max(2 * limit, index + initialLimit), resultCount);
}

void StackedRenderWindow::rowAppeared(qsizetype position, qsizetype resultCount)
{
    // With a limit of 60 and a step of 150, position 36 is the first to trigger growth, to 186.
    if (position >= m_limit - lead && m_limit < resultCount)
        m_limit = std::max(m_limit, position + m_step);
}

bool StackedRenderWindow::ensureRendered(qsizetype position, qsizetype resultCount)
{
    if (m_limit >= resultCount || position < 0)
        return false;
    if (position < m_limit) {
        // The row exists already, so growth here is only early and the answer stays false.
        if (position >= m_limit - lead)
            m_limit = std::max(m_limit, position + m_step);
        return false;
    }
    m_limit = std::max(m_limit, position + m_step);
    return true;
}

} // namespace tovanel
