#include "platform/Log.h"

#include "platform/LogSinks.h"
#include "platform/Paths.h"

#include <QDateTime>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tovanel::log {
namespace {

// stderr's own thread. The reader of stderr (a terminal, a pager, the program that started us) may stop reading for a
// while, or for good; a line written then blocks, and with the log's lock held, every thread that logs after it would
// block too: the GUI thread (and with it the capture), the clipboard's X thread, the quit. Lines are handed to this
// thread instead, which writes them in order and is the only one to wait. What it holds is bounded; a line past the
// bound is dropped and counted, and a line says how many where they are missing.
class StderrWriter {
public:
    static constexpr qsizetype kMaxBytes = 32 * 1024 * 1024;

    // Never destroyed: its thread may still be writing while the process ends.
    static StderrWriter& shared()
    {
        static StderrWriter* const writer = new StderrWriter;
        return *writer;
    }

    void write(QByteArray line)
    {
        std::lock_guard lock(m_mutex);
        if (m_bytes + line.size() > kMaxBytes) {
            ++m_dropped;
            return;
        }
        noteDropped();
        m_bytes += line.size();
        m_lines.push_back(std::move(line));
        if (!m_started) {
            m_started = true;
            std::thread(&StderrWriter::run, this).detach();
        }
        m_wake.notify_one();
    }

    // Waits, at most that long, until every line handed over has been written.
    void flush(int timeoutMs)
    {
        std::unique_lock lock(m_mutex);
        m_idle.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_lines.empty() && !m_writing; });
    }

private:
    StderrWriter() = default;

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

    void run()
    {
        pthread_setname_np(pthread_self(), "tovanel-log");
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return !m_lines.empty(); });
            std::deque<QByteArray> batch;
            batch.swap(m_lines);
            m_writing = true;
            lock.unlock();
            qsizetype written = 0;
            for (const QByteArray& line : batch) {
                writeWhole(line);
                written += line.size();
            }
            lock.lock();
            m_bytes -= written;
            m_writing = false;
            if (m_lines.empty()) {
                noteDropped();
            }
            if (m_lines.empty()) {
                m_idle.notify_all();
            }
        }
    }

public:
    static void writeWhole(const QByteArray& line)
    {
        qsizetype offset = 0;
        while (offset < line.size()) {
            const ssize_t written
                = ::write(STDERR_FILENO, line.constData() + offset, static_cast<size_t>(line.size() - offset));
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written <= 0) {
                return; // a stderr that fails takes the line with it, as it always did
            }
            offset += written;
        }
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<QByteArray> m_lines;
    qsizetype m_bytes = 0;
    qint64 m_dropped = 0;
    bool m_started = false;
    bool m_writing = false;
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

void writeToStderr(const Record& record, bool withDebug, bool verbose, const QDateTime& at)
{
    StderrWriter& writer = StderrWriter::shared();
    if (record.level == Level::Debug && !withDebug) {
        return;
    }
    if (isConsoleLine(record)) {
        writer.write(record.message.toUtf8() + '\n');
        return;
    }
    if (!verbose && record.level != Level::Fault) {
        return;
    }
    writer.write(at.toString(QStringLiteral("HH:mm:ss.zzz")).toUtf8() + ' ' + subsystem().toUtf8() + " ["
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
            writeToStderr(record, t.stderrDebug, t.stderrVerbose || t.stderrDebug, QDateTime::currentDateTime());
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
        writeToStderr(record, t.stderrDebug, t.stderrVerbose || t.stderrDebug, at);
    t.held.clear();
}

void flushStderr(int timeoutMs)
{
    StderrWriter::shared().flush(timeoutMs);
}

void consoleAtExit(const QString& message, int timeoutMs)
{
    const Record record {Level::Notice, QString::fromLatin1(kConsoleCategory), message};
    bool toStderr = false;
    {
        auto& t = table();
        std::lock_guard lock(t.mutex);
        // A start that ends before it knows whether diagnostics are on gives the terminal what it always gets.
        if (t.stderrHeld) {
            t.stderrHeld = false;
            t.stderrVerbose = false;
            for (const auto& [at, held] : t.held)
                writeToStderr(held, t.stderrDebug, t.stderrDebug, at);
            t.held.clear();
        }
        toStderr = t.stderrEnabled;
        for (const auto& [handle, sink] : t.sinks) {
            sink(record);
        }
    }
    StderrWriter::shared().flush(timeoutMs);
    // Written here, not by stderr's thread: the process leaves as soon as this returns, and that thread may not have
    // run by then on a loaded machine.
    if (toStderr)
        StderrWriter::writeWhole(message.toUtf8() + '\n');
}

} // namespace tovanel::log
