/*
 * Keeps one start time per item and derives the rest from the time passed in, so no state changes
 * while a flash runs. The host calls start() on a copy, asks for the look at each paint, and can
 * prune once flashes are over.
 */
#include "popup/views/rows/CopiedFlash.h"

#include "settings/ThemePalette.h"

#include <algorithm>

namespace tovanel {

void CopiedFlash::start(const QUuid& itemID, double now)
{
    // A copy while the badge shows schedules nothing new: the first flash ends on time.
    if (isShowing(itemID, now)) {
        return;
    }
    // Inserting replaces an old start time, so a copy during the fade-out, from 0.9 to 1.02 s,
    // begins a fresh flash.
    m_started.insert(itemID, now);
}

bool CopiedFlash::isShowing(const QUuid& itemID, double now) const
{
    const auto found = m_started.constFind(itemID);
    if (found == m_started.constEnd()) {
        return false;
    }
    const double elapsed = now - *found;
    return elapsed >= 0 && elapsed < kShowSeconds;
}

std::optional<CopiedBadgeLook> CopiedFlash::look(const QUuid& itemID, double now, bool reduceMotion) const
{
    const auto found = m_started.constFind(itemID);
    if (found == m_started.constEnd()) {
        return std::nullopt;
    }
    return lookAt(now - *found, reduceMotion);
}

bool CopiedFlash::isActive(double now) const
{
    return std::any_of(m_started.cbegin(), m_started.cend(),
        [now](double started) { return now - started < kShowSeconds + kDisappearSeconds; });
}

void CopiedFlash::prune(double now)
{
    // This is the exact opposite of the test in isActive(), so only entries that no longer count
    // as active are dropped.
    m_started.removeIf([now](const auto& item) { return now - item.value() >= kShowSeconds + kDisappearSeconds; });
}

std::optional<CopiedBadgeLook> CopiedFlash::lookAt(double elapsed, bool reduceMotion)
{
    if (elapsed < 0) {
        return std::nullopt;
    }
    if (reduceMotion) {
        if (elapsed >= kShowSeconds) {
            return std::nullopt;
        }
        return CopiedBadgeLook {1, 1};
    }
    if (elapsed < kShowSeconds) {
        const double t = std::min(1.0, elapsed / kAppearSeconds);
        const double eased = Motion::bounce().easingCurve().valueForProgress(t);
        // The easing can overshoot 1, which suits the scale but not an opacity: 1.1 gives scale
        // 0.6 + 0.4 × 1.1 = 1.04 with opacity held at 1.
        const double opacity = std::clamp(eased, 0.0, 1.0);
        return CopiedBadgeLook {opacity, kStartScale + (1 - kStartScale) * eased};
    }
    const double t = (elapsed - kShowSeconds) / kDisappearSeconds;
    if (t >= 1) {
        return std::nullopt;
    }
    const double eased = Motion::quick().easingCurve().valueForProgress(t);
    return CopiedBadgeLook {1 - eased, 1 - (1 - kStartScale) * eased};
}

} // namespace tovanel
