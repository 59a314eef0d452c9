#pragma once

#include "app/windows/FilePreviewFacts.h"
#include "platform/Cancellation.h"

#include <QImage>
#include <QWidget>

#include <memory>
#include <optional>

class QKeyEvent;
class QPlainTextEdit;
class QStackedLayout;

namespace tovanel {

class PdfPageRenderer;
class FilePreviewInfoView;
class FilePreviewPictureView;

// Our own preview of a copied file, in place of a desktop file viewer (no copied path is ever handed to another
// program): a decorated window with the file's name as title, transient for the popup, sized by the thumbnail-size
// rule and centred on the popup's screen. It shows a picture or an SVG at its size, a movie's poster frame with the
// play badge, a text read-only in the monospaced face, a PDF one page at a time (Page Up and Page Down turn pages), a
// folder's icon, name and number of entries, and for anything else the icon, name, type, size and modification date.
// The file's icon shows while the content loads. Escape and Space close it, as the window manager's close does.
//
// Main thread; every read and decode runs on the pool's user-initiated lane, and a result that arrives for an
// earlier file is dropped.
class FilePreviewWindow final : public QWidget {
    Q_OBJECT
public:
    enum class Shown { nothing, loading, picture, movie, text, pdf, folder, summary };

    explicit FilePreviewWindow(QWidget* parent = nullptr);
    ~FilePreviewWindow() override;

    // The window's size for a visible frame of that size: 0.7 of it, at least 800 × 600.
    static QSize thumbnailSize(const QSize& visibleFrame);
    // The picture size asked of the preview cache for a window of that size (the warm-up asks the same).
    static int pictureMaxPixel(const QSize& windowSize);

    // Shows the file over `popup` (its screen; none: the primary screen), takes the keyboard and loads the content. The
    // path is in the escaped form of FilePathBytes (its plain text when it is UTF-8): every read takes its bytes.
    void showFile(const QString& path, QWidget* popup);
    const QString& path() const { return m_path; }
    Shown shown() const { return m_shown; }
    int pdfPage() const { return m_pdfPage; }
    int pdfPageCount() const;
    QPlainTextEdit* textView() const { return m_text; }
    void turnPage(int delta);

Q_SIGNALS:
    // The window went away (Escape, Space, the title bar's close, or hidden by its owner).
    void closed();
    // The content view for the file is on screen (after the icon shown while loading).
    void contentShown(Shown shown);

protected:
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Escape and Space close; Page Up and Page Down turn a PDF's pages.
    bool handleKey(const QKeyEvent& key);
    void examined(quint64 generation, const std::optional<FilePreviewFacts>& facts);
    void showPicture(const QImage& image, bool movie);
    void showSummary(const FilePreviewFacts& facts);
    void renderPdfPage();
    void setShown(Shown shown);
    void applyColors();

    QStackedLayout* m_stack = nullptr;
    FilePreviewPictureView* m_picture = nullptr;
    QPlainTextEdit* m_text = nullptr;
    FilePreviewInfoView* m_info = nullptr;
    QString m_path;
    quint64 m_generation = 0;
    CancellationToken m_cancel;
    Shown m_shown = Shown::nothing;
    bool m_open = false;
    std::shared_ptr<PdfPageRenderer> m_pdf;
    int m_pdfPage = 0;
};

} // namespace tovanel
