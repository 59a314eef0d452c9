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
    // Until the thread has bound the device, posted work still runs after it: only a lost connection refuses.
    return m_connection.isOpen() && !m_connection.lost();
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
