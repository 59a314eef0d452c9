/*
 * Opens a shared library at run time and turns three of its exported names into a table of
 * function pointers, handed out whole or not at all.
 */
#include "app/windows/PdfModule.h"

#include "platform/RuntimeModule.h"

namespace tovanel {

std::optional<PdfModule> PdfModule::load(const char* fileName, QString& failure)
{
    // Never closed: documents and their pages stay in use for the run.
    std::optional<RuntimeModule> opened = RuntimeModule::open(fileName, failure);
    if (!opened)
        return std::nullopt;
    PdfModule module;
    module.open = opened->function<PdfModule::Open>(PdfModule::kOpenName);
    module.render = opened->function<PdfModule::Render>(PdfModule::kRenderName);
    module.close = opened->function<PdfModule::Close>(PdfModule::kCloseName);
    // Asked once after the three lookups, so a table with a null pointer is never returned.
    if (!opened->foundAll(failure))
        return std::nullopt;
    return module;
}

const PdfModule* PdfModule::get()
{
    return RuntimeModule::loadOnce<PdfModule>("preview", "loading the PDF reader");
}

} // namespace tovanel
