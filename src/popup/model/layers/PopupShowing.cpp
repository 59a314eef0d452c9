#include "popup/model/layers/PopupShowing.h"

#include <limits>

namespace tovanel {

namespace {

// The dismissal of a showing that a paste, copy or other finishing action ended: no show is ever near it.
constexpr double distantPast = -std::numeric_limits<double>::infinity();

} // namespace

void PopupShowing::noteDismissal(double now, bool sessionCompleted, qint64 captureSeq)
{
    if (sessionCompleted)
        m_dismissedAt = distantPast;
    else if (!m_dismissedAt)
        m_dismissedAt = now;
    m_dismissedCaptureSeq = captureSeq;
}

PopupShowing::Return PopupShowing::returnAt(double now, qint64 captureSeq) const
{
    if (!m_dismissedAt)
        return Return::NoDismissal;
    // On the continuous clock the time since the dismissal is never negative and counts the time asleep; after a
    // finishing action it is infinite.
    const double elapsed = now - *m_dismissedAt;
    const bool recent = elapsed >= 0.0 && elapsed <= retentionSeconds;
    const bool captured = m_dismissedCaptureSeq < captureSeq;
    if (recent && !captured)
        return Return::Retained;
    return captured ? Return::FreshOnCapture : Return::Fresh;
}

void PopupShowing::consumeDismissal()
{
    m_dismissedAt.reset();
}

const std::optional<double>& PopupShowing::dismissedAt() const
{
    return m_dismissedAt;
}

qint64 PopupShowing::dismissedCaptureSeq() const
{
    return m_dismissedCaptureSeq;
}

bool PopupShowing::noteShownStoreVersion(qint64 version)
{
    if (m_shownStoreVersion == version)
        return false;
    m_shownStoreVersion = version;
    return true;
}

const std::optional<qint64>& PopupShowing::shownStoreVersion() const
{
    return m_shownStoreVersion;
}

bool PopupShowing::changeIsUnanimated() const
{
    return m_unanimatedDepth > 0;
}

void PopupShowing::withoutAnimation(const std::function<void()>& change)
{
    m_unanimatedDepth += 1;
    change();
    m_unanimatedDepth -= 1;
}

} // namespace tovanel
