#include "platform/Log.h"

#include "platform/LogSinks.h"
#include "platform/Paths.h"

#include <QDateTime>

#include <cstdio>
#include <map>
#include <mutex>
#include <vector>

namespace tovanel::log {
namespace {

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
    return instance;
}

bool isConsoleLine(const Record& record)
{
    return record.category == QLatin1String(kConsoleCategory);
}

void writeToStderr(const Record& record, bool withDebug, bool verbose, const QDateTime& at)
{
    if (record.level == Level::Debug && !withDebug) {
        return;
    }
    if (isConsoleLine(record)) {
        const QByteArray line = record.message.toUtf8() + '\n';
        std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
        return;
    }
    if (!verbose && record.level != Level::Fault) {
        return;
    }
    const QByteArray line = at.toString(QStringLiteral("HH:mm:ss.zzz")).toUtf8() + ' ' + subsystem().toUtf8() + " ["
        + record.category.toUtf8() + "] " + levelName(record.level).toUtf8() + ": " + record.message.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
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

} // namespace tovanel::log
