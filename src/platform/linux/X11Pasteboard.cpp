#include "platform/linux/X11Pasteboard.h"

#include "platform/Log.h"
#include "platform/PasteboardTypes.h"
#include "platform/linux/X11ClipboardWorker.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11SelectionSnapshot.h"

#include <QMetaObject>

namespace tovanel {

namespace {

qsizetype findEntry(const X11SelectionSnapshot& snapshot, const QString& type)
{
    for (qsizetype index = 0; index < snapshot.entries.size(); ++index) {
        if (snapshot.entries.at(index).type == type) {
            return index;
        }
    }
    return -1;
}

} // namespace

X11Pasteboard::X11Pasteboard(QObject* parent)
    : X11Pasteboard(Options {}, parent)
{ }

X11Pasteboard::X11Pasteboard(const Options& options, QObject* parent)
    : Pasteboard(parent)
    , m_options(options)
    , m_current(std::make_shared<X11SelectionSnapshot>(0))
{
    m_current->settled = true;
    X11ClipboardWorker::Callbacks callbacks;
    callbacks.typesKnown = [this](std::shared_ptr<X11SelectionSnapshot> snapshot, quint64 epoch, bool initial) {
        QMetaObject::invokeMethod(
            this, [this, snapshot, epoch, initial] { adopt(snapshot, epoch, initial); }, Qt::QueuedConnection);
    };
    callbacks.settled = [this](std::shared_ptr<X11SelectionSnapshot> snapshot) {
        QMetaObject::invokeMethod(
            this, [this, snapshot] { settled(snapshot); }, Qt::QueuedConnection);
    };
    m_worker = std::make_unique<X11ClipboardWorker>(options.worker, std::move(callbacks));
    m_connection = std::make_unique<X11Connection>(options.displayName, QStringLiteral("tovanel-clipbd"));
    if (!m_connection->isOpen()) {
        log::Logger(QStringLiteral("pasteboard"))
            .error(QStringLiteral("no X display: the clipboard of other applications is not available"));
        return;
    }
    m_connection->start(m_worker.get());
}

X11Pasteboard::~X11Pasteboard()
{
    m_connection->stop();
}

bool X11Pasteboard::isConnected() const
{
    return m_connection->isOpen();
}

int X11Pasteboard::itemCount() const
{
    std::lock_guard lock(m_current->mutex);
    return m_current->entries.isEmpty() ? 0 : 1;
}

QStringList X11Pasteboard::itemTypes(int item) const
{
    QStringList types;
    if (item != 0) {
        return types;
    }
    std::lock_guard lock(m_current->mutex);
    for (const X11SelectionSnapshot::Entry& entry : m_current->entries) {
        types.append(entry.type);
    }
    return types;
}

Pasteboard::ReadResult X11Pasteboard::itemData(int item, const QString& type)
{
    using State = X11SelectionSnapshot::State;
    const std::shared_ptr<X11SelectionSnapshot> snapshot = m_current;
    std::unique_lock lock(snapshot->mutex);
    const qsizetype index = item == 0 ? findEntry(*snapshot, type) : -1;
    if (index < 0) {
        return ReadError::NoData;
    }
    if (!snapshot->settled) {
        return ReadError::Unreadable;
    }
    auto requestRead = [&] {
        X11SelectionSnapshot::Entry& entry = snapshot->entries[index];
        if (entry.queued || snapshot->superseded || !m_connection->isOpen()) {
            return;
        }
        entry.queued = true;
        m_connection->post([worker = m_worker.get(), snapshot, type] { worker->fetch(snapshot, type); });
    };
    switch (snapshot->entries.at(index).state) {
    case State::Ready:
        return snapshot->entries.at(index).data;
    case State::NoData:
        return ReadError::NoData;
    case State::Unreadable:
        // A failed read is tried again in the background; the caller's next poll may find it.
        requestRead();
        return ReadError::Unreadable;
    case State::Pending:
        break;
    }
    requestRead();
    if (snapshot->waitExpired) {
        return ReadError::Unreadable;
    }
    const bool arrived = snapshot->stateChanged.wait_for(lock, std::chrono::milliseconds(m_options.readWaitMs),
        [&] { return snapshot->entries.at(index).state != State::Pending || snapshot->superseded; });
    if (!arrived) {
        // One wait per snapshot: an owner this slow is not waited for again on the GUI thread.
        snapshot->waitExpired = true;
        return ReadError::Unreadable;
    }
    switch (snapshot->entries.at(index).state) {
    case State::Ready:
        return snapshot->entries.at(index).data;
    case State::NoData:
        return ReadError::NoData;
    default:
        return ReadError::Unreadable;
    }
}

PasteboardItemData X11Pasteboard::mergeItems(const QList<PasteboardItemData>& items)
{
    PasteboardItemData merged;
    for (const PasteboardItemData& item : items) {
        for (const PasteboardTypeData& representation : item) {
            const auto existing = std::find_if(merged.begin(), merged.end(),
                [&](const PasteboardTypeData& candidate) { return candidate.type == representation.type; });
            if (existing == merged.end()) {
                merged.append(representation);
            } else if (representation.type == pasteboard_type::kFileURL) {
                if (!existing->data.isEmpty() && !existing->data.endsWith('\n')) {
                    existing->data += "\r\n";
                }
                existing->data += representation.data;
            } else if (representation.type == pasteboard_type::kString) {
                existing->data += '\n' + representation.data;
            }
        }
    }
    return merged;
}

void X11Pasteboard::writeItems(const QList<PasteboardItemData>& items)
{
    const PasteboardItemData merged = mergeItems(items);
    auto snapshot = std::make_shared<X11SelectionSnapshot>(0);
    for (const PasteboardTypeData& representation : merged) {
        X11SelectionSnapshot::Entry entry;
        entry.type = representation.type;
        entry.form = TargetForm {representation.type, TargetEncoding::Bytes};
        entry.state = X11SelectionSnapshot::State::Ready;
        entry.data = representation.data;
        entry.prefetch = false;
        snapshot->entries.append(entry);
    }
    snapshot->settled = true;
    ++m_writeEpoch;
    ++m_changeCount;
    m_current = snapshot;
    if (m_connection->isOpen()) {
        m_connection->post([worker = m_worker.get(), merged, epoch = m_writeEpoch] { worker->own(merged, epoch); });
    }
}

void X11Pasteboard::adopt(const std::shared_ptr<X11SelectionSnapshot>& snapshot, quint64 epoch, bool initial)
{
    if (epoch < m_writeEpoch) {
        return; // an owner from before our latest write, which has replaced it
    }
    m_current = snapshot;
    if (initial) {
        return; // what was on the clipboard at start-up is not a change
    }
    ++m_changeCount;
    Q_EMIT changed();
}

void X11Pasteboard::settled(const std::shared_ptr<X11SelectionSnapshot>& snapshot)
{
    if (snapshot == m_current) {
        Q_EMIT changed();
    }
}

} // namespace tovanel
