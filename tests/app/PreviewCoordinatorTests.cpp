/*
 * Drives the coordinator that opens the file preview and the image window beside the popup, using
 * real widgets and files in a temporary folder. A file request is answered later, after a check
 * that runs while the test pumps the worker pool and the event loop, so tests can change the
 * popup's state between request and answer. The coordinator sees the popup through host callbacks
 * that read the fixture's fields. Counters show how often it gave the keyboard back or reported
 * the image window closed, which must not happen once the popup is hidden.
 */
#include "app/windows/FilePreviewWindow.h"
#include "app/windows/PreviewCoordinator.h"
#include "clipboard/FilePathBytes.h"
#include "history/ClipboardStore.h"
#include "platform/ConcurrentPool.h"
#include "platform/MainThread.h"
#include "popup/model/PopupModel.h"
#include "popup/model/layers/PopupLayers.h"
#include "popup/model/toasts/PopupToasts.h"
#include "support/FileListFixture.h"
#include "ui/images/FilePreviewCache.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

// Alternates between draining the shared pool and running the event loop until the condition
// holds. Running out of time is not reported, so callers must check the condition again
// afterwards.
void pumpUntil(const std::function<bool()>& done, int limitMs = 3000)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < limitMs && !done()) {
        ConcurrentPool::shared().drain();
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// The condition is never true, so the full time is spent. This is how a test gives an unwanted
// window the chance to appear before it claims that none did.
void pumpFor(int ms)
{
    pumpUntil([] { return false; }, ms);
}

// The host callbacks hold pointers into this fixture. The coordinator is declared last and is
// therefore destroyed first, while the panel and the model it refers to still exist.
class PreviewCoordinatorTest : public ::testing::Test {
protected:
    PreviewCoordinatorTest()
    {
        // The file has to be on disk, because a preview opens only for a file that is found there.
        path = dir.filePath("photo.png");
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(path);
        entry.id = QUuid::createUuid();
        entry.kind = ClipboardContentType::File;
        entry.text = path;

        PreviewCoordinator::Host host;
        host.existingModel = [this]() -> PopupModel* { return modelBuilt ? &model : nullptr; };
        host.panel = [this]() -> QWidget* { return &panel; };
        host.panelVisible = [this] { return panelVisible; };
        host.hideShowGeneration = [this] { return generation; };
        // Lookups are answered from the entry field and not from the store, which stays empty. A
        // test can thus change the item, or make it vanish, by assigning a field.
        host.entryWithID = [this](const QUuid& id) -> std::optional<ClipboardEntry> {
            return storeHoldsEntry && id == entry.id ? std::optional(entry) : std::nullopt;
        };
        host.returnKeyboard = [this] { ++keyboardReturns; };
        host.lightboxClosed = [this] { ++lightboxCloses; };
        host.settingsIsOpen = [this] { return settingsOpen; };
        coordinator = std::make_unique<PreviewCoordinator>(std::move(host));
        // Every test starts on the entry's detail page, since a file request made from another
        // page is dropped.
        model.layers().setRoute(PopupRoute::detail(entry.id));
    }

    // Null until the preview window has been made, which windowUp() allows for.
    FilePreviewWindow* window() { return coordinator->fileQuickLook().window(); }
    bool windowUp() { return window() && window()->isVisible(); }
    // An image item the image window can show.
    static ClipboardEntry picture()
    {
        // Size and format are enough here: no image bytes stand behind the item, and the image
        // window opens all the same.
        ClipboardEntry image;
        image.id = QUuid::createUuid();
        image.kind = ClipboardContentType::Image;
        image.pixelWidth = 64;
        image.pixelHeight = 48;
        image.imageFormat = QStringLiteral("png");
        return image;
    }

    QTemporaryDir dir;
    QString path;
    ClipboardEntry entry;
    ClipboardStore history;
    PopupModel model {history, nullptr, nullptr};
    QWidget panel;
    bool modelBuilt = true;
    bool panelVisible = true;
    bool storeHoldsEntry = true;
    quint64 generation = 1;
    int keyboardReturns = 0;
    int lightboxCloses = 0;
    bool settingsOpen = false;
    std::unique_ptr<PreviewCoordinator> coordinator;
};

TEST_F(PreviewCoordinatorTest, AFileOnItsDetailPageOpensAndHoldsThePopupUntilClosed)
{
    coordinator->openFilePreview(entry);
    EXPECT_FALSE(coordinator->quickLookOpen()); // only once the file is known to exist
    pumpUntil([&] { return windowUp(); });
    ASSERT_TRUE(windowUp());
    EXPECT_TRUE(coordinator->quickLookOpen());
    EXPECT_EQ(window()->windowTitle(), "photo.png");
    EXPECT_EQ(window()->property("tovanelRole").toString(), "filePreview");
    // The picture measures just 400 by 300, so this minimum comes from the window and not from
    // what it shows.
    EXPECT_GE(window()->width(), 800);
    EXPECT_GE(window()->height(), 600);
    // Being visible does not yet mean that the picture is loaded, hence a second wait.
    pumpUntil([&] { return window()->shown() == FilePreviewWindow::Shown::picture; });
    EXPECT_EQ(window()->shown(), FilePreviewWindow::Shown::picture);

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent() delivers the key before it returns, so the results can be checked without
    // pumping.
    QApplication::sendEvent(window(), &escape);
    EXPECT_FALSE(windowUp());
    EXPECT_FALSE(coordinator->quickLookOpen());
    EXPECT_EQ(keyboardReturns, 1);
    coordinator->fileQuickLook().close(); // nothing more
    EXPECT_EQ(keyboardReturns, 1);

    // Space closes it too, and the popup's own close (show or hide) closes it without a second callback.
    coordinator->openFilePreview(entry);
    pumpUntil([&] { return windowUp(); });
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(window(), &space);
    EXPECT_FALSE(coordinator->quickLookOpen());
    coordinator->openFilePreview(entry);
    pumpUntil([&] { return windowUp(); });
    // Marked hidden before the close, so this third closing adds nothing and the total stays at 2:
    // one for Escape and one for Space.
    panelVisible = false;
    coordinator->fileQuickLook().close();
    EXPECT_FALSE(windowUp());
    EXPECT_FALSE(coordinator->quickLookOpen());
    EXPECT_EQ(keyboardReturns, 2); // not given back to a hidden popup
}

TEST_F(PreviewCoordinatorTest, StaleOrMissingRequestsOpenNothing)
{
    // The change in meanwhile is made after the request but before any event is processed, so it
    // falls between the request and its answer. An empty function means that the request is
    // already stale, or its file gone, when it is made.
    const auto opensNothing = [&](const char* why, const std::function<void()>& meanwhile) {
        SCOPED_TRACE(why);
        coordinator->openFilePreview(entry);
        if (meanwhile)
            meanwhile();
        pumpFor(150);
        EXPECT_FALSE(windowUp());
        EXPECT_FALSE(coordinator->quickLookOpen());
    };
    ClipboardEntry text = entry;
    text.kind = ClipboardContentType::Text;
    coordinator->openFilePreview(text);
    model.layers().setRoute(PopupRoute::list());
    opensNothing("not on its detail page", {});
    model.layers().setRoute(PopupRoute::detail(entry.id));
    opensNothing("the page changed during the check", [&] { model.layers().setRoute(PopupRoute::list()); });
    // The case before left the list showing. The detail page is put back so that the next request
    // can fail for its own reason alone.
    model.layers().setRoute(PopupRoute::detail(entry.id));
    // A hide followed by a show leaves page and visibility as they were, so the generation number
    // is what gives it away: 1 at the request, 2 at the answer.
    opensNothing("the popup was hidden and shown again", [&] { ++generation; });
    opensNothing("the popup is hidden", [&] { panelVisible = false; });
    panelVisible = true;
    opensNothing("the item left the history", [&] { storeHoldsEntry = false; });
    storeHoldsEntry = true;
    // This has to be checked before the file is deleted, as that case does raise a toast.
    EXPECT_FALSE(model.toasts().toast()) << "a stale request says nothing";
    QFile::remove(path);
    opensNothing("the file was deleted", {});
    ASSERT_TRUE(model.toasts().toast()) << "a file that is gone is said so";
    EXPECT_EQ(model.toasts().toast()->message, QStringLiteral("Can't find that file"));
}

// A file whose name is not UTF-8 opens by its bytes: the one file of an item, whose text shows the name with U+FFFD,
// from the list its snapshot keeps; a file chosen in a several-file item's list from its path, which it holds escaped.
TEST_F(PreviewCoordinatorTest, AFileWhoseNameIsNotUtf8OpensByItsBytes)
{
    // Waits for the text to be shown, compares the title while the window is still up, then closes
    // it so that the next request starts without a window.
    const auto opened = [&](const ClipboardEntry& asked, const QString& title) {
        coordinator->openFilePreview(asked);
        pumpUntil([&] { return windowUp() && window()->shown() == FilePreviewWindow::Shown::text; });
        EXPECT_TRUE(windowUp());
        const bool shown = windowUp() && window()->windowTitle() == title;
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        if (window())
            QApplication::sendEvent(window(), &escape);
        return shown;
    };
    // Each name breaks UTF-8 in its own way: E9 and C3 both announce further bytes that do not
    // follow, and FF never occurs in it. The trace prints hex because the names themselves are not
    // valid text.
    for (const QByteArray& name : {QByteArray("caf\xE9.txt"), QByteArray("bad\xC3\x28.txt"), QByteArray("\xFF.txt")}) {
        SCOPED_TRACE(name.toHex().toStdString());
        {
            testing::FileListFixture one({name});
            ASSERT_TRUE(one.written);
            // Without a line count this is an item of one file, though it keeps the list that
            // holds the name's real bytes.
            one.entry.lineCount = std::nullopt;
            entry = one.entry;
            model.layers().setRoute(PopupRoute::detail(entry.id));
            EXPECT_TRUE(opened(entry, FilePathBytes::displayText(name)));
        }
        testing::FileListFixture two({"first.txt", name});
        ASSERT_TRUE(two.written);
        entry = two.entry;
        model.layers().setRoute(PopupRoute::detail(entry.id));
        // The copy keeps the item's id, so it still matches the page and the lookup. Just the path
        // differs, naming the second file.
        ClipboardEntry chosen = entry;
        chosen.text = FilePathBytes::escaped(two.paths.at(1));
        EXPECT_TRUE(opened(chosen, FilePathBytes::displayText(name)));
    }
}

// On a several-file item's page Space previews the file chosen in its list, which is not the item's own text; for an
// item of one file another path than its own is a stale request.
TEST_F(PreviewCoordinatorTest, TheChosenFileOfASeveralFileItemOpens)
{
    // Copied before the entry changes, so it keeps the path of photo.png under the same id. The
    // entry then becomes an item of two files whose own text is first.txt, a file that is never
    // written.
    const ClipboardEntry chosen = entry;
    entry.text = dir.filePath("first.txt");
    entry.lineCount = 2;
    entry.richBlobFilename = QStringLiteral("files.pbrich");
    coordinator->openFilePreview(chosen);
    pumpUntil([&] { return windowUp(); });
    ASSERT_TRUE(windowUp());
    EXPECT_EQ(window()->windowTitle(), "photo.png");
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(window(), &escape);
    ASSERT_FALSE(windowUp());

    entry.lineCount = std::nullopt;
    entry.richBlobFilename = std::nullopt;
    // The same request as before, but the item now has one file, first.txt, and photo.png no
    // longer belongs to it.
    coordinator->openFilePreview(chosen);
    pumpFor(150);
    EXPECT_FALSE(windowUp());
}

TEST_F(PreviewCoordinatorTest, TheDetailPagesFileIsWarmedAndDroppedWhenThePopupHides)
{
    coordinator->warmFilePreview();
    EXPECT_EQ(coordinator->filePreviewWarmPath(), path);
    // The cache is asked by path and size, so the test takes the size from the coordinator to look
    // for the very picture that was warmed. The path lies in this test's own temporary folder, so
    // no other test can have filled it.
    const int maxPixel = coordinator->warmPictureMaxPixel();
    pumpUntil([&] { return FilePreviewCache::shared().cached(path, maxPixel).has_value() && window(); });
    EXPECT_TRUE(FilePreviewCache::shared().cached(path, maxPixel)); // the window's picture is ready
    ASSERT_TRUE(window()); // made ahead of time, hidden
    EXPECT_FALSE(window()->isVisible());

    panelVisible = false;
    // The same call drops the warmed file when it finds the popup hidden.
    coordinator->warmFilePreview();
    EXPECT_FALSE(coordinator->filePreviewWarmPath());

    // Every change of page looks again.
    panelVisible = true;
    // Leaves the page and comes back without calling warmFilePreview(), so the path below can only
    // have been set by the change of page.
    model.layers().setRoute(PopupRoute::list());
    model.layers().setRoute(PopupRoute::detail(entry.id));
    pumpFor(50);
    EXPECT_EQ(coordinator->filePreviewWarmPath(), path);
}

TEST_F(PreviewCoordinatorTest, TheImageWindowGoingWhileThePopupStaysUpGivesThePopupTheKeyboard)
{
    const ClipboardEntry image = picture();
    panel.show();
    coordinator->updateLightbox(image);
    ASSERT_TRUE(coordinator->lightbox().visible());
    // An item opens the image window and an empty value closes it. The close is reported only if a
    // window was up, so repeating the call leaves the count at 1.
    coordinator->updateLightbox(std::nullopt);
    EXPECT_FALSE(coordinator->lightbox().visible());
    EXPECT_EQ(lightboxCloses, 1);
    coordinator->updateLightbox(std::nullopt);
    EXPECT_EQ(lightboxCloses, 1) << "nothing went";

    // The popup's own hide takes the window along: the keyboard is not asked back.
    coordinator->updateLightbox(image);
    ASSERT_TRUE(coordinator->lightbox().visible());
    // Set before the update, because the popup is already hidden when its image window follows it.
    panelVisible = false;
    coordinator->updateLightbox(std::nullopt);
    EXPECT_FALSE(coordinator->lightbox().visible());
    EXPECT_EQ(lightboxCloses, 1);
}

// A click or Space on an image while the settings window is open: the image window stays closed and the popup does
// not hold it for open, so the same request once the settings window has closed opens it.
TEST_F(PreviewCoordinatorTest, WhileTheSettingsWindowIsOpenTheImageWindowStaysClosed)
{
    const ClipboardEntry image = picture();
    panel.show();
    settingsOpen = true;
    // Stands for the click or key that asked for the image. The refusal has to clear this flag
    // again, or the popup would be held open by a window that never appeared.
    model.layers().setLightboxOpen(true);
    coordinator->updateLightbox(image);
    EXPECT_FALSE(coordinator->lightbox().visible());
    EXPECT_FALSE(model.layers().lightboxOpen());
    // No window came up, so no closing is reported either.
    EXPECT_EQ(lightboxCloses, 0);

    settingsOpen = false;
    // The flag is still cleared from the refusal, yet the window opens: the item passed in
    // decides, and the earlier refusal leaves nothing behind.
    coordinator->updateLightbox(image);
    EXPECT_TRUE(coordinator->lightbox().visible());
}

} // namespace
} // namespace tovanel
