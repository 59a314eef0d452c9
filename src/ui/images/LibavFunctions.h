#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libswscale/swscale.h>
}

namespace tovanel {

// The functions of libavformat, libavcodec, libswscale and libavutil that poster frames use, found in the libraries
// the first time a movie needs one. The program is not linked against them: loaded at start they would bring about
// sixty more shared libraries into every launch (a third of all it loads) for previews that most runs never show.
// The libraries are the ones whose headers the build used (the same major versions), opened once and kept.
struct LibavFunctions {
#define TOVANEL_LIBAV_FUNCTION(library, name) decltype(&::name) name = nullptr;
#include "ui/images/LibavFunctionList.h"
#undef TOVANEL_LIBAV_FUNCTION

    // The functions, or null when a library or one of its functions is missing (then no movie has a poster frame).
    // Safe on any thread.
    static const LibavFunctions* get();
};

} // namespace tovanel
