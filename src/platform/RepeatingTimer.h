#pragma once

#include <QObject>

namespace tovanel {

// A timer that fires every interval of time that keeps counting while the computer is suspended, so an hour partly
// spent asleep still counts as an hour. Main thread only.
class RepeatingTimer : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~RepeatingTimer() override = default;

    // Starts firing every intervalSeconds, each firing allowed up to toleranceSeconds late.
    virtual void start(double intervalSeconds, double toleranceSeconds) = 0;

Q_SIGNALS:
    void fired();
};

} // namespace tovanel
