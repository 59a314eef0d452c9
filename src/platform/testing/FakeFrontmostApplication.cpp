#include "platform/testing/FakeFrontmostApplication.h"

namespace tovanel {

void FakeFrontmostApplication::activate(const RunningApplication& application)
{
    m_frontmost = application;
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
