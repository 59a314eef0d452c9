#pragma once

#include "platform/Cancellation.h"

#include <QFile>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>

namespace tovanel {

struct PdfModule;
struct PdfModuleDocument;

// The pages of one PDF file for the file preview window, through the PDF module (poppler): opened once, then rendered
// one page at a time to fit a size. Only pictures of pages leave it: links, forms, scripts and embedded files are
// never acted on. Every call is blocking and runs on the pool; calls on one document are serialised.
class PdfPageRenderer {
public:
    // No page is rendered larger than this on its longer side, whatever size the page claims.
    static constexpr int kMaxRenderSide = 4096;

    ~PdfPageRenderer();

    // Nothing for a file that is not a readable PDF, is locked by a password, or has no pages, and when the PDF
    // module cannot be loaded. The path may be in the escaped form of FilePathBytes: the file is opened by its bytes
    // and read through the open file, whatever its name.
    static std::shared_ptr<PdfPageRenderer> open(const QString& path);

    int pageCount() const { return m_pageCount; }
    // The page (from 0) fitted into `bound` pixels on white; nothing for a page out of range, a failed render, or a
    // cancellation.
    std::optional<QImage> render(int page, const QSize& bound, const CancellationToken& cancel);

private:
    PdfPageRenderer() = default;

    std::mutex m_mutex;
    const PdfModule* m_module = nullptr;
    // The open file the document reads; it outlives the document.
    std::unique_ptr<QFile> m_file;
    PdfModuleDocument* m_document = nullptr;
    int m_pageCount = 0;
};

} // namespace tovanel
