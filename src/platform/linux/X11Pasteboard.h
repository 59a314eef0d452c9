#pragma once

#include "platform/Pasteboard.h"
#include "platform/linux/X11ClipboardOptions.h"

#include <memory>

namespace tovanel {

class X11ClipboardWorker;
class X11Connection;
struct X11SelectionSnapshot;

// The general pasteboard on X11: the CLIPBOARD selection.
//
// A connection of its own, served by its own thread, watches the selection owner through XFixes. When another client
// takes the clipboard, that thread reads its TARGETS and publishes the types (the change count moves and `changed`
// is emitted), then reads the data ahead and publishes again when it has it all (`changed` once more). Until then
// every read reports Unreadable, so a poll never sees half a copy; the monitor's re-reads bridge the wait. Images are
// read ahead in one encoding only (PNG, else TIFF); other encodings, and data beyond the read-ahead budget, are read
// when asked for, with a short wait on the GUI thread.
//
// The GUI thread never talks to the X server: it reads the published snapshot under a lock and posts commands, so a
// slow or stuck owner costs it nothing. Own writes take the selection, become the snapshot at once and are served by
// the same thread until another client takes over; the owner change they cause is recognised as ours and not
// counted again.
class X11Pasteboard final : public Pasteboard {
    Q_OBJECT

public:
    struct Options {
        // The display to connect to; empty for $DISPLAY.
        QByteArray displayName;
        // Longest wait of a read on the GUI thread for data that was not read ahead.
        int readWaitMs = 150;
        X11ClipboardOptions worker;
    };

    explicit X11Pasteboard(QObject* parent = nullptr);
    explicit X11Pasteboard(const Options& options, QObject* parent = nullptr);
    ~X11Pasteboard() override;

    // False when no X display could be opened: the pasteboard then only holds our own writes.
    bool isConnected() const;

    qint64 changeCount() const override { return m_changeCount; }
    int itemCount() const override;
    QStringList itemTypes(int item) const override;
    ReadResult itemData(int item, const QString& type) override;
    // Several items become one: file URLs are joined into one list, plain texts into lines, and any other type is
    // taken from the first item that has it (the X11 clipboard holds one set of targets).
    void writeItems(const QList<PasteboardItemData>& items) override;

    static PasteboardItemData mergeItems(const QList<PasteboardItemData>& items);

private:
    void adopt(const std::shared_ptr<X11SelectionSnapshot>& snapshot, quint64 epoch, bool initial);
    void settled(const std::shared_ptr<X11SelectionSnapshot>& snapshot);

    Options m_options;
    qint64 m_changeCount = 1;
    quint64 m_writeEpoch = 0;
    std::shared_ptr<X11SelectionSnapshot> m_current;
    std::unique_ptr<X11ClipboardWorker> m_worker;
    // Declared after the worker: the thread stops before the worker is destroyed.
    std::unique_ptr<X11Connection> m_connection;
};

} // namespace tovanel
