#include "platform/linux/StandardDescriptors.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace tovanel::StandardDescriptors {

int openMissing()
{
    int closed = 0;
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        closed |= 1 << descriptor;
        // The lowest free number: this one, since the lower ones are open by now. Inherited by the programs we
        // start, which need the same three descriptors.
        const int opened = ::open("/dev/null", O_RDWR);
        if (opened >= 0 && opened != descriptor) {
            ::dup2(opened, descriptor);
            ::close(opened);
        }
    }
    return closed;
}

} // namespace tovanel::StandardDescriptors
