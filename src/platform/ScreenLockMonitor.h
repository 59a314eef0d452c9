#pragma once

#include <QObject>

namespace tovanel {

// Tells the application that the user's session was locked. One `locked` signal per lock, however many of the
// desktop's services announce it; main thread only.
class ScreenLockMonitor : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~ScreenLockMonitor() override = default;

Q_SIGNALS:
    void locked();
};

} // namespace tovanel
