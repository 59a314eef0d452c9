#pragma once

// A compositor of our own for the Wayland seams' tests: a libwayland server on a thread of its own, listening on a
// socket in a temporary folder, that offers the globals a test asks for and plays the other clients' side of them:
// copies offered through data control (both families), toplevels that come, go and are activated, and a record of
// what a virtual keyboard was given. It speaks the wire through the same interface tables as our client code, so a
// message out of order or of the wrong shape breaks the test as it would break with a real compositor.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

namespace tovanel::testing {

class FakeCompositor {
public:
    struct Globals {
        bool seat = true;
        bool extDataControl = false;
        bool wlrDataControl = false;
        bool toplevels = false;
        bool virtualKeyboard = false;
    };

    // How the other client serves one type of its copy.
    struct Offer {
        enum class Serving {
            whole, // writes the bytes and closes
            stalls, // never writes nor closes (until the compositor ends)
        };
        QString mimeType;
        QByteArray bytes;
        Serving serving = Serving::whole;
    };

    // One request of the virtual keyboard after its keymap.
    struct KeyboardEvent {
        bool modifiers = false;
        quint32 key = 0;
        quint32 state = 0;
        quint32 depressed = 0;
        bool operator==(const KeyboardEvent&) const = default;
    };

    explicit FakeCompositor(Globals globals);
    ~FakeCompositor();
    FakeCompositor(const FakeCompositor&) = delete;
    FakeCompositor& operator=(const FakeCompositor&) = delete;

    // The socket's path, as WaylandConnection (or WAYLAND_DISPLAY) takes it.
    QByteArray socketPath() const;

    // --- Data control ---
    // Another client's copy becomes the selection (none: the selection empties). Our client's source, if it held the
    // selection, is cancelled first, as a compositor does.
    void offerCopy(const QList<Offer>& offers);
    // The same, as sway meets a client that falls behind an offer of many types: the compositor writes the offer
    // while the client is busy for `clientBusyMs` (its socket fills, and libwayland marks the client failed and sends
    // it nothing more), and flushes what it kept only once the client read the rest. It then closes the client only
    // when that client sends its next request.
    void offerCopyToAClientFallingBehind(const QList<Offer>& offers, const std::function<void()>& keepClientBusy);
    void clearSelection();
    // The types our client's source offers while it holds the selection; absent when another holds it.
    std::optional<QStringList> clientSelectionTypes() const;
    // Reads one type of our client's source as another client would (empty when none holds the selection or the
    // read takes longer than the limit).
    QByteArray readClientSelection(const QString& mimeType, int timeLimitMs = 3000);
    // The types our client asked for, in order, over the run.
    QStringList receivedRequests() const;
    // How many data devices our client made.
    int dataDevices() const;

    // --- Toplevels ---
    // A native window of the app id appears (activated or not); returns its number in this compositor.
    int addToplevel(const QString& appId, bool activated);
    // The toplevel becomes the activated one (the others lose it).
    void activateToplevel(int toplevel);
    void closeToplevel(int toplevel);
    // The toplevels our client asked to activate, in order.
    QList<int> activationRequests() const;
    // Whether the compositor grants those requests (by default it does).
    void setGrantsActivation(bool grants);

    // --- Virtual keyboard ---
    // The keymap our client sent (its text without the terminating NUL), when it sent one.
    std::optional<QByteArray> keymap() const;
    QList<KeyboardEvent> keyboardEvents() const;

    // Ends the connection of every client, as a compositor drops a client that fell behind its events.
    void dropClients();
    // The compositor answers nothing for this long (a hung compositor), from now on; returns at once.
    void freeze(int ms);

    // Runs on the compositor's thread and waits for it: for the helpers above and the waits of the tests.
    void run(const std::function<void()>& work) const;

    struct State;

private:
    QTemporaryDir m_folder;
    std::unique_ptr<State> m_state;
};

} // namespace tovanel::testing
