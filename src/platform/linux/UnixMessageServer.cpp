/*
 * Carries whole messages between processes over an AF_UNIX stream socket, with the sender's close
 * marking the end of a message, so the bytes need no length or delimiter. On the receiving side
 * the listening notifier leads to acceptClients, which gives every connection a Client and a
 * notifier of its own. readClient then gathers bytes until the peer closes, drops the client and
 * emits messageReceived. Those sockets are non-blocking and m_clients finds them by descriptor
 * number, while the static send is the blocking other end and needs no server object.
 */
#include "platform/linux/UnixMessageServer.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tovanel {

namespace {

constexpr int kBacklog = 50;

// The socket address of `path`; false when the path does not fit in one.
bool socketAddress(const QString& path, sockaddr_un& address, socklen_t& length)
{
    const QByteArray encoded = QFile::encodeName(path);
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    // One byte must remain for the terminating zero: where sun_path holds 108 bytes, a path of 107
    // fits and one of 108 is refused. The size is that of the encoded bytes, not of the
    // characters.
    if (encoded.isEmpty() || encoded.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
    // Family field, path and the zero left by the memset: with sun_path at offset 2, a path of 20
    // bytes gives 23.
    length = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(encoded.size()) + 1);
    return true;
}

// Reads errno, so it has to run before any cleanup call such as close, which may overwrite it.
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

void setTimeouts(int descriptor, int timeoutMs)
{
    // 1500 ms becomes 1 s and 500000 µs. A limit of zero means to the kernel that there is no
    // limit.
    const timeval limit {timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    ::setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
}

} // namespace

// One accepted connection. It owns the descriptor, so it cannot be copied: a second copy would
// close the same number again.
struct UnixMessageServer::Client {
    Client(int descriptor, QSocketNotifier* notifier)
        : descriptor(descriptor)
        , notifier(notifier)
    { }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    int descriptor;
    QSocketNotifier* notifier;
    QByteArray message;

    ~Client()
    {
        // Deleted later: the client is dropped from inside its notifier's signal.
        notifier->setEnabled(false);
        // The notifier is switched off before the close below because the kernel may hand the same
        // number to the next connection.
        notifier->deleteLater();
        ::close(descriptor);
    }
};

UnixMessageServer::UnixMessageServer(qint64 maxMessageBytes, QObject* parent)
    : QObject(parent)
    , m_maxMessageBytes(maxMessageBytes)
{ }

UnixMessageServer::~UnixMessageServer()
{
    // Destroying a client touches its notifier, a child of this object, so the clients go while
    // those children still exist.
    m_clients.clear();
    // Set only once listen has succeeded; a server that never got that far leaves whatever file is
    // at the path alone.
    if (m_descriptor >= 0) {
        delete m_notifier;
        ::close(m_descriptor);
        ::unlink(QFile::encodeName(m_path).constData());
    }
}

bool UnixMessageServer::listen(const QString& path, QString& failure)
{
    sockaddr_un address {};
    socklen_t length = 0;
    if (!socketAddress(path, address, length)) {
        failure = QStringLiteral("the socket path is too long");
        return false;
    }
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (descriptor < 0) {
        failure = systemError();
        return false;
    }
    if (::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        // The file is not unlinked here: when bind fails because the path exists, that file is not
        // ours. After a successful bind, the failure branch below does remove it.
        failure = systemError();
        ::close(descriptor);
        return false;
    }
    // Only this user may connect; set before the socket listens, so no one else can connect in between.
    if (::chmod(address.sun_path, S_IRWXU) != 0 || ::listen(descriptor, kBacklog) != 0) {
        failure = systemError();
        ::close(descriptor);
        ::unlink(address.sun_path);
        return false;
    }
    m_descriptor = descriptor;
    m_path = path;
    m_notifier = new QSocketNotifier(qintptr(descriptor), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &UnixMessageServer::acceptClients);
    return true;
}

void UnixMessageServer::acceptClients()
{
    while (true) {
        const int descriptor = ::accept4(m_descriptor, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (descriptor < 0) {
            if (errno == EINTR)
                continue;
            // An empty queue ends the loop with EAGAIN; another error ends this round as well.
            return;
        }
        auto* notifier = new QSocketNotifier(qintptr(descriptor), QSocketNotifier::Read, this);
        m_clients[descriptor] = std::make_unique<Client>(descriptor, notifier);
        // Captures the number rather than the Client, so a late call finds no entry in readClient
        // instead of a destroyed object.
        connect(notifier, &QSocketNotifier::activated, this, [this, descriptor] { readClient(descriptor); });
        // What the client wrote before it was accepted is read at once, its close included.
        readClient(descriptor);
    }
}

void UnixMessageServer::readClient(int descriptor)
{
    const auto found = m_clients.find(descriptor);
    if (found == m_clients.end())
        return;
    Client& client = *found->second;
    char chunk[16 * 1024];
    while (true) {
        const ssize_t read = ::read(descriptor, chunk, sizeof(chunk));
        if (read > 0) {
            // Checked before appending: with a limit of 100 and 90 bytes held, 10 more are
            // accepted, while 20 more drop the client without any signal.
            if (client.message.size() + read > m_maxMessageBytes) {
                dropClient(descriptor);
                return;
            }
            client.message.append(chunk, qsizetype(read));
            continue;
        }
        if (read < 0 && errno == EINTR)
            continue;
        // Nothing more for now; the partial message waits in the client until the notifier fires
        // again.
        if (read < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        // The client closed (or the connection broke): what it wrote is the message.
        const QByteArray message = std::move(client.message);
        // Destroys `client`, which is why its bytes were moved out first. The signal comes last,
        // so its receivers run with this connection already gone.
        dropClient(descriptor);
        Q_EMIT messageReceived(message);
        return;
    }
}

void UnixMessageServer::dropClient(int descriptor)
{
    m_clients.erase(descriptor);
}

bool UnixMessageServer::send(const QString& path, const QByteArray& message, int timeoutMs)
{
    sockaddr_un address {};
    socklen_t length = 0;
    if (!socketAddress(path, address, length))
        return false;
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return false;
    // Both the connection (a server whose queue is full) and each write wait at most this long.
    setTimeouts(descriptor, timeoutMs);
    int connected = -1;
    do {
        connected = ::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), length);
    } while (connected != 0 && errno == EINTR);
    if (connected != 0) {
        ::close(descriptor);
        return false;
    }
    qsizetype written = 0;
    while (written < message.size()) {
        // MSG_NOSIGNAL turns a server that has cut us off into an error return; otherwise SIGPIPE
        // would by default end the process.
        const ssize_t sent
            = ::send(descriptor, message.constData() + written, size_t(message.size() - written), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            break;
        // A write may take only part: after 4096 of 10000 bytes the next one starts at offset
        // 4096. The time limit starts anew with each write.
        written += sent;
    }
    ::close(descriptor);
    return true;
}

void UnixMessageServer::removeSocketFile(const QString& path)
{
    ::unlink(QFile::encodeName(path).constData());
}

} // namespace tovanel
