#include "detail/DetailPage.h"

#include "detail/ClipPreview.h"
#include "detail/DetailBody.h"
#include "detail/DetailFooter.h"
#include "detail/DetailTopBar.h"
#include "detail/EditableClipPreview.h"
#include "detail/FileListCard.h"
#include "detail/ImagePreview.h"
#include "detail/model/DetailFooterHints.h"
#include "detail/model/DetailInformation.h"
#include "detail/model/DetailToolbarActions.h"
#include "history/ClipboardStore.h"
#include "paste/PasteTargetTracker.h"
#include "platform/Diagnostics.h"
#include "platform/Log.h"
#include "popup/model/PopupModel.h"
#include "popup/views/actions/PopupActions.h"
#include "popup/views/list/HistoryList.h"
#include "popup/views/root/PageMotion.h"
#include "popup/views/root/PopupActionsPort.h"
#include "popup/views/root/PopupRootEnvironmentImpl.h"
#include "popup/views/root/PopupRootView.h"
#include "popup/views/root/SearchFocusKeeper.h"
#include "settings/AppSettings.h"
#include "ui/controls/ScrollIndicator.h"
#include "ui/images/BlobImage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QListView>
#include <QScrollArea>

namespace tovanel {

namespace {

DetailScrollStep stepFor(int amount, DetailScrollMode mode)
{
    switch (mode) {
    case DetailScrollMode::lines:
        return DetailScrollStep::lines(amount);
    case DetailScrollMode::page:
        return DetailScrollStep::pages(amount);
    case DetailScrollMode::edge:
        break;
    }
    return DetailScrollStep::edge(amount == 1);
}

log::Logger findLog()
{
    return log::Logger(QStringLiteral("detail"));
}

DetailScrolled scrolledFor(DetailScrollOutcome outcome)
{
    switch (outcome) {
    case DetailScrollOutcome::contentColumn:
        return DetailScrolled::content;
    case DetailScrollOutcome::metaColumn:
        return DetailScrolled::meta;
    case DetailScrollOutcome::editor:
        return DetailScrolled::contentEditor;
    case DetailScrollOutcome::none:
        break;
    }
    return DetailScrolled::none;
}

void flashThumb(QAbstractScrollArea* area)
{
    if (!area)
        return;
    if (auto* indicator = area->findChild<OverlayScrollIndicator*>(QString(), Qt::FindDirectChildrenOnly))
        indicator->noteActivity();
}

} // namespace

DetailPage* DetailPage::install(PopupRootView& root, DetailPageServices services)
{
    return new DetailPage(root, std::move(services));
}

DetailPage::DetailPage(PopupRootView& root, DetailPageServices services)
    : QObject(&root)
    , m_root(root)
    , m_services(std::move(services))
    , m_scroller(std::make_unique<DetailScroller>(root.state().detailScrollTarget))
{
    PopupModel& model = root.model();
    m_topBar = new DetailTopBar([&model] { model.layers().setRoute(PopupRoute::list()); },
        [this](const DetailActionSpec& action) { performAction(action); }, &root.actionsPort().detailShareAnchor());

    DetailBodyCallbacks callbacks;
    callbacks.commitEdit = [this](const ClipboardEntry& entry, const QString& text) { commitContentEdit(entry, text); };
    callbacks.contentDraftChange = [&model](const ClipboardEntry& entry, const QString& text) {
        model.notes().stageContentEdit(entry.id, text);
    };
    callbacks.setNote = [&model](const ClipboardEntry& entry, const std::optional<QString>& note) {
        model.store().setNote(entry.id, note, false);
    };
    callbacks.noteDraftChange
        = [&model](const ClipboardEntry& entry, const QString& text) { model.notes().stageNoteEdit(entry.id, text); };
    callbacks.noteFocusChange = [this](bool focused) { noteFocusChanged(focused); };
    callbacks.searchWeb = [this](const ClipboardEntry& entry) { m_root.actions().searchWeb(entry); };
    callbacks.copy = [this](const ClipboardEntry& entry) { m_root.actionsPort().handlers().copying().copyClip(entry); };
    callbacks.zoom = [this](const ClipboardEntry& entry) { zoom(entry); };
    callbacks.findStatusChange = [this](const std::optional<DetailFindStatus>& status) {
        if (m_root.state().detailFindStatus == status)
            return;
        if (diagnosticsEnabled())
            findLog().info(status ? QStringLiteral("find count=%1 current=%2 overflow=%3")
                                        .arg(status->count)
                                        .arg(status->current ? QString::number(*status->current) : QStringLiteral("-"))
                                        .arg(status->overflow ? 1 : 0)
                                  : QStringLiteral("find count=-"));
        // The bar and the footer show it; a report during a sync is picked up by the sync's next pass.
        m_root.state().detailFindStatus = status;
        sync();
    };
    callbacks.updateOCR = [&model](const ClipboardEntry& entry, const QString& text) {
        model.store().setOCRText(entry.id, text, false);
    };
    callbacks.recognize = [this](const ClipboardEntry& entry) {
        if (m_root.callbacks().onRecognize)
            m_root.callbacks().onRecognize(entry);
    };
    callbacks.ocrDraftChange
        = [&model](const ClipboardEntry& entry, const QString& text) { model.notes().stageOCREdit(entry.id, text); };
    callbacks.findQueryChange = [&model](const QString& text) { model.layers().setDetailFindQuery(text); };
    callbacks.findFocusChange = [this](bool focused) {
        if (m_root.state().detailFindFocused == focused)
            return;
        m_root.state().detailFindFocused = focused;
        Q_EMIT m_root.stateChanged(RootStateChange::detailFindFocused);
    };
    callbacks.findNext = [this] { stepFind(1); };
    callbacks.findPrevious = [this] { stepFind(-1); };
    callbacks.findClose = [this] { m_root.actions().closeDetailFind(); };
    callbacks.activeColumnChange = [this](DetailColumn column) { setActiveColumn(column); };
    callbacks.fileListFocusChange = [this](bool focused, Qt::FocusReason reason) {
        // The list's keys act while it holds the keyboard; when the keyboard goes elsewhere on the page (a note, a
        // press outside), the content is the column again. A window that only lost the keyboard for a while (the
        // file preview over it, a menu) gives it back to the list.
        if (focused)
            setActiveColumn(DetailColumn::files);
        else if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
            && m_root.state().detailActiveColumn == DetailColumn::files)
            setActiveColumn(DetailColumn::content);
    };
    const PopupRootServices& rootServices = root.actionsPort().services();
    callbacks.pasteboardWriteString = rootServices.pasteboardWriteString;
    callbacks.writeDomain = m_services.writeDomain;
    callbacks.webSearchEngine = [&root] { return root.settings().webSearchEngine(); };
    callbacks.fileChosen
        = [this](const std::optional<ClipboardEntry>& file) { m_root.state().detailChosenFile = file; };
    // A long text's counts land after its page shows: its name then says them too.
    callbacks.textMetricsKnown = [this] { sync(); };
    m_body = new DetailBody(std::move(callbacks), &root.state().detailScrollTarget);
    m_footer = new DetailFooter([this] { stepFind(1); });

    root.environment().detailScroller
        = [this](int amount, DetailScrollMode mode, DetailColumn column, bool reduceMotion, double lineScale) {
              return scrolledFor(
                  m_scroller->scroll(stepFor(amount, mode), column == DetailColumn::meta, reduceMotion, lineScale));
          };
    root.setDetailPage({m_topBar, m_body, m_footer});
    m_body->installEventFilter(this);
    if (root.list())
        root.list()->installEventFilter(this);

    connect(&model.layers(), &PopupLayers::routeChanged, this, [this] { routeChanged(); });
    connect(&model.layers(), &PopupLayers::lightboxOpenChanged, this, [this] { sync(); });
    connect(&model.layers(), &PopupLayers::detailFindQueryChanged, this, [this] {
        // Only the length: the text is the user's.
        if (diagnosticsEnabled()) {
            const std::optional<QString>& query = m_root.model().layers().detailFindQuery();
            findLog().info(
                query ? QStringLiteral("find query length=%1").arg(query->size()) : QStringLiteral("find closed"));
        }
        sync();
    });
    connect(&model.store(), &ClipboardStore::versionChanged, this, [this] {
        sync();
        m_root.updatePages();
    });
    connect(&model.results(), &PopupResults::uiSuspendedChanged, this, [this] { sync(); });
    connect(&model.notes(), &PopupNotes::noteFocusRequestIDChanged, this, [this] { sync(); });
    connect(&model.notes(), &PopupNotes::contentEditRequestIDChanged, this, [this] { sync(); });
    AppSettings& settings = root.settings();
    for (auto changed : {&AppSettings::popupBindingsChanged, &AppSettings::webSearchEngineChanged,
             &AppSettings::enterCopiesInsteadOfPastesChanged, &AppSettings::preserveRichContentChanged})
        connect(&settings, changed, this, [this] { sync(); });
    connect(&root, &PopupRootView::stateChanged, this, [this](RootStateChange change) {
        switch (change) {
        case RootStateChange::detailNoteFocusNonce:
            m_body->focusNote();
            break;
        case RootStateChange::beginContentEditNonce:
        case RootStateChange::detailFindNav:
        case RootStateChange::detailFindFocused:
        case RootStateChange::detailFindSelectAllNonce:
            sync();
            break;
        case RootStateChange::detailScrollActivity:
            flashThumb(m_body->contentScroll());
            break;
        case RootStateChange::detailMetaScrollActivity:
            flashThumb(m_body->metaScroll());
            break;
        case RootStateChange::detailActiveColumn:
            keyboardFollowsColumn();
            break;
        case RootStateChange::detailNoteFocused:
            break;
        }
    });
    m_wasDetail = !model.layers().route().isList();
    sync();
}

std::optional<ClipboardEntry> DetailPage::shownEntry() const
{
    const PopupRoute& route = m_root.model().layers().route();
    if (!route.detailID)
        return std::nullopt;
    return m_root.model().results().detailEntry(*route.detailID);
}

void DetailPage::sync()
{
    // A sub-view that commits while it goes writes to the store, which asks for a sync again: that one runs after.
    if (m_syncing) {
        m_syncAgain = true;
        return;
    }
    m_syncing = true;
    do {
        m_syncAgain = false;
        syncOnce();
    } while (m_syncAgain);
    m_syncing = false;
}

void DetailPage::syncOnce()
{
    PopupModel& model = m_root.model();
    const std::optional<ClipboardEntry> entry = shownEntry();
    if (!entry) {
        m_body->clear();
        m_root.state().detailFileList = nullptr;
        return;
    }
    const AppSettings& settings = m_root.settings();
    const PopupRootState& state = m_root.state();
    DetailBodyInputs inputs;
    inputs.entry = *entry;
    inputs.memberships = model.collectionEditing().detailCollections(entry->id);
    inputs.bindings = settings.popupBindings();
    inputs.preserveRichContent = settings.preserveRichContent();
    inputs.find = detailFindBodyQuery();
    inputs.findNav = state.detailFindNav;
    inputs.findWidget = model.layers().detailFindQuery();
    inputs.findWidgetFocus = state.detailFindFocused;
    inputs.findWidgetSelectAllNonce = state.detailFindSelectAllNonce;
    inputs.findWidgetStatus = state.detailFindStatus;
    inputs.beginEditSignal = state.beginContentEditNonce;
    inputs.beginEditOnAppear = model.notes().contentEditRequestID() == entry->id;
    inputs.focusNote = model.notes().noteFocusRequestID() == entry->id;
    m_body->setInputs(inputs);
    m_root.state().detailFileList = m_body->fileList() ? m_body->fileList()->list() : nullptr;
    m_topBar->setContent(QCoreApplication::translate("DetailPage", "Clip details"), entryKindCaption(*entry),
        detailToolbarActions(*entry, settings.popupBindings(), settings.webSearchEngine(),
            detailFindIsAvailable(*entry), model.layers().lightboxOpen()),
        detailSpokenMeasure(*entry, m_body->textMetrics()));
    m_footer->setGroups(detailFooterGroups(*entry, settings.popupBindings(), settings.enterCopiesInsteadOfPastes(),
        settings.webSearchEngine(), state.detailFindStatus, state.detailFindFocused));
}

DetailFindQuery DetailPage::detailFindBodyQuery() const
{
    // The open find bar searches its text as one phrase; without it the page highlights the search's words, as the
    // list does.
    const PopupModel& model = m_root.model();
    if (const std::optional<QString>& text = model.layers().detailFindQuery())
        return DetailFindQuery {*text, HistorySearch::HighlightMatchMode::Phrase};
    return DetailFindQuery {model.search().query(), HistorySearch::HighlightMatchMode::Tokens};
}

void DetailPage::stepFind(int direction)
{
    DetailFindNav& nav = m_root.state().detailFindNav;
    nav = DetailFindNav {nav.nonce + 1, direction};
    Q_EMIT m_root.stateChanged(RootStateChange::detailFindNav);
}

void DetailPage::routeChanged()
{
    const bool detail = !m_root.model().layers().route().isList();
    if (detail != m_wasDetail && m_services.perfOpen) {
        m_services.perfOpen(detail ? QStringLiteral("detail") : QStringLiteral("detail-back"));
        m_awaitingFirstFrame = true;
        m_firstFrameWidget = detail ? static_cast<QWidget*>(m_body) : static_cast<QWidget*>(m_root.list());
    }
    const bool opened = detail && !m_wasDetail;
    m_wasDetail = detail;
    sync();
    if (opened)
        takeKeyboardOnOpen();
    // An image page's first frame shows its placeholder or a smaller picture; the span marks when its own lands.
    if (opened && m_services.perfMark && m_body->preview() && m_body->preview()->preview()->imagePreview())
        connect(
            m_body->preview()->preview()->imagePreview()->image(), &BlobImage::loadFinished, this,
            [this] { m_services.perfMark(QStringLiteral("picture")); }, Qt::SingleShotConnection);
    // The page's pictures are taken once its views show the item.
    if (opened && m_root.routeAnimated() && m_root.isVisible() && shownEntry())
        PageMotion::enterPage(m_topBar, m_body);
}

void DetailPage::setActiveColumn(DetailColumn column)
{
    if (m_root.state().detailActiveColumn == column)
        return;
    m_root.state().detailActiveColumn = column;
    Q_EMIT m_root.stateChanged(RootStateChange::detailActiveColumn);
}

void DetailPage::keyboardFollowsColumn()
{
    // The list of files holds the keyboard while it is the part in use (Tab brings it there), and gives it back to
    // the page's bar when another part is: the content and the meta column are scrolled by keys wherever the
    // keyboard is, and hold no control of their own.
    FileListCard* card = m_body->fileList();
    QListView* list = card ? card->list() : nullptr;
    if (!list)
        return;
    if (m_root.state().detailActiveColumn == DetailColumn::files) {
        if (!list->isVisible() || list->hasFocus())
            return;
        list->setFocus(Qt::TabFocusReason);
        m_body->contentScroll()->ensureWidgetVisible(card, 0, 0);
    } else if (list->hasFocus() && m_topBar->isVisible()) {
        m_topBar->setFocus(Qt::OtherFocusReason);
    }
}

void DetailPage::takeKeyboardOnOpen()
{
    // The list's field gives the keyboard up as the page opens. Left to Qt, it goes on to the next control in the
    // chain, the footer's "?" button, where Space or Return would press it; the page's bar holds it instead, a
    // control of none, and the page's keys act as they do wherever the keyboard is. A note or an editor that took
    // it as the page synced keeps it.
    QWidget* focused = QApplication::focusWidget();
    if (focused && m_body->isAncestorOf(focused))
        return;
    if (m_topBar->isVisible())
        m_topBar->setFocus(Qt::OtherFocusReason);
}

bool DetailPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && m_awaitingFirstFrame && watched == m_firstFrameWidget) {
        m_awaitingFirstFrame = false;
        if (m_services.perfFirstFrame)
            m_services.perfFirstFrame();
    }
    return QObject::eventFilter(watched, event);
}

void DetailPage::noteFocusChanged(bool focused)
{
    PopupRootState& state = m_root.state();
    state.detailNoteFieldFocused = focused;
    if (state.detailNoteFocused != focused) {
        state.detailNoteFocused = focused;
        Q_EMIT m_root.stateChanged(RootStateChange::detailNoteFocused);
    }
    // A request to focus the note is used up once the field really holds the keyboard.
    if (focused)
        m_root.model().notes().setNoteFocusRequestID(std::nullopt);
}

void DetailPage::commitContentEdit(const ClipboardEntry& entry, const QString& text)
{
    PopupModel& model = m_root.model();
    ClipboardStore& store = model.store();
    // Only a commit whose own edit removed the item offers Undo: a commit that arrives after the item was deleted
    // elsewhere would otherwise undo whatever the history changed last.
    const bool existed = store.entryWithID(entry.id).has_value();
    store.editContent(entry.id, text, false);
    if (store.entryWithID(entry.id))
        return;
    // The draft that emptied the item is done with: staged, it would delete the item again after an Undo.
    model.notes().dropStagedContentEdit(entry.id);
    model.layers().setRoute(PopupRoute::list());
    if (existed)
        model.actionTargets().showDeleteToast(1);
}

void DetailPage::zoom(const ClipboardEntry& entry)
{
    if (entry.kind == ClipboardContentType::File) {
        if (m_root.callbacks().onFilePreview)
            m_root.callbacks().onFilePreview(entry);
        return;
    }
    if (m_root.state().detailFindFocused) {
        m_root.state().detailFindFocused = false;
        Q_EMIT m_root.stateChanged(RootStateChange::detailFindFocused);
    }
    m_root.focusKeeper().endTextEditing();
    m_root.model().layers().setLightboxOpen(true);
}

void DetailPage::performAction(const DetailActionSpec& action)
{
    const std::optional<ClipboardEntry> entry = shownEntry();
    if (!entry)
        return;
    switch (action.verb) {
    case DetailActionVerb::copy:
        m_root.actionsPort().handlers().copying().copyClip(*entry);
        break;
    case DetailActionVerb::saveToFile:
        m_root.actions().saveToFile(*entry);
        break;
    case DetailActionVerb::share:
        m_root.actions().shareActiveEntry();
        break;
    case DetailActionVerb::copyImage:
        if (m_root.callbacks().onCopyImage)
            m_root.callbacks().onCopyImage(*entry);
        break;
    case DetailActionVerb::web:
        // A several-file item's file chosen in its list, as the card shows it.
        m_root.actions().searchWeb(entry->kind == ClipboardContentType::File ? m_body->shownFile() : *entry);
        break;
    case DetailActionVerb::find:
        m_root.actions().openDetailFind();
        break;
    }
}

} // namespace tovanel
