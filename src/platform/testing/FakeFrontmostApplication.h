#pragma once

#include "platform/FrontmostApplication.h"

namespace tovanel {

// The application in front, set by the test.
class FakeFrontmostApplication final : public FrontmostApplication {
    Q_OBJECT

public:
    using FrontmostApplication::FrontmostApplication;

    std::optional<RunningApplication> frontmost() const override { return m_frontmost; }

    // Changes what frontmost() samples without an announcement (a switch the observer has not heard of yet).
    void setFrontmost(std::optional<RunningApplication> application) { m_frontmost = std::move(application); }
    // The application becomes active (at the display server time `at`, when given): frontmost() returns it and
    // `frontmostChanged` and `activated` are emitted.
    void activate(const RunningApplication& application, std::optional<DisplayTime> at = std::nullopt);
    std::optional<DisplayTime> activationTime() const override { return m_activationTime; }

    // A convenience application value.
    static RunningApplication application(const QString& bundleIdentifier, const QString& name, qint64 processId = 0);

private:
    std::optional<RunningApplication> m_frontmost;
    std::optional<DisplayTime> m_activationTime;
};

} // namespace tovanel
