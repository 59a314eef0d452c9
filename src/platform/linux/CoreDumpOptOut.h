#pragma once

namespace tovanel {

// A core file of this process would hold the storage keys and captured clipboard text in the clear. At start the
// process opts out, as password managers do: not dumpable (which also keeps other processes of the user from reading
// its memory through /proc or ptrace) and a core size limit of zero. TOVANEL_KEEP_CORE_DUMPS=1, the diagnostics
// switch for a crash that must be looked into, keeps the system's defaults.
namespace core_dumps {

// True when TOVANEL_KEEP_CORE_DUMPS is exactly "1".
bool keepRequested();
// Sets the process not dumpable and its core size limit (soft and hard) to zero. Only system calls: safe in a forked
// child. False when either call failed.
bool optOut();
// At start: opts out unless keeping was asked for; logs a failure or the kept dumps.
void applyAtStart();

} // namespace core_dumps

} // namespace tovanel
