#pragma once

#include <QString>

#include <optional>
#include <tesseract/capi.h>

namespace tovanel {

// The functions of the text recognition engine's C interface, found in the library the first time an image is read.
// The program does not load it at start: loaded then, the engine would bring some thirty more shared libraries
// (its archive, network and image readers) into every launch, for recognition that runs only once an image is
// copied. The library is the one whose headers the build used (the same major version), opened once and kept.
struct TesseractFunctions {
#define TOVANEL_TESSERACT_FUNCTION(name) decltype(&::name) name = nullptr;
#include "clipboard/TesseractFunctionList.h"
#undef TOVANEL_TESSERACT_FUNCTION

    // The library's file name, "libtesseract.so.<major>".
    static const char* libraryName();

    // The functions, or null when the library or one of its functions is missing (then no image has its text read;
    // the reason is logged once). Safe on any thread.
    static const TesseractFunctions* get();

    // Opens the named library and finds the functions in it; nothing, with the reason in `failure`, when it cannot.
    // The engine's OpenMP teams are switched off in the runtime the library brought, when it brought one: each
    // recognition lane is meant to be one thread.
    static std::optional<TesseractFunctions> load(const char* library, QString& failure);
};

} // namespace tovanel
