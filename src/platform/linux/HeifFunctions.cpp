#include "platform/linux/HeifFunctions.h"

#include "platform/RuntimeModule.h"

#include <libheif/heif_version.h>

namespace tovanel {

static_assert((LIBHEIF_NUMERIC_VERSION >> 24) == 1, "HeifFunctions::kFileName names the library of major version 1");

std::optional<HeifFunctions> HeifFunctions::load(const char* fileName, QString& failure)
{
    // Never closed: the functions stay in use for the run.
    std::optional<RuntimeModule> opened = RuntimeModule::open(fileName, failure);
    if (!opened) {
        return std::nullopt;
    }
    HeifFunctions functions;
#define TOVANEL_HEIF_FUNCTION(name) functions.name = opened->function<decltype(&::name)>(#name);
#include "platform/linux/HeifFunctionList.h"
#undef TOVANEL_HEIF_FUNCTION
    if (!opened->foundAll(failure)) {
        return std::nullopt;
    }
    // Once for the run, never undone: the library registers its codecs here.
    const heif_error ready = functions.heif_init(nullptr);
    if (ready.code != heif_error_Ok) {
        failure = QStringLiteral("%1: %2").arg(QString::fromLatin1(fileName), QString::fromUtf8(ready.message));
        return std::nullopt;
    }
    return functions;
}

const HeifFunctions* HeifFunctions::get()
{
    return RuntimeModule::loadOnce<HeifFunctions>("images", "loading the HEIF reader");
}

} // namespace tovanel
