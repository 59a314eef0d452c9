/*
 * Registers a function with the logger that sends each record to the systemd journal as separate
 * fields. The handle of that registration, guarded by a mutex, is the only state: install(),
 * uninstall() and isInstalled() agree through it on a single sink.
 */
#include "platform/linux/JournalLogSink.h"

#include "platform/LogSinks.h"

#include <QFileInfo>

#include <mutex>
#include <sys/stat.h>
#include <syslog.h>
// Must come before the include: otherwise sd_journal_send adds the source position of the call in
// this file to each record.
#define SD_JOURNAL_SUPPRESS_LOCATION 1
#include <systemd/sd-journal.h>

namespace tovanel {

namespace {

struct Installed {
    std::mutex mutex;
    // 0 means that no sink is installed.
    int handle = 0;
};

Installed& installed()
{
    static Installed instance;
    return instance;
}

bool isSocket(const QString& path)
{
    struct stat info { };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISSOCK(info.st_mode);
}

void sendToJournal(const log::Record& record)
{
    const QByteArray message = record.message.toUtf8();
    const QByteArray category = record.category.toUtf8();
    const QByteArray subsystem = log::subsystem().toUtf8();
    // The texts go in through %s, so a percent sign in a message stays plain text; the null ends
    // the list of fields.
    sd_journal_send("MESSAGE=%s", message.constData(), "PRIORITY=%i",
        JournalLogSink::priorityOf(static_cast<int>(record.level)), "SYSLOG_IDENTIFIER=tovanel", "TOVANEL_SUBSYSTEM=%s",
        subsystem.constData(), "TOVANEL_CATEGORY=%s", category.constData(), nullptr);
}

} // namespace

int JournalLogSink::priorityOf(int level)
{
    switch (static_cast<log::Level>(level)) {
    case log::Level::Debug:
        return LOG_DEBUG;
    case log::Level::Info:
        return LOG_INFO;
    case log::Level::Notice:
        return LOG_NOTICE;
    case log::Level::Error:
        return LOG_ERR;
    case log::Level::Fault:
        return LOG_CRIT;
    }
    // Reached by a number that is no known level.
    return LOG_INFO;
}

bool JournalLogSink::install(const QString& socketPath)
{
    if (!isSocket(socketPath)) {
        return false;
    }
    auto& state = installed();
    std::lock_guard lock(state.mutex);
    // A second sink would write each record twice.
    if (state.handle != 0) {
        return false;
    }
    state.handle = log::addSink(&sendToJournal);
    return true;
}

void JournalLogSink::uninstall()
{
    auto& state = installed();
    std::lock_guard lock(state.mutex);
    if (state.handle != 0) {
        log::removeSink(state.handle);
        state.handle = 0;
    }
}

bool JournalLogSink::isInstalled()
{
    auto& state = installed();
    std::lock_guard lock(state.mutex);
    return state.handle != 0;
}

} // namespace tovanel
