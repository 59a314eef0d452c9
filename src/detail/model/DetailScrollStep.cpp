/*
 * Turns a keyboard step into a clamped scroll origin and an animation length. The same threshold
 * decides whether a column overflows and whether a move is large enough to report.
 */
#include "detail/model/DetailScrollStep.h"

#include <algorithm>
#include <cmath>

namespace tovanel {

bool detailScrollOverflows(double document, double visible)
{
    return document - visible > kDetailScrollThreshold;
}

std::optional<double> detailScrollTarget(
    const DetailScrollStep& step, double current, double visible, double document, double lineUnit)
{
    const double maxY = document - visible;
    // Past this check maxY is positive, so the clamps below always have a valid range.
    if (!(maxY > kDetailScrollThreshold))
        return std::nullopt;
    double target = 0;
    switch (step.kind) {
    case DetailScrollStep::Kind::line:
        target = std::min(std::max(current + step.count * kDetailScrollLine * lineUnit, 0.0), maxY);
        break;
    case DetailScrollStep::Kind::page:
        // A visible height of 400 pages by 340; one of 40 would give 34 and is raised to 40.
        target = std::min(
            std::max(
                current + step.count * std::max(kDetailScrollPageFraction * visible, kDetailScrollMinimumPage), 0.0),
            maxY);
        break;
    case DetailScrollStep::Kind::edge:
        target = step.toTop ? 0.0 : maxY;
        break;
    }
    // Measured after clamping, so a line down from the bottom edge gives no target.
    if (!(std::abs(target - current) > kDetailScrollThreshold))
        return std::nullopt;
    return target;
}

int detailScrollDurationMs(const DetailScrollStep& step, bool instant)
{
    if (instant)
        return 0;
    return step.kind == DetailScrollStep::Kind::line ? kDetailScrollLineMs : kDetailScrollPageMs;
}

} // namespace tovanel
