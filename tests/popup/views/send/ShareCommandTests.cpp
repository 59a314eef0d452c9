/*
 * Runs a ShareCommand over the fixture's in-memory history and checks which items reach the
 * picker, when no picker may appear, where it points and what becomes of the popup afterwards. A
 * test fills the history, calls share, answers an image load by hand where one is asked for, and
 * reads the bundle from the picker that the presenter holds. File clips are looked up away from
 * the main thread, so their tests wait for the picker; a lone text clip has its picker when share
 * returns. useHistory replaces the model and resets the host, so tests with several cases call it
 * first, then drop the old command.
 */
#include "SendTestSupport.h"
#include "popup/views/QtScreenLayout.h"
#include "popup/views/send/ShareCommand.h"
#include "support/FileListFixture.h"

#include <QMenu>

namespace tovanel::testing {
namespace {

// Holds the image loads open, so that a test decides when an image arrives and what has changed by
// then.
class ShareCommandTest : public SendFixture {
protected:
    ShareCommandTest()
    {
        // The loader notes the name and parks the callback without calling it. The command stays
        // in its loading state until answerLoad runs that callback.
        loader = [this](const QString& name, ShareCommand::ImageDone done) {
            loads.append(name);
            pendingLoads.append(std::move(done));
        };
    }

    // Builds the command at the first call and returns the same one until a test resets m_command.
    // Signals connected through it are therefore lost with a reset.
    ShareCommand& command()
    {
        if (!m_command)
            m_command = std::make_unique<ShareCommand>(*host, presenter, loader);
        return *m_command;
    }

    // Answers the oldest pending load; std::nullopt plays an image that could not be loaded. A
    // failed ASSERT here leaves this helper alone, and the calling test runs on.
    void answerLoad(std::optional<QImage> image)
    {
        ASSERT_FALSE(pendingLoads.isEmpty());
        pendingLoads.takeFirst()(std::move(image));
    }

    // The list is empty without a picker too, so an empty result does not tell a missing picker
    // from an empty bundle.
    QList<ShareItem> sharedItems() const
    {
        return presenter.picker() ? presenter.picker()->bundle().items : QList<ShareItem> {};
    }

    // Declared before the presenter, whose initializer copies this pointer; members are
    // initialized in the order of their declaration.
    std::shared_ptr<ManualService> service = std::make_shared<ManualService>();
    SharePresenter presenter {{service}};
    ShareCommand::LoadImage loader;
    QStringList loads;
    QList<ShareCommand::ImageDone> pendingLoads;
    // Declared last and so destroyed first, while the presenter and the loader it was built with
    // still exist.
    std::unique_ptr<ShareCommand> m_command;
};

// An empty argument leaves its field as item() made it, so a test can build a clip with no blob
// name, no recognised text, or neither.
ClipboardEntry imageClip(const QString& blob, const QString& ocr)
{
    ClipboardEntry entry = item("", false, ClipboardContentType::Image);
    if (!blob.isEmpty())
        entry.blobFilename = blob;
    if (!ocr.isEmpty())
        entry.ocrText = ocr;
    return entry;
}

TEST_F(ShareCommandTest, MarkedClipsAreSharedInListOrderWithTheirFallbacks)
{
    const ClipboardEntry text = item("plain text");
    const ClipboardEntry image = imageClip("unreadable-blob", "  seen text \n");
    const ClipboardEntry gone = item("/nonexistent/report.pdf", false, ClipboardContentType::File);
    const ClipboardEntry other = item("not marked");
    useHistory({text, image, gone, other});
    // The marks are set in the order gone, text, image, while the history holds text, image, gone.
    // The items expected below follow the history.
    model->actionTargets().toggleMark(gone.id);
    model->actionTargets().toggleMark(text.id);
    model->actionTargets().toggleMark(image.id);
    const qint64 generation = model->selection().showInteractionGeneration();

    // The clip passed in is itself marked, so the whole marked set is shared and not this clip
    // alone.
    command().share(image);
    EXPECT_GT(model->selection().showInteractionGeneration(), generation) << "a share counts as interaction";
    EXPECT_EQ(loads, QStringList {"unreadable-blob"});
    answerLoad(std::nullopt);
    // The file clip's item is made on the pool, where its file is looked for.
    ASSERT_TRUE(waitUntil([&] { return presenter.picker() != nullptr; }));
    // The failed load makes the image fall back to its recognised text with the outer white space
    // cut off: "  seen text \n" becomes "seen text". The file that does not exist falls back to
    // its path.
    EXPECT_EQ(sharedItems(),
        (QList<ShareItem> {ShareItem::string("plain text"), ShareItem::string("seen text"),
            ShareItem::string("/nonexistent/report.pdf")}));
    EXPECT_TRUE(model->layers().shareFlowActive());
    EXPECT_EQ(model->marks().markedIDs().size(), 3) << "sharing never changes the marks";

    // The active clip outside the marks is shared alone; a link that is no web address as text.
    const ClipboardEntry link = item("no address here", false, ClipboardContentType::Link);
    useHistory({link, text, gone});
    model->actionTargets().toggleMark(text.id);
    model->actionTargets().toggleMark(gone.id);
    m_command.reset();
    command().share(link);
    // Nothing here has finished the first picker, so the presence of a picker would prove little;
    // the single item shows that the second share replaced the bundle.
    EXPECT_EQ(sharedItems(), QList<ShareItem> {ShareItem::string("no address here")});
}

// A clip of several files offers every file: each one there as a file URL that carries its name's bytes, UTF-8 or
// not, and a file that is gone as its path.
TEST_F(ShareCommandTest, AClipOfSeveralFilesOffersEveryFile)
{
    // The byte E9 followed by a dot is not valid UTF-8, so the second name has no exact QString
    // form.
    FileListFixture files({"a/report.txt", "b/caf\xE9.txt", "missing/gone.txt"});
    ASSERT_TRUE(files.written);
    useHistory({files.entry});
    command().share(files.entry);
    ASSERT_TRUE(waitUntil([&] { return presenter.picker() != nullptr; }));
    const QList<ShareItem> items = sharedItems();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items.at(0), ShareItem::fileUrl(QUrl::fromLocalFile(files.dir.path() + "/a/report.txt")));
    EXPECT_EQ(items.at(1).kind(), ShareItem::Kind::FileUrl);
    // Compared as bytes, because QUrl::fromLocalFile takes a QString and could not build the
    // expected URL for this name.
    EXPECT_EQ(FilePathBytes::fromFileUrl(items.at(1).urlValue()), files.paths.at(1));
    EXPECT_EQ(items.at(2), ShareItem::string(files.dir.path() + "/missing/gone.txt"));
}

TEST_F(ShareCommandTest, NothingShareableRefusesAtOnce)
{
    // With neither a blob to load nor recognised text to fall back on, nothing is left to share.
    // The checks follow share without a wait, so the refusal has to come within the call.
    const ClipboardEntry empty = imageClip("", "");
    useHistory({empty});
    const qint64 generation = model->selection().showInteractionGeneration();
    command().share(empty);
    EXPECT_EQ(toastText(), "Nothing to share");
    EXPECT_EQ(toast()->systemImage, "square.and.arrow.up");
    EXPECT_TRUE(loads.isEmpty());
    EXPECT_EQ(presenter.picker(), nullptr);
    EXPECT_EQ(model->selection().showInteractionGeneration(), generation) << "no task was started";
}

TEST_F(ShareCommandTest, AChangedPopupWhileImagesLoadGetsNoPickerAndNoToast)
{
    const ClipboardEntry image = imageClip("blob", "");
    const ClipboardEntry text = item("text");
    // Each change happens after share has asked for the image and before the image arrives, which
    // is when the popup can move on under a running share.
    const struct Case {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"detail page opened", [&] { model->layers().setRoute(PopupRoute::detail(text.id)); }},
        {"popup closed", [this] { panel->hide(); }},
        {"targets changed", [&] { model->actionTargets().toggleMark(text.id); }},
        {"panel gone", [this] { host->forgetPanel(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the hide of the "popup closed" case. The lost panel of the last case is put back
        // by useHistory, through the host's reset.
        panel->show();
        useHistory({image, text});
        model->actionTargets().toggleMark(image.id);
        // With both clips marked, the "targets changed" case takes this mark away again and leaves
        // the image as the only target.
        model->actionTargets().toggleMark(text.id);
        m_command.reset();
        loads.clear();
        pendingLoads.clear();
        command().share(image);
        c.change();
        // The image loads successfully, so a missing picker comes from the change and not from a
        // failed load.
        QImage picture(2, 2, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        answerLoad(picture);
        EXPECT_EQ(presenter.picker(), nullptr);
        EXPECT_EQ(toast(), std::nullopt);
    }
}

TEST_F(ShareCommandTest, ThePickerPointsAtTheRowTheTileOrTheContent)
{
    const ClipboardEntry text = item("text");
    useHistory({text});
    // In these coordinates y grows upwards, so maxY is the top edge of the panel and a distance
    // down from the top is subtracted from it.
    const UpRect frame = QtScreenLayout::fromYDown(QRectF(panel->frameGeometry()));

    host->anchor.selectedRect = QRectF(0, 100, 380, 32);
    host->anchor.selectedRectID = text.id;
    // The point is the middle of the row's height, 100 + 32 / 2 = 116 below the top, and 16 in
    // from the left edge of the panel.
    EXPECT_EQ(command().pickerAnchor(), (UpRect {frame.minX() + 16, frame.maxY() - 116, 1, 1}));
    host->anchor.selectedRect.reset();
    host->anchor.y = 40;
    // With no rect, the lone y is taken as it is, without half a row added; with no y either, the
    // next check expects the middle of the panel.
    EXPECT_EQ(command().pickerAnchor(), (UpRect {frame.minX() + 16, frame.maxY() - 40, 1, 1}));
    host->anchor.y.reset();
    EXPECT_EQ(command().pickerAnchor(), (UpRect {frame.minX() + 16, frame.maxY() - frame.height / 2, 1, 1}));
    host->grid = true;
    host->anchor.gridRect = QRectF(120, 200, 90, 90);
    // A tile is pointed at from its own left edge, 120, with no inset, at half its height: 200 +
    // 90 / 2 = 245.
    EXPECT_EQ(command().pickerAnchor(), (UpRect {frame.minX() + 120, frame.maxY() - 245, 1, 1}));

    model->layers().setRoute(PopupRoute::detail(text.id));
    const UpRect content = QtScreenLayout::fromYDown(
        QRectF(panel->content()->mapToGlobal(QPoint(0, 0)), QSizeF(panel->content()->size())));
    // On a detail page the row and tile anchors set above no longer count. Without a share anchor
    // view the centre of the content is used.
    EXPECT_EQ(command().pickerAnchor(), (UpRect {content.midX(), content.y + content.height / 2, 1, 1}));
    // The view lives on the stack although it has a parent: it is destroyed before the fixture's
    // panel and leaves the content's children by itself. Once it is shown, its full 60 by 24 rect
    // is the anchor, not a single point.
    ShareAnchorView anchorView(host->shareAnchor, panel->content());
    anchorView.setGeometry(30, 40, 60, 24);
    anchorView.show();
    EXPECT_EQ(command().pickerAnchor(),
        QtScreenLayout::fromYDown(QRectF(anchorView.mapToGlobal(QPoint(0, 0)), QSizeF(60, 24))));
}

TEST_F(ShareCommandTest, AfterASharedFlowThePopupClosesUnlessKeptOnTop)
{
    const ClipboardEntry text = item("text");
    for (const bool keepOnTop : {false, true}) {
        SCOPED_TRACE(keepOnTop ? "keep on top" : "closes");
        useHistory({text});
        // Set after useHistory, which makes a new model and would lose the setting. The same call
        // sets the host's dismissals back to 0 for the second round.
        model->layers().applyKeepWindowOpen(keepOnTop);
        m_command.reset();
        command().share(text);
        ASSERT_NE(presenter.picker(), nullptr);
        presenter.picker()->finish(service.get());
        EXPECT_TRUE(model->layers().shareFlowActive()) << "the service has not reported yet";
        // The test makes the report itself, because ManualService only stores the delegate and
        // never calls it.
        presenter.serviceDidShare(1);
        EXPECT_FALSE(model->layers().shareFlowActive());
        EXPECT_EQ(host->dismissals, 0) << "the hide waits one turn";
        drainMainThread();
        EXPECT_EQ(host->dismissals, keepOnTop ? 0 : 1);
        EXPECT_EQ(model->sessionCompletedPending(), !keepOnTop);
    }
}

TEST_F(ShareCommandTest, CancellingThePickerKeepsThePopupAndClearsTheFlow)
{
    const ClipboardEntry text = item("text");
    useHistory({text});
    int shown = 0;
    // Connected before share, since the picker is shown within that call and a later connection
    // would miss the signal.
    QObject::connect(&command(), &ShareCommand::pickerShown, [&shown] { shown += 1; });
    command().share(text);
    ASSERT_EQ(shown, 1);
    EXPECT_TRUE(presenter.picker()->menu()->isVisible());
    EXPECT_TRUE(model->layers().shareFlowActive());
    // Hiding the menu with no item triggered is a cancel. The queue is drained before the checks
    // because a choice could still follow the hide in the same turn.
    presenter.picker()->menu()->hide();
    drainMainThread();
    EXPECT_FALSE(model->layers().shareFlowActive());
    EXPECT_EQ(host->dismissals, 0);
    EXPECT_FALSE(model->sessionCompletedPending());
    EXPECT_EQ(service->performed, QList<qsizetype> {});
}

} // namespace
} // namespace tovanel::testing
