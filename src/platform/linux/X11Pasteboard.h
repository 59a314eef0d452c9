#pragma once

#include "platform/linux/SelectionPasteboard.h"
#include "platform/linux/X11ClipboardOptions.h"

#include <QByteArray>

#include <memory>

namespace tovanel {

class X11ClipboardWorker;
class X11Connection;

// The general pasteboard on X11: the CLIPBOARD selection, watched through XFixes on a connection and thread of its
// own (X11ClipboardWorker), with the GUI thread's side of SelectionPasteboard.
class X11Pasteboard final : public SelectionPasteboard {
    Q_OBJECT

public:
    struct Options {
        // The display to connect to; empty for $DISPLAY.
        QByteArray displayName;
        // Longest wait of a read on the GUI thread for data that was not read ahead.
        int readWaitMs = Limits {}.readWaitMs;
        // How many copies may wait for the poll; beyond that the oldest is given up.
        std::size_t maxQueuedCopies = Limits {}.maxQueuedCopies;
        // A poller that does not say it runs (setPollRunning) is taken to run while it read the count this recently.
        int pollRecentMs = Limits {}.pollRecentMs;
        X11ClipboardOptions worker;
    };

    explicit X11Pasteboard(QObject* parent = nullptr);
    explicit X11Pasteboard(const Options& options, QObject* parent = nullptr);
    ~X11Pasteboard() override;

    // False when no X display could be opened: the pasteboard then only holds our own writes.
    bool isConnected() const;
    // Stops the connection's thread and closes the connection (the destructor does the same; a second call does
    // nothing). Used when the X server has gone away and the process ends without destroying this object.
    void closeConnection();

protected:
    bool connectionOpen() const override;
    void requestFetch(const std::shared_ptr<SelectionSnapshot>& snapshot, const QString& type) override;
    void requestOwn(const PasteboardItemData& item, quint64 epoch) override;

private:
    std::unique_ptr<X11ClipboardWorker> m_worker;
    // Declared after the worker: the thread stops before the worker is destroyed.
    std::unique_ptr<X11Connection> m_connection;
};

} // namespace tovanel
