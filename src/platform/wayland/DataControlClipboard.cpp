#include "platform/wayland/DataControlClipboard.h"

#include "platform/Log.h"
#include "platform/PasteboardTypes.h"
#include "platform/linux/PasteboardTargetTable.h"
#include "platform/linux/SelectionReadAhead.h"

#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <utility>
#include <wayland-client.h>

namespace tovanel {

namespace {

const log::Logger& logger()
{
    static const log::Logger instance(QStringLiteral("pasteboard"));
    return instance;
}

// Transfers running at once, of all copies.
constexpr std::size_t kMaxReads = 16;
// What one read from a pipe takes at most.
constexpr qsizetype kChunkBytes = 64 * 1024;

QString errnoText()
{
    return QString::fromLocal8Bit(strerror(errno));
}

} // namespace

DataControlClipboard::DataControlClipboard(const DataControlProtocol& protocol, WaylandGlobal manager,
    WaylandGlobal seat, Options options, SelectionWorkerCallbacks callbacks)
    : m_protocol(protocol)
    , m_managerGlobal(std::move(manager))
    , m_seatGlobal(std::move(seat))
    , m_options(options)
    , m_callbacks(std::move(callbacks))
    , m_queue(SelectionReadQueue::Wire {
                  .start = [this](quint64 id, const Job& job, const QString& target,
                               QString& failure) { return startRead(id, job, target, failure); },
                  .abandon = [this](quint64 fd, const Job&) { abandonRead(static_cast<int>(fd)); },
                  // The offer brings its types with it: there is no list to wait for, and so no guess sent beside it.
                  .holdsBack = nullptr,
                  .adopt = nullptr,
                  // The timing line of a settled copy (TOVANEL_DIAG) is written on X11 only so far.
                  .settling = nullptr,
              },
          m_callbacks, kMaxReads, m_options.readAheadBudget)
{ }

DataControlClipboard::~DataControlClipboard() = default;

void DataControlClipboard::attached(WaylandConnection& connection)
{
    m_connection = &connection;
    m_manager = connection.bind(m_managerGlobal, m_protocol.manager);
    m_seat = connection.bind(m_seatGlobal, &wl_seat_interface);
    if (m_manager == nullptr || m_seat == nullptr) {
        logger().error(QStringLiteral("the compositor no longer offers %1 on a seat: copies are no longer seen")
                           .arg(QString::fromLatin1(m_protocol.name)));
        detaching();
        return;
    }
    m_device = m_protocol.getDataDevice(m_manager, m_seat);
    static const DataControlProtocol::DeviceListener listener {
        &DataControlClipboard::onDataOffer,
        &DataControlClipboard::onSelection,
        &DataControlClipboard::onFinished,
        &DataControlClipboard::onPrimarySelection,
    };
    DataControlProtocol::listen(m_device, listener, this);
    m_resuming = m_sawFirstSelection;
    m_available = true;
    logger().info(QStringLiteral("the clipboard follows the compositor's selection through %1")
                      .arg(QString::fromLatin1(m_protocol.name)));
}

void DataControlClipboard::detaching()
{
    m_available = false;
    for (const Read& read : m_reads) {
        m_connection->unwatch(read.fd);
        close(read.fd);
    }
    m_reads.clear();
    m_queue.stop();
    for (const Serve& serve : m_serving) {
        m_connection->unwatch(serve.fd);
        close(serve.fd);
    }
    m_serving.clear();
    destroyOffer(m_selectionOffer);
    destroyOffer(m_primaryOffer);
    for (auto it = m_announced.begin(); it != m_announced.end(); ++it) {
        m_protocol.destroyOffer(it.key());
    }
    m_announced.clear();
    // What we own goes with our source: the selection empties, as when any client that set it quits. A connection
    // made again takes it back if nothing replaced it meanwhile.
    m_heldAtLoss = m_source != nullptr && !m_sourceCancelled;
    destroySource();
    if (m_device != nullptr) {
        m_protocol.destroyDevice(m_device);
        m_device = nullptr;
    }
    if (m_manager != nullptr) {
        m_protocol.destroyManager(m_manager);
        m_manager = nullptr;
    }
    if (m_seat != nullptr) {
        wl_proxy_destroy(m_seat);
        m_seat = nullptr;
    }
}

// --- The selection ---

void DataControlClipboard::onDataOffer(void* data, wl_proxy*, wl_proxy* offer)
{
    auto* self = static_cast<DataControlClipboard*>(data);
    static const DataControlProtocol::OfferListener listener {&DataControlClipboard::onOfferType};
    DataControlProtocol::listen(offer, listener, self);
    self->m_announced.insert(offer, AnnouncedTypes(self->m_options.maxOfferedTargets));
}

void DataControlClipboard::onOfferType(void* data, wl_proxy* offer, const char* mimeType)
{
    auto* self = static_cast<DataControlClipboard*>(data);
    const auto found = self->m_announced.find(offer);
    if (found != self->m_announced.end()) {
        found->add(mimeType);
    }
}

void DataControlClipboard::onSelection(void* data, wl_proxy*, wl_proxy* offer)
{
    static_cast<DataControlClipboard*>(data)->selectionChanged(offer);
}

void DataControlClipboard::onPrimarySelection(void* data, wl_proxy*, wl_proxy* offer)
{
    // Capture follows the clipboard only; the primary selection's offers are let go.
    auto* self = static_cast<DataControlClipboard*>(data);
    if (offer != nullptr) {
        self->m_announced.remove(offer);
    }
    if (self->m_primaryOffer != offer) {
        self->destroyOffer(self->m_primaryOffer);
        self->m_primaryOffer = offer;
    }
}

void DataControlClipboard::onFinished(void* data, wl_proxy*)
{
    auto* self = static_cast<DataControlClipboard*>(data);
    logger().error(QStringLiteral("the compositor ended the clipboard's data device: copies are no longer seen"));
    self->m_available = false;
    self->m_protocol.destroyDevice(self->m_device);
    self->m_device = nullptr;
}

void DataControlClipboard::destroyOffer(wl_proxy*& offer)
{
    if (offer != nullptr) {
        m_protocol.destroyOffer(offer);
        offer = nullptr;
    }
}

bool DataControlClipboard::isOwnEcho(const QStringList& mimeTypes) const
{
    // Our source holds the selection until it hears `cancelled`, which the compositor sends before it announces the
    // selection that replaces it: a selection with our types while our source holds is our own write.
    if (m_source == nullptr || m_sourceCancelled) {
        return false;
    }
    const QSet<QString> offered(mimeTypes.cbegin(), mimeTypes.cend());
    const QSet<QString> ours(m_sourceTypes.cbegin(), m_sourceTypes.cend());
    return offered == ours;
}

void DataControlClipboard::selectionChanged(wl_proxy* offer)
{
    const bool initial = !m_sawFirstSelection;
    m_sawFirstSelection = true;
    const QStringList mimeTypes = offer != nullptr ? m_announced.take(offer).considered() : QStringList();
    if (offer != m_selectionOffer) {
        destroyOffer(m_selectionOffer);
        m_selectionOffer = offer;
    }
    if (offer != nullptr && isOwnEcho(mimeTypes)) {
        return; // our own write: counted when it was made
    }
    if (std::exchange(m_resuming, false)) {
        resumeSelection(offer, mimeTypes);
        return;
    }
    newCopy(offer, mimeTypes, initial);
}

void DataControlClipboard::resumeSelection(wl_proxy* offer, const QStringList& mimeTypes)
{
    if (m_source != nullptr && !m_sourceCancelled) {
        // Written on the new connection before its first selection came: that one is older than our write.
        m_pendingWrite.reset();
        m_heldAtLoss = false;
        return;
    }
    std::optional<std::pair<PasteboardItemData, quint64>> write = std::exchange(m_pendingWrite, std::nullopt);
    if (!write && offer == nullptr && m_heldAtLoss) {
        write = std::pair(m_ownItem, m_epoch);
    }
    m_heldAtLoss = false;
    if (write) {
        logger().info(QStringLiteral("our clipboard write is made again on the new Wayland connection"));
        own(write->first, write->second);
        return;
    }
    newCopy(offer, mimeTypes, false, true);
}

void DataControlClipboard::newCopy(wl_proxy* offer, const QStringList& mimeTypes, bool initial, bool resumed)
{
    const std::shared_ptr<SelectionSnapshot> copy = m_queue.begin(m_epoch, initial);
    copy->resumed = resumed;
    if (offer == nullptr || mimeTypes.isEmpty()) {
        // An empty selection (or one without a type to ask for).
        m_queue.publishTypes();
        m_queue.settle(copy);
        return;
    }
    const QList<OfferedType> offered = target_table::typesForTargets(mimeTypes);
    bool hasHint = false;
    {
        std::lock_guard lock(copy->mutex);
        copy->entries = selection_read_ahead::entriesFor(offered);
        hasHint = selection_read_ahead::hasKdeHint(copy->entries);
    }
    if (hasHint) {
        m_queue.awaitHint();
        m_queue.pump();
        return;
    }
    m_queue.publishTypes();
}

void DataControlClipboard::fetch(const std::shared_ptr<SelectionSnapshot>& snapshot, const QString& type)
{
    if (m_selectionOffer == nullptr) {
        selection_read_ahead::failRead(*snapshot, type);
        return;
    }
    m_queue.fetch(snapshot, type);
}

// --- Reads ---

std::optional<quint64> DataControlClipboard::startRead(
    quint64 id, const Job& job, const QString& target, QString& failure)
{
    int fds[2] = {-1, -1};
    // Only our end reads without blocking: the source writes to its end as it would to any pipe, and a source that
    // met EAGAIN there would end the transfer cut short.
    if (job.snapshot != m_queue.current() || m_selectionOffer == nullptr || pipe2(fds, O_CLOEXEC) != 0
        || fcntl(fds[0], F_SETFL, O_NONBLOCK) != 0) {
        if (fds[0] >= 0) {
            close(fds[0]);
            close(fds[1]);
        }
        failure = job.snapshot != m_queue.current() || m_selectionOffer == nullptr
            ? QStringLiteral("the copy was replaced")
            : QStringLiteral("pipe: %1").arg(errnoText());
        return std::nullopt;
    }
    // libwayland passes a duplicate of the descriptor with the request: ours goes at once, so that the source's
    // close ends the read.
    m_protocol.receive(m_selectionOffer, target.toUtf8().constData(), fds[1]);
    close(fds[1]);
    const int fd = fds[0];
    m_reads.push_back(Read {id, fd, {}, Clock::now() + std::chrono::milliseconds(m_options.responseTimeoutMs)});
    m_connection->watch(fd, POLLIN, [this, fd](short) { readReady(fd); });
    return static_cast<quint64>(fd);
}

void DataControlClipboard::abandonRead(int fd)
{
    std::erase_if(m_reads, [&](const Read& read) {
        if (read.fd != fd) {
            return false;
        }
        m_connection->unwatch(read.fd);
        close(read.fd);
        return true;
    });
}

void DataControlClipboard::readReady(int fd)
{
    const auto found = std::find_if(m_reads.begin(), m_reads.end(), [fd](const Read& read) { return read.fd == fd; });
    if (found == m_reads.end()) {
        return;
    }
    for (;;) {
        char buffer[kChunkBytes];
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count > 0) {
            if (found->data.size() + count > m_options.maxTransferBytes) {
                endRead(fd, selection_read_ahead::ReadOutcome::tooLarge,
                    QStringLiteral("more than %1 bytes").arg(m_options.maxTransferBytes));
                return;
            }
            found->data.append(buffer, count);
            found->deadline = Clock::now() + std::chrono::milliseconds(m_options.responseTimeoutMs);
            continue;
        }
        if (count == 0) {
            endRead(fd, selection_read_ahead::ReadOutcome::ready, {});
            return;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EAGAIN) {
            endRead(fd, selection_read_ahead::ReadOutcome::unreadable, QStringLiteral("read: %1").arg(errnoText()));
        }
        return;
    }
}

void DataControlClipboard::endRead(int fd, selection_read_ahead::ReadOutcome outcome, const QString& reason)
{
    const auto found = std::find_if(m_reads.begin(), m_reads.end(), [fd](const Read& read) { return read.fd == fd; });
    if (found == m_reads.end()) {
        return;
    }
    m_connection->unwatch(fd);
    close(fd);
    const quint64 id = found->id;
    const QByteArray data = std::move(found->data);
    m_reads.erase(found);
    m_queue.ended(id, outcome, data, reason);
}

std::optional<WaylandConnection::Clock::time_point> DataControlClipboard::nextDeadline() const
{
    std::optional<Clock::time_point> earliest;
    for (const Read& read : m_reads) {
        if (!earliest || read.deadline < *earliest) {
            earliest = read.deadline;
        }
    }
    for (const Serve& serve : m_serving) {
        if (!earliest || serve.deadline < *earliest) {
            earliest = serve.deadline;
        }
    }
    return earliest;
}

void DataControlClipboard::handleDeadline(Clock::time_point now)
{
    QList<int> lateReads;
    for (const Read& read : m_reads) {
        if (read.deadline <= now) {
            lateReads.append(read.fd);
        }
    }
    for (const int fd : lateReads) {
        endRead(fd, selection_read_ahead::ReadOutcome::unreadable,
            QStringLiteral("no data within %1 ms").arg(m_options.responseTimeoutMs));
    }
    QList<int> lateServes;
    for (const Serve& serve : m_serving) {
        if (serve.deadline <= now) {
            lateServes.append(serve.fd);
        }
    }
    for (const int fd : lateServes) {
        logger().notice(
            QStringLiteral("a client did not take our clipboard data within %1 ms").arg(m_options.transferTimeoutMs));
        endServe(fd, false);
    }
}

// --- Our own writes ---

void DataControlClipboard::destroySource()
{
    if (m_source != nullptr) {
        m_protocol.destroySource(m_source);
        m_source = nullptr;
    }
    m_sourceCancelled = false;
}

void DataControlClipboard::own(const PasteboardItemData& item, quint64 epoch)
{
    m_epoch = epoch;
    // The copy shown until now is replaced by ours: its reads that are on their way still end.
    m_queue.supersede(false);
    if (m_device == nullptr) {
        if (m_connection != nullptr && m_connection->lost()) {
            // A paste while the connection is made again: its write goes out on the new one.
            m_pendingWrite = std::pair(item, epoch);
            logger().notice(QStringLiteral("clipboard write while the Wayland connection is lost: made once it is "
                                           "made again"));
            return;
        }
        logger().failed(QStringLiteral("clipboard write"), QStringLiteral("the data device is gone"));
        return;
    }
    // The source it replaces goes only once the new one holds the selection: destroyed first, it would empty the
    // selection for a moment, and every client (this one too) would see a copy of nothing in between, which then
    // stood for our write here (a paste into a terminal offered PRIMARY nothing).
    wl_proxy* const replaced = std::exchange(m_source, nullptr);
    m_sourceCancelled = false;
    m_ownItem = item;
    m_sourceTypes.clear();
    m_sourceForms.clear();
    for (const PasteboardTypeData& representation : item) {
        for (const TargetForm& form : target_table::targetsForType(representation.type)) {
            if (!m_sourceForms.contains(form.target)) {
                m_sourceForms.insert(form.target, {representation.type, form.encoding});
                m_sourceTypes.append(form.target);
            }
        }
    }
    m_source = m_protocol.createDataSource(m_manager);
    static const DataControlProtocol::SourceListener listener {
        &DataControlClipboard::onSend,
        &DataControlClipboard::onCancelled,
    };
    DataControlProtocol::listen(m_source, listener, this);
    for (const QString& type : m_sourceTypes) {
        m_protocol.offer(m_source, type.toUtf8().constData());
    }
    m_protocol.setSelection(m_device, m_source);
    if (replaced != nullptr) {
        m_protocol.destroySource(replaced);
    }
}

void DataControlClipboard::onCancelled(void* data, wl_proxy* source)
{
    auto* self = static_cast<DataControlClipboard*>(data);
    if (source == self->m_source) {
        // Kept until our next write: an echo of ours is told from another client's copy by it.
        self->m_sourceCancelled = true;
        return;
    }
    self->m_protocol.destroySource(source);
}

void DataControlClipboard::onSend(void* data, wl_proxy* source, const char* mimeType, int32_t fd)
{
    auto* self = static_cast<DataControlClipboard*>(data);
    const QString target = QString::fromUtf8(mimeType);
    const auto form = self->m_sourceForms.constFind(target);
    if (source != self->m_source || form == self->m_sourceForms.cend()) {
        close(fd);
        return;
    }
    QByteArray bytes;
    for (const PasteboardTypeData& representation : self->m_ownItem) {
        if (representation.type == form->first) {
            bytes = target_table::toTargetBytes(form->second, representation.data);
            break;
        }
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    self->m_serving.push_back(Serve {fd, std::move(bytes), 0, self->m_epoch,
        Clock::now() + std::chrono::milliseconds(self->m_options.transferTimeoutMs)});
    self->m_connection->watch(fd, POLLOUT, [self, fd](short) { self->serveReady(fd); });
}

void DataControlClipboard::serveReady(int fd)
{
    const auto found
        = std::find_if(m_serving.begin(), m_serving.end(), [fd](const Serve& serve) { return serve.fd == fd; });
    if (found == m_serving.end()) {
        return;
    }
    while (found->written < found->bytes.size()) {
        const ssize_t count = ::write(fd, found->bytes.constData() + found->written,
            static_cast<size_t>(std::min<qsizetype>(kChunkBytes, found->bytes.size() - found->written)));
        if (count > 0) {
            found->written += count;
            found->deadline = Clock::now() + std::chrono::milliseconds(m_options.transferTimeoutMs);
            continue;
        }
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0 && errno == EAGAIN) {
            return;
        }
        // The reader went away (EPIPE) or the descriptor failed.
        endServe(fd, false);
        return;
    }
    endServe(fd, true);
}

void DataControlClipboard::endServe(int fd, bool complete)
{
    const auto found
        = std::find_if(m_serving.begin(), m_serving.end(), [fd](const Serve& serve) { return serve.fd == fd; });
    if (found == m_serving.end()) {
        return;
    }
    const quint64 epoch = found->epoch;
    m_connection->unwatch(fd);
    close(fd);
    m_serving.erase(found);
    if (complete && m_callbacks.ownDataServed) {
        m_callbacks.ownDataServed(epoch);
    }
}

} // namespace tovanel
