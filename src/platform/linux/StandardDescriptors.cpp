#include "platform/linux/StandardDescriptors.h"

#include <QStringList>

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

QString describe(int closed)
{
    static const char* const names[] = {"standard input", "standard output", "standard error"};
    QStringList described;
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (closed & (1 << descriptor))
            described << QString::fromLatin1(names[descriptor]);
    }
    return described.join(QStringLiteral(", "));
}

} // namespace tovanel::StandardDescriptors
