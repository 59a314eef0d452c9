#pragma once

#include "platform/RunningApplications.h"

#include <QTimer>

namespace tovanel::testing {

// Running applications the test sets; each request is answered on the next turn of the event loop.
class FakeRunningApplications final : public RunningApplications {
public:
    void list(std::function<void(QList<RunningApplication>)> done) override
    {
        ++requests;
        const QList<RunningApplication> answer = applications;
        QTimer::singleShot(0, [done = std::move(done), answer] { done(answer); });
    }

    QList<RunningApplication> applications;
    int requests = 0;
};

} // namespace tovanel::testing
