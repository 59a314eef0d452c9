// File previews in the real tovanel's popup: a copied picture file shows its picture in its row, the preview window
// opens over the popup from the file's detail page with Space or the card's eye chip, takes the keyboard and holds
// the popup up until Escape closes it, Ctrl+Q in it hides the popup, a picture rewritten while the popup was hidden
// shows anew at the next show, a deleted file opens nothing, and no other program is ever started for a copied path.

#include "E2eCapture.h"
#include "E2eDesktop.h"
#include "E2eSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

namespace tovanel::e2e {
namespace {

// Whether a good part of a picture of the panel is close to the colour: the row's 160-pixel preview drawn in its
// thumbnail square.
bool showsColor(const QRect& frame, QRgb color)
{
    const QImage picture = screenPicture(frame);
    if (picture.isNull())
        return false;
    int hits = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (std::abs(qRed(pixel) - qRed(color)) < 24 && std::abs(qGreen(pixel) - qGreen(color)) < 24
                && std::abs(qBlue(pixel) - qBlue(color)) < 24)
                ++hits;
        }
    return hits >= 100; // a 24-point square holds 576
}

// Where the screen shows the colour inside the frame: the bounds of every pixel close to it, in screen coordinates.
QRect colorBounds(const QRect& frame, QRgb color)
{
    const QImage picture = screenPicture(frame);
    QRect bounds;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (std::abs(qRed(pixel) - qRed(color)) < 24 && std::abs(qGreen(pixel) - qGreen(color)) < 24
                && std::abs(qBlue(pixel) - qBlue(color)) < 24)
                bounds |= QRect(frame.x() + x, frame.y() + y, 1, 1);
        }
    return bounds;
}

QString windowName(quint64 window)
{
    return xdotool({QStringLiteral("getwindowname"), QString::number(window)}).value_or(QString()).trimmed();
}

// The processes the given one started, from /proc.
QStringList childrenOf(qint64 pid)
{
    QStringList children;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(tasks.filePath(task + QStringLiteral("/children")));
        if (file.open(QIODevice::ReadOnly))
            children += QString::fromLatin1(file.readAll()).split(u' ', Qt::SkipEmptyParts);
    }
    return children;
}

class FilePreviewEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktopAvailable())
            GTEST_SKIP() << desktopMissingReason().toStdString();
        home.setDefault(QStringLiteral("showWindowAt"), DefaultsValue(qint64(1)));
    }

    void writePicture(QRgb color)
    {
        QImage image(320, 320, QImage::Format_RGB32);
        image.fill(color);
        ASSERT_TRUE(image.save(picture));
    }

    std::optional<quint64> previewWindow(qint64 pid, quint64 panel) { return waitForOtherWindowOf(pid, panel, 5000); }

    QTemporaryDir scratch;
    const QString picture = scratch.filePath(QStringLiteral("swatch.png"));
    TovanelHome home;
    const QMap<QString, QString> diagnostics {{QStringLiteral("TOVANEL_DIAG"), QStringLiteral("1")}};
};

TEST_F(FilePreviewEndToEnd, ACopiedPictureShowsInItsRowAndARewriteShowsAtTheNextShow)
{
    constexpr QRgb magenta = qRgb(230, 0, 230);
    constexpr QRgb green = qRgb(0, 200, 60);
    writePicture(magenta);
    SourceWindow source(kPermittedName, kPermittedId);
    TovanelProcess tovanel(home, diagnostics);
    QString why;
    ASSERT_TRUE(launchUntilCapturing(tovanel, source, &why)) << why.toStdString();
    ASSERT_EQ(
        copyVerdict(tovanel,
            [&] {
                source.offer({{QStringLiteral("text/uri-list"), QUrl::fromLocalFile(picture).toEncoded() + "\r\n"}});
            }),
        QStringLiteral("CAPTURED kind=file"));
    ASSERT_TRUE(source.activate());

    std::optional<quint64> panel = openPopup(tovanel);
    ASSERT_TRUE(panel) << tovanel.logText().toStdString();
    std::optional<QRect> frame = windowGeometry(*panel);
    ASSERT_TRUE(frame);
    EXPECT_TRUE(waitUntil([&] { return showsColor(*frame, magenta); }, 20000)) << "the row shows the picture";
    pressKeys(QStringLiteral("Escape"), 0);
    EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *panel));

    // Rewritten while the popup was hidden: the row shows the new picture at the next show.
    writePicture(green);
    ASSERT_TRUE(source.activate());
    panel = openPopup(tovanel);
    ASSERT_TRUE(panel);
    frame = windowGeometry(*panel);
    ASSERT_TRUE(frame);
    EXPECT_TRUE(waitUntil([&] { return showsColor(*frame, green); }, 20000)) << "the row shows the rewritten picture";

    EXPECT_TRUE(childrenOf(tovanel.pid()).isEmpty()) << "no copied path is handed to another program";
    EXPECT_TRUE(tovanel.terminate());
}

// Space opens the preview window from the file's own page.
TEST_F(FilePreviewEndToEnd, ThePreviewWindowOpensFromTheFilesPageAndHoldsThePopup)
{
    constexpr QRgb magenta = qRgb(230, 0, 230);
    constexpr QRgb green = qRgb(0, 200, 60);
    writePicture(magenta);
    SourceWindow source(kPermittedName, kPermittedId);
    TovanelProcess tovanel(home, diagnostics);
    QString why;
    ASSERT_TRUE(launchUntilCapturing(tovanel, source, &why)) << why.toStdString();
    ASSERT_EQ(
        copyVerdict(tovanel,
            [&] {
                source.offer({{QStringLiteral("text/uri-list"), QUrl::fromLocalFile(picture).toEncoded() + "\r\n"}});
            }),
        QStringLiteral("CAPTURED kind=file"));
    ASSERT_TRUE(source.activate());

    std::optional<quint64> panel = openPopup(tovanel);
    ASSERT_TRUE(panel) << tovanel.logText().toStdString();
    std::optional<QRect> frame = windowGeometry(*panel);
    ASSERT_TRUE(frame);
    EXPECT_TRUE(waitUntil([&] { return showsColor(*frame, magenta); }, 20000)) << "the row shows the picture";

    // → opens the file's detail page, Space the preview window over the popup.
    pressKeys(QStringLiteral("Right"), 400);
    pressKeys(QStringLiteral("space"), 0);
    std::optional<quint64> preview = previewWindow(tovanel.pid(), *panel);
    ASSERT_TRUE(preview) << tovanel.logText().toStdString();
    EXPECT_EQ(windowName(*preview), QStringLiteral("swatch.png"));
    EXPECT_TRUE(waitUntil([&] { return activeWindow() == preview; }, 20000)) << "the preview takes the keyboard";
    EXPECT_TRUE(waitUntil([&] { return stackedAbove(*preview, *panel); }, 20000)) << "the preview opens over the popup";
    QThread::msleep(600);
    EXPECT_TRUE(visibleWindowsOf(tovanel.pid()).contains(*panel)) << "the popup stays while the preview is up";
    EXPECT_GE(tovanel.waitForLine(
                  QRegularExpression(QStringLiteral("present QL panel: itemInstalled=true present=true")), 2000),
        0);

    // Escape closes it, and the keyboard goes back to the popup.
    pressKeys(QStringLiteral("Escape"), 0);
    EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *preview));
    EXPECT_TRUE(waitUntil([&] { return activeWindow() == panel; }, 20000)) << "the popup has the keyboard again";
    EXPECT_TRUE(visibleWindowsOf(tovanel.pid()).contains(*panel));

    // The card's eye chip, shown while the pointer is over the picture, opens it the same way: over the popup, with
    // the keyboard.
    const QRect pictureArea = colorBounds(*frame, magenta);
    ASSERT_FALSE(pictureArea.isEmpty());
    const QPoint chip(pictureArea.right() - 8 - 13, pictureArea.top() + 8 + 13);
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(pictureArea.center().x()),
        QString::number(pictureArea.center().y())});
    QThread::msleep(600);
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(chip.x()),
        QString::number(chip.y()), QStringLiteral("click"), QStringLiteral("1")});
    preview = previewWindow(tovanel.pid(), *panel);
    ASSERT_TRUE(preview) << "the chip opened nothing";
    EXPECT_TRUE(waitUntil([&] { return activeWindow() == preview; }, 20000)) << "the preview takes the keyboard";
    EXPECT_TRUE(waitUntil([&] { return stackedAbove(*preview, *panel); }, 20000)) << "the preview opens over the popup";
    pressKeys(QStringLiteral("Escape"), 0);
    EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *preview));
    EXPECT_TRUE(waitUntil([&] { return activeWindow() == panel; }, 20000));

    // Ctrl+Q in the preview hides the popup rather than quitting.
    pressKeys(QStringLiteral("space"), 0);
    preview = previewWindow(tovanel.pid(), *panel);
    ASSERT_TRUE(preview);
    ASSERT_TRUE(waitUntil([&] { return activeWindow() == preview; }, 20000));
    pressKeys(QStringLiteral("ctrl+q"), 0);
    EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *panel));
    EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *preview));
    EXPECT_TRUE(tovanel.running());

    // Rewritten while the popup was hidden: the row shows the new picture at the next show.
    writePicture(green);
    ASSERT_TRUE(source.activate());
    panel = openPopup(tovanel);
    ASSERT_TRUE(panel);
    frame = windowGeometry(*panel);
    ASSERT_TRUE(frame);
    EXPECT_TRUE(waitUntil([&] { return showsColor(*frame, green); }, 20000)) << "the row shows the rewritten picture";

    // Deleted before Space: nothing opens.
    pressKeys(QStringLiteral("Right"), 400);
    ASSERT_TRUE(QFile::remove(picture));
    pressKeys(QStringLiteral("space"), 0);
    EXPECT_FALSE(waitForOtherWindowOf(tovanel.pid(), *panel, 1500));
    EXPECT_TRUE(visibleWindowsOf(tovanel.pid()).contains(*panel));

    EXPECT_TRUE(childrenOf(tovanel.pid()).isEmpty()) << "no copied path is handed to another program";
    EXPECT_TRUE(tovanel.terminate());
}

// On a several-file item's page Tab gives the list of files the keyboard; ↓ chooses the next file, and Space previews
// the one chosen by the bytes of its name, UTF-8 or not; once the preview is closed the list has the keyboard again,
// and the next ↓ goes on from there.
TEST_F(FilePreviewEndToEnd, TheFileChosenByKeysInTheListPreviewsWhateverItsName)
{
    home.setDefault(QStringLiteral("hasCompletedOnboarding"), DefaultsValue(true));
    const std::unique_ptr<SeededFiles> files = seedFileItem(home, scratch.path(), 3);
    ASSERT_TRUE(files);
    TovanelProcess tovanel(home, diagnostics);
    ASSERT_TRUE(tovanel.start());
    ASSERT_GE(tovanel.waitForLine(QRegularExpression(QStringLiteral("bootstrap: finished")), 30000), 0)
        << tovanel.logText().toStdString();
    const std::optional<quint64> panel = openPopup(tovanel);
    ASSERT_TRUE(panel) << tovanel.logText().toStdString();
    pressKeys(QStringLiteral("Right"), 400);
    pressKeys(QStringLiteral("Tab"), 200);
    for (const QString& name : {QStringLiteral("caf\uFFFD 1"), QStringLiteral("#2 100% ?")}) {
        SCOPED_TRACE(name.toStdString());
        pressKeys(QStringLiteral("Down"), 200);
        pressKeys(QStringLiteral("space"), 0);
        const std::optional<quint64> preview = previewWindow(tovanel.pid(), *panel);
        ASSERT_TRUE(preview) << tovanel.logText().toStdString();
        EXPECT_TRUE(waitUntil([&] { return windowName(*preview) == name; }, 10000))
            << windowName(*preview).toStdString();
        EXPECT_TRUE(waitUntil([&] { return activeWindow() == preview; }, 20000)) << "the preview takes the keyboard";
        pressKeys(QStringLiteral("Escape"), 0);
        EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *preview));
        EXPECT_TRUE(waitUntil([&] { return activeWindow() == panel; }, 20000)) << "the popup has the keyboard again";
        QThread::msleep(300);
    }
    EXPECT_TRUE(childrenOf(tovanel.pid()).isEmpty()) << "no copied path is handed to another program";
    EXPECT_TRUE(tovanel.terminate());
}

} // namespace
} // namespace tovanel::e2e
