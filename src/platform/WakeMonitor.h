#pragma once

#include <QObject>

namespace tovanel {

// Tells the application that the computer woke from suspend. Without a source of wake events it never signals and
// nothing fails. Main thread only.
class WakeMonitor : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~WakeMonitor() override = default;

Q_SIGNALS:
    void woke();
};

} // namespace tovanel
