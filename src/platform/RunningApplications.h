#pragma once

#include "platform/FrontmostApplication.h"

#include <QList>

#include <functional>

namespace tovanel {

// The applications that have an ordinary window open now (in the desktop's order), as the add-app picker offers
// them. The desktop is asked off the GUI thread; `done` runs on the GUI thread, later, never inside the call.
class RunningApplications {
public:
    virtual ~RunningApplications() = default;
    virtual void list(std::function<void(QList<RunningApplication>)> done) = 0;
};

} // namespace tovanel
