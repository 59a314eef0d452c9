#pragma once

#include <functional>

namespace tovanel {

// Whether the desktop wants animations: its reduce-motion setting, inverted. Views and models that animate ask it at
// each animation, so a change of the setting applies to the next one.
class DesktopAnimationSetting {
public:
    virtual ~DesktopAnimationSetting() = default;
    // Any thread; never blocks (implementations answer from a snapshot).
    virtual bool animationsEnabled() const = 0;
    // Calls `changed`, on any thread, each time the answer changes; replaces an earlier observer (none: nobody).
    virtual void observe(std::function<void()> changed) = 0;
};

} // namespace tovanel
