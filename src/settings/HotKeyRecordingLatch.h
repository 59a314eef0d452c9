#pragma once

#include <QObject>

namespace tovanel {

// Whether a hot-key recorder is armed anywhere in the application. While one is, the popup's own global grab is
// given back, so that pressing the current hot key reaches the recorder instead of toggling the popup; the grab is
// taken again when the last recorder stops. GUI thread only.
class HotKeyRecordingLatch final : public QObject {
    Q_OBJECT
public:
    static HotKeyRecordingLatch& shared();

    // Each armed recorder holds the latch once; the count never goes below zero.
    void hold();
    void release();
    bool isHeld() const { return m_holders > 0; }

Q_SIGNALS:
    // The latch was taken by the first holder or let go by the last one.
    void heldChanged(bool held);

private:
    int m_holders = 0;
};

} // namespace tovanel
