/*
 * Follows a share flow from the making of its picker to its end, then checks the copy and email
 * services on the same path. Making a picker reports the flow as active; a dismissal, a success or
 * a failure reports it as inactive, and success alone runs the did-share closure. ManualService
 * leaves its report to the test, which calls the presenter directly. The copy and email services
 * report by themselves, but their outside effects are closures that record, so the tests write no
 * clipboard and start no mail program.
 */
#include "SendTestSupport.h"
#include "platform/testing/LogCapture.h"
#include "popup/views/send/ShareServices.h"

#include <QDir>
#include <QImageReader>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

namespace tovanel::testing {
namespace {

// Uses the presenter without a popup or a model: the flow reports are collected in a list and the
// did-share calls in a counter.
class SharePresenterTest : public ::testing::Test {
protected:
    SharePresenterTest()
    {
        presenter.onFlowActiveChange = [this](bool active) { flow.append(active); };
    }

    // Starts a new flow with the two text items of the bundle; its closure adds to didShare, which
    // keeps counting over the flows of one test.
    SharePicker* make()
    {
        return presenter.makePicker(bundle, &window, [this] { didShare += 1; });
    }

    std::shared_ptr<ManualService> service = std::make_shared<ManualService>();
    SharePresenter presenter {{service}};
    ShareBundle bundle {{ShareItem::string("a"), ShareItem::string("b")}, {}};
    QWidget window;
    QList<bool> flow;
    int didShare = 0;
};

TEST_F(SharePresenterTest, ReportsOfAFlow)
{
    LogCapture logs;
    // Dismissed without a choice: the flow ends once, the did-share closure never runs.
    SharePicker* picker = make();
    EXPECT_EQ(flow, QList<bool> {true});
    // Finishing with a null service stands for a dismissal; a service pointer stands for a choice.
    picker->finish(nullptr);
    EXPECT_EQ(flow, (QList<bool> {true, false}));
    EXPECT_EQ(presenter.picker(), nullptr);
    EXPECT_FALSE(presenter.hasDidShare());

    // A chosen service keeps the flow open until it reports success: false first, then the closure once.
    flow.clear();
    make()->finish(service.get());
    EXPECT_EQ(flow, QList<bool> {true});
    // The entry is the number of items handed over in one call, so {2} means one call with both
    // texts, not two calls.
    EXPECT_EQ(service->performed, QList<qsizetype> {2});
    EXPECT_EQ(service->sourceWindow, &window);
    QList<QString> order;
    presenter.onFlowActiveChange = [&order](bool active) { order.append(active ? "flow on" : "flow off"); };
    presenter.serviceDidShare(2);
    EXPECT_EQ(didShare, 1);
    presenter.serviceDidShare(2);
    EXPECT_EQ(didShare, 1) << "the closure was taken by the first report";

    // Failure ends the flow without the closure.
    presenter.onFlowActiveChange = [this](bool active) { flow.append(active); };
    flow.clear();
    make()->finish(service.get());
    presenter.serviceDidFail(-1);
    EXPECT_EQ(flow, (QList<bool> {true, false}));
    // The count is still the 1 of the flow before, so the failed flow did not run its own closure.
    EXPECT_EQ(didShare, 1);

    // Diagnostics are off in the tests: the reports log nothing.
    EXPECT_TRUE(logs.messages("share").isEmpty());
}

TEST_F(SharePresenterTest, ASecondPickerReplacesTheFirstWhoseDismissalIsIgnored)
{
    SharePicker* first = make();
    SharePicker* second = make();
    EXPECT_EQ(flow, (QList<bool> {true, true})) << "no false between the two";
    EXPECT_EQ(presenter.picker(), second);
    // The late dismissal belongs to a picker that is no longer the current one. If it were taken
    // as the end of the flow, it would add a false to the list and drop the second picker with its
    // closure.
    first->finish(nullptr);
    EXPECT_EQ(flow, (QList<bool> {true, true}));
    EXPECT_EQ(presenter.picker(), second);
    EXPECT_TRUE(presenter.hasDidShare());
}

TEST_F(SharePresenterTest, TheMenuTellsAChoiceFromADismissal)
{
    // Qt hides the menu first and triggers the chosen item afterwards, in the same turn.
    SharePicker* picker = make();
    picker->showAt(QPoint(10, 10));
    ASSERT_EQ(picker->menu()->actions().size(), 1);
    // The hide alone does not say whether the user chose something, so the decision has to wait
    // until the turn is over. Treating the hide as a dismissal at once would lose the choice
    // triggered on the next line.
    picker->menu()->hide();
    picker->menu()->actions().first()->trigger();
    drainMainThread();
    EXPECT_EQ(service->performed, QList<qsizetype> {2});
    EXPECT_EQ(flow, QList<bool> {true}) << "the flow waits for the service";

    // The service never reported on the first flow, so that one is still open and this picker adds
    // a second true. The hide without a trigger then adds the only false.
    SharePicker* dismissed = make();
    dismissed->showAt(QPoint(10, 10));
    dismissed->menu()->hide();
    drainMainThread();
    EXPECT_EQ(service->performed, QList<qsizetype> {2});
    EXPECT_EQ(flow, (QList<bool> {true, true, false}));
}

TEST_F(SharePresenterTest, ClicksPassThroughTheAnchorView)
{
    // Declared before the page, so the store outlives the page and a view still on it, which has
    // to be able to clear its entry.
    ShareAnchorStore store;
    QWidget page;
    page.resize(200, 100);
    auto* button = new QPushButton("Share", &page);
    button->setGeometry(10, 10, 80, 30);
    {
        auto* anchor = new ShareAnchorView(store, &page);
        anchor->setGeometry(button->geometry());
        // The view covers the button exactly and lies on top of it, so it would be the one hit if
        // it took part in mouse handling.
        anchor->raise();
        page.show();
        EXPECT_EQ(store.view, anchor);
        // The point (20, 20) lies inside both widgets, which span 10 to 90 across and 10 to 40
        // down.
        EXPECT_EQ(page.childAt(QPoint(20, 20)), button);
        // Deleted by hand, ahead of its parent, so that the store can be looked at after the view
        // is gone.
        delete anchor;
    }
    EXPECT_EQ(store.view, nullptr) << "the store forgets a view that is gone";
}

TEST(ShareServicesTest, CopyWritesTheItemsAsTheBulkCopyDoes)
{
    QImage picture(2, 2, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    const QUrl file = QUrl::fromLocalFile("/home/u/a.pdf");
    const QList<BulkPasteboardObject> objects = sharePasteboardObjects({ShareItem::string("one"),
        ShareItem::image(picture), ShareItem::url(QUrl("https://example.com")), ShareItem::fileUrl(file)});
    // Four items give three objects: the web address, third in the list, joins the first text on a
    // new line, while the picture and the file URL stay objects of their own. The file URL does
    // not become text.
    const QList<BulkPasteboardObject> expected {QString("one\nhttps://example.com"), picture, file};
    EXPECT_EQ(objects, expected);

    QList<QList<BulkPasteboardObject>> written;
    auto copy = std::make_shared<CopyShareService>([&written](const auto& o) { written.append(o); });
    SharePresenter presenter({copy});
    QList<bool> flow;
    presenter.onFlowActiveChange = [&flow](bool active) { flow.append(active); };
    int shared = 0;
    SharePicker* picker = presenter.makePicker({{ShareItem::string("x")}, {}}, nullptr, [&shared] { shared += 1; });
    EXPECT_EQ(picker->menu()->actions().first()->text(), "Copy");
    // The copy service reports within this call, so the checks that follow need no wait.
    picker->finish(copy.get());
    EXPECT_EQ(written, (QList<QList<BulkPasteboardObject>> {{QString("x")}}));
    EXPECT_EQ(flow, (QList<bool> {true, false}));
    EXPECT_EQ(shared, 1);
}

// Replaces the desktop functions by recorders and takes one email service through a success and a
// failed start, then a second one through a desktop without a mail handler.
TEST(ShareServicesTest, EmailStagesImagesAndStartsXdgEmailWithoutAShell)
{
    // Removes the staged copies at the end of the test. The test merely names the folder share-1
    // inside it; making that folder is left to the service.
    QTemporaryDir stage;
    struct Start {
        QString program;
        QList<QByteArray> arguments;
        bool onMainThread;
    };
    QList<Start> starts;
    bool startSucceeds = true;
    bool hasHandler = true;
    EmailShareService::Desktop desktop;
    // The flags are captured by reference, so a later change of startSucceeds reaches the service
    // that already exists. The start is recorded before the answer is given, so a failed one
    // counts in starts too.
    desktop.startDetached = [&](const QString& program, const QList<QByteArray>& arguments) {
        starts.append({program, arguments, QThread::currentThread() == qApp->thread()});
        return startSucceeds;
    };
    desktop.hasMailHandler = [&hasHandler] { return hasHandler; };
    desktop.stageFolder = [&stage] { return stage.filePath("share-1"); };
    auto email = std::make_shared<EmailShareService>(desktop);
    // The handler probe answers later than the constructor returns, and the menu text checked
    // below depends on its answer.
    ASSERT_TRUE(waitUntil([&email] { return email->probeAnswered(); }));

    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(Qt::green);
    // The names belong to the images alone, in their order, so the two entries go with the second
    // and the fourth item. They are equal on purpose, to make the staged files collide.
    const ShareBundle bundle {{ShareItem::string("body text"), ShareItem::image(picture),
                                  ShareItem::fileUrl(QUrl::fromLocalFile("/home/u/a.pdf")), ShareItem::image(picture)},
        {"Foo 2025-03-07 at 14.05.09.png", "Foo 2025-03-07 at 14.05.09.png"}};
    SharePresenter presenter({email});
    QList<bool> flow;
    presenter.onFlowActiveChange = [&flow](bool active) { flow.append(active); };
    int shared = 0;
    SharePicker* picker = presenter.makePicker(bundle, nullptr, [&shared] { shared += 1; });
    ASSERT_EQ(picker->menu()->actions().size(), 1);
    EXPECT_EQ(picker->menu()->actions().first()->text(), "Send by Email…");
    picker->finish(email.get());
    // The service stages the images and reports later than finish returns, so the test waits for
    // the closure before it reads starts.
    ASSERT_TRUE(waitUntil([&shared] { return shared == 1; }));

    const QString first = stage.filePath("share-1/Foo 2025-03-07 at 14.05.09.png");
    // The second image of the same name gets a " 2" before its extension, so the first copy is not
    // overwritten.
    const QString second = stage.filePath("share-1/Foo 2025-03-07 at 14.05.09 2.png");
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(starts[0].program, "xdg-email");
    // Each argument is a separate byte string, so the spaces in the body and in the file names
    // need no quoting. The PDF is attached from where it lies; only the images are staged.
    EXPECT_EQ(starts[0].arguments,
        (QList<QByteArray> {"--utf8", "--body", "body text", "--attach", QFile::encodeName(first), "--attach",
            "/home/u/a.pdf", "--attach", QFile::encodeName(second)}))
        << "attachments in item order";
    EXPECT_TRUE(starts[0].onMainThread);
    EXPECT_EQ(QImageReader(first).format(), "png");
    EXPECT_EQ(QImage(second).size(), QSize(3, 2));
    EXPECT_EQ(QFileInfo(first).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0) << "private copies";
    EXPECT_EQ(flow, (QList<bool> {true, false}));

    // A start that fails reports -1 and only ends the flow.
    startSucceeds = false;
    presenter.makePicker({{ShareItem::string("x")}, {}}, nullptr, [&shared] { shared += 1; })->finish(email.get());
    // The list already holds the true and false of the first flow, so four entries mean that the
    // second flow has started and ended.
    ASSERT_TRUE(waitUntil([&flow] { return flow.size() == 4; }));
    EXPECT_EQ(flow, (QList<bool> {true, false, true, false}));
    EXPECT_EQ(shared, 1);

    // Without a mail handler the picker cannot send by email, and says what it needs in its place.
    hasHandler = false;
    // A new service runs its own probe and so gets the changed answer; the first one was probed
    // while a handler was still there.
    auto withoutHandler = std::make_shared<EmailShareService>(desktop);
    ASSERT_TRUE(waitUntil([&withoutHandler] { return withoutHandler->probeAnswered(); }));
    EXPECT_FALSE(withoutHandler->isAvailable(bundle));
    auto copy = std::make_shared<CopyShareService>([](const QList<BulkPasteboardObject>&) {});
    SharePresenter plain({copy, withoutHandler});
    SharePicker* noMail = plain.makePicker(bundle, nullptr, [] {});
    // The email entry stays in the menu as a disabled line, so the user learns why it cannot be
    // chosen, while Copy is not affected.
    const QList<QAction*> entries = noMail->menu()->actions();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0]->text(), "Copy");
    EXPECT_TRUE(entries[0]->isEnabled());
    EXPECT_EQ(entries[1]->text(), "Email needs a mail program");
    EXPECT_FALSE(entries[1]->isEnabled());
    noMail->finish(nullptr);
    // The two starts are the successful one and the failed one from above; the flow without a
    // handler added none.
    EXPECT_EQ(starts.size(), 2) << "nothing was sent";
}

} // namespace
} // namespace tovanel::testing
