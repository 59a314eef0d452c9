/*
 * Drives the row actions menu through a fake host and checks it from end to end: the configuration
 * made for a clip, the place where the menu appears and the effect of each callback. The fixture
 * replaces the step that would show the menu with a closure that records the position, may invoke
 * one callback and returns at once, so no test waits for a user. Opening can be put off by one
 * turn while the row's rectangle is out of date, so tests drain the main thread before they look
 * at results. The last tests cover the diagnostic line about the anchor, partly in child processes
 * because its switch is read once per process.
 */
#include "SendTestSupport.h"
#include "platform/testing/LogCapture.h"
#include "popup/views/QtScreenLayout.h"
#include "popup/views/send/RowActionsMenu.h"
#include "popup/views/send/SaveCommand.h"
#include "popup/views/send/SaveDialogs.h"
#include "popup/views/send/ShareCommand.h"
#include "popup/views/send/WebCommand.h"

#include <QProcess>

#include <cstdio>

namespace tovanel::testing {
namespace {

// Notes each question and answers it with nullopt, so a test can see that a save reached the
// dialog while no window opens and no file is written.
class NoDialogs final : public SaveDialogs {
public:
    std::optional<QString> saveFile(QWidget*, const QString& name) override
    {
        asked.append("save:" + name);
        return std::nullopt;
    }
    std::optional<QString> chooseFolder(QWidget*, int count, Counting) override
    {
        asked.append(QStringLiteral("folder:%1").arg(count));
        return std::nullopt;
    }
    QStringList asked;
};

class RowActionsMenuTest : public SendFixture {
protected:
    RowActionsMenuTest()
    {
        WebCommand::Desktop desktop;
        desktop.openURL = [this](const QUrl& url, std::function<void(bool)> done) {
            opened.append(url);
            // Success is reported before openURL returns, so opening a link needs no further turn
            // of the event loop.
            done(true);
        };
        web = std::make_unique<WebCommand>(*host, desktop);
        share = std::make_unique<ShareCommand>(*host, presenter, ShareCommand::LoadImage {});
        save = std::make_unique<SaveCommand>(*host, dialogs, SaveAsExport::BlobReader {});
        // The built menu has the same twelve items whatever the configuration says, which fixes
        // its height; the placement test builds an equal one to know that height. The
        // configuration is kept so that the run step can call into it.
        menu = std::make_unique<RowActionsMenu>(*host, *web, *share, *save, [this](const RowMenuConfiguration& c) {
            configs.append(c);
            auto built = std::make_unique<QMenu>();
            for (int i = 0; i < 12; ++i)
                built->addAction(QStringLiteral("Item %1").arg(i));
            return built;
        });
        // Takes the place of running the menu. Returning without a pick counts as closing the menu
        // with nothing chosen, and a pick runs at the moment a user's choice would.
        menu->setRunMenu([this](QMenu&, QPoint topLeft) {
            shownAt.append(topLeft);
            if (pick)
                pick(configs.last());
        });
        QObject::connect(menu.get(), &RowActionsMenu::menuPlaced,
            [this](QPoint, QPointF, const ActionsMenuAnchorResolution& r) { resolutions.append(r); });
    }

    // Opens the menu from the keyboard, lets deferred turns run, and says whether it was shown.
    bool open()
    {
        // Counts are compared because positions from earlier openings in the same test stay in the
        // list.
        const qsizetype before = shownAt.size();
        menu->openRowActionsForSelection();
        // Without this an opening that was deferred would be taken for a refusal, and the focus
        // change that follows a turn later would be missed.
        drainMainThread();
        return shownAt.size() > before;
    }

    std::shared_ptr<ManualService> service = std::make_shared<ManualService>();
    SharePresenter presenter {{service}};
    NoDialogs dialogs;
    QList<QUrl> opened;
    // The three commands are declared before the menu that is built on them, so the menu is
    // destroyed first.
    std::unique_ptr<WebCommand> web;
    std::unique_ptr<ShareCommand> share;
    std::unique_ptr<SaveCommand> save;
    std::unique_ptr<RowActionsMenu> menu;
    QList<RowMenuConfiguration> configs;
    QList<QPoint> shownAt;
    QList<ActionsMenuAnchorResolution> resolutions;
    std::function<void(const RowMenuConfiguration&)> pick;
};

TEST_F(RowActionsMenuTest, ConfigurationPerKindMarksAndSettings)
{
    ClipboardEntry file = item("/home/u/a.pdf", false, ClipboardContentType::File);
    ClipboardEntry link = item("https://example.com", true, ClipboardContentType::Link);
    link.note = QStringLiteral("read later");
    ClipboardEntry picture = item("", false, ClipboardContentType::Image);
    picture.blobFilename = QStringLiteral("blob");
    ClipboardEntry text = item("text", true);
    ClipboardEntry other = item("other", true);
    ClipboardEntry third = item("third");
    useHistory({file, link, picture, text, other, third});
    // An engine has to be set for the first half of the test, so that the missing web item of the
    // picture is due to its lack of text and not to the setting.
    settings.setWebSearchEngine(WebSearchEngine::Google);

    RowMenuConfiguration c = menu->configuration(file);
    EXPECT_EQ(c.webVerb, "Reveal in File Manager");
    EXPECT_EQ(c.webSymbol, "folder");
    EXPECT_FALSE(c.canEditContent);
    EXPECT_EQ(c.bulkCount, 1);
    EXPECT_TRUE(c.canReorder);

    c = menu->configuration(link);
    EXPECT_EQ(c.webVerb, "Open link");
    EXPECT_EQ(c.webSymbol, "arrow.up.forward.app");
    EXPECT_TRUE(c.isPinned);
    EXPECT_TRUE(c.hasNote);
    EXPECT_TRUE(c.canEditContent);
    EXPECT_FALSE(c.pinAllTarget) << "the only target is pinned: the bulk item unpins";

    c = menu->configuration(picture);
    EXPECT_FALSE(c.canEditContent) << "an image without recognised text";
    EXPECT_TRUE(c.isImage);
    EXPECT_EQ(c.webSymbol, "magnifyingglass");
    EXPECT_FALSE(c.webVerb) << "nothing to search";

    settings.setWebSearchEngine(WebSearchEngine::Off);
    EXPECT_FALSE(menu->configuration(text).webVerb) << "engine off: no web item for text";
    EXPECT_TRUE(menu->configuration(link).webVerb) << "links still open";

    // Three marked clips, one of them unpinned: bulk titles and the pinning bulk item.
    for (const ClipboardEntry& entry : {text, other, third})
        model->actionTargets().toggleMark(entry.id);
    // Two of the three marked clips are pinned already. One unpinned clip is enough for the bulk
    // item to pin them all; it unpins only when every target is pinned, as with the link above.
    c = menu->configuration(text);
    EXPECT_EQ(c.bulkCount, 3);
    EXPECT_TRUE(c.pinAllTarget);
    EXPECT_EQ(menu->configuration(file).bulkCount, 1) << "a clip outside the marks acts alone";

    settings.setEnterCopiesInsteadOfPastes(true);
    EXPECT_TRUE(menu->configuration(text).enterCopies);
    type("te");
    EXPECT_FALSE(menu->configuration(text).canReorder) << "a search is not the whole history";
}

TEST_F(RowActionsMenuTest, CallbacksRouteToTheirHandlers)
{
    ClipboardEntry text = item("text");
    ClipboardEntry second = item("second");
    // Each case pairs the callback to invoke from the open menu with a check that runs after the
    // menu is done and the main thread is drained.
    const struct Case {
        const char* name;
        std::function<void(const RowMenuConfiguration&)> pick;
        std::function<void()> check;
    } cases[] = {
        {"preview opens the detail page", [](const auto& c) { c.onPreview(); },
            [&] { EXPECT_EQ(model->layers().route(), PopupRoute::detail(text.id)); }},
        {"paste", [](const auto& c) { c.onPaste(); }, [&] { EXPECT_EQ(host->calls, QStringList {"paste:text"}); }},
        {"paste as plain text sets the one-shot flag first", [](const auto& c) { c.onPastePlain(); },
            [&] {
                // The paste call looks the same as in the plain case before it; only the flag left
                // on the model tells the two apart.
                EXPECT_TRUE(model->pasteFlags().plainText);
                EXPECT_EQ(host->calls, QStringList {"paste:text"});
            }},
        {"copy and plain copy are the bulk-aware ones",
            [](const auto& c) {
                c.onCopy();
                c.onCopyPlain();
            },
            [&] {
                EXPECT_EQ(host->calls, (QStringList {"copy:text", "copyPlain:text"}));
            }},
        {"pin", [](const auto& c) { c.onTogglePin(); }, [&] { EXPECT_TRUE(history.entryWithID(text.id)->isPinned); }},
        {"delete", [](const auto& c) { c.onDelete(); }, [&] { EXPECT_FALSE(history.entryWithID(text.id)); }},
        {"note on the list starts inline editing", [](const auto& c) { c.onAddNote(); },
            [&] { EXPECT_EQ(model->layers().editingNoteID(), text.id); }},
        {"edit content opens the detail page", [](const auto& c) { c.onEditContent(); },
            [&] { EXPECT_EQ(model->layers().route(), PopupRoute::detail(text.id)); }},
        {"web search", [](const auto& c) { c.onSearchWeb(); },
            [&] { EXPECT_EQ(opened, QList<QUrl> {QUrl("https://duckduckgo.com/?q=text")}); }},
        {"save", [](const auto& c) { c.onSave(); }, [&] { EXPECT_TRUE(dialogs.asked.last().startsWith("save:")); }},
        {"share", [](const auto& c) { c.onShare(); }, [&] { EXPECT_NE(presenter.picker(), nullptr); }},
        {"add picker", [](const auto& c) { c.onOpenAddPicker(); },
            [&] { EXPECT_TRUE(model->layers().addPickerOpen()); }},
        {"new collection", [](const auto& c) { c.onNewManualCollection(); },
            [&] { EXPECT_TRUE(model->collectionEditing().editing().has_value()); }},
    };
    // The web case compares the whole address, so the engine has to be fixed here.
    settings.setWebSearchEngine(WebSearchEngine::DuckDuckGo);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case needs a new start: pinning and deleting change the history, and the host's
        // calls are compared as a whole list.
        useHistory({text, second});
        opened.clear();
        host->anchor.selectedRect = QRectF(0, 0, 400, 32);
        // The reported id has to match the selected clip, otherwise the anchor counts as out of
        // date and the opening is deferred.
        host->anchor.selectedRectID = text.id;
        pick = c.pick;
        ASSERT_TRUE(open());
        // The selection moving while the menu is open changes nothing: the callbacks captured the clip.
        c.check();
    }
}

TEST_F(RowActionsMenuTest, NoteOnTheGridOpensTheDetailPageWithTheNoteFocused)
{
    ClipboardEntry text = item("text");
    useHistory({text});
    // The grid reports its cell in a rectangle and id of its own, so those are filled in here
    // instead of the ones for a selected row.
    host->grid = true;
    host->anchor.gridRect = QRectF(0, 0, 90, 90);
    host->anchor.gridRectID = text.id;
    pick = [](const RowMenuConfiguration& c) { c.onAddNote(); };
    ASSERT_TRUE(open());
    EXPECT_EQ(model->layers().route(), PopupRoute::detail(text.id));
    // The route alone would only open the page; this request is what puts the keyboard into the
    // note.
    EXPECT_EQ(model->notes().noteFocusRequestID(), text.id);
}

TEST_F(RowActionsMenuTest, AtMostOneDeferralAndItsFallbacks)
{
    const ClipboardEntry first = item("first");
    const ClipboardEntry second = item("second");
    useHistory({first, second});
    model->selection().setSelectedID(second.id);
    const QRectF oldRow(0, 0, 400, 32);
    host->anchor.selectedRect = oldRow;
    // The selection is already on the second clip while the rectangle still belongs to the first,
    // and this mismatch is what makes the menu wait.
    host->anchor.selectedRectID = first.id;

    // The list has not reported the new row: one turn later the menu falls back to the old rectangle.
    menu->openRowActionsForSelection();
    EXPECT_TRUE(shownAt.isEmpty()) << "the first attempt defers";
    drainMainThread();
    // Exactly one placement after one drain shows that the second attempt settles for the fallback
    // and does not wait again, which could go on forever if the list never reported.
    ASSERT_EQ(resolutions.size(), 1);
    EXPECT_EQ(resolutions.last(), ActionsMenuAnchorResolution::fallback());

    // Reported within the turn: the new row is used.
    menu->openRowActionsForSelection();
    // Set between the call and the drain, so the first attempt still sees the old row and the
    // deferred one sees the new.
    host->anchor.selectedRect = QRectF(0, 32, 400, 32);
    host->anchor.selectedRectID = second.id;
    drainMainThread();
    EXPECT_EQ(resolutions.last(), ActionsMenuAnchorResolution::use(QRectF(0, 32, 400, 32)));

    // The clip leaves the shown results between the two attempts: no menu.
    host->anchor.selectedRectID = first.id;
    const qsizetype shown = shownAt.size();
    menu->openRowActionsForSelection();
    // The search leaves out the second clip, which is the one the waiting menu was meant for.
    type("first");
    drainMainThread();
    runJobs();
    EXPECT_EQ(shownAt.size(), shown);
}

TEST_F(RowActionsMenuTest, PlacedBelowTheRowOrAboveItWhenThePanelSitsLow)
{
    const ClipboardEntry text = item("text");
    useHistory({text});
    host->anchor.selectedRect = QRectF(0, 100, 380, 32);
    host->anchor.selectedRectID = text.id;
    const QRect frame = panel->frameGeometry();
    // Screen frames count upwards from the bottom of the primary screen, while widget positions
    // count downwards, so this value is needed to convert between them.
    const double bottom = QtScreenLayout::primaryBottom();

    // A tall screen: the menu hangs from the row's lower edge, 16 points in from the panel's left edge.
    menu->setScreens([] { return QList<ScreenFrames> {{{0, 0, 3000, 3000}, {0, 0, 3000, 3000}}}; });
    ASSERT_TRUE(open());
    // The row starts at 100 and is 32 high, so its lower edge is at 132 within the panel.
    EXPECT_EQ(shownAt.last(), QPoint(frame.x() + 16, frame.y() + 132));

    // The visible frame ends just below the row: the menu stands on the row's upper edge.
    const double rowBottomUp = bottom - (frame.y() + 132);
    menu->setScreens([rowBottomUp] {
        return QList<ScreenFrames> {{{0, 0, 3000, 3000}, {0, rowBottomUp - 10, 3000, 3000 - rowBottomUp + 10}}};
    });
    ASSERT_TRUE(open());
    // An equal menu gives the height to subtract, so that the menu's lower edge meets the row's
    // upper edge at 100.
    QMenu probe;
    for (int i = 0; i < 12; ++i)
        probe.addAction(QStringLiteral("Item %1").arg(i));
    EXPECT_EQ(shownAt.last(), QPoint(frame.x() + 16, frame.y() + 100 - probe.sizeHint().height()));
}

TEST_F(RowActionsMenuTest, RefusalsAndTheKeyboardHandBack)
{
    const ClipboardEntry text = item("text");
    useHistory({text});
    host->anchor.selectedRect = QRectF(0, 0, 400, 32);
    host->anchor.selectedRectID = text.id;

    // Closed with Escape: the search field gets the keyboard back, one turn later.
    ASSERT_TRUE(open());
    // Both entries belong to handing the keyboard back; the choices below, which keep it, must
    // leave neither of them.
    EXPECT_EQ(host->focusChanges, (QList<bool> {false, true}));

    // An inline note, the detail page or the add picker opened from the menu keeps the keyboard.
    for (const auto& chosen :
        std::initializer_list<std::function<void(const RowMenuConfiguration&)>> {[](const auto& c) { c.onAddNote(); },
            [](const auto& c) { c.onPreview(); }, [](const auto& c) { c.onOpenAddPicker(); }}) {
        // Each choice leaves an editor, a page or a picker open, so the next one starts from a new
        // history and a newly reported row.
        useHistory({text});
        host->anchor.selectedRect = QRectF(0, 0, 400, 32);
        host->anchor.selectedRectID = text.id;
        pick = chosen;
        ASSERT_TRUE(open());
        EXPECT_TRUE(host->focusChanges.isEmpty());
    }
    // From here on an opening must not choose anything by itself.
    pick = {};

    // On the detail page, without a selection, or with the panel hidden: no menu and no message.
    useHistory({text});
    // Each obstacle is removed before the next is set up, so every refusal has one cause.
    model->layers().setRoute(PopupRoute::detail(text.id));
    EXPECT_FALSE(open());
    model->layers().setRoute(PopupRoute::list());
    model->selection().setSelectedID(std::nullopt);
    EXPECT_FALSE(open());
    model->selection().setSelectedID(text.id);
    panel->hide();
    EXPECT_FALSE(open());
    panel->show();
    EXPECT_EQ(toast(), std::nullopt);
}

TEST_F(RowActionsMenuTest, TheAnchorLine)
{
    const QUuid acting("{0b6c5b1e-3f59-4a8e-9d55-0d1e2f3a4b5c}");
    RowAnchorSnapshot store;
    store.selectedRect = QRectF(0, 100, 380, 32);
    store.y = 116.5;
    // Everything in the line comes in through the arguments, so no menu is opened. Rectangles and
    // previewY are printed in their shortest form, the menu height and the point with six
    // decimals, and ids in upper case without braces.
    EXPECT_EQ(RowActionsMenu::anchorLine(acting, acting, ActionsMenuAnchorResolution::use(*store.selectedRect), false,
                  store, 240, UpRect {516, 768, 380, 32}, QPointF(516, 768)),
        "⌘↩ pop: acting=0B6C5B1E-3F59-4A8E-9D55-0D1E2F3A4B5C rectID=0B6C5B1E-3F59-4A8E-9D55-0D1E2F3A4B5C "
        "resolution=use((0, 100, 380, 32)) deferred=false selectedRect=(0, 100, 380, 32) previewY=116.5 "
        "menuH=240.000000 anchor=(516, 768, 380, 32) point=(516.000000, 768.000000)");
    // Here the id is nullopt and the snapshot is empty, and each missing value is written as nil,
    // so the line keeps all its fields.
    EXPECT_EQ(RowActionsMenu::anchorLine(acting, std::nullopt, ActionsMenuAnchorResolution::fallback(), true, {}, 240,
                  UpRect {516, 600, 0, 0}, QPointF(516, 600)),
        "⌘↩ pop: acting=0B6C5B1E-3F59-4A8E-9D55-0D1E2F3A4B5C rectID=nil resolution=fallback deferred=true "
        "selectedRect=nil previewY=nil menuH=240.000000 anchor=(516, 600, 0, 0) point=(516.000000, 600.000000)");
}

// Run in a process of its own by the test below, with the switches it is given: opens the menu once and prints how
// many anchor lines were written.
TEST_F(RowActionsMenuTest, DISABLED_AnchorLineProbe)
{
    // Has to exist before the menu opens, or the line would be written with nobody collecting it.
    LogCapture logs(LogCapture::Stderr::Silence);
    const ClipboardEntry text = item("text");
    useHistory({text});
    host->anchor.selectedRect = QRectF(0, 0, 400, 32);
    host->anchor.selectedRectID = text.id;
    ASSERT_TRUE(open());
    const QStringList lines = logs.messages("anchor");
    // The parent process reads this from standard output. Sixteen characters hold the 15 of the
    // line's fixed beginning and one of the id; value(0) gives an empty string when there are no
    // lines.
    std::printf("anchor-lines=%lld first=%s\n", static_cast<long long>(lines.size()),
        lines.value(0).left(16).toUtf8().constData());
}

TEST_F(RowActionsMenuTest, TheAnchorLineNeedsBothSwitches)
{
    // The diagnostics switch is read once per process, so each pair runs the probe in a process of its own.
    const struct {
        std::optional<QByteArray> anchor;
        std::optional<QByteArray> diagnostics;
        int lines;
    } cases[] = {
        {QByteArray(""), QByteArray("1"), 1},
        {QByteArray("yes"), QByteArray("1"), 1},
        {QByteArray(""), std::nullopt, 0},
        {std::nullopt, QByteArray("1"), 0},
        {std::nullopt, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Both variables are removed first, so values the test run itself was started with cannot
        // reach the child.
        environment.remove("TOVANEL_DEBUG_ANCHOR");
        environment.remove("TOVANEL_DIAG");
        if (c.anchor)
            environment.insert("TOVANEL_DEBUG_ANCHOR", QString::fromUtf8(*c.anchor));
        if (c.diagnostics)
            environment.insert("TOVANEL_DIAG", QString::fromUtf8(*c.diagnostics));
        // Lets the child run on a machine without a display.
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess probe;
        probe.setProcessEnvironment(environment);
        // The program starts itself again. The filter narrows the run to the probe, and the other
        // switch is needed because GoogleTest skips tests whose names begin with DISABLED_.
        probe.start(QCoreApplication::applicationFilePath(),
            {"--gtest_also_run_disabled_tests", "--gtest_filter=RowActionsMenuTest.DISABLED_AnchorLineProbe"});
        // Waits up to a minute; a child that does not finish by then stops the whole test, since
        // its output would not be complete.
        ASSERT_TRUE(probe.waitForFinished(60000));
        const QString out = QString::fromUtf8(probe.readAllStandardOutput());
        EXPECT_TRUE(out.contains(QStringLiteral("anchor-lines=%1").arg(c.lines)))
            << "anchor " << c.anchor.value_or("(unset)").constData() << ", diagnostics "
            << c.diagnostics.value_or("(unset)").constData() << ": " << out.toStdString();
        // Without a line the probe prints nothing after first=, so the beginning is checked only
        // where a line is expected.
        if (c.lines > 0) {
            EXPECT_TRUE(out.contains(QStringLiteral("first=⌘↩ pop: acting="))) << out.toStdString();
        }
    }
}

} // namespace
} // namespace tovanel::testing
