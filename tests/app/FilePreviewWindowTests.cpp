#include "app/windows/FilePreviewFacts.h"
#include "app/windows/FilePreviewInfoView.h"
#include "app/windows/FilePreviewWindow.h"
#include "platform/ConcurrentPool.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

using Shown = FilePreviewWindow::Shown;

void write(const QString& path, const QByteArray& data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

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

    QTemporaryDir dir;
    FilePreviewWindow window;
};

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
    write(data, QByteArray(2048, '\x01'));
    EXPECT_EQ(open(data), Shown::summary);

    const QString damaged = dir.filePath("damaged.png");
    write(damaged, "not a picture");
    EXPECT_EQ(open(damaged), Shown::summary); // what is known of it, never a blank window

    const QString fakePdf = dir.filePath("fake.pdf");
    write(fakePdf, "%PDF-1.7\nnothing else");
    EXPECT_EQ(open(fakePdf), Shown::summary);
}

TEST_F(FilePreviewWindowTest, TextIsReadBoundedWithInvalidBytesReplaced)
{
    const QString path = dir.filePath("notes.txt");
    QByteArray text = "caf\xC3\xA9 \xFF\xFE ok\n";
    text += QByteArray(FilePreviewFacts::kTextReadLimit, 'a');
    write(path, text);
    ASSERT_EQ(open(path), Shown::text);
    const QString shown = window.textView()->toPlainText();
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
        truncated = file.read(file.size() / 2);
    }
    const QString broken = dir.filePath("broken.pdf");
    write(broken, truncated);
    const Shown shown = open(broken);
    EXPECT_TRUE(shown == Shown::pdf || shown == Shown::summary); // poppler may repair it; never a crash
}

TEST_F(FilePreviewWindowTest, SummaryLinesNameTypeSizeAndEntries)
{
    FilePreviewFacts facts;
    facts.view = FilePreviewFacts::View::summary;
    facts.typeName = "Binary data";
    facts.size = 2048;
    EXPECT_EQ(FilePreviewInfoView::detailsOf(facts), QStringList({"Binary data", "2.0 kB"}));
    facts.view = FilePreviewFacts::View::folder;
    facts.entryCount = 3;
    EXPECT_EQ(FilePreviewInfoView::detailsOf(facts), QStringList({"3 items"}));
    facts.entryCount = FilePreviewFacts::kFolderCountLimit;
    facts.entriesCapped = true;
    EXPECT_EQ(FilePreviewInfoView::detailsOf(facts), QStringList({"More than 10,000 items"}));
}

} // namespace
} // namespace tovanel
