#pragma once

#include <QString>

namespace tovanel {

// Why the process ends, as one log line, so that an end nobody asked for explains itself. Each road that ends the
// program names its reason as it begins the quit (a termination signal, the tray's Quit, a relaunch); the first one
// named is the one logged. The toolkit can end the event loop with none named (the desktop's session manager telling
// the program to end): that is said at the quit itself. The roads that leave without the event loop (the display
// lost) log their own line. Any thread.
namespace QuitReason {

// Logs "quit: <why>" at notice level, once per process; later reasons are not logged.
void note(const QString& why);
// At the quit notice: logs the toolkit's own quit when no reason was named.
void noteAtQuit();

// "SIGTERM", "SIGINT", "SIGHUP", or "signal <number>".
QString signalName(int signalNumber);

// For tests: the next reason is logged again.
void forgetForTesting();

} // namespace QuitReason

} // namespace tovanel
