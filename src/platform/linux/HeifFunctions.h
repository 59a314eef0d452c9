#pragma once

#include <QString>

#include <libheif/heif.h>
#include <optional>

namespace tovanel {

// The functions of libheif that HEIF pictures are read with, found in the library the first time a HEIF picture is
// read. The program is not linked against it: loaded at start, it would bring its HEVC, AV1 and x265 codecs into every
// launch (a dozen megabytes of code) for pictures that most copies are not. The library is the one whose header the
// build used (the same major version), opened once and kept.
struct HeifFunctions {
#define TOVANEL_HEIF_FUNCTION(name) decltype(&::name) name = nullptr;
#include "platform/linux/HeifFunctionList.h"
#undef TOVANEL_HEIF_FUNCTION

    static constexpr const char* kFileName = "libheif.so.1";

    // The functions, or null when the library or one of its functions is missing (then no HEIF picture can be read;
    // the reason is logged once). Safe on any thread.
    static const HeifFunctions* get();

    // Opens the named library, finds the functions in it and readies it; nothing, with the reason in `failure`, when
    // it cannot.
    static std::optional<HeifFunctions> load(const char* fileName, QString& failure);
};

} // namespace tovanel
