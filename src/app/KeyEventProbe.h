#pragma once

#include <QObject>

namespace tovanel {

// Knows whether the application is delivering a key press or release right now, so that a model can tell an action
// taken by a key from one taken by the pointer. An application-wide event filter: a key event sets the answer until
// the event loop returns from its delivery (a queued reset) or pointer input arrives first.
class KeyEventProbe : public QObject {
    Q_OBJECT

public:
    // The probe filtering the application's events; made and installed on first use.
    static KeyEventProbe& shared();

    bool deliveringKey() const { return m_deliveringKey; }

    // Exposed for tests: what the filter does with each event.
    void observe(const QEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KeyEventProbe(QObject* parent = nullptr);

    bool m_deliveringKey = false;
    quint64 m_keyGeneration = 0;
};

} // namespace tovanel
