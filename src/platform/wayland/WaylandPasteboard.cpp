#include "platform/wayland/WaylandPasteboard.h"

#include "platform/wayland/DataControlClipboard.h"
#include "platform/wayland/WaylandConnection.h"

namespace tovanel {

WaylandPasteboard::WaylandPasteboard(
    WaylandConnection& connection, const WaylandRoads& roads, const Options& options, QObject* parent)
    : SelectionPasteboard(options.limits, parent)
    , m_connection(connection)
{
    const DataControlProtocol& protocol = roads.clipboard == WaylandRoads::Clipboard::extDataControl
        ? DataControlProtocol::ext()
        : DataControlProtocol::wlr();
    m_clipboard = std::make_unique<DataControlClipboard>(protocol, roads.dataControl.value_or(WaylandGlobal {}),
        roads.seat.value_or(WaylandGlobal {}), options.transfers, workerCallbacks());
    m_connection.attach(m_clipboard.get());
}

WaylandPasteboard::~WaylandPasteboard()
{
    m_connection.detach(m_clipboard.get());
}

bool WaylandPasteboard::isConnected() const
{
    return m_clipboard->available();
}

bool WaylandPasteboard::connectionOpen() const
{
    // Posted work runs on the connection's thread while it serves, and while it waits to connect again after a loss:
    // a write then fails there with a word in the log, and its number still reaches the clipboard, which would else
    // take every later copy of another client for one from before that write.
    return m_connection.isOpen();
}

void WaylandPasteboard::requestFetch(const std::shared_ptr<SelectionSnapshot>& snapshot, const QString& type)
{
    m_connection.post([clipboard = m_clipboard.get(), snapshot, type] { clipboard->fetch(snapshot, type); });
}

void WaylandPasteboard::requestOwn(const PasteboardItemData& item, quint64 epoch)
{
    m_connection.post([clipboard = m_clipboard.get(), item, epoch] { clipboard->own(item, epoch); });
}

} // namespace tovanel
