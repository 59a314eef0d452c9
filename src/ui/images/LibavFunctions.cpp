/*
 * Loads the four libav libraries at run time and fills a table of function pointers from them. get
 * runs find on its first call; find opens the libraries and then looks up each listed function.
 * The outcome is all or nothing, so callers test one pointer and not each function.
 */
#include "ui/images/LibavFunctions.h"

#include <dlfcn.h>
#include <optional>

#define TOVANEL_LIBAV_TEXT(value) #value
// The extra macro level expands the version constant before it becomes text: a major version of 58
// gives "libavutil.so.58", not the constant's name.
#define TOVANEL_LIBAV_SONAME(name, major) "lib" name ".so." TOVANEL_LIBAV_TEXT(major)

namespace tovanel {

namespace {

// The field names serve as the library argument in LibavFunctionList.h.
struct Libraries {
    void* avutil = nullptr;
    void* avcodec = nullptr;
    void* avformat = nullptr;
    void* swscale = nullptr;
};

// Opens the four libraries in dependency order; never closed, since the functions stay in use for the run.
bool open(Libraries& libraries)
{
    libraries.avutil = dlopen(TOVANEL_LIBAV_SONAME("avutil", LIBAVUTIL_VERSION_MAJOR), RTLD_NOW | RTLD_LOCAL);
    libraries.avcodec = dlopen(TOVANEL_LIBAV_SONAME("avcodec", LIBAVCODEC_VERSION_MAJOR), RTLD_NOW | RTLD_LOCAL);
    libraries.avformat = dlopen(TOVANEL_LIBAV_SONAME("avformat", LIBAVFORMAT_VERSION_MAJOR), RTLD_NOW | RTLD_LOCAL);
    libraries.swscale = dlopen(TOVANEL_LIBAV_SONAME("swscale", LIBSWSCALE_VERSION_MAJOR), RTLD_NOW | RTLD_LOCAL);
    return libraries.avutil != nullptr && libraries.avcodec != nullptr && libraries.avformat != nullptr
        && libraries.swscale != nullptr;
}

std::optional<LibavFunctions> find()
{
    Libraries libraries;
    if (!open(libraries)) {
        return std::nullopt;
    }
    LibavFunctions functions;
    bool complete = true;
// Each list entry becomes one lookup, cast to the type of the declared function. A single missing
// symbol clears complete.
#define TOVANEL_LIBAV_FUNCTION(library, name)                                                                          \
    functions.name = reinterpret_cast<decltype(functions.name)>(dlsym(libraries.library, #name));                      \
    complete = complete && functions.name != nullptr;
#include "ui/images/LibavFunctionList.h"
#undef TOVANEL_LIBAV_FUNCTION
    if (!complete) {
        return std::nullopt;
    }
    return functions;
}

} // namespace

const LibavFunctions* LibavFunctions::get()
{
    // Initialized once, even with several threads calling. A failure is kept too, so the libraries
    // are not tried again during the run.
    static const std::optional<LibavFunctions> functions = find();
    return functions ? &*functions : nullptr;
}

} // namespace tovanel
