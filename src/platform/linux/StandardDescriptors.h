#pragma once

#include <QString>

namespace tovanel {

// A desktop or launcher may start the program with standard input, output or error closed. The first files the
// process opened would then take those numbers: a socket on descriptor 2 would receive every line written to
// stderr. Each closed one of the three is opened on /dev/null instead, before anything else is opened.
namespace StandardDescriptors {

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed; only system calls. The descriptors that were
// closed, one bit each (bit 0 for standard input), so that the start can say so once it logs.
int openMissing();
// The descriptors of such a mask as people read them: "standard input, standard error".
QString describe(int closed);

} // namespace StandardDescriptors

} // namespace tovanel
