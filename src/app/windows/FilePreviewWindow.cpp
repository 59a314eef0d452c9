/*
 * Opens a window on one file and fills it in stages: name and icon at once, then facts gathered
 * off the main thread, then the text, picture, PDF page or summary those facts call for. showFile
 * starts the chain, examined chooses the branch, and each branch that shows something ends in
 * setShown. Late answers are checked against a generation number and the open flag, because
 * showFile raises the number while closing only clears the flag. Closing hides the window, and the
 * next showFile uses it again.
 */
#include "app/windows/FilePreviewWindow.h"

#include "app/windows/FilePreviewInfoView.h"
#include "app/windows/FilePreviewPictureView.h"
#include "app/windows/PdfPageRenderer.h"
#include "clipboard/FilePathBytes.h"
#include "platform/ConcurrentPool.h"
#include "platform/MainThread.h"
#include "settings/ThemePalette.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/images/FilePreviewCache.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QStackedLayout>
#include <QTextDocument>
#include <QWindow>

namespace tovanel {

namespace {

// Runs `work` on the pool's user-initiated lane and hands its value to `then` on the main thread while the window
// lives.
template<typename Work, typename Then> void offMain(FilePreviewWindow* window, Work work, Then then)
{
    // The work runs off the main thread and so must not touch the window; callers hand it copies.
    // The guard is tested only back on the main thread, where the window is destroyed, so the
    // second function may use the window's members.
    QPointer<FilePreviewWindow> guard(window);
    ConcurrentPool::shared().post(Priority::UserInitiated, [guard, work = std::move(work), then = std::move(then)] {
        auto value = work();
        postToMain([guard, value = std::move(value), then] {
            if (guard)
                then(value);
        });
    });
}

} // namespace

FilePreviewWindow::FilePreviewWindow(QWidget* parent)
    // Kept above as the popup is, so that it opens over the popup it belongs to (a plain window would stay behind).
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setProperty("tovanelRole", QStringLiteral("filePreview"));
    setObjectName(QStringLiteral("filePreview"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_info = new FilePreviewInfoView(this);
    m_picture = new FilePreviewPictureView(this);
    m_text = new QPlainTextEdit(this);
    m_text->setReadOnly(true);
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(monospacedFont(12));
    m_text->document()->setDocumentMargin(16);
    m_text->setObjectName(QStringLiteral("filePreview.text"));
    m_stack->addWidget(m_info);
    m_stack->addWidget(m_picture);
    m_stack->addWidget(m_text);
    // The text view would scroll a page on Space: the window's keys are taken before it sees them.
    m_text->installEventFilter(this);
    setFocusPolicy(Qt::StrongFocus);
    applyColors();
}

FilePreviewWindow::~FilePreviewWindow()
{
    m_cancel.cancel();
}

QSize FilePreviewWindow::thumbnailSize(const QSize& visibleFrame)
{
    // Each side has its own floor: 1920 by 1040 gives 1344 by 728, while 1024 by 900 gives 800 by
    // 630.
    return QSize(std::max(qRound(0.7 * visibleFrame.width()), 800), std::max(qRound(0.7 * visibleFrame.height()), 600));
}

int FilePreviewWindow::pictureMaxPixel(const QSize& windowSize)
{
    return std::max(windowSize.width(), windowSize.height());
}

int FilePreviewWindow::pdfPageCount() const
{
    return m_pdf ? m_pdf->pageCount() : 0;
}

bool FilePreviewWindow::event(QEvent* event)
{
    if (event->type() == EnvironmentChangeEvent::eventType())
        applyColors();
    return QWidget::event(event);
}

void FilePreviewWindow::applyColors()
{
    const ViewEnvironment env = ViewEnvironment::of(this);
    QPalette palette = this->palette();
    const bool dark = env.colorScheme == ColorScheme::dark;
    const QColor base = dark ? QColor(0x1E, 0x1E, 0x1E) : QColor(Qt::white);
    // Window is what this widget fills and Base what the text view fills, so one colour keeps the
    // background the same whichever view shows.
    palette.setColor(QPalette::Window, base);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, env.resolve(Palette::textPrimary()));
    palette.setColor(QPalette::WindowText, env.resolve(Palette::textPrimary()));
    setPalette(palette);
    setAutoFillBackground(true);
}

void FilePreviewWindow::showFile(const QString& path, QWidget* popup)
{
    // Work for the previous file is cancelled and the counter raised, so an answer already on its
    // way is dropped too. The cancelled token cannot serve the new file, hence the fresh one.
    m_cancel.cancel();
    m_cancel = CancellationToken();
    m_generation += 1;
    m_path = path;
    m_pdf.reset();
    m_pdfPage = 0;
    // The path may be in the escaped form of FilePathBytes; its name is shown with U+FFFD for a byte that is not UTF-8.
    const QByteArray bytes = FilePathBytes::unescaped(path);
    const QString fileName = FilePathBytes::displayText(FilePathBytes::fileName(bytes));
    const QString name = fileName.isEmpty() ? FilePathBytes::displayText(bytes) : fileName;
    setWindowTitle(name);
    QScreen* screen = popup && popup->screen() ? popup->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1440, 900);
    const QSize size = thumbnailSize(area.size());
    resize(size);
    move(area.center() - QPoint(size.width() / 2, size.height() / 2));
    m_info->setFile(path, name, {});
    m_stack->setCurrentWidget(m_info);
    setShown(Shown::loading);
    if (popup) {
        // The window's handle exists only once its native window does; asking for the id creates
        // it, so that the transient parent is set before the first show.
        winId();
        if (QWindow* handle = windowHandle())
            handle->setTransientParent(popup->windowHandle());
    }
    // Set before the work is posted, since its answer is dropped while this is false.
    m_open = true;
    show();
    raise();
    activateWindow();
    const quint64 generation = m_generation;
    offMain(
        this, [path] { return FilePreviewFacts::examine(path); },
        [this, generation](const std::optional<FilePreviewFacts>& facts) { examined(generation, facts); });
}

void FilePreviewWindow::examined(quint64 generation, const std::optional<FilePreviewFacts>& facts)
{
    if (generation != m_generation || !m_open)
        return;
    if (!facts) {
        // Nothing was found at the path: default facts select the summary view, and the title
        // already holds the name in a displayable form.
        FilePreviewFacts gone;
        gone.name = windowTitle();
        showSummary(gone);
        return;
    }
    switch (facts->view) {
    case FilePreviewFacts::View::picture:
    case FilePreviewFacts::View::movie: {
        const bool movie = facts->view == FilePreviewFacts::View::movie;
        const FilePreviewFacts summary = *facts;
        // This callback does not pass through offMain, so it carries its own guard against a
        // destroyed window.
        FilePreviewCache::shared().resolve(m_path, pictureMaxPixel(size()), m_cancel,
            [self = QPointer<FilePreviewWindow>(this), generation, movie, summary](std::optional<FilePreview> preview) {
                if (!self || generation != self->m_generation || !self->m_open)
                    return;
                if (preview)
                    self->showPicture(preview->image, movie);
                else
                    self->showSummary(summary); // damaged or unreadable: what is known of it
            });
        return;
    }
    case FilePreviewFacts::View::text:
        m_text->setPlainText(facts->text);
        m_text->moveCursor(QTextCursor::Start);
        m_stack->setCurrentWidget(m_text);
        setShown(Shown::text);
        return;
    case FilePreviewFacts::View::pdf: {
        const FilePreviewFacts summary = *facts;
        offMain(
            this, [path = m_path] { return PdfPageRenderer::open(path); },
            [this, generation, summary](const std::shared_ptr<PdfPageRenderer>& pdf) {
                if (generation != m_generation || !m_open)
                    return;
                if (!pdf) {
                    showSummary(summary);
                    return;
                }
                m_pdf = pdf;
                m_pdfPage = 0;
                renderPdfPage();
            });
        return;
    }
    case FilePreviewFacts::View::folder:
    case FilePreviewFacts::View::summary:
        showSummary(*facts);
        return;
    }
}

void FilePreviewWindow::showPicture(const QImage& image, bool movie)
{
    m_picture->setPicture(image, movie);
    m_stack->setCurrentWidget(m_picture);
    setShown(movie ? Shown::movie : Shown::picture);
}

void FilePreviewWindow::showSummary(const FilePreviewFacts& facts)
{
    m_info->setFile(m_path, facts.name.isEmpty() ? windowTitle() : facts.name, FilePreviewInfoView::detailsOf(facts),
        facts.view == FilePreviewFacts::View::folder);
    m_stack->setCurrentWidget(m_info);
    setShown(facts.view == FilePreviewFacts::View::folder ? Shown::folder : Shown::summary);
}

void FilePreviewWindow::turnPage(int delta)
{
    if (!m_pdf)
        return;
    // With 5 pages the index stays within 0 to 4: Page Down on 4 clamps back to 4, and the next
    // test then spares a needless render.
    const int page = std::clamp(m_pdfPage + delta, 0, m_pdf->pageCount() - 1);
    if (page == m_pdfPage)
        return;
    m_pdfPage = page;
    renderPdfPage();
}

void FilePreviewWindow::renderPdfPage()
{
    const quint64 generation = m_generation;
    const int page = m_pdfPage;
    const qreal ratio = devicePixelRatioF();
    // In device pixels, so the page stays sharp on a dense screen: 1344 by 728 at ratio 2 is 2688
    // by 1456, which leaves 2640 by 1384.
    const QSize bound = (QSizeF(size()) * ratio).toSize() - QSize(48, 72);
    // The task holds its own share of the document, so closing the window, which resets m_pdf,
    // does not take it away from a running render.
    offMain(
        this, [pdf = m_pdf, page, bound, cancel = m_cancel] { return pdf->render(page, bound, cancel); },
        [this, generation, page, ratio](const std::optional<QImage>& image) {
            // Pages can finish out of order when the user turns quickly; only the one still wanted
            // is shown. The first two tests also ensure that m_pdf is set when the caption reads
            // it.
            if (generation != m_generation || !m_open || page != m_pdfPage)
                return;
            if (!image) {
                FilePreviewFacts summary;
                summary.name = windowTitle();
                showSummary(summary);
                return;
            }
            QImage shown = *image;
            // Lets the view measure the page in logical units: 1600 pixels at ratio 2 count as
            // 800.
            shown.setDevicePixelRatio(ratio);
            //: File preview window: the PDF page shown and the number of pages
            m_picture->setPicture(shown, false, tr("Page %1 of %2").arg(page + 1).arg(m_pdf->pageCount()));
            m_stack->setCurrentWidget(m_picture);
            setShown(Shown::pdf);
        });
}

void FilePreviewWindow::setShown(Shown shown)
{
    // Loading and nothing are states without an announcement; a PDF announces itself again for
    // each page shown.
    m_shown = shown;
    if (shown != Shown::loading && shown != Shown::nothing)
        Q_EMIT contentShown(shown);
}

bool FilePreviewWindow::handleKey(const QKeyEvent& key)
{
    // A held Shift, Ctrl or Alt leaves the key to the focused view; the keypad flag is ignored, so
    // its Page keys work too.
    if (key.modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (key.key()) {
    case Qt::Key_Escape:
    case Qt::Key_Space:
        close();
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (!m_pdf)
            return false; // a text scrolls by pages
        turnPage(key.key() == Qt::Key_PageDown ? 1 : -1);
        return true;
    default:
        return false;
    }
}

void FilePreviewWindow::keyPressEvent(QKeyEvent* event)
{
    if (!handleKey(*event))
        QWidget::keyPressEvent(event);
}

bool FilePreviewWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_text && event->type() == QEvent::KeyPress && handleKey(*static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

void FilePreviewWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A spontaneous hide comes from the window system, such as minimising, and leaves the file
    // open. The flag also keeps one opening from being announced as closed twice.
    if (!m_open || event->spontaneous())
        return;
    // Cleared first, so that later answers are dropped; the signal goes out last, when the state
    // is already reset and a listener can open another file.
    m_open = false;
    m_cancel.cancel();
    m_pdf.reset();
    m_shown = Shown::nothing;
    Q_EMIT closed();
}

} // namespace tovanel
