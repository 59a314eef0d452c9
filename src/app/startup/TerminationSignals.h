#pragma once

#include <QObject>

class QSocketNotifier;

namespace tovanel {

// Turns SIGTERM, SIGINT and SIGHUP into a `terminationRequested` signal on the main thread (a self-pipe written by
// the signal handler), so that a termination request quits through the same path as the Quit menu entry. One per
// process.
class TerminationSignals final : public QObject {
    Q_OBJECT

public:
    // Catches the signals from now on, before the application object exists (the launch's work on other threads
    // begins that early): a request that comes before the object is built waits, and the object tells it as soon as
    // the event loop runs.
    static void catchEarly();

    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    bool installed() const { return m_notifier != nullptr; }

Q_SIGNALS:
    void terminationRequested(int signalNumber);

private:
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace tovanel
