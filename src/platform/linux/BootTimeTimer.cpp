#include "platform/linux/BootTimeTimer.h"

#include "platform/Log.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <sys/timerfd.h>
#include <unistd.h>

namespace tovanel {

namespace {

timespec toTimespec(double seconds)
{
    timespec spec {};
    spec.tv_sec = time_t(std::floor(seconds));
    spec.tv_nsec = long((seconds - std::floor(seconds)) * 1e9);
    return spec;
}

} // namespace

BootTimeTimer::BootTimeTimer(QObject* parent)
    : RepeatingTimer(parent)
{ }

BootTimeTimer::~BootTimeTimer()
{
    m_notifier.reset();
    if (m_fd >= 0)
        ::close(m_fd);
}

void BootTimeTimer::start(double intervalSeconds, double /*toleranceSeconds*/)
{
    // A timerfd fires on time; the tolerance only permits lateness.
    m_fd = ::timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd >= 0) {
        itimerspec spec {};
        spec.it_value = toTimespec(intervalSeconds);
        spec.it_interval = toTimespec(intervalSeconds);
        if (::timerfd_settime(m_fd, 0, &spec, nullptr) == 0) {
            m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
            connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { expired(); });
            return;
        }
        ::close(m_fd);
        m_fd = -1;
    }
    log::write(log::Level::Error, QStringLiteral("backup-scheduler"),
        QStringLiteral("boot-time timer failed: ") + QString::fromLocal8Bit(std::strerror(errno)));
    // Without the timerfd, a coarse timer on the monotonic clock: suspended time then does not count.
    auto* timer = new QTimer(this);
    timer->setTimerType(Qt::VeryCoarseTimer);
    timer->setInterval(int(std::lround(intervalSeconds * 1000)));
    connect(timer, &QTimer::timeout, this, &RepeatingTimer::fired);
    timer->start();
}

void BootTimeTimer::expired()
{
    quint64 expirations = 0;
    // Several expirations while the loop was busy (or asleep) are one check: the check itself asks whether a backup
    // is due.
    if (::read(m_fd, &expirations, sizeof expirations) != ssize_t(sizeof expirations))
        return;
    Q_EMIT fired();
}

} // namespace tovanel
