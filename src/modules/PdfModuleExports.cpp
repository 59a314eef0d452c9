// The PDF module: poppler behind the three functions app/windows/PdfModule.h names, so that the program itself does not
// load poppler and its libraries at start.
#include "app/windows/PdfModule.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <poppler-qt6.h>
#include <type_traits>

namespace {

// What poppler's abort callback receives, packed into its payload.
struct AbortCheck {
    tovanel::PdfModule::Abort abort;
    const void* context;
};

// Unpacks the address that tovanel_pdf_render stored as an integer. A null abort function means
// the rendering runs to its end.
bool shouldAbort(const QVariant& payload)
{
    const auto* check = reinterpret_cast<const AbortCheck*>(payload.value<quintptr>());
    return check != nullptr && check->abort != nullptr && check->abort(check->context);
}

// Replaces poppler's error output for the whole process, once, even when several threads open
// documents at the same time.
void quietPoppler()
{
    static std::once_flag once;
    std::call_once(once, [] { Poppler::setDebugErrorFunction([](const QString&, const QVariant&) {}, QVariant()); });
}

} // namespace

namespace tovanel {

struct PdfModuleDocument {
    std::unique_ptr<Poppler::Document> document;
};

} // namespace tovanel

extern "C" {

// Gives null for a document that cannot be loaded, needs a password or has no pages; pageCount is
// written only on success. The caller owns the handle and gives it back through tovanel_pdf_close.
__attribute__((visibility("default"))) tovanel::PdfModuleDocument* tovanel_pdf_open(QIODevice* device, int* pageCount)
{
    quietPoppler();
    std::unique_ptr<Poppler::Document> document = Poppler::Document::load(device);
    if (!document || document->isLocked() || document->numPages() <= 0) {
        return nullptr;
    }
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    *pageCount = document->numPages();
    return new tovanel::PdfModuleDocument {std::move(document)};
}

__attribute__((visibility("default"))) bool tovanel_pdf_render(tovanel::PdfModuleDocument* document, int index,
    const QSize& bound, int maxSide, tovanel::PdfModule::Abort abort, const void* context, QImage* image)
{
    const std::unique_ptr<Poppler::Page> page = document->document->page(index);
    if (!page) {
        return false;
    }
    const QSizeF points = page->pageSizeF();
    // Written as negations so that a NaN size is refused too, before the divisions below.
    if (!(points.width() > 0) || !(points.height() > 0)) {
        return false;
    }
    // The largest scale that keeps within both sides of the bound and maxSide. A page of 600 by
    // 800 points in a bound of 300 by 300 with maxSide 1000 gives 0.5, 0.375 and 1.25, so 0.375
    // wins: 27 dpi, an image of about 225 by 300 pixels.
    const double fit = std::min({bound.width() / points.width(), bound.height() / points.height(),
        maxSide / std::max(points.width(), points.height())});
    const double dpi = 72.0 * fit;
    // May live on the stack, as the rendering calls back only before renderToImage returns.
    AbortCheck check {abort, context};
    *image = page->renderToImage(dpi, dpi, -1, -1, -1, -1, Poppler::Page::Rotate0, nullptr, nullptr, shouldAbort,
        QVariant::fromValue(reinterpret_cast<quintptr>(&check)));
    // A null image means the rendering failed or was aborted; the two are not told apart.
    return !image->isNull();
}

__attribute__((visibility("default"))) void tovanel_pdf_close(tovanel::PdfModuleDocument* document)
{
    delete document;
}

} // extern "C"

static_assert(std::is_same_v<decltype(&tovanel_pdf_open), tovanel::PdfModule::Open>);
static_assert(std::is_same_v<decltype(&tovanel_pdf_render), tovanel::PdfModule::Render>);
static_assert(std::is_same_v<decltype(&tovanel_pdf_close), tovanel::PdfModule::Close>);
