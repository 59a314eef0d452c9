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
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    bool installed() const { return m_notifier != nullptr; }

Q_SIGNALS:
    void terminationRequested(int signalNumber);

private:
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace tovanel
