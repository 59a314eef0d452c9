#include "paste/PasteTargetTracker.h"

#include "platform/MainThread.h"

namespace tovanel {

PasteTargetTracker::PasteTargetTracker(QString ownBundleIdentifier, QObject* parent)
    : QObject(parent)
    , m_ownBundleIdentifier(std::move(ownBundleIdentifier))
{ }

const std::optional<PasteTargetApp>& PasteTargetTracker::target() const
{
    Q_ASSERT(isMainThread());
    return m_target;
}

void PasteTargetTracker::setTarget(std::optional<PasteTargetApp> target)
{
    Q_ASSERT(isMainThread());
    m_target = std::move(target);
    Q_EMIT targetChanged();
}

void PasteTargetTracker::noteApp(const std::optional<RunningApplication>& application)
{
    Q_ASSERT(isMainThread());
    // Desktops, docks and panels never receive a paste.
    if (!application || !application->regular)
        return;
    if (!application->bundleIdentifier)
        return;
    const QString& bundleID = *application->bundleIdentifier;
    // The popup's own windows are never the target, also when they are the ones that became active.
    if (!m_ownBundleIdentifier.isEmpty() && bundleID == m_ownBundleIdentifier)
        return;
    PasteTargetApp candidate {bundleID, application->localizedName.value_or(bundleID)};
    if (m_target == candidate)
        return;
    setTarget(std::move(candidate));
}

} // namespace tovanel
