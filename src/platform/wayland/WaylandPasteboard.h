#pragma once

#include "platform/linux/SelectionPasteboard.h"
#include "platform/linux/X11ClipboardOptions.h"
#include "platform/wayland/DataControlProtocol.h"
#include "platform/wayland/WaylandRoads.h"

#include <memory>

namespace tovanel {

class DataControlClipboard;
class WaylandConnection;

// The general pasteboard in a Wayland session whose compositor offers data control: the seat's selection, followed
// on Tovanel's Wayland connection (DataControlClipboard), with the GUI thread's side of SelectionPasteboard. Copies
// made in native applications are captured whatever surface has the keyboard, and our own writes are offered to
// them.
class WaylandPasteboard final : public SelectionPasteboard {
    Q_OBJECT

public:
    struct Options {
        Limits limits;
        X11ClipboardOptions transfers;
    };

    // `roads` names the data-control global and the seat (WaylandRoads::choose); the connection outlives this object.
    WaylandPasteboard(WaylandConnection& connection, const WaylandRoads& roads, const Options& options = {},
        QObject* parent = nullptr);
    ~WaylandPasteboard() override;

    // The compositor gave us its selection's data device.
    bool isConnected() const;

protected:
    bool connectionOpen() const override;
    void requestFetch(const std::shared_ptr<SelectionSnapshot>& snapshot, const QString& type) override;
    void requestOwn(const PasteboardItemData& item, quint64 epoch) override;

private:
    WaylandConnection& m_connection;
    std::unique_ptr<DataControlClipboard> m_clipboard;
};

} // namespace tovanel
