#include "clipboard/ItemTextSupport.h"
#include "detail/ClipPreview.h"
#include "detail/ContentEditorField.h"
#include "detail/DetailBody.h"
#include "detail/DetailFooter.h"
#include "detail/DetailPage.h"
#include "detail/DetailTopBar.h"
#include "detail/DomainCopyHeader.h"
#include "detail/EditableClipPreview.h"
#include "detail/FileClipCard.h"
#include "detail/FileListCard.h"
#include "detail/NoteEditor.h"
#include "detail/StackedIdentityStrip.h"
#include "detail/model/DetailInformation.h"
#include "detail/model/FileListModel.h"
#include "detail/model/TextMetricsCache.h"
#include "popup/views/header/FilterControlsBar.h"
#include "popup/views/list/HistoryList.h"
#include "popup/views/root/PopupActionsPort.h"
#include "popup/views/root/RootViewTestSupport.h"
#include "popup/views/send/PopupSendingOut.h"
#include "popup/views/send/ShareCommand.h"
#include "popup/views/send/SharePresenter.h"
#include "support/FileListFixture.h"
#include "ui/FadeSnapshot.h"
#include "ui/PopTransition.h"
#include "ui/UiFont.h"
#include "ui/controls/InfoGroup.h"
#include "ui/controls/TovanelButton.h"
#include "ui/hover/HoverHint.h"

#include <QFontMetricsF>
#include <QGraphicsEffect>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include <atomic>
#include <gtest/gtest.h>

namespace tovanel::testing {
namespace {

QString longText(int lines)
{
    QStringList out;
    for (int line = 0; line < lines; ++line)
        out.append(QStringLiteral("line %1 of a long text").arg(line));
    return out.join(QLatin1Char('\n'));
}

class DetailPageTest : public RootViewFixture {
protected:
    DetailPageTest()
    {
        // The fixture's own root goes before the model it watches.
        panel.reset();
        drainMainThread();
        setHistory({item("alpha"), item(longText(200)), item("gamma")});
        makeModel();
        root = new PopupRootView(*model, settings, nullptr, recordingCallbacks(log), {});
        panel = std::make_unique<PopupPanel>(root);
        DetailPageServices services;
        services.writeDomain = [this](const QString& text) { log.add("domain(" + text + ")"); };
        services.perfOpen = [this](const QString& name) { spans.append(name); };
        services.perfFirstFrame = [this] { spans.append(QStringLiteral("first frame")); };
        page = DetailPage::install(*root, services);
        installEveryView(model->layers());
        panel->resize(720, 480);
    }

    QUuid idOf(const QString& prefix) const
    {
        for (const ClipboardEntry& entry : history.entries())
            if (entry.text.startsWith(prefix))
                return entry.id;
        return {};
    }

    // The page of a text item alone in the history beside another, with its editable preview; null (and a failure
    // recorded) when the page shows no editor, or one of the wrong mode for the text's length.
    EditableClipPreview* openEditablePage(const ClipboardEntry& entry)
    {
        setHistory({entry, item("other")});
        drainMainThread();
        model->notes().openDetail(entry.id);
        drainMainThread();
        EditableClipPreview* preview = page->body()->preview();
        ContentEditorField* field = preview ? preview->preview()->textEditor() : nullptr;
        EXPECT_NE(field, nullptr);
        if (!field)
            return nullptr;
        EXPECT_EQ(field->isLargeMode(), entry.text.size() > 64000);
        return field->isLargeMode() == (entry.text.size() > 64000) ? preview : nullptr;
    }

    // The page of a several-file item beside another, once its list of files has landed from the pool; null (and a
    // failure recorded) when the page shows no list.
    FileListCard* openFilePage(const ClipboardEntry& entry)
    {
        setHistory({entry, item("other")});
        show();
        model->notes().openDetail(entry.id);
        drainMainThread();
        FileListCard* card = page->body()->fileList();
        EXPECT_NE(card, nullptr);
        if (!card)
            return nullptr;
        EXPECT_TRUE(waitUntil([&] { return card->loaded(); }));
        return card->loaded() ? card : nullptr;
    }

    bool listShown() const { return root->list()->isVisibleTo(root); }

    // A click as the window system delivers it, through the panel's window.
    void click(QWidget* widget, const QPoint& point)
    {
        const QPointF inWindow = widget->mapTo(widget->window(), QPointF(point));
        const QPointF global = widget->mapToGlobal(QPointF(point));
        QMouseEvent press(QEvent::MouseButtonPress, inWindow, global, Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(widget->window()->windowHandle(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, inWindow, global, Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(widget->window()->windowHandle(), &release);
        drainMainThread();
    }
    bool pageShown() const { return page->body()->isVisibleTo(root) && page->topBar()->isVisibleTo(root); }

    DetailPage* page = nullptr;
    QStringList spans;
};

TEST_F(DetailPageTest, ADetailRouteShowsItsPageAndNeverTheList)
{
    show();
    EXPECT_TRUE(listShown());
    EXPECT_FALSE(pageShown());

    model->notes().openDetail(idOf("alpha"));
    EXPECT_FALSE(listShown());
    EXPECT_FALSE(root->filterBar()->isVisibleTo(root));
    EXPECT_TRUE(pageShown());
    EXPECT_EQ(page->topBar()->title(), QStringLiteral("Clip details"));
    EXPECT_EQ(page->topBar()->meta(), QStringLiteral("Text"));
    EXPECT_TRUE(page->footer()->isVisibleTo(root));

    // The item goes while its page shows: neither the page nor the list until the route is healed.
    history.deleteEntryNow(idOf("alpha"));
    drainMainThread();
    if (!model->layers().route().isList()) {
        EXPECT_FALSE(listShown());
        EXPECT_FALSE(pageShown());
    }
    model->layers().setRoute(PopupRoute::list());
    EXPECT_TRUE(listShown());
    EXPECT_FALSE(pageShown());
    EXPECT_FALSE(page->body()->hasItem()) << "the sub-views go with the page";
}

TEST_F(DetailPageTest, ThePageSlidesInOverTheListAndTheListComesBackUnlessMotionIsReduced)
{
    show();
    model->setAnimationsArmed(true);
    const auto transitionOf
        = [](QWidget* widget) { return widget->findChild<PopTransition*>(QString(), Qt::FindDirectChildrenOnly); };

    // In: the list goes at once; the page is live at once (keys, focus) while its picture fades in from 16 points to
    // the right.
    model->notes().openDetail(idOf("alpha"));
    EXPECT_FALSE(listShown());
    EXPECT_TRUE(pageShown());
    PopTransition* in = transitionOf(page->body());
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->snapshot()->offsetX(), 16);
    EXPECT_EQ(in->snapshot()->opacity(), 0);
    EXPECT_NE(transitionOf(page->topBar()), nullptr) << "the top bar fades in";
    ASSERT_TRUE(waitUntil([&] { return transitionOf(page->body()) == nullptr; }));
    EXPECT_EQ(page->body()->graphicsEffect(), nullptr);

    // Back: the page hides at once behind its leaving picture; the list comes back from 16 points to the left.
    model->layers().setRoute(PopupRoute::list());
    EXPECT_TRUE(listShown());
    EXPECT_FALSE(pageShown());
    PopTransition* back = transitionOf(root->list());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->snapshot()->offsetX(), -16);
    ASSERT_TRUE(waitUntil([&] { return transitionOf(root->list()) == nullptr; }));
    EXPECT_EQ(root->list()->graphicsEffect(), nullptr);

    // Under reduce motion both switch at once.
    root->state().reduceMotion = true;
    model->notes().openDetail(idOf("alpha"));
    EXPECT_TRUE(pageShown());
    EXPECT_EQ(transitionOf(page->body()), nullptr);
    model->layers().setRoute(PopupRoute::list());
    EXPECT_EQ(transitionOf(root->list()), nullptr);
}

TEST_F(DetailPageTest, ArrowKeysOpenAndLeaveThePageOnTheSameRow)
{
    show();
    key(Qt::Key_Down);
    const QUuid selected = *model->selection().selectedID();
    key(Qt::Key_Right);
    ASSERT_EQ(model->layers().route().detailID, selected);
    EXPECT_TRUE(pageShown());
    key(Qt::Key_Left);
    EXPECT_TRUE(model->layers().route().isList());
    EXPECT_EQ(model->selection().selectedID(), selected);

    key(Qt::Key_Right);
    key(Qt::Key_Escape);
    EXPECT_TRUE(model->layers().route().isList());
    EXPECT_EQ(model->selection().selectedID(), selected);
}

TEST_F(DetailPageTest, KeysScrollTheColumnInUseAndTabMovesToTheMetaColumn)
{
    show();
    root->state().reduceMotion = true; // the move lands at once
    model->notes().openDetail(idOf("line 0"));
    drainMainThread();
    QScrollArea* content = page->body()->contentScroll();
    ASSERT_TRUE(page->body()->twoColumns());
    ASSERT_GT(content->verticalScrollBar()->maximum(), 200);
    const int activity = root->state().detailScrollActivity;
    key(Qt::Key_Down);
    EXPECT_EQ(content->verticalScrollBar()->value(), 64);
    EXPECT_EQ(root->state().detailScrollActivity, activity + 1);
    key(Qt::Key_Down, Qt::ControlModifier);
    key(Qt::Key_Down);
    EXPECT_EQ(content->verticalScrollBar()->value(), content->verticalScrollBar()->maximum());
    EXPECT_EQ(root->state().detailScrollActivity, activity + 2) << "nothing moved at the end";

    key(Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    EXPECT_EQ(root->state().detailActiveColumn, DetailColumn::meta);
    const int value = content->verticalScrollBar()->value();
    key(Qt::Key_Up);
    EXPECT_EQ(content->verticalScrollBar()->value(), value) << "the meta column fits: nothing scrolls";
}

// Page Down and Page Up page the content as Alt+Down and Alt+Up do.
TEST_F(DetailPageTest, PageDownAndPageUpPageTheContent)
{
    show();
    root->state().reduceMotion = true;
    model->notes().openDetail(idOf("line 0"));
    drainMainThread();
    QScrollBar* bar = page->body()->contentScroll()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 2 * bar->pageStep());
    key(Qt::Key_Down, Qt::AltModifier);
    const int page = bar->value();
    ASSERT_GT(page, 64) << "a page is more than a line";
    key(Qt::Key_Up, Qt::AltModifier);
    ASSERT_EQ(bar->value(), 0);

    key(Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), page);
    key(Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), 2 * page);
    key(Qt::Key_PageUp);
    EXPECT_EQ(bar->value(), page);
    EXPECT_FALSE(model->layers().route().isList());
}

// The Share button of the top bar is the share picker's anchor: the picker hangs from it.
TEST_F(DetailPageTest, TheSharePickerHangsFromTheTopBarsShareButton)
{
    show();
    model->notes().openDetail(idOf("alpha"));
    drainMainThread();
    TovanelButton* button = page->topBar()->actionButton(QStringLiteral("detail.share"));
    ASSERT_NE(button, nullptr);
    std::optional<QPoint> pickerAt;
    QObject::connect(&root->actionsPort().sending().share(), &ShareCommand::pickerShown,
        [&](SharePicker*, QPoint topLeft) { pickerAt = topLeft; });

    const QPoint bottomLeft = button->mapToGlobal(QPoint(0, button->height()));
    for (const char* way : {"key", "click"}) {
        SCOPED_TRACE(way);
        pickerAt.reset();
        if (way == std::string_view("key"))
            key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, "\x13");
        else
            button->click();
        ASSERT_TRUE(waitUntil([&] { return pickerAt.has_value(); }));
        EXPECT_EQ(*pickerAt, bottomLeft);
        // Closed as Escape closes it: a picker finished behind its menu's back would leave the menu up, taking the
        // next test's keys.
        if (QWidget* menu = QApplication::activePopupWidget())
            menu->close();
        drainMainThread();
        EXPECT_EQ(root->actionsPort().sending().presenter().picker(), nullptr);
    }
}

TEST_F(DetailPageTest, ANewItemRebuildsTheBodyAfterItsOpenNoteCommits)
{
    show();
    model->notes().openDetail(idOf("alpha"));
    drainMainThread();
    NoteEditor* first = page->body()->noteEditor();
    ASSERT_NE(first, nullptr);
    first->focusField();
    first->field()->insertPlainText(QStringLiteral("  remember this "));
    model->notes().openDetail(idOf("gamma"));
    EXPECT_EQ(history.entryWithID(idOf("alpha"))->note, QStringLiteral("remember this"));
    NoteEditor* second = page->body()->noteEditor();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->text().isEmpty());
}

TEST_F(DetailPageTest, AnEditThatEmptiesTheItemDeletesItAndOffersUndoOnlyForItsOwnDeletion)
{
    show();
    const QUuid alpha = idOf("alpha");
    model->notes().openDetail(alpha);
    page->commitContentEdit(*history.entryWithID(alpha), QStringLiteral("alpha"));
    EXPECT_FALSE(model->layers().route().isList()) << "an unchanged commit keeps the page";
    EXPECT_FALSE(model->toasts().toast());

    // The editor stages its draft before it commits; the draft that deleted the item must not outlive the Undo and
    // delete it again when the popup hides.
    model->notes().stageContentEdit(alpha, QStringLiteral(" \n "));
    page->commitContentEdit(*history.entryWithID(alpha), QStringLiteral(" \n "));
    EXPECT_TRUE(model->layers().route().isList());
    ASSERT_TRUE(model->toasts().toast());
    EXPECT_EQ(model->toasts().toast()->message, QStringLiteral("Deleted"));
    model->toasts().runToastUndo();
    model->notes().flushPendingDetailEdits(PopupNotes::FlushWrites::queued);
    ASSERT_TRUE(history.entryWithID(alpha));
    EXPECT_EQ(history.entryWithID(alpha)->text, QStringLiteral("alpha"));

    // A late commit for an item deleted elsewhere goes back to the list without an Undo that would undo another
    // change.
    const QUuid gamma = idOf("gamma");
    model->notes().openDetail(gamma);
    const ClipboardEntry stale = *history.entryWithID(gamma);
    model->toasts().dismissToast();
    history.deleteEntryNow(gamma);
    page->commitContentEdit(stale, QStringLiteral(""));
    EXPECT_TRUE(model->layers().route().isList());
    EXPECT_FALSE(model->toasts().toast());
}

// The content editor as the popup hands it the keys, in both of its modes (above 64,000 units the large one): the
// edit chord opens it with the keyboard, typed letters go into the text and not to the search, Ctrl+Z takes the
// typed run back, Ctrl+Return commits, and leaving the field commits what was typed since.
TEST_F(DetailPageTest, TheContentEditorTypesUndoesAndCommitsInBothModes)
{
    show();
    for (const int lines : {600, 9000}) {
        const QString text = longText(lines);
        const ClipboardEntry entry = item(text);
        const char* mode = text.size() > 64000 ? "large" : "normal";
        EditableClipPreview* preview = openEditablePage(entry);
        ASSERT_NE(preview, nullptr) << mode;
        ContentEditorField* field = preview->preview()->textEditor();

        key(Qt::Key_E, Qt::ControlModifier);
        drainMainThread();
        ASSERT_TRUE(preview->isEditing()) << mode;
        EXPECT_EQ(QApplication::focusWidget(), field->editorWidget()) << mode;
        for (const char* letter : {"y", "z"})
            key(QChar::fromLatin1(*letter).toUpper().unicode(), Qt::NoModifier, QString::fromLatin1(letter));
        EXPECT_EQ(preview->draft(), text + QStringLiteral("yz")) << mode;
        EXPECT_TRUE(model->search().query().isEmpty()) << mode << ": the letters went to the search";
        key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(preview->draft(), text) << mode;

        key(Qt::Key_Exclam, Qt::NoModifier, QStringLiteral("!"));
        key(Qt::Key_Return, Qt::ControlModifier, QStringLiteral("\r"));
        drainMainThread();
        EXPECT_EQ(history.entryWithID(entry.id)->text, text + QStringLiteral("!")) << mode;
        EXPECT_FALSE(preview->isEditing()) << mode;

        key(Qt::Key_E, Qt::ControlModifier);
        drainMainThread();
        key(Qt::Key_Question, Qt::NoModifier, QStringLiteral("?"));
        ASSERT_NE(page->body()->noteEditor(), nullptr);
        page->body()->noteEditor()->focusField();
        drainMainThread();
        EXPECT_EQ(history.entryWithID(entry.id)->text, text + QStringLiteral("!?")) << mode << ": the blur commits";
        model->layers().setRoute(PopupRoute::list());
        drainMainThread();
    }
}

// A saved edit is the text the next edit starts from: undo in the new edit takes back what was typed since, never
// the saved letters before it (typed at the same place, the two runs would otherwise make one step), and a commit
// after it keeps the saved text. In both modes of the editor.
TEST_F(DetailPageTest, UndoInANewEditStopsAtTheTextAsLastSavedInBothModes)
{
    show();
    for (const int lines : {600, 9000}) {
        const QString text = longText(lines);
        const ClipboardEntry entry = item(text);
        const char* mode = text.size() > 64000 ? "large" : "normal";
        EditableClipPreview* preview = openEditablePage(entry);
        ASSERT_NE(preview, nullptr) << mode;
        // The texts are long: a mismatch tells its end.
        const auto ends = [&](const QString& shown, const char* typed) {
            const QString wanted = text + QString::fromLatin1(typed);
            return shown == wanted ? ::testing::AssertionSuccess()
                                   : ::testing::AssertionFailure()
                    << mode << ": ends in \"" << qPrintable(shown.right(6)) << "\", not in \""
                    << qPrintable(wanted.right(6)) << "\"";
        };

        key(Qt::Key_E, Qt::ControlModifier);
        drainMainThread();
        key(Qt::Key_Y, Qt::NoModifier, QStringLiteral("y"));
        key(Qt::Key_Return, Qt::ControlModifier, QStringLiteral("\r"));
        drainMainThread();
        ASSERT_TRUE(ends(history.entryWithID(entry.id)->text.toString(), "y"));
        ASSERT_FALSE(preview->isEditing()) << mode;

        key(Qt::Key_E, Qt::ControlModifier);
        drainMainThread();
        ASSERT_TRUE(preview->isEditing()) << mode;
        key(Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
        key(Qt::Key_W, Qt::NoModifier, QStringLiteral("w"));
        EXPECT_TRUE(ends(preview->draft(), "yzw"));
        key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(ends(preview->draft(), "y")) << "one undo";
        key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(ends(preview->draft(), "y")) << "a second undo";
        key(Qt::Key_Return, Qt::ControlModifier, QStringLiteral("\r"));
        drainMainThread();
        EXPECT_TRUE(ends(history.entryWithID(entry.id)->text.toString(), "y")) << "the commit after the undo";
        model->layers().setRoute(PopupRoute::list());
        drainMainThread();
    }
}

// The page hands its body the inputs at each of its signals, most often the same ones again: only a change reaches
// the sub-views, and the facts are built again only when the item changes (a find keystroke leaves them be).
TEST_F(DetailPageTest, RepeatedOrFindOnlyUpdatesLeaveTheFactsAsBuilt)
{
    show();
    const QUuid id = idOf("alpha");
    model->notes().openDetail(id);
    drainMainThread();
    const auto shownFacts = [&]() -> InfoGroup* {
        for (InfoGroup* group : page->body()->findChildren<InfoGroup*>())
            if (group->isVisibleTo(page->body()))
                return group;
        return nullptr;
    };
    InfoGroup* facts = shownFacts();
    ASSERT_NE(facts, nullptr);
    page->sync();
    model->layers().setDetailFindQuery(QStringLiteral("alp"));
    drainMainThread();
    EXPECT_EQ(shownFacts(), facts);
    history.editContent(id, QStringLiteral("alpha and more words"), false);
    drainMainThread();
    EXPECT_NE(shownFacts(), facts) << "the item changed: its counts are new";
}

// A long text's page shows before its counts are taken: its Information rows hold an ellipsis while the pool counts
// it, then the counts; a short text's counts are there at once.
TEST_F(DetailPageTest, ALongTextsCountsAreTakenOffThePageAndShownWhenReady)
{
    show();
    const auto shownValue = [&](const QString& label) -> QString {
        for (InfoGroup* group : page->body()->findChildren<InfoGroup*>()) {
            if (!group->isVisibleTo(page->body()))
                continue;
            for (InfoRowView* row : group->rowViews())
                if (row->row().label == label)
                    return row->row().value;
        }
        return QStringLiteral("(no row)");
    };
    const QString line = QStringLiteral("one two-three four\n");
    const QString text = line.repeated(16000);
    ASSERT_GT(text.size(), kTextMetricsBackgroundFrom);
    const ClipboardEntry entry = item(text);
    setHistory({entry, item("alpha beta")});
    drainMainThread();
    TextMetricsCache::resetForTesting();

    // The counts land through the event loop: right after the page opened they cannot be there unless they were
    // taken on the way in.
    model->notes().openDetail(entry.id);
    EXPECT_EQ(shownValue(QStringLiteral("Words")), QStringLiteral("\u2026"));
    EXPECT_EQ(shownValue(QStringLiteral("Lines")), QStringLiteral("\u2026"));
    const QString words = formatInformationCount(qint64(text.size() / line.size()) * 3);
    EXPECT_TRUE(waitUntil([&] { return shownValue(QStringLiteral("Words")) == words; }, 20000))
        << shownValue(QStringLiteral("Words")).toStdString();
    EXPECT_EQ(shownValue(QStringLiteral("Lines")), formatInformationCount(text.size() / line.size()));

    model->notes().openDetail(idOf("alpha"));
    drainMainThread();
    EXPECT_EQ(shownValue(QStringLiteral("Words")), QStringLiteral("2"));
}

// The page is heard by its title, its caption and the item's short measure, the measure the Information group or
// the caption already has: a text's words (a long text's once its counts land from the pool, never counted for the
// name), a copy of several files' number of files, an image's size.
TEST_F(DetailPageTest, ThePageIsNamedByItsTitleCaptionAndTheItemsShortMeasure)
{
    show();
    FileListFixture files({"a/report.txt", "b/notes.md", "c/todo.txt"});
    ClipboardEntry image = item("", false, ClipboardContentType::Image);
    image.pixelWidth = 1920;
    image.pixelHeight = 1080;
    image.imageFormat = QStringLiteral("PNG");
    image.byteSize = 2'400'000;
    const ClipboardEntry link = item("https://example.com/a", false, ClipboardContentType::Link);
    const QString line = QStringLiteral("one two-three four\n");
    const ClipboardEntry longText = item(line.repeated(16000));
    setHistory({item("the quick brown fox jumps over lazy dogs"), files.entry, image, link, longText});
    drainMainThread();
    TextMetricsCache::resetForTesting();
    const auto nameOf = [&](const ClipboardEntry& entry) {
        model->notes().openDetail(entry.id);
        drainMainThread();
        return page->topBar()->accessibleName();
    };
    EXPECT_EQ(nameOf(history.entries().first()), QStringLiteral("Clip details, Text, 8 words"));
    EXPECT_EQ(nameOf(files.entry), "Clip details, File, " + QLocale().toString(3) + " files");
    EXPECT_EQ(nameOf(image), "Clip details, 1920 × 1080 · PNG, " + formatFileByteCount(2'400'000));
    EXPECT_EQ(nameOf(link), "Clip details, " + entryKindCaption(link));

    model->notes().openDetail(longText.id);
    EXPECT_EQ(page->topBar()->accessibleName(), QStringLiteral("Clip details, Text"));
    const QString named = "Clip details, Text, " + QLocale().toString(16000 * 3) + " words";
    EXPECT_TRUE(waitUntil([&] { return page->topBar()->accessibleName() == named; }, 20000))
        << page->topBar()->accessibleName().toStdString();
}

// The way in opens the "detail" span and the way out "detail-back"; each ends when what it shows first paints (the
// page's body, then the list), once, and moving between items on the page opens none.
TEST_F(DetailPageTest, TheWayInAndOutSpansEndAtTheFirstFrameOfWhatTheyShow)
{
    show();
    ASSERT_TRUE(waitUntil([&] { return root->list()->isVisible(); }, 20000));
    spans.clear();
    model->notes().openDetail(idOf("alpha"));
    EXPECT_EQ(spans, QStringList {QStringLiteral("detail")}) << "the span ends at a paint, not at the route change";
    ASSERT_TRUE(waitUntil([&] { return spans.size() == 2; }, 20000));
    EXPECT_EQ(spans.last(), QStringLiteral("first frame"));

    model->notes().openDetail(idOf("gamma"));
    page->body()->update();
    drainMainThread();
    EXPECT_EQ(spans.size(), 2) << "another item on the page is no way in";

    model->layers().setRoute(PopupRoute::list());
    EXPECT_EQ(spans.size(), 3);
    EXPECT_EQ(spans.last(), QStringLiteral("detail-back"));
    ASSERT_TRUE(waitUntil([&] { return spans.size() == 4; }, 20000));
    EXPECT_EQ(spans.last(), QStringLiteral("first frame"));
    page->body()->update();
    root->list()->update();
    drainMainThread();
    EXPECT_EQ(spans.size(), 4) << "a span ends once";
}

// A copy of several files: its page lists them all, shows the one chosen and Space previews that one, else the
// first. The name that is not UTF-8 shows with a replacement character.
TEST_F(DetailPageTest, ASeveralFileItemListsEveryFileAndSpacePreviewsTheChosenOne)
{
    FileListFixture files({"a/report.txt", "b/notes.md", "a/caf\xE9.txt"});
    FileListCard* card = openFilePage(files.entry);
    ASSERT_NE(card, nullptr);
    const FileListModel* rows = card->model();
    ASSERT_EQ(rows->rowCount(), 3);
    const QString root = files.dir.path();
    const QList<std::pair<QString, QString>> expected {
        {"report.txt", root + "/a"}, {"notes.md", root + "/b"}, {QStringLiteral("caf\uFFFD.txt"), root + "/a"}};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(rows->index(row).data().toString(), expected.at(row).first);
        EXPECT_EQ(rows->index(row).data(FileListModel::FolderRole).toString(), expected.at(row).second);
    }

    key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    EXPECT_TRUE(log.lines.contains("onFilePreview(" + root + "/a/report.txt)")) << log.lines.join(", ").toStdString();

    // A click on the second row chooses it: the card above shows it and Space previews it.
    QListView* list = card->list();
    const QPoint point = list->visualRect(rows->index(1)).center();
    QMouseEvent press(QEvent::MouseButtonPress, point, list->viewport()->mapToGlobal(point), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, point, list->viewport()->mapToGlobal(point), Qt::LeftButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &press);
    QApplication::sendEvent(list->viewport(), &release);
    ASSERT_EQ(card->chosenRow(), 1);
    auto* shown = qobject_cast<FileClipCard*>(page->body()->preview()->preview()->fileCard());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->accessibleName(), QStringLiteral("notes.md"));
    log.lines.clear();
    key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    EXPECT_EQ(log.lines, QStringList {"onFilePreview(" + root + "/b/notes.md)"});

    // Another item's page, and back: the first file is chosen again.
    model->notes().openDetail(history.entries().last().id);
    drainMainThread();
    model->notes().openDetail(files.entry.id);
    drainMainThread();
    log.lines.clear();
    key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    EXPECT_EQ(log.lines, QStringList {"onFilePreview(" + root + "/a/report.txt)"});
}

// The list of files is a stop of the page's keyboard: Tab gives it the keyboard and ↑ and ↓ then choose the file the
// card shows and Space previews, where they scroll the page otherwise; Tab goes on to the meta column, and the
// page's own keys keep acting from the list. To screen readers it is a list named by its header, its items named by
// the file's name and folder.
TEST_F(DetailPageTest, TabGivesTheFileListTheKeyboardWhereTheArrowsChooseTheFileAndScreenReadersHearIt)
{
    FileListFixture files({"a/report.txt", "b/notes.md", "a/todo.txt"});
    FileListCard* card = openFilePage(files.entry);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(page->body()->twoColumns());
    QListView* list = card->list();
    const QString folder = files.dir.path();
    const auto shownName = [&] {
        auto* shown = qobject_cast<FileClipCard*>(page->body()->preview()->preview()->fileCard());
        return shown ? shown->accessibleName() : QString();
    };

    key(Qt::Key_Down);
    EXPECT_EQ(card->chosenRow(), 0) << "without the keyboard the list is left alone";
    EXPECT_FALSE(list->hasFocus());

    key(Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    EXPECT_TRUE(list->hasFocus());
    EXPECT_EQ(root->state().detailActiveColumn, DetailColumn::files);
    key(Qt::Key_Down);
    EXPECT_EQ(card->chosenRow(), 1);
    EXPECT_EQ(shownName(), QStringLiteral("notes.md")) << "the card above follows the choice";
    log.lines.clear();
    key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    EXPECT_EQ(log.lines, QStringList {"onFilePreview(" + folder + "/b/notes.md)"});
    key(Qt::Key_End);
    EXPECT_EQ(card->chosenRow(), 2);
    key(Qt::Key_Up);
    EXPECT_EQ(card->chosenRow(), 1);
    key(Qt::Key_Right);
    EXPECT_EQ(card->chosenRow(), 1);
    EXPECT_FALSE(model->layers().route().isList());

    // The list and its rows as screen readers read them.
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->role(), QAccessible::List);
    EXPECT_EQ(element->text(QAccessible::Name), QStringLiteral("3 Files"));
    EXPECT_TRUE(element->state().focused);
    ASSERT_EQ(element->childCount(), 3);
    QAccessibleInterface* row = element->child(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->role(), QAccessible::ListItem);
    EXPECT_EQ(row->text(QAccessible::Name), "notes.md, in " + folder + "/b");

    // Tab goes on to the meta column: the page's bar holds the keyboard again and the arrows scroll.
    key(Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    EXPECT_EQ(root->state().detailActiveColumn, DetailColumn::meta);
    EXPECT_FALSE(list->hasFocus());
    EXPECT_TRUE(page->topBar()->hasFocus());
    key(Qt::Key_Down);
    EXPECT_EQ(card->chosenRow(), 1);
    key(Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    EXPECT_EQ(root->state().detailActiveColumn, DetailColumn::content);
    EXPECT_FALSE(list->hasFocus());

    // A press in the list gives it the keyboard too; a press in the other column takes it back.
    const QPoint point = list->visualRect(card->model()->index(0)).center();
    click(list->viewport(), point);
    EXPECT_EQ(card->chosenRow(), 0);
    EXPECT_TRUE(list->hasFocus());
    EXPECT_EQ(root->state().detailActiveColumn, DetailColumn::files);
    key(Qt::Key_Down);
    EXPECT_EQ(card->chosenRow(), 1);
    QWidget* meta = page->body()->metaScroll()->viewport();
    click(meta, QPoint(10, 10));
    EXPECT_EQ(root->state().detailActiveColumn, DetailColumn::meta);
    EXPECT_FALSE(list->hasFocus());

    // ← leaves the page from the list as from anywhere on it.
    key(Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    key(Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    ASSERT_TRUE(list->hasFocus());
    key(Qt::Key_Left);
    EXPECT_TRUE(model->layers().route().isList());
}

// A hundred thousand files are one model's rows, painted by a delegate: the list holds no widget per file.
TEST(DetailFileList, AHundredThousandFilesAreRowsOfOneModel)
{
    const qsizetype count = 100000;
    QList<QByteArray> paths;
    paths.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        paths.append("/data/photos/" + QByteArray::number(i) + ".jpg");
    ClipboardEntry entry = item(QString::fromUtf8(paths.first()), false, ClipboardContentType::File);
    entry.lineCount = count;
    entry.richBlobFilename = QStringLiteral("files.pbrich");
    QWidget host;
    FileListCard card(
        entry, [&](const ClipboardEntry&, ItemFiles::Done done) { done(paths); }, &host);
    host.resize(400, 600);
    card.resize(400, card.sizeHint().height());
    host.show();
    drainMainThread();
    EXPECT_EQ(card.model()->rowCount(), count);
    EXPECT_LT(card.findChildren<QWidget*>().size(), 20);
    card.list()->scrollToBottom();
    const QModelIndex last = card.list()->indexAt(QPoint(10, card.list()->viewport()->height() - 4));
    EXPECT_EQ(last.row(), count - 1);
    EXPECT_EQ(last.data().toString(), QStringLiteral("99999.jpg"));
}

TEST(DetailBodyLayout, SwitchesToOneColumnBelow460PointsWithTheIdentityStripFirst)
{
    DetailScrollTarget target;
    DetailBody body({}, &target);
    DetailBodyInputs inputs;
    inputs.entry = item("hello");
    body.resize(460, 400);
    body.setInputs(inputs);
    body.show();
    EXPECT_TRUE(body.twoColumns());
    EXPECT_EQ(body.contentScroll()->width(), 270);
    EXPECT_NE(body.noteEditor(), nullptr);
    EXPECT_EQ(body.identityStrip(), nullptr);

    body.resize(459, 400);
    EXPECT_FALSE(body.twoColumns());
    EXPECT_EQ(body.noteEditor(), nullptr);
    ASSERT_NE(body.identityStrip(), nullptr);
    EXPECT_TRUE(body.identityStrip()->collapsed());
    EXPECT_EQ(body.contentScroll()->width(), 459);
    EXPECT_FALSE(body.metaScroll()->isVisible());
    EXPECT_EQ(target.columnScrollView, body.contentScroll());
}

TEST(DetailNoteEditor, ReturnCommitsOnceShiftReturnAddsALineAndRemoveDropsTheNote)
{
    QStringList calls;
    NoteEditorCallbacks callbacks;
    callbacks.setNote = [&](const std::optional<QString>& note) { calls.append(note.value_or("<none>")); };
    ClipboardEntry entry = item("hello");
    entry.note = QStringLiteral("old");
    NoteEditor editor(entry, false, PopupBindings::defaultBindings(), callbacks);
    editor.resize(300, 120);
    editor.show();
    editor.focusField();
    QApplication::setActiveWindow(&editor);
    editor.field()->selectAll();
    editor.field()->insertPlainText(QStringLiteral("new"));
    QKeyEvent shiftReturn(QEvent::KeyPress, Qt::Key_Return, Qt::ShiftModifier, QStringLiteral("\r"));
    QApplication::sendEvent(editor.field(), &shiftReturn);
    EXPECT_EQ(editor.text(), QStringLiteral("new\n"));
    EXPECT_TRUE(calls.isEmpty());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(editor.field(), &enter);
    editor.commitNote(); // the loss of focus or the editor leaving: no second call
    EXPECT_EQ(calls, QStringList {"new"});

    editor.removeNote();
    EXPECT_EQ(calls, (QStringList {"new", "<none>"}));
    EXPECT_TRUE(editor.text().isEmpty());
    EXPECT_FALSE(editor.removeButton()->isVisible());
}

TEST(DetailDomainHeader, ReadsCopiedForAMomentAndANewDomainEndsItAtOnce)
{
    QStringList writes;
    DomainCopyHeader header(QStringLiteral("example.com"), [&](const QString& text) { writes.append(text); });
    header.resize(200, 20);
    header.show();
    header.button()->click();
    EXPECT_EQ(writes, QStringList {"example.com"});
    EXPECT_TRUE(header.copied());
    EXPECT_EQ(header.shownText(), QStringLiteral("Copied"));
    EXPECT_TRUE(waitUntil([&] { return !header.copied(); }, 3000));
    EXPECT_EQ(header.shownText(), QStringLiteral("example.com"));

    header.copyDomain();
    header.setDomain(QStringLiteral("other.org"));
    EXPECT_FALSE(header.copied());
    EXPECT_EQ(header.shownText(), QStringLiteral("other.org"));
}

TEST(DetailFooterView, NarrowingDropsTheWebHintThenTheCopyHintsAndKeepsBack)
{
    DetailFooter footer({});
    footer.setGroups(detailFooterGroups(
        item("hello"), PopupBindings::defaultBindings(), false, WebSearchEngine::Google, std::nullopt, false));
    footer.resize(600, 30);
    footer.show();
    EXPECT_EQ(footer.shownRow(), (DetailFooterRowSwitches {true, true, true}));
    EXPECT_EQ(footer.shownHints().last().label, QStringLiteral("Back"));
    footer.resize(int(footer.idealWidth({true, false, true})), 30);
    EXPECT_EQ(footer.shownRow(), (DetailFooterRowSwitches {true, false, true}));
    footer.resize(20, 30);
    EXPECT_EQ(footer.shownHints(), (QList<DetailFooterHint> {{"←", "Back"}}));
}

TEST(DetailFileCard, TheChipShowsOnHoverOnceTheFileIsFoundAndOpensThePreview)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("hello");
    file.close();
    ClipboardEntry entry = item(path);
    entry.kind = ClipboardContentType::File;
    int previews = 0;
    FileClipCard card(entry, {}, [&] { previews += 1; });
    // Its hint comes in the popup's own bubble, never as the desktop's tooltip.
    EXPECT_TRUE(card.toolTip().isEmpty());
    EXPECT_NE(card.findChild<HoverHint*>(), nullptr);
    card.resize(320, 120);
    card.show();
    card.setHovering(true);
    EXPECT_FALSE(card.chip()->isVisible()) << "hidden until the check answers";
    ASSERT_TRUE(waitUntil([&] { return card.chip()->isVisible(); }));
    card.chip()->click();
    EXPECT_EQ(previews, 1);
    card.setHovering(false);
    EXPECT_FALSE(card.chip()->isVisible());

    // A file that is gone never shows the chip.
    std::atomic<int> checks = 0;
    FileClipCard gone(entry, {}, [] {});
    gone.fileExists = [&](const QString&) {
        checks += 1;
        return false;
    };
    gone.resize(320, 120);
    gone.show();
    gone.setHovering(true);
    ASSERT_TRUE(waitUntil([&] { return checks >= 2 && !gone.probeState().exists; }));
    drainMainThread();
    EXPECT_FALSE(gone.chip()->isVisible());
}

TEST(DetailFileCard, APathTakesTwoLinesAtMostCutInTheMiddle)
{
    const QFont font = monospacedFont(11.5);
    const QFontMetricsF metrics(font);
    const double column = metrics.horizontalAdvance(QString(40, QLatin1Char('x')));
    const QString fits = QStringLiteral("/tmp/report.txt");
    const QString twoLines = QStringLiteral("/home/someone/projects/tovanel/docs/notes/summary-of-the-week.md");
    QString deep = QStringLiteral("/home/someone");
    for (int level = 0; level < 12; ++level)
        deep += QStringLiteral("/folder-%1").arg(level);
    deep += QStringLiteral("/final-report.pdf");

    EXPECT_EQ(FileClipCard::pathLines(fits, font, column), QStringList {fits});
    const QStringList wrapped = FileClipCard::pathLines(twoLines, font, column);
    ASSERT_EQ(wrapped.size(), 2);
    EXPECT_EQ(wrapped.join(QString()), twoLines) << "nothing is cut when two lines hold it";
    const QStringList cut = FileClipCard::pathLines(deep, font, column);
    ASSERT_EQ(cut.size(), 2);
    EXPECT_TRUE(deep.startsWith(cut.first()));
    EXPECT_TRUE(cut.last().contains(QChar(0x2026)));
    EXPECT_TRUE(cut.last().endsWith(QStringLiteral("final-report.pdf"))) << cut.last().toStdString();
    for (const QStringList& lines : {wrapped, cut})
        for (const QString& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), column + 0.5) << line.toStdString();
}

} // namespace
} // namespace tovanel::testing
