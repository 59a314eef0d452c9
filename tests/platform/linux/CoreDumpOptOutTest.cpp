#include "platform/linux/CoreDumpOptOut.h"

#include <QtGlobal>

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tovanel {
namespace {

// What a forked child reports of itself after the start-up step, as its exit status: bit 0 dumpable, bit 1 a core
// limit above zero, bit 2 a hard core limit above zero.
int childReport(bool applyAtStart)
{
    const pid_t child = ::fork();
    if (child == 0) {
        // Whatever the test runner's limits: raised as far as allowed, so that the opt-out is what lowers them.
        rlimit limit {};
        ::getrlimit(RLIMIT_CORE, &limit);
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_CORE, &limit);
        ::prctl(PR_SET_DUMPABLE, 1, 0, 0, 0);
        if (applyAtStart) {
            core_dumps::applyAtStart();
        }
        ::getrlimit(RLIMIT_CORE, &limit);
        const int dumpable = ::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0) == 1 ? 1 : 0;
        ::_exit(dumpable | (limit.rlim_cur > 0 ? 2 : 0) | (limit.rlim_max > 0 ? 4 : 0));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CoreDumpOptOutTest, TheProcessIsNotDumpableAndHasNoCoreLimitUnlessKeepingIsAsked)
{
    qunsetenv("TOVANEL_KEEP_CORE_DUMPS");
    EXPECT_EQ(childReport(false) & 1, 1); // the child before the step can dump
    EXPECT_EQ(childReport(true), 0);

    // Only exactly "1" keeps them.
    qputenv("TOVANEL_KEEP_CORE_DUMPS", "yes");
    EXPECT_EQ(childReport(true), 0);
    qputenv("TOVANEL_KEEP_CORE_DUMPS", "1");
    EXPECT_EQ(childReport(true) & 1, 1);
    qunsetenv("TOVANEL_KEEP_CORE_DUMPS");
}

} // namespace
} // namespace tovanel
