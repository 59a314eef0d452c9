#include "platform/Log.h"

#include "platform/LogSinks.h"
#include "platform/Paths.h"

#include <QDateTime>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace tovanel::log {
namespace {

// What stderr has not taken yet. Its reader (a terminal, a pager, the program that started us) may stop reading for
// a while, or for good: a line written then would block the thread that logs, and with the table's lock held every
// other thread that logs after it, the GUI thread (and with it the capture) among them. A line waits here instead, and
// past the bound it is dropped and counted; the count is written once stderr takes lines again.
class StderrBacklog {
public:
    static constexpr qsizetype kMaxBytes = 1024 * 1024;

    void write(QByteArray line)
    {
        if (m_lines.empty()) {
            writeNow(line);
            if (line.isEmpty()) {
                return;
            }
        }
        if (m_bytes + line.size() > kMaxBytes) {
            ++m_dropped;
        } else {
            noteDropped();
            m_bytes += line.size();
            m_lines.push_back(std::move(line));
        }
        drain(0);
    }

    // Writes what stderr takes within the time, in order.
    void drain(int timeoutMs)
    {
        for (;;) {
            if (m_lines.empty()) {
                noteDropped();
            }
            if (m_lines.empty()) {
                return;
            }
            QByteArray& front = m_lines.front();
            const qsizetype before = front.size();
            if (!writable(timeoutMs)) {
                return;
            }
            writeNow(front);
            m_bytes -= before - front.size();
            if (!front.isEmpty()) {
                return;
            }
            m_lines.pop_front();
        }
    }

private:
    enum class Readiness { Writable, Full, Gone };

    // The lines dropped since the last note, said where they are missing.
    void noteDropped()
    {
        if (m_dropped == 0) {
            return;
        }
        m_lines.push_back(
            QByteArray::number(m_dropped) + " log lines were dropped here: the error output was not being read\n");
        m_bytes += m_lines.back().size();
        m_dropped = 0;
    }

    static Readiness readiness(int timeoutMs)
    {
        pollfd descriptor {STDERR_FILENO, POLLOUT, 0};
        int ready = 0;
        do {
            ready = ::poll(&descriptor, 1, timeoutMs);
        } while (ready < 0 && errno == EINTR);
        if (ready <= 0) {
            return ready == 0 ? Readiness::Full : Readiness::Gone;
        }
        if ((descriptor.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
            return Readiness::Gone;
        }
        return Readiness::Writable;
    }

    bool writable(int timeoutMs)
    {
        const Readiness now = readiness(timeoutMs);
        if (now == Readiness::Gone) {
            // Nobody will ever read these: they go, as a failed write always let them go.
            m_lines.clear();
            m_bytes = 0;
            m_dropped = 0;
        }
        return now == Readiness::Writable;
    }

    // Writes from the start of the line while stderr takes it at once, and leaves in it what was not written. A chunk
    // of at most PIPE_BUF bytes fits into a pipe that polls writable, so no write waits.
    static void writeNow(QByteArray& line)
    {
        while (!line.isEmpty()) {
            if (readiness(0) != Readiness::Writable) {
                return;
            }
            const auto chunk = static_cast<size_t>(std::min<qsizetype>(line.size(), PIPE_BUF));
            const ssize_t written = ::write(STDERR_FILENO, line.constData(), chunk);
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written <= 0) {
                line.clear(); // a failing stderr: the line goes, as before
                return;
            }
            line.remove(0, written);
        }
    }

    std::deque<QByteArray> m_lines;
    qsizetype m_bytes = 0;
    qint64 m_dropped = 0;
};

struct SinkTable {
    std::mutex mutex;
    std::map<int, Sink> sinks;
    int nextHandle = 1;
    bool stderrEnabled = true;
    bool stderrDebug = qgetenv("TOVANEL_LOG_DEBUG") == "1";
    bool stderrVerbose = true;
    // Held lines wait, with the time they were written, until the terminal's verbosity is known.
    bool stderrHeld = false;
    std::vector<std::pair<QDateTime, Record>> held;
    StderrBacklog backlog;
};

SinkTable& table()
{
    static SinkTable instance;
    // Registered after the table is built, so it runs before the table is gone.
    static const bool flushedAtExit = std::atexit([] { flushStderr(200); }) == 0;
    Q_UNUSED(flushedAtExit);
    return instance;
}

bool isConsoleLine(const Record& record)
{
    return record.category == QLatin1String(kConsoleCategory);
}

void writeToStderr(StderrBacklog& backlog, const Record& record, bool withDebug, bool verbose, const QDateTime& at)
{
    if (record.level == Level::Debug && !withDebug) {
        return;
    }
    if (isConsoleLine(record)) {
        backlog.write(record.message.toUtf8() + '\n');
        return;
    }
    if (!verbose && record.level != Level::Fault) {
        return;
    }
    backlog.write(at.toString(QStringLiteral("HH:mm:ss.zzz")).toUtf8() + ' ' + subsystem().toUtf8() + " ["
        + record.category.toUtf8() + "] " + levelName(record.level).toUtf8() + ": " + record.message.toUtf8() + '\n');
}

} // namespace

QString subsystem()
{
    return QString::fromLatin1(kBundleIdentifier);
}

QString levelName(Level level)
{
    switch (level) {
    case Level::Debug:
        return QStringLiteral("debug");
    case Level::Info:
        return QStringLiteral("info");
    case Level::Notice:
        return QStringLiteral("notice");
    case Level::Error:
        return QStringLiteral("error");
    case Level::Fault:
        return QStringLiteral("fault");
    }
    return QStringLiteral("info");
}

void write(Level level, const QString& category, const QString& message)
{
    const Record record {level, category, message};
    auto& t = table();
    std::lock_guard lock(t.mutex);
    if (t.stderrEnabled) {
        if (t.stderrHeld)
            t.held.emplace_back(QDateTime::currentDateTime(), record);
        else
            writeToStderr(
                t.backlog, record, t.stderrDebug, t.stderrVerbose || t.stderrDebug, QDateTime::currentDateTime());
    }
    for (const auto& [handle, sink] : t.sinks) {
        sink(record);
    }
}

void console(const QString& message)
{
    write(Level::Notice, QString::fromLatin1(kConsoleCategory), message);
}

int addSink(Sink sink)
{
    auto& t = table();
    std::lock_guard lock(t.mutex);
    const int handle = t.nextHandle++;
    t.sinks.emplace(handle, std::move(sink));
    return handle;
}

void removeSink(int handle)
{
    auto& t = table();
    std::lock_guard lock(t.mutex);
    t.sinks.erase(handle);
}

void setStderrEnabled(bool enabled)
{
    auto& t = table();
    std::lock_guard lock(t.mutex);
    t.stderrEnabled = enabled;
}

void holdStderr()
{
    auto& t = table();
    std::lock_guard lock(t.mutex);
    t.stderrHeld = true;
}

void setStderrVerbose(bool verbose)
{
    auto& t = table();
    std::lock_guard lock(t.mutex);
    t.stderrVerbose = verbose;
    t.stderrHeld = false;
    for (const auto& [at, record] : t.held)
        writeToStderr(t.backlog, record, t.stderrDebug, t.stderrVerbose || t.stderrDebug, at);
    t.held.clear();
}

void flushStderr(int timeoutMs)
{
    auto& t = table();
    std::lock_guard lock(t.mutex);
    t.backlog.drain(timeoutMs);
}

} // namespace tovanel::log
