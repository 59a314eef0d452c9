#include "clipboard/BoundedFileProbe.h"

#include "platform/Diagnostics.h"
#include "platform/Log.h"
#include "platform/Paths.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <pthread.h>
#include <semaphore>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <vector>

namespace tovanel {

namespace {

const log::Logger& logger()
{
    static const log::Logger instance(QStringLiteral("paste"));
    return instance;
}

// One volume's tests, handed between the caller and the thread that runs them. The thread writes each answer before
// it moves `done` on; the caller reads answers below `done` only.
struct VolumeTests {
    QList<QByteArray> paths;
    std::vector<char> answers;
    std::atomic<qsizetype> done {0};
    std::atomic<bool> abandoned {false};
    std::binary_semaphore started {0};
    std::mutex mutex;
    std::condition_variable finished;
    bool over = false;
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

bool BoundedFileProbe::defaultStat(const QByteArray& path)
{
    // A path with a NUL byte names nothing the kernel could be asked about.
    if (path.isEmpty() || path.contains('\0')) {
        return false;
    }
    struct stat info { };
    return ::stat(path.constData(), &info) == 0;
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
    return reachable({QFile::encodeName(path)}).constFirst();
}

QList<bool> BoundedFileProbe::reachable(const QList<QByteArray>& paths) const
{
    QList<bool> answers(paths.size(), false);
    // The volumes in the order their first path comes; the key of each folder is worked out once, since the files
    // of a copy mostly share a few folders.
    QHash<QString, qsizetype> volumeIndex;
    QStringList keys;
    QList<QList<qsizetype>> volumes;
    QHash<QByteArray, QString> keyOfFolder;
    for (qsizetype index = 0; index < paths.size(); ++index) {
        const QByteArray& path = paths.at(index);
        const QByteArray folder = path.left(path.lastIndexOf('/') + 1);
        auto known = keyOfFolder.constFind(folder);
        if (known == keyOfFolder.constEnd()) {
            known = keyOfFolder.insert(folder, volumeKey(QFile::decodeName(folder)));
        }
        qsizetype volume = volumeIndex.value(*known, -1);
        if (volume < 0) {
            volume = volumes.size();
            volumeIndex.insert(*known, volume);
            keys.append(*known);
            volumes.append(QList<qsizetype>());
        }
        volumes[volume].append(index);
    }
    for (qsizetype volume = 0; volume < volumes.size(); ++volume) {
        testVolume(keys.at(volume), paths, volumes.at(volume), answers);
    }
    return answers;
}

void BoundedFileProbe::testVolume(
    const QString& key, const QList<QByteArray>& paths, const QList<qsizetype>& indexes, QList<bool>& answers) const
{
    quint64 number = 0;
    {
        std::lock_guard lock(m_gate->mutex);
        if (!m_gate->parkedLanes.contains(key) && m_gate->inFlight < maxParkedLanes) {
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
        return;
    }

    auto tests = std::make_shared<VolumeTests>();
    tests->paths.reserve(indexes.size());
    for (const qsizetype index : indexes) {
        tests->paths.append(paths.at(index));
    }
    tests->answers.assign(indexes.size(), 0);
    // Each volume gets a thread of its own, so a hung test blocks nothing but its volume. The thread holds the gate
    // and the stat function by shared ownership: it may outlive the caller's wait, and even the probe; once the
    // caller has given up it stops after the test under way.
    const auto work = [tests, gate = m_gate, stat = m_stat, key, number] {
        const QByteArray name = QStringLiteral("file-probe.%1").arg(number).left(15).toUtf8();
        pthread_setname_np(pthread_self(), name.constData());
        tests->started.release();
        for (qsizetype index = 0; index < tests->paths.size() && !tests->abandoned.load(); ++index) {
            tests->answers[index] = (*stat)(tests->paths.at(index)) ? 1 : 0;
            tests->done.store(index + 1);
        }
        {
            std::lock_guard lock(gate->mutex);
            gate->parkedLanes.remove(key);
            --gate->inFlight;
        }
        std::lock_guard lock(tests->mutex);
        tests->over = true;
        tests->finished.notify_all();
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
        return;
    }

    using Clock = std::chrono::steady_clock;
    const auto seconds = [](double value) {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(value));
    };
    if (!tests->started.try_acquire_until(Clock::now() + seconds(startAllowance))) {
        tests->abandoned.store(true);
        logger().error(QStringLiteral("file probe never started within the allowance — treating the file as "
                                      "unreachable"));
        return;
    }
    // The thread wakes the caller only at its end, not after every test: the caller looks at the progress once per
    // stat budget, and gives up when a whole budget passed without one test ending.
    qsizetype seen = 0;
    {
        std::unique_lock lock(tests->mutex);
        while (!tests->over) {
            if (tests->finished.wait_for(lock, seconds(statBudget), [&] { return tests->over; })) {
                break;
            }
            const qsizetype now = tests->done.load();
            if (now == seen) {
                tests->abandoned.store(true);
                break;
            }
            seen = now;
        }
    }
    const qsizetype answered = tests->done.load();
    for (qsizetype index = 0; index < answered; ++index) {
        answers[indexes.at(index)] = tests->answers[index] != 0;
    }
    if (answered < indexes.size()) {
        logger().error(QStringLiteral("file probe expired — the volume isn't answering; pasting the path as text "
                                      "instead"));
    }
}

} // namespace tovanel
