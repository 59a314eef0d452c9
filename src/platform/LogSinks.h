#pragma once

#include "platform/Log.h"

#include <functional>

namespace tovanel::log {

// Where log records go. The stderr sink is installed by default; the application adds the journal sink at start-up
// and tests add a capturing sink (platform/testing/LogCapture.h).
using Sink = std::function<void(const Record&)>;

// Installs a sink and returns its handle for removal. Thread-safe.
int addSink(Sink sink);
void removeSink(int handle);

// Turns the default stderr sink on or off (it skips debug-level records unless TOVANEL_LOG_DEBUG=1).
void setStderrEnabled(bool enabled);

// Whether stderr carries every record (the default, and what diagnostics ask for) or only the console lines and
// faults, so that a terminal shows a user what concerns them while the journal keeps the rest.
void setStderrVerbose(bool verbose);
// Waits, at most that long, until the lines logged so far have reached stderr: before the process leaves. They are
// written by a thread of their own, the only one that waits for a reader that does not read (see Log.cpp).
void flushStderr(int timeoutMs);

// The last line of a process that is about to leave at once (`_exit`): a console line like `console`'s, written to
// stderr before it returns, whatever else is still on its way there (what was logged before it waits at most
// `timeoutMs` to go first) and even while stderr is held, which then writes what it kept as a terminal would get it.
void consoleAtExit(const QString& message, int timeoutMs = 500);

// Keeps what would go to stderr until the next setStderrVerbose, which writes it by the verbosity it sets: start-up
// logs before it knows whether diagnostics are on. The other sinks get every record at once.
void holdStderr();

} // namespace tovanel::log
