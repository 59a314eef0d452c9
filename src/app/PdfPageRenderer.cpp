/*
 * Renders single PDF pages through Poppler into images that fit a given size. open() accepts only
 * an unlocked document with pages, and render() holds a mutex so that one render at a time uses
 * it. Cancellation is tested before the work, by Poppler during it, and again afterwards.
 */
#include "app/PdfPageRenderer.h"

#include <algorithm>
#include <poppler-qt6.h>

namespace tovanel {

namespace {

// Poppler hands its callback only a QVariant, so the token's address travels as an integer. It
// stays valid because renderToImage() returns before the caller's token goes.
bool shouldAbort(const QVariant& payload)
{
    const auto* cancel = reinterpret_cast<const CancellationToken*>(payload.value<quintptr>());
    return cancel != nullptr && cancel->isCancelled();
}

void quietPoppler()
{
    static std::once_flag once;
    std::call_once(once, [] { Poppler::setDebugErrorFunction([](const QString&, const QVariant&) {}, QVariant()); });
}

} // namespace

PdfPageRenderer::~PdfPageRenderer() = default;

std::shared_ptr<PdfPageRenderer> PdfPageRenderer::open(const QString& path)
{
    quietPoppler();
    std::unique_ptr<Poppler::Document> document = Poppler::Document::load(path);
    if (!document || document->isLocked() || document->numPages() <= 0) {
        return nullptr;
    }
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    std::shared_ptr<PdfPageRenderer> renderer(new PdfPageRenderer());
    renderer->m_pageCount = document->numPages();
    renderer->m_document = std::move(document);
    return renderer;
}

std::optional<QImage> PdfPageRenderer::render(int index, const QSize& bound, const CancellationToken& cancel)
{
    const std::lock_guard lock(m_mutex);
    if (index < 0 || index >= m_pageCount || bound.isEmpty() || cancel.isCancelled()) {
        return std::nullopt;
    }
    const std::unique_ptr<Poppler::Page> page = m_document->page(index);
    if (!page) {
        return std::nullopt;
    }
    const QSizeF points = page->pageSizeF();
    // Written as negated comparisons so that a NaN size is refused along with zero and negative
    // ones.
    if (!(points.width() > 0) || !(points.height() > 0)) {
        return std::nullopt;
    }
    // The smallest ratio wins. A page of 600 by 800 points in a bound of 300 by 300 gives 0.5 and
    // 0.375; unless the side limit is lower still, 0.375 makes 27 dpi and about 225 by 300 pixels.
    const double fit = std::min({bound.width() / points.width(), bound.height() / points.height(),
        kMaxRenderSide / std::max(points.width(), points.height())});
    const double dpi = 72.0 * fit;
    const QImage image = page->renderToImage(dpi, dpi, -1, -1, -1, -1, Poppler::Page::Rotate0, nullptr, nullptr,
        shouldAbort, QVariant::fromValue(reinterpret_cast<quintptr>(&cancel)));
    if (image.isNull() || cancel.isCancelled()) {
        return std::nullopt;
    }
    return image;
}

} // namespace tovanel
