#pragma once

#include "platform/Pasteboard.h"
#include "platform/linux/SelectionReadQueue.h"
#include "platform/linux/SelectionSnapshot.h"
#include "platform/linux/X11Atoms.h"
#include "platform/linux/X11ClipboardOptions.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11SelectionOwner.h"
#include "platform/linux/X11SelectionReader.h"

#include <QSet>

#include <functional>
#include <memory>
#include <optional>

namespace tovanel {

// The X thread's side of the clipboard: watches the CLIPBOARD owner through XFixes, reads each new owner's types and
// data into a snapshot, and serves our own writes. Every method runs on the connection's thread.
class X11ClipboardWorker final : public X11Connection::Client {
public:
    using Options = X11ClipboardOptions;
    using Callbacks = SelectionWorkerCallbacks;

    X11ClipboardWorker(Options options, Callbacks callbacks);

    // Commands posted from the GUI thread.
    // Takes the clipboard with the item (none: an empty clipboard); the epoch counts own writes.
    void own(const PasteboardItemData& item, quint64 epoch);
    // Reads one type of a snapshot that was not read ahead (or failed) and wakes the waiting reader.
    void fetch(const std::shared_ptr<SelectionSnapshot>& snapshot, const QString& type);

    void started(Display* display) override;
    void handleEvent(XEvent& event) override;
    std::optional<X11Connection::Clock::time_point> nextDeadline() const override;
    void handleDeadline(X11Connection::Clock::time_point now) override;
    void stopping() override;

private:
    using Job = SelectionReadQueue::Job;

    void ownerChanged(Window owner, bool initial, Time since);
    bool laterOwnerEventQueued();
    void copySkipped();
    std::optional<quint64> startRead(quint64 id, const Job& job, const QString& target);
    bool waitsForGuess(const Job& job) const;
    void answered(const Job& job, const X11SelectionReader::Outcome& outcome);
    void targetsKnown(const X11SelectionReader::Outcome& outcome);
    // The guessed read of the plain text becomes its read-ahead when the types list it in the guessed target.
    QStringList adoptGuessedText(const std::shared_ptr<SelectionSnapshot>& snapshot);
    // Makes the guessed read of the entry's type, when its target is the entry's, the entry's read-ahead; true when
    // it did. A guess that is not taken is dropped unasked, or its answer ignored.
    bool adoptGuessedRead(
        const std::shared_ptr<SelectionSnapshot>& snapshot, const QString& type, const QString& target);
    void logSettled(const std::shared_ptr<SelectionSnapshot>& snapshot);
    Time serverTime();
    void handOverToClipboardManager();
    X11SelectionReader& readerFor(const Job& job);

    Options m_options;
    Callbacks m_callbacks;
    SelectionReadQueue m_queue;
    Display* m_display = nullptr;
    Window m_window = None;
    Atom m_clipboard = None;
    Atom m_targetsAtom = None;
    // The atoms of the targets capture knows (target_table::knownTargets).
    QSet<Atom> m_knownTargets;
    QSet<Atom> m_metaTargets;
    int m_fixesEventBase = -1;
    std::optional<X11Atoms> m_atoms;
    std::optional<X11SelectionReader> m_reader;
    // The guessed read of a copy's text comes to a window of its own: an owner that answers every target with its own
    // data (xclip) may answer the guess incrementally, and takes the deletion of any property of the window it
    // writes to for its next chunk, so the types' answer deleted beside it would cut the transfer short.
    Window m_guessWindow = None;
    std::optional<X11SelectionReader> m_guessReader;
    std::optional<X11SelectionOwner> m_owner;

    quint64 m_epoch = 0;
    // When the owner being read took the selection (CurrentTime when unknown).
    Time m_preparingSince = CurrentTime;
    // For the diagnostic line of a settled copy: when its owner change was handled, and the requests it took.
    X11Connection::Clock::time_point m_preparingStarted;
    int m_preparingRequests = 0;
    bool m_diagnostics = false;
};

} // namespace tovanel
