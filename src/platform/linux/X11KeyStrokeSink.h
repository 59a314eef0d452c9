#pragma once

#include "platform/KeyStrokeSink.h"

#include <QByteArray>

#include <atomic>
#include <memory>

namespace tovanel {

class X11Connection;
class X11KeyStrokeWorker;

// Key strokes typed through the XTest extension, on a connection and thread of their own, into whichever window
// has the keyboard. Keys are pressed by position (the stored key code through the evdev table), so V is V on any
// layout; modifiers by what they mean (the key codes of Control_L and Shift_L in the keyboard map). Before a stroke,
// every modifier key still down is released, so the chord the user is holding does not join it.
class X11KeyStrokeSink final : public KeyStrokeSink {
public:
    explicit X11KeyStrokeSink(QByteArray displayName = {});
    ~X11KeyStrokeSink() override;

    bool isConnected() const;
    void closeConnection();

    bool canPost() const override;
    bool post(const KeyStroke& stroke) override;

private:
    std::unique_ptr<X11KeyStrokeWorker> m_worker;
    // Declared after the worker: the thread stops before the worker is destroyed.
    std::unique_ptr<X11Connection> m_connection;
};

} // namespace tovanel
