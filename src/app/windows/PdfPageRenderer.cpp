/*
 * Opens a PDF by its path's bytes and renders single pages through the module's function pointers,
 * one call at a time per document.
 */
#include "app/windows/PdfPageRenderer.h"

#include "app/windows/PdfModule.h"
#include "clipboard/FilePathBytes.h"
#include "platform/BytePathFile.h"

namespace tovanel {

PdfPageRenderer::~PdfPageRenderer()
{
    // Runs before the members are destroyed, so the document is closed while the file it reads is
    // still open.
    if (m_document != nullptr) {
        m_module->close(m_document);
    }
}

std::shared_ptr<PdfPageRenderer> PdfPageRenderer::open(const QString& path)
{
    const PdfModule* module = PdfModule::get();
    if (module == nullptr) {
        return nullptr;
    }
    std::unique_ptr<QFile> file = BytePathFile::openForReading(FilePathBytes::unescaped(path));
    if (!file) {
        return nullptr;
    }
    int pageCount = 0;
    PdfModuleDocument* document = module->open(file.get(), &pageCount);
    if (document == nullptr) {
        return nullptr;
    }
    std::shared_ptr<PdfPageRenderer> renderer(new PdfPageRenderer());
    renderer->m_module = module;
    // Moving the pointer leaves the QFile where it is, so the device given to the document stays
    // valid.
    renderer->m_file = std::move(file);
    renderer->m_document = document;
    renderer->m_pageCount = pageCount;
    return renderer;
}

std::optional<QImage> PdfPageRenderer::render(int index, const QSize& bound, const CancellationToken& cancel)
{
    // Held for the whole render; a call cancelled while it waited here returns before doing work.
    const std::lock_guard lock(m_mutex);
    if (index < 0 || index >= m_pageCount || bound.isEmpty() || cancel.isCancelled()) {
        return std::nullopt;
    }
    const PdfModule::Abort abort
        = [](const void* context) { return static_cast<const CancellationToken*>(context)->isCancelled(); };
    QImage image;
    if (!m_module->render(m_document, index, bound, kMaxRenderSide, abort, &cancel, &image) || image.isNull()
        || cancel.isCancelled()) {
        return std::nullopt;
    }
    return image;
}

} // namespace tovanel
