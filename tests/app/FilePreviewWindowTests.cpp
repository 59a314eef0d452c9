/*
 * Tests the file preview window on real files made in a temporary folder: pictures, text, PDF
 * pages, folders and data without a view of its own. Most tests write a file, open it through the
 * fixture and compare the kind of view that results. Loading finishes later than the call that
 * starts it, so the fixture's helpers alternate between draining the shared pool and turning the
 * event loop. One window serves all files of a test, so each file must also replace the view
 * before it.
 */
#include "app/windows/FilePreviewFacts.h"
#include "app/windows/FilePreviewInfoView.h"
#include "app/windows/FilePreviewWindow.h"
#include "clipboard/FilePathBytes.h"
#include "platform/ConcurrentPool.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovanel {
namespace {

using Shown = FilePreviewWindow::Shown;

void write(const QString& path, const QByteArray& data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// A new PDF already has its first page, so newPage runs just between pages; calling it for page 0
// too would turn a request for 2 pages into 3. The painter is declared after the writer and so
// ends first, which completes the drawing before the writer goes.
void writePdf(const QString& path, int pages)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A5));
    QPainter painter(&writer);
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        painter.fillRect(QRect(0, 0, 2000, 2000), page == 0 ? Qt::red : Qt::blue);
    }
}

class FilePreviewWindowTest : public ::testing::Test {
protected:
    // Returns the kind of view once loading is over. After 5 seconds it gives up and returns the
    // loading state, which then fails the caller's comparison instead of hanging the test.
    Shown open(const QString& path)
    {
        window.showFile(path, nullptr);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 5000 && (window.shown() == Shown::loading)) {
            ConcurrentPool::shared().drain();
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return window.shown();
    }
    // Pages count from 0. Both the number and the PDF view are awaited, since a matching number
    // alone does not mean the page is on show. It returns quietly on a timeout, so callers check
    // the page afterwards.
    void waitForPage(int page)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 5000 && !(window.pdfPage() == page && window.shown() == Shown::pdf)) {
            ConcurrentPool::shared().drain();
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        }
    }
    void press(QWidget* target, Qt::Key key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    // This body runs before the members are destroyed, so the temporary folder still exists. Files
    // go before folders because rmdir removes empty folders only.
    ~FilePreviewWindowTest() override
    {
        // Qt cannot name a file whose name is not UTF-8, so the temporary folder could not remove it.
        for (const QByteArray& path : std::as_const(created))
            ::unlink(path.constData());
        for (const QByteArray& path : std::as_const(createdFolders))
            ::rmdir(path.constData());
    }

    QTemporaryDir dir;
    FilePreviewWindow window;
    QList<QByteArray> created;
    QList<QByteArray> createdFolders;
};

// Each side is 0.7 of the screen's: 1440 × 900 gives 1008 × 630. For 1024 × 768 that would be
// about 717 × 538, and 800 × 600 is expected instead, the smallest size.
TEST_F(FilePreviewWindowTest, SizedByTheThumbnailRule)
{
    EXPECT_EQ(FilePreviewWindow::thumbnailSize(QSize(1440, 900)), QSize(1008, 630));
    EXPECT_EQ(FilePreviewWindow::thumbnailSize(QSize(1024, 768)), QSize(800, 600));
    EXPECT_EQ(FilePreviewWindow::thumbnailSize(QSize(2560, 1440)), QSize(1792, 1008));
}

TEST_F(FilePreviewWindowTest, EachKindOfFileGetsItsView)
{
    const QString png = dir.filePath("photo.png");
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(png));
    EXPECT_EQ(open(png), Shown::picture);
    EXPECT_EQ(window.windowTitle(), "photo.png");

    const QString svg = dir.filePath("drawing.svg");
    write(svg, "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='10' height='10'/></svg>");
    EXPECT_EQ(open(svg), Shown::picture);

    const QString folder = dir.filePath("album");
    ASSERT_TRUE(QDir(dir.path()).mkdir("album"));
    for (const char* name : {"a", "b", ".hidden"})
        write(folder + "/" + name, "x");
    EXPECT_EQ(open(folder), Shown::folder);

    const QString data = dir.filePath("blob.bin");
    // Bytes of value 1 are neither a known format nor readable text, so the window falls back to
    // the summary.
    write(data, QByteArray(2048, '\x01'));
    EXPECT_EQ(open(data), Shown::summary);

    const QString damaged = dir.filePath("damaged.png");
    write(damaged, "not a picture");
    EXPECT_EQ(open(damaged), Shown::summary); // what is known of it, never a blank window

    const QString fakePdf = dir.filePath("fake.pdf");
    write(fakePdf, "%PDF-1.7\nnothing else");
    EXPECT_EQ(open(fakePdf), Shown::summary);
}

// Every kind of file opens by the bytes of its name, UTF-8 or not (the window takes the path in the escaped form of
// FilePathBytes), and its title shows the name with U+FFFD for a byte that is not UTF-8.
TEST_F(FilePreviewWindowTest, EveryKindOpensWhateverTheBytesOfItsName)
{
    const QByteArray root = QFile::encodeName(dir.path()) + '/';
    // The second stem ends in a byte that needs followers in UTF-8 and has none, the third has a
    // lead byte followed by "(", and the bytes of the last occur nowhere in valid UTF-8.
    const struct Name {
        const char* what;
        QByteArray stem;
    } names[] = {{"UTF-8", "caf\xC3\xA9"}, {"Latin-1", "caf\xE9"}, {"an invalid sequence", "bad\xC3\x28"},
        {"bytes of no encoding", "\xFF\xFE"}};
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "PNG"));
    // The PDF is written once under a plain name, because the writer takes its path as a QString,
    // and its bytes are then copied to each odd name.
    const QString pdfSource = dir.filePath("source.pdf");
    writePdf(pdfSource, 2);
    QFile pdfFile(pdfSource);
    ASSERT_TRUE(pdfFile.open(QIODevice::ReadOnly));
    const QByteArray pdf = pdfFile.readAll();
    for (const Name& name : names) {
        SCOPED_TRACE(name.what);
        // Uses the system calls directly, since they take the name as raw bytes. Each path is
        // recorded for removal by the fixture. A failed assertion leaves this function only, not
        // the test.
        const auto put = [&](const QByteArray& path, const QByteArray& bytes) {
            const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
            ::close(fd);
            created.append(path);
        };
        put(root + name.stem + ".txt", "the text inside");
        put(root + name.stem + ".png", png);
        put(root + name.stem + ".pdf", pdf);
        const QByteArray folder = root + name.stem + " folder";
        ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
        put(folder + "/" + name.stem, "x");
        createdFolders.append(folder);

        // Stops the test on a mismatch, because the next line reads the text view.
        ASSERT_EQ(open(FilePathBytes::escaped(root + name.stem + ".txt")), Shown::text);
        EXPECT_EQ(window.textView()->toPlainText(), "the text inside");
        EXPECT_EQ(window.windowTitle(), FilePathBytes::displayText(name.stem + ".txt"));
        EXPECT_EQ(open(FilePathBytes::escaped(root + name.stem + ".png")), Shown::picture);
        EXPECT_EQ(open(FilePathBytes::escaped(root + name.stem + ".pdf")), Shown::pdf);
        EXPECT_EQ(window.pdfPageCount(), 2);
        EXPECT_EQ(open(FilePathBytes::escaped(folder)), Shown::folder);
        const std::optional<FilePreviewFacts> facts = FilePreviewFacts::examine(FilePathBytes::escaped(folder));
        ASSERT_TRUE(facts);
        EXPECT_EQ(facts->entryCount, 1);
    }
}

TEST_F(FilePreviewWindowTest, TextIsReadBoundedWithInvalidBytesReplaced)
{
    const QString path = dir.filePath("notes.txt");
    QByteArray text = "caf\xC3\xA9 \xFF\xFE ok\n";
    // The line before is 12 bytes long, so the file exceeds the read limit by 12 and the text
    // shown has to be cut.
    text += QByteArray(FilePreviewFacts::kTextReadLimit, 'a');
    write(path, text);
    ASSERT_EQ(open(path), Shown::text);
    const QString shown = window.textView()->toPlainText();
    // Two invalid bytes may become two replacement characters or a single one, depending on how
    // the decoder groups them; both are accepted.
    EXPECT_TRUE(shown.startsWith(QString::fromUtf8("café \uFFFD\uFFFD ok"))
        || shown.startsWith(QString::fromUtf8("café \uFFFD ok")));
    EXPECT_LE(shown.size(), FilePreviewFacts::kTextReadLimit);
    EXPECT_TRUE(window.textView()->isReadOnly());

    // Space in the text view closes the window rather than scrolling it.
    bool closed = false;
    QObject::connect(&window, &FilePreviewWindow::closed, [&] { closed = true; });
    press(window.textView(), Qt::Key_Space);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(FilePreviewWindowTest, PdfPagesTurnWithPageUpAndPageDown)
{
    const QString path = dir.filePath("paper.pdf");
    writePdf(path, 2);
    ASSERT_EQ(open(path), Shown::pdf);
    EXPECT_EQ(window.pdfPageCount(), 2);
    EXPECT_EQ(window.pdfPage(), 0);
    // The turn finishes later than the key press, so the page is awaited before it is compared.
    press(&window, Qt::Key_PageDown);
    waitForPage(1);
    EXPECT_EQ(window.pdfPage(), 1);
    press(&window, Qt::Key_PageDown); // the last page stays
    EXPECT_EQ(window.pdfPage(), 1);
    press(&window, Qt::Key_PageUp);
    waitForPage(0);
    EXPECT_EQ(window.pdfPage(), 0);

    QByteArray truncated;
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The second half of a PDF holds its cross-reference table and trailer, so this copy lacks
        // what a reader looks for first. The block closes the source file before the copy is
        // written.
        truncated = file.read(file.size() / 2);
    }
    const QString broken = dir.filePath("broken.pdf");
    write(broken, truncated);
    const Shown shown = open(broken);
    EXPECT_TRUE(shown == Shown::pdf || shown == Shown::summary); // poppler may repair it; never a crash
}

TEST_F(FilePreviewWindowTest, SummaryLinesNameTypeSizeAndEntries)
{
    // The facts are filled in by hand, so the wording is checked without a file.
    FilePreviewFacts facts;
    facts.view = FilePreviewFacts::View::summary;
    facts.typeName = "Binary data";
    facts.size = 2048;
    EXPECT_EQ(FilePreviewInfoView::detailsOf(facts), QStringList({"Binary data", "2.0 kB"}));
    // The type name and size are still set from above, yet a folder's details list just the number
    // of entries.
    facts.view = FilePreviewFacts::View::folder;
    facts.entryCount = 3;
    EXPECT_EQ(FilePreviewInfoView::detailsOf(facts), QStringList({"3 items"}));
    facts.entryCount = FilePreviewFacts::kFolderCountLimit;
    // The flag says that counting stopped at the limit, so the number becomes a lower bound: "More
    // than 10,000" instead of an exact count.
    facts.entriesCapped = true;
    EXPECT_EQ(FilePreviewInfoView::detailsOf(facts), QStringList({"More than 10,000 items"}));
}

} // namespace
} // namespace tovanel
