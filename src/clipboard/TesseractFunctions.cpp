#include "clipboard/TesseractFunctions.h"

#include "platform/Log.h"

#include <dlfcn.h>
#include <tesseract/version.h>

#define TOVANEL_TESSERACT_TEXT(value) #value
#define TOVANEL_TESSERACT_SONAME(major) "libtesseract.so." TOVANEL_TESSERACT_TEXT(major)

namespace tovanel {

namespace {

// The engine splits its network passes across OpenMP teams when the library was built with OpenMP. On a busy or
// CPU-limited machine the teams' spin-waiting makes recognition an order of magnitude slower, so parallel regions
// are made inactive (one thread each). The runtime is looked up in what the library brought (the handle's own
// dependencies), so a build of the engine without OpenMP needs nothing.
void keepRecognitionSingleThreaded(void* library)
{
    using SetMaxActiveLevels = void (*)(int);
    if (auto set = reinterpret_cast<SetMaxActiveLevels>(dlsym(library, "omp_set_max_active_levels"))) {
        set(0);
    }
}

QString lastLoaderError()
{
    const char* error = dlerror();
    return error != nullptr ? QString::fromLocal8Bit(error) : QStringLiteral("unknown error");
}

} // namespace

const char* TesseractFunctions::libraryName()
{
    return TOVANEL_TESSERACT_SONAME(TESSERACT_MAJOR_VERSION);
}

std::optional<TesseractFunctions> TesseractFunctions::load(const char* library, QString& failure)
{
    // Never closed: the functions stay in use for the run.
    void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        failure = lastLoaderError();
        return std::nullopt;
    }
    TesseractFunctions functions;
    QStringList missing;
#define TOVANEL_TESSERACT_FUNCTION(name)                                                                               \
    functions.name = reinterpret_cast<decltype(functions.name)>(dlsym(handle, #name));                                 \
    if (functions.name == nullptr) {                                                                                   \
        missing.append(QStringLiteral(#name));                                                                         \
    }
#include "clipboard/TesseractFunctionList.h"
#undef TOVANEL_TESSERACT_FUNCTION
    if (!missing.isEmpty()) {
        failure = QStringLiteral("%1 lacks %2").arg(QString::fromLatin1(library), missing.join(QStringLiteral(", ")));
        return std::nullopt;
    }
    keepRecognitionSingleThreaded(handle);
    return functions;
}

const TesseractFunctions* TesseractFunctions::get()
{
    static const std::optional<TesseractFunctions> functions = [] {
        QString failure;
        std::optional<TesseractFunctions> found = load(libraryName(), failure);
        if (!found) {
            log::Logger(QStringLiteral("ocr")).failed(QStringLiteral("loading text recognition"), failure);
        }
        return found;
    }();
    return functions ? &*functions : nullptr;
}

} // namespace tovanel
