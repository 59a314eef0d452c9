/*
 * Turns off core dumps for this process through two kernel settings, unless an environment
 * variable asks to keep them.
 */
#include "platform/linux/CoreDumpOptOut.h"

#include "platform/Log.h"

#include <QtGlobal>

#include <cerrno>
#include <cstring>
#include <sys/prctl.h>
#include <sys/resource.h>

namespace tovanel::core_dumps {

bool keepRequested()
{
    return qgetenv("TOVANEL_KEEP_CORE_DUMPS") == "1";
}

bool optOut()
{
    // Both calls run before either result is judged, so a failure here does not skip the size
    // limit.
    const bool undumpable = ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0;
    const rlimit none {0, 0};
    const bool limited = ::setrlimit(RLIMIT_CORE, &none) == 0;
    return undumpable && limited;
}

void applyAtStart()
{
    const log::Logger logger(QStringLiteral("process"));
    if (keepRequested()) {
        logger.notice(QStringLiteral("TOVANEL_KEEP_CORE_DUMPS=1: core dumps are left to the system's settings"));
        return;
    }
    if (!optOut()) {
        // Copied first, since building the log text may change errno.
        const int error = errno;
        logger.failed(QStringLiteral("Opting out of core dumps"), QString::fromLocal8Bit(std::strerror(error)));
    }
}

} // namespace tovanel::core_dumps
