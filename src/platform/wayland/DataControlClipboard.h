#pragma once

#include "platform/Pasteboard.h"
#include "platform/linux/SelectionReadAhead.h"
#include "platform/linux/SelectionReadQueue.h"
#include "platform/linux/SelectionSnapshot.h"
#include "platform/linux/X11ClipboardOptions.h"
#include "platform/wayland/AnnouncedTypes.h"
#include "platform/wayland/DataControlProtocol.h"
#include "platform/wayland/WaylandConnection.h"

#include <QHash>
#include <QStringList>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace tovanel {

// The Wayland thread's side of the clipboard through data control (either family): follows the seat's selection,
// reads each new copy's types and data into a snapshot, and serves our own writes through a data source. It sees
// the copies of native applications and of XWayland's alike, whatever surface has the keyboard.
//
// The same limits as on X11 (X11ClipboardOptions: the longest wait for data, the largest answer, the number of types
// considered, the read-ahead budget) and the same read-ahead in the same order (SelectionReadAhead,
// SelectionReadQueue). Every method but `available` runs on the connection's thread.
class DataControlClipboard final : public WaylandConnection::Client {
public:
    using Options = X11ClipboardOptions;

    DataControlClipboard(const DataControlProtocol& protocol, WaylandGlobal manager, WaylandGlobal seat,
        Options options, SelectionWorkerCallbacks callbacks);
    ~DataControlClipboard() override;

    // The data device is bound and has not been finished by the compositor. Any thread.
    bool available() const { return m_available.load(); }

    // Takes the selection with the item (none: a selection without types); the epoch counts own writes.
    void own(const PasteboardItemData& item, quint64 epoch);
    // Reads one type of a snapshot that was not read ahead (or failed) and wakes the waiting reader.
    void fetch(const std::shared_ptr<SelectionSnapshot>& snapshot, const QString& type);

    void attached(WaylandConnection& connection) override;
    std::optional<WaylandConnection::Clock::time_point> nextDeadline() const override;
    void handleDeadline(WaylandConnection::Clock::time_point now) override;
    void detaching() override;

private:
    using Clock = WaylandConnection::Clock;

    using Job = SelectionReadQueue::Job;

    // One transfer from another client: the read end of the pipe its source writes to.
    struct Read {
        quint64 id = 0; // the queue's name of the read
        int fd = -1;
        QByteArray data;
        Clock::time_point deadline;
    };
    // One transfer of our own data to another client.
    struct Serve {
        int fd = -1;
        QByteArray bytes;
        qsizetype written = 0;
        quint64 epoch = 0;
        Clock::time_point deadline;
    };

    static void onDataOffer(void* data, wl_proxy* device, wl_proxy* offer);
    static void onSelection(void* data, wl_proxy* device, wl_proxy* offer);
    static void onFinished(void* data, wl_proxy* device);
    static void onPrimarySelection(void* data, wl_proxy* device, wl_proxy* offer);
    static void onOfferType(void* data, wl_proxy* offer, const char* mimeType);
    static void onSend(void* data, wl_proxy* source, const char* mimeType, int32_t fd);
    static void onCancelled(void* data, wl_proxy* source);

    void selectionChanged(wl_proxy* offer);
    // The first selection on a connection made again: our write of meanwhile (or the one that held the selection
    // when the connection went, if nothing replaced it) takes the selection; else it is read as a resumed copy.
    void resumeSelection(wl_proxy* offer, const QStringList& mimeTypes);
    void newCopy(wl_proxy* offer, const QStringList& mimeTypes, bool initial, bool resumed = false);
    bool isOwnEcho(const QStringList& mimeTypes) const;
    void destroyOffer(wl_proxy*& offer);
    void destroySource();
    std::optional<quint64> startRead(quint64 id, const Job& job, const QString& target, QString& failure);
    void abandonRead(int fd);
    void readReady(int fd);
    void endRead(int fd, selection_read_ahead::ReadOutcome outcome, const QString& reason);
    void serveReady(int fd);
    void endServe(int fd, bool complete);

    const DataControlProtocol& m_protocol;
    WaylandGlobal m_managerGlobal;
    WaylandGlobal m_seatGlobal;
    Options m_options;
    SelectionWorkerCallbacks m_callbacks;
    SelectionReadQueue m_queue;
    WaylandConnection* m_connection = nullptr;
    std::atomic<bool> m_available {false};
    wl_proxy* m_manager = nullptr;
    wl_proxy* m_seat = nullptr;
    wl_proxy* m_device = nullptr;
    bool m_sawFirstSelection = false;
    // Attached to a connection made again: its first selection is the one found there (resumeSelection).
    bool m_resuming = false;
    // A write made while the connection was lost, made on the next one.
    std::optional<std::pair<PasteboardItemData, quint64>> m_pendingWrite;
    // Our source held the selection when the connection went (and with it our source).
    bool m_heldAtLoss = false;

    // Offers announced and not yet named by a selection event, with the types heard so far (within the bounds).
    QHash<wl_proxy*, AnnouncedTypes> m_announced;
    wl_proxy* m_selectionOffer = nullptr;
    wl_proxy* m_primaryOffer = nullptr;

    // Our own data source while it holds, or may still hold, the selection.
    wl_proxy* m_source = nullptr;
    bool m_sourceCancelled = false;
    // The MIME types it offers, each with the type and encoding it is served from.
    QStringList m_sourceTypes;
    QHash<QString, std::pair<QString, TargetEncoding>> m_sourceForms;
    PasteboardItemData m_ownItem;
    quint64 m_epoch = 0;

    // The transfers of the reads on their way.
    std::vector<Read> m_reads;
    std::vector<Serve> m_serving;
};

} // namespace tovanel
