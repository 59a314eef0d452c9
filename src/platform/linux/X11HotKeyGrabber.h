#pragma once

#include "platform/HotKeyGrabber.h"

#include <QByteArray>
#include <QObject>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

namespace tovanel {

class X11Connection;
class X11HotKeyWorker;
class XkbLayoutCharacters;

// Global hot keys on X11: XGrabKey on the root window, on a connection and thread of their own.
//
// A chord whose presses hold the keys after them is grabbed with the keyboard frozen (GrabModeSync): the server
// queues every key from the press on, in order, until the thread lets them go on. It does once the keys window has
// the input focus (it follows that window's focus changes), when the GUI thread says the press brought no window up,
// or after `kKeysHoldLimit`, so the keyboard is never held longer. A desktop that left the window without the
// keyboard that long holds nothing at the next press, until the window again gets the keyboard in time after one.
//
// A grab waits for the server's answer on that thread (a round trip per lock variant), bounded by `grabTimeout`: a
// server that does not answer in time refuses the chord, and a late success is given back. Presses come back to
// the GUI thread queued. The same thread follows the keyboard map, and with it the characters of the first
// ASCII-capable layout, which `layoutCharacter` answers from any thread.
class X11HotKeyGrabber final : public QObject, public HotKeyGrabber {
    Q_OBJECT

public:
    struct Options {
        // The display to connect to; empty for $DISPLAY.
        QByteArray displayName;
        int grabTimeoutMs = 1000;
    };

    explicit X11HotKeyGrabber(QObject* parent = nullptr);
    explicit X11HotKeyGrabber(const Options& options, QObject* parent = nullptr);
    ~X11HotKeyGrabber() override;

    bool isConnected() const;
    // Stops the thread and closes the connection (the destructor does the same; a second call does nothing).
    void closeConnection();

    void setPressedHandler(Pressed pressed) override { m_pressed = std::move(pressed); }
    bool grab(quint32 id, quint32 keyCode, quint32 modifiers, KeysAfterPress keys) override;
    void release(quint32 id) override;
    void setKeysWindow(quint64 window) override;
    void releaseHeldKeys(quint64 pressTime) override;

    // The ASCII character a key (virtual key code) types in the keyboard's first ASCII-capable layout. Any thread but
    // the connection's; the first call waits for the first reading of the layout if the connection is still at it.
    std::optional<QChar> layoutCharacter(quint32 keyCode, bool shift) const;

private:
    Options m_options;
    Pressed m_pressed;
    mutable std::mutex m_layoutMutex;
    mutable std::condition_variable m_layoutRead;
    std::shared_ptr<const XkbLayoutCharacters> m_layout;
    bool m_layoutKnown = false; // the first reading is done (or will never come: no connection)
    std::unique_ptr<X11HotKeyWorker> m_worker;
    // Declared after the worker: the thread stops before the worker is destroyed.
    std::unique_ptr<X11Connection> m_connection;
};

} // namespace tovanel
