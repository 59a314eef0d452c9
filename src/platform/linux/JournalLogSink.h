#pragma once

#include <QString>

namespace tovanel {

// Sends every log record to the systemd journal (sd_journal_send) with the fields MESSAGE, PRIORITY,
// SYSLOG_IDENTIFIER=tovanel, TOVANEL_SUBSYSTEM and TOVANEL_CATEGORY, when the journal's socket exists. Without a
// journal it installs nothing. Installed once at start-up by the application; thread-safe.
class JournalLogSink {
public:
    static constexpr const char* kDefaultSocketPath = "/run/systemd/journal/socket";

    // Installs the sink when the journal socket exists. Returns whether it was installed (false without a journal,
    // or when it is installed already).
    static bool install(const QString& socketPath = QString::fromLatin1(kDefaultSocketPath));
    static void uninstall();
    static bool isInstalled();

    // The syslog priority of a level (debug 7, info 6, notice 5, error 3, fault 2).
    static int priorityOf(int level);
};

} // namespace tovanel
