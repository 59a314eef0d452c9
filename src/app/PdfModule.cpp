/*
 * Loads the PDF reader as a shared library at run time and hands out its functions as one
 * PdfModule. get() does this at its first call and keeps the outcome, so a failed load is logged
 * once and later calls return null without another try.
 */
#include "app/PdfModule.h"

#include "platform/Log.h"

#include <dlfcn.h>
#include <optional>

namespace tovanel {

std::optional<PdfModule> PdfModule::load(const char* fileName, QString& failure)
{
    // Never closed: documents and their pages stay in use for the run.
    void* handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        // dlerror() clears its message when read, so it is called once and kept; the file name
        // serves when it has none.
        const char* error = dlerror();
        failure = error != nullptr ? QString::fromLocal8Bit(error) : QString::fromLatin1(fileName);
        return std::nullopt;
    }
    PdfModule module;
    module.open = reinterpret_cast<PdfModule::Open>(dlsym(handle, PdfModule::kOpenName));
    module.render = reinterpret_cast<PdfModule::Render>(dlsym(handle, PdfModule::kRenderName));
    module.close = reinterpret_cast<PdfModule::Close>(dlsym(handle, PdfModule::kCloseName));
    // A library that lacks one of the functions is refused whole, so a returned module has no null
    // pointer.
    if (module.open == nullptr || module.render == nullptr || module.close == nullptr) {
        failure = QStringLiteral("%1 lacks its functions").arg(QString::fromLatin1(fileName));
        return std::nullopt;
    }
    return module;
}

const PdfModule* PdfModule::get()
{
    static const std::optional<PdfModule> module = [] {
        QString failure;
        std::optional<PdfModule> found = load(kFileName, failure);
        if (!found) {
            log::Logger(QStringLiteral("preview")).failed(QStringLiteral("loading the PDF reader"), failure);
        }
        return found;
    }();
    return module ? &*module : nullptr;
}

} // namespace tovanel
