/*
 * Stands in for the system's frontmost application, with switches triggered by the test.
 */
#include "platform/testing/FakeFrontmostApplication.h"

namespace tovanel {

void FakeFrontmostApplication::activate(const RunningApplication& application, std::optional<DisplayTime> at)
{
    // Both fields are set before the signals, so a directly connected slot already reads the new
    // state. Without `at`, an earlier activation time is cleared.
    m_frontmost = application;
    m_activationTime = at;
    Q_EMIT frontmostChanged();
    Q_EMIT activated(application);
}

RunningApplication FakeFrontmostApplication::application(
    const QString& bundleIdentifier, const QString& name, qint64 processId)
{
    RunningApplication app;
    app.bundleIdentifier = bundleIdentifier;
    app.localizedName = name;
    app.processId = processId;
    return app;
}

} // namespace tovanel
