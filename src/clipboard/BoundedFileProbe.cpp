#include "clipboard/BoundedFileProbe.h"

#include "platform/Diagnostics.h"
#include "platform/Log.h"
#include "platform/Paths.h"

#include <QFile>
#include <QSet>
#include <QStringList>

#include <chrono>
#include <mutex>
#include <pthread.h>
#include <semaphore>
#include <sys/stat.h>
#include <system_error>
#include <thread>

namespace tovanel {

namespace {

const log::Logger& logger()
{
    static const log::Logger instance(QStringLiteral("paste"));
    return instance;
}

// One test's hand-over between the caller and the thread that runs it.
struct Probe {
    std::binary_semaphore started {0};
    std::binary_semaphore finished {0};
    std::mutex resultMutex;
    bool result = false;
};

} // namespace

struct BoundedFileProbe::Gate {
    std::mutex mutex;
    QSet<QString> parkedLanes; // volumes with a test in flight
    int inFlight = 0;
    quint64 serial = 0; // every test started since launch; the first is 1
};

BoundedFileProbe& BoundedFileProbe::shared()
{
    static BoundedFileProbe* instance = new BoundedFileProbe(defaultStat, diagnosticsEnabled());
    return *instance; // never destroyed: parked tests may still reach its gate at exit
}

BoundedFileProbe::BoundedFileProbe(Stat stat, bool logShortCircuits)
    : m_gate(std::make_shared<Gate>())
    , m_stat(std::make_shared<const Stat>(std::move(stat)))
    , m_logShortCircuits(logShortCircuits)
{ }

BoundedFileProbe::~BoundedFileProbe() = default;

bool BoundedFileProbe::defaultStat(const QString& path)
{
    if (path.isEmpty()) {
        return false;
    }
    struct stat info { };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0;
}

QString BoundedFileProbe::label()
{
    return QString::fromLatin1(kBundleIdentifier) + QStringLiteral(".file-probe");
}

int BoundedFileProbe::inFlight() const
{
    std::lock_guard lock(m_gate->mutex);
    return m_gate->inFlight;
}

QString BoundedFileProbe::volumeKey(const QString& path)
{
    const QString root = QStringLiteral("/");
    if (!path.startsWith(QLatin1Char('/'))) {
        return root;
    }
    const QStringList pieces = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const auto piece = [&](int index) { return index < pieces.size() ? pieces[index] : QString(); };
    const qsizetype count = pieces.size();
    if (count == 0) {
        return root;
    }
    const QString& first = pieces[0];
    if (first == QLatin1String("Volumes") || first == QLatin1String("Network") || first == QLatin1String("net")
        || first == QLatin1String("home") || first == QLatin1String("mnt")) {
        return count >= 2 ? root + first + QLatin1Char('/') + piece(1) : root;
    }
    if (first == QLatin1String("System")) {
        return count >= 3 && piece(1) == QLatin1String("Volumes") ? QStringLiteral("/System/Volumes/") + piece(2)
                                                                  : root;
    }
    if (first == QLatin1String("Users")) {
        return count >= 5 && piece(2) == QLatin1String("Library") && piece(3) == QLatin1String("CloudStorage")
            ? QStringLiteral("/Users/") + piece(1) + QStringLiteral("/Library/CloudStorage/") + piece(4)
            : root;
    }
    // Removable and remote mounts: /media/<user>/<name>, /run/media/<user>/<name>, /run/user/<uid>/gvfs/<share>.
    if (first == QLatin1String("media")) {
        return count >= 3 ? QStringLiteral("/media/") + piece(1) + QLatin1Char('/') + piece(2) : root;
    }
    if (first == QLatin1String("run")) {
        if (count >= 4 && piece(1) == QLatin1String("media")) {
            return QStringLiteral("/run/media/") + piece(2) + QLatin1Char('/') + piece(3);
        }
        if (count >= 5 && piece(1) == QLatin1String("user") && piece(3) == QLatin1String("gvfs")) {
            return QStringLiteral("/run/user/") + piece(2) + QStringLiteral("/gvfs/") + piece(4);
        }
        return root;
    }
    return root;
}

bool BoundedFileProbe::isReachable(const QString& path) const
{
    const QString key = volumeKey(path);
    quint64 number = 0;
    {
        std::lock_guard lock(m_gate->mutex);
        if (m_gate->parkedLanes.contains(key) || m_gate->inFlight >= maxParkedLanes) {
            number = 0;
        } else {
            m_gate->parkedLanes.insert(key);
            ++m_gate->inFlight;
            number = ++m_gate->serial;
        }
    }
    if (number == 0) {
        if (m_logShortCircuits) {
            logger().info(QStringLiteral("file probe short-circuited — a stat on this volume is still parked, or "
                                         "every probe slot is"));
        }
        return false;
    }

    auto probe = std::make_shared<Probe>();
    // Each test gets a thread of its own, so a hung test blocks nothing but itself. The thread holds the gate and the
    // stat function by shared ownership: it may outlive the caller's wait, and even the probe.
    const auto work = [probe, gate = m_gate, stat = m_stat, key, path, number] {
        const QByteArray name = QStringLiteral("file-probe.%1").arg(number).left(15).toUtf8();
        pthread_setname_np(pthread_self(), name.constData());
        probe->started.release();
        const bool exists = (*stat)(path);
        {
            std::lock_guard lock(probe->resultMutex);
            probe->result = exists;
        }
        {
            std::lock_guard lock(gate->mutex);
            gate->parkedLanes.remove(key);
            --gate->inFlight;
        }
        probe->finished.release();
    };
    try {
        std::thread(work).detach();
    } catch (const std::system_error&) {
        // No thread to be had: give the lane back and answer as for a test that never started.
        {
            std::lock_guard lock(m_gate->mutex);
            m_gate->parkedLanes.remove(key);
            --m_gate->inFlight;
        }
        logger().error(QStringLiteral("file probe never started within the allowance — treating the file as "
                                      "unreachable"));
        return false;
    }

    using Clock = std::chrono::steady_clock;
    const auto seconds = [](double value) {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(value));
    };
    if (!probe->started.try_acquire_until(Clock::now() + seconds(startAllowance))) {
        logger().error(QStringLiteral("file probe never started within the allowance — treating the file as "
                                      "unreachable"));
        return false;
    }
    if (!probe->finished.try_acquire_until(Clock::now() + seconds(statBudget))) {
        logger().error(QStringLiteral("file probe expired — the volume isn't answering; pasting the path as text "
                                      "instead"));
        return false;
    }
    std::lock_guard lock(probe->resultMutex);
    return probe->result;
}

} // namespace tovanel
