#pragma once

#include <QIODevice>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace tovanel {

struct PdfModuleDocument;

// The functions of the PDF module (libtovanel-pdf.so, built from src/modules), which reads PDF files through poppler.
// The program does not load poppler at start: loaded then, it would bring its own dozen shared libraries (its
// crypto, colour and image readers) into every launch for a preview window that most runs never open. The module is
// opened the first time a PDF is previewed and kept; it is found like a shared library (next to the build's programs,
// or in the installed library folder).
struct PdfModule {
    // A document for a readable PDF with at least one page that no password locks, with its number of pages; else null.
    // It reads the open device, which must outlive it.
    using Open = PdfModuleDocument* (*)(QIODevice* device, int* pageCount);
    // Whether the work should stop; asked with the context given to Render.
    using Abort = bool (*)(const void* context);
    // The page (from 0) fitted into `bound` pixels, at most `maxSide` on its longer side, on white; false for a page
    // out of range, a failed render or an abort. Calls on one document must not overlap.
    using Render = bool (*)(PdfModuleDocument* document, int page, const QSize& bound, int maxSide, Abort abort,
        const void* context, QImage* image);
    using Close = void (*)(PdfModuleDocument* document);

    Open open = nullptr;
    Render render = nullptr;
    Close close = nullptr;

    // The names the module exports the functions under.
    static constexpr const char* kFileName = "libtovanel-pdf.so";
    static constexpr const char* kOpenName = "tovanel_pdf_open";
    static constexpr const char* kRenderName = "tovanel_pdf_render";
    static constexpr const char* kCloseName = "tovanel_pdf_close";

    // The module's functions, or null when it cannot be opened (then every PDF shows its summary; the reason is
    // logged once). Safe on any thread.
    static const PdfModule* get();

    // Opens the named module and finds its functions; nothing, with the reason in `failure`, when it cannot.
    static std::optional<PdfModule> load(const char* fileName, QString& failure);
};

} // namespace tovanel
