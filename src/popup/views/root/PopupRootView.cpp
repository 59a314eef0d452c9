/*
 * Builds the popup's root widget: a column of header, content and footer, with layers stacked over
 * it and a painted rim on top. A key press is resolved against a fresh keyState and handed to
 * perform, whose dispatch works on the model port and the current actions. Changes come back
 * through the hooks given to PopupModelReactions, which recompute the footer, the visible page and
 * the layers from the model instead of patching single widgets. The helpers share m_state and
 * m_context, so those are filled before the helpers are built. The detail page, grid and scope bar
 * are handed in by setters, each of which ends by running updatePages.
 */
#include "popup/views/root/PopupRootView.h"

#include "history/ClipboardStore.h"
#include "paste/PasteTargetTracker.h"
#include "platform/Diagnostics.h"
#include "platform/Log.h"
#include "popup/model/PopupModel.h"
#include "popup/model/header/FilterMenuSession.h"
#include "popup/model/keys/PopupKeyResolver.h"
#include "popup/views/PaintedEdgeProbe.h"
#include "popup/views/PopupPanel.h"
#include "popup/views/actions/PopupActions.h"
#include "popup/views/header/FilterControlsBar.h"
#include "popup/views/header/FilterMenuOverlay.h"
#include "popup/views/header/FooterBar.h"
#include "popup/views/header/FooterTexts.h"
#include "popup/views/header/PopupChromeShells.h"
#include "popup/views/header/SearchField.h"
#include "popup/views/header/ToastOverlay.h"
#include "popup/views/header/ToastView.h"
#include "popup/views/list/HistoryList.h"
#include "popup/views/root/PageMotion.h"
#include "popup/views/root/PopupActionsPort.h"
#include "popup/views/root/PopupEventMonitors.h"
#include "popup/views/root/PopupKeyTrace.h"
#include "popup/views/root/PopupModelPort.h"
#include "popup/views/root/PopupModelReactions.h"
#include "popup/views/root/PopupPointerHandler.h"
#include "popup/views/root/PopupRootEnvironmentImpl.h"
#include "popup/views/root/PopupRootKeyState.h"
#include "popup/views/root/SearchComposition.h"
#include "popup/views/root/SearchFocusKeeper.h"
#include "popup/views/root/SidePreviewArmer.h"
#include "settings/AppSettings.h"
#include "ui/HintCenter.h"
#include "ui/TextViews.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/DropdownPanelChrome.h"
#include "ui/hover/HintBubbleHost.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QWindow>

namespace tovanel {

namespace {

// The rim: a one-point line inside the card's border, its colour a gradient from top to bottom. Transparent for the
// mouse; the topmost layer.
class RimLayer final : public QWidget {
public:
    // Being a child of the root, the rim can be raised above the layers. It keeps no colours of
    // its own.
    explicit RimLayer(PopupRootView& root)
        : QWidget(&root)
        , m_root(root)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The chrome is fetched on each paint, so a change of scheme, theme or transparency needs
        // only an update() on this widget to show.
        const PopupRootChrome chrome = m_root.chrome();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // A pen is centred on its path, so the path is inset by half the pen's width to keep the
        // whole line inside the widget. With a width of 1 the path runs at 0.5 and the line covers
        // 0 to 1; without the inset its outer half would be clipped. The radius below shrinks by
        // the same half so the curve stays parallel to the card's corner.
        const double half = PopupRootChrome::rimWidth / 2;
        const QRectF inner = QRectF(rect()).adjusted(half, half, -half, -half);
        QLinearGradient gradient(inner.topLeft(), inner.bottomLeft());
        gradient.setColorAt(0, chrome.rimTop());
        gradient.setColorAt(1, chrome.rimBottom());
        painter.setPen(QPen(QBrush(gradient), PopupRootChrome::rimWidth));
        painter.setBrush(Qt::NoBrush);
        const double radius = PopupRootChrome::cornerRadius - half;
        painter.drawRoundedRect(inner, radius, radius);
    }

private:
    PopupRootView& m_root;
};

} // namespace

// The order of the body matters: the context is completed first, then the ports and helpers that
// read it, then the actions, the environment, the bands and finally the rim. Moving a step up can
// leave a helper or a closure with a null pointer.
PopupRootView::PopupRootView(PopupModel& model, AppSettings& settings, PasteTargetTracker* pasteTracker,
    PopupRootCallbacks callbacks, PopupRootServices services, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_settings(settings)
    , m_callbacks(std::move(callbacks))
    , m_context {.model = model, .settings = settings, .state = m_state, .callbacks = m_callbacks}
    , m_modelPort(std::make_unique<PopupModelPort>(model))
    , m_session(std::make_unique<FilterMenuSession>())
{
    m_state.settings = &settings;
    m_state.model = &model;
    m_state.pasteTracker = pasteTracker;
    m_context.view = this;
    // Helpers hold only the context, so this closure is how they make the view emit stateChanged.
    m_context.announce = [this](RootStateChange change) { Q_EMIT stateChanged(change); };
    // The probe is looked up at each call, so one that is set after construction still takes
    // effect; without a probe the global switch decides.
    m_context.diagnostics = [this] { return diagnosticsProbe ? diagnosticsProbe() : diagnosticsEnabled(); };
    m_actionsPort = std::make_unique<PopupActionsPort>(*this, *m_session, std::move(services));
    m_environment = std::make_unique<PopupRootEnvironmentImpl>(
        settings, [this] { return showsGrid(); }, [this] { return m_state.reduceMotion; });
    m_environment->setPasteTracker(pasteTracker);
    m_pointer = std::make_unique<PopupPointerHandler>(m_context, [this] { return textEditorHasFocus(); });
    m_composition = std::make_unique<SearchComposition>(m_context);
    m_focus = std::make_unique<SearchFocusKeeper>(m_context, *m_composition, *m_pointer);
    m_monitors = std::make_unique<PopupEventMonitors>(*this);
    // Null selects the built-in actions port, which must exist by now. It also has to come before
    // buildBands: placing the filter dropdown there asks m_context.actions whether the filter menu
    // is open.
    setActions(nullptr);

    // Pages and layers open only once their views are given (setDetailPage, setGrid, setLayerWidget).
    model.layers().clearInstalledViews();
    setAttribute(Qt::WA_TranslucentBackground);
    setMinimumSize(PopupRootChrome::minimumSize);
    setFocusPolicy(Qt::NoFocus);
    m_hintCenter = new HintCenter(this);
    // Runs before the bands are built so that they are created under the popup's own scale, accent
    // and theme, and after the hint center exists because the override captures it. The rim does
    // not exist yet, which is why applyEnvironment checks for it.
    applyEnvironment();
    buildBands();
    new PaintedEdgeProbe(this);
    m_rim = new RimLayer(*this);

    PopupModelReactions::Hooks hooks;
    hooks.updateFooter = [this] { updateFooter(); };
    hooks.updatePages = [this] { updatePages(); };
    hooks.refreshLayers = [this] { refreshLayers(); };
    m_reactions = std::make_unique<PopupModelReactions>(m_context, *m_focus, *m_hintCenter, std::move(hooks));
    // The footer's main verb depends on whether the find field has the keyboard. That flag lives
    // in m_state rather than in the model, so its change is followed here.
    connect(this, &PopupRootView::stateChanged, this, [this](RootStateChange change) {
        if (change == RootStateChange::detailFindFocused)
            updateFooter();
    });
    // The armer gets closures instead of values because both the layout and the selected row's
    // position change while it lives; it reads them when it needs them.
    SidePreviewArmer::Inputs armer;
    armer.grid = [this] { return showsGrid(); };
    armer.anchorY = [this] { return m_state.rowAnchor.y; };
    armer.report = m_callbacks.onSidePreview;
    armer.diagnostics = m_context.diagnostics;
    m_sidePreviewArmer = std::make_unique<SidePreviewArmer>(model, settings, std::move(armer));
    // Reduced transparency turns the chrome opaque, and both the card and the rim paint from the
    // chrome, so both are repainted.
    connect(&settings, &AppSettings::reduceTransparencyChanged, this, [this] {
        updateWindowShape();
        update();
        m_rim->update();
    });
    // These settings are copied by value into the environment override, so a change reaches the
    // child views only when the override is installed again. The same holds for the two model
    // values connected below.
    for (auto changed :
        {&AppSettings::themeIDChanged, &AppSettings::interfaceSizeChanged, &AppSettings::accentHexChanged})
        connect(&settings, changed, this, [this] { applyEnvironment(); });
    connect(&model, &PopupModel::animationsArmedChanged, this, [this] { applyEnvironment(); });
    connect(&model, &PopupModel::fileRevalidationNonceChanged, this, [this] { applyEnvironment(); });
    // The key-window handlers act only for the popup panel's window.
    connect(qApp, &QGuiApplication::focusWindowChanged, this,
        [this] { m_actionsPort->handlers().searchRefocus().focusWindowChanged(QGuiApplication::focusWindow()); });
    // Last, because only now do the column, the layers and the rim all exist; this pass gives them
    // their sizes and puts the rim on top.
    layoutLayers();
}

PopupRootView::~PopupRootView()
{
    // The monitors were built on a reference to this view, so they go while it is still whole.
    // After a hide they have been removed already and this is a second call.
    m_monitors->remove();
    // The overlays hold the model's signals; they go before the bands they cover.
    m_toast.reset();
}

// Switches the target of the popup's actions; null returns to the built-in port. The pointer is
// not owned, so the object must outlive its use here. Dispatch and router take the actions when
// they are built and are therefore rebuilt, which means this must not be called from inside one of
// them. Closures elsewhere read m_context.actions or m_dispatch when they run and follow the
// switch by themselves.
void PopupRootView::setActions(PopupRootActions* actions)
{
    m_context.actions = actions ? actions : m_actionsPort.get();
    m_dispatch
        = std::make_unique<PopupRootDispatch>(m_state, *m_modelPort, *m_context.actions, *m_environment, m_callbacks);
    // The announcer belongs to the dispatch object, so each new dispatch needs it again; otherwise
    // its state changes would raise no signal.
    m_dispatch->onStateChange = m_context.announce;
    m_router = std::make_unique<PopupKeyRouter>(*this, m_state, *m_context.actions);
}

// --- The page stack ---

void PopupRootView::buildBands()
{
    // The main column: header, content and footer bands with no spacing.
    m_column = new QWidget(this);
    m_columnLayout = new QVBoxLayout(m_column);
    m_columnLayout->setContentsMargins(0, 0, 0, 0);
    m_columnLayout->setSpacing(0);

    auto* header = new PopupHeaderShell(m_column);
    FilterControlsBar::Hooks hooks;
    hooks.setFilterMenu = [this](FilterMenu menu) { m_actionsPort->handlers().filterMenu().setFilterMenu(menu); };
    hooks.submitReturn = [this] {
        // Return that reached the field itself, after an input method let it go.
        const KeyChord chord {KeyChord::Key::named(KeyChord::Key::Kind::Return), {}};
        // A bare Return goes through the same resolver as a real key press, so the user's bindings
        // and the current key state decide what it does. If nothing matches, nothing happens.
        if (const std::optional<PopupKeyAction> action
            = resolvePopupKeyAction(chord, keyState(), m_settings.popupBindings()))
            perform(*action);
    };
    m_filterBar = new FilterControlsBar(m_model, m_settings, *m_session, std::move(hooks), header);
    m_filterBar->setAnchorRoot(this);
    header->addLayer(m_filterBar);
    m_header = header;
    // The context's search field is null up to this point, and the methods that use it test for
    // null first.
    m_context.searchField = m_filterBar->searchField()->lineEdit();
    m_columnLayout->addWidget(header);

    // The content region: the scope bar section over the list (or the grid), and the detail body in their place.
    m_contentArea = new QWidget(m_column);
    m_contentLayout = new QVBoxLayout(m_contentArea);
    m_contentLayout->setContentsMargins(0, 0, 0, 0);
    m_contentLayout->setSpacing(0);
    // Stretch 1 gives the content region the height that header and footer leave over, so resizing
    // the popup grows the list and not the bands.
    m_columnLayout->addWidget(m_contentArea, 1);
    m_list = new HistoryList(&m_model, m_settings.tableViewList(), m_contentArea);
    m_list->setCallbacks(listCallbacks());
    // Both parts are needed to show the full history again: the typed query and the narrowing are
    // cleared by separate calls.
    m_list->setResetAction([this] {
        m_model.clearQuery();
        m_model.search().resetNarrowing();
    });
    m_list->follow(&m_settings);
    m_contentLayout->addWidget(m_list, 1);

    PopupFooterShell::Callbacks footerCallbacks;
    footerCallbacks.onCheatSheet = [this] { m_model.layers().setCheatSheetOpen(!m_model.layers().cheatSheetOpen()); };
    footerCallbacks.onSettings = [this] {
        if (m_callbacks.onOpenSettings)
            m_callbacks.onOpenSettings(std::nullopt);
    };
    footerCallbacks.onKeepOpenOff = [this] { m_model.layers().setKeepWindowOpen(false); };
    m_footer = new PopupFooterShell(m_settings, m_state.pasteTracker, std::move(footerCallbacks), m_column);
    // The marked count is asked for through a closure and is 0 off the list route, so marks left
    // on the list do not show in the footer while an item's page is open.
    m_footerBar = new FooterBar(m_settings, &m_model.marks(),
        [this] { return m_model.layers().route().isList() ? int(m_model.actionTargets().markedMeta().liveCount) : 0; });
    m_footer->addLayer(m_footerBar);
    m_columnLayout->addWidget(m_footer);
    updateFooter();

    // The layers above the column.
    m_toast = std::make_unique<ToastOverlay>(m_model, m_settings, this);
    // Self-managed means layoutLayers raises the toast in its turn but never sets its geometry or
    // visibility.
    setLayerWidget(Layer::toast, m_toast->view(), LayerMode::selfManaged);
    FilterMenuOverlay::Callbacks menuCallbacks;
    menuCallbacks.onSelectType = [this](ClipboardFilter filter) {
        m_model.search().changeFilter(filter);
        m_context.actions->closeFilterMenu(false, true);
    };
    menuCallbacks.onClose = [this] { m_context.actions->closeFilterMenu(true, true); };
    menuCallbacks.onTargetHop = [this] { m_actionsPort->handlers().filterMenu().filterMenuTargetChanged(); };
    m_menuOverlay
        = new FilterMenuOverlay(m_model, m_settings, *m_session, m_state.pasteTracker, std::move(menuCallbacks), this);
    setLayerWidget(Layer::filterDropdown, m_menuOverlay, LayerMode::fullSize);
    setLayerWidget(Layer::hintBubble, new HintBubbleHost(this), LayerMode::fullSize);
    connect(m_filterBar, &FilterControlsBar::anchorsChanged, this,
        [this] { m_menuOverlay->setAnchors(m_filterBar->anchors()); });
    // The session owns which menu is open; the model gets only a yes or no. The layers are
    // refreshed after that, since an open dropdown must stop the column beneath it from taking
    // clicks.
    connect(m_session.get(), &FilterMenuSession::openMenuChanged, this, [this] {
        m_model.layers().setFilterMenuOpen(m_session->openMenu() != FilterMenu::none);
        refreshLayers();
    });
}

// Adds the list's position reports to the shared item callbacks. The selected id is read at the
// moment a rectangle is reported, so the store can pair the two and a reader can tell when the
// rectangle belongs to an earlier selection.
ListCallbacks PopupRootView::listCallbacks()
{
    ListCallbacks callbacks = itemCallbacks();
    callbacks.onSelectedRowAnchor = [this](std::optional<double> y) { m_state.rowAnchor.y = y; };
    callbacks.onSelectedRowMenuAnchor = [this](std::optional<QRectF> rect) {
        m_state.rowAnchor.reportSelectedRow(rect, m_model.selection().selectedID());
    };
    callbacks.onRowTruncation
        = [this](const QUuid& id, bool truncated) { m_model.selection().setPreviewRowTruncation(id, truncated); };
    return callbacks;
}

// The grid reports only the selected tile's rectangle. It writes no y, so the side preview's
// anchor comes from the list alone.
ListCallbacks PopupRootView::gridCallbacks()
{
    ListCallbacks callbacks = itemCallbacks();
    callbacks.onSelectedCellAnchor = [this](std::optional<QRectF> rect) {
        m_state.rowAnchor.reportSelectedTile(rect, m_model.selection().selectedID());
    };
    return callbacks;
}

// The commands that list and grid share. Activation goes through the dispatch, like a key would;
// the two paste commands call the outside callback directly and do nothing if none was given.
ListCallbacks PopupRootView::itemCallbacks()
{
    ListCallbacks callbacks;
    callbacks.onActivate = [this](const ClipboardEntry& entry) { m_dispatch->activate(entry); };
    callbacks.onPasteEntry = [this](const ClipboardEntry& entry) {
        if (m_callbacks.onPaste)
            m_callbacks.onPaste(entry);
    };
    callbacks.onPreview = [this](const ClipboardEntry& entry) { m_model.notes().openDetail(entry.id); };
    callbacks.onAddNote = [this](const ClipboardEntry& entry) { m_model.notes().startNoteForTarget(entry.id); };
    callbacks.onEditContent
        = [this](const ClipboardEntry& entry) { m_model.notes().openContentEditInDetail(entry.id); };
    callbacks.onSave = [this](const ClipboardEntry& entry) { m_context.actions->saveToFile(entry); };
    callbacks.onSearchWeb = [this](const ClipboardEntry& entry) { m_context.actions->searchWeb(entry); };
    callbacks.onCopyEntry = [this](const ClipboardEntry& entry) { m_context.actions->copyEntries(entry); };
    callbacks.onCopyPlain = [this](const ClipboardEntry& entry) { m_context.actions->copyEntriesAsPlainText(entry); };
    callbacks.onPastePlainText = [this](const ClipboardEntry& entry) {
        // Set before the callback runs, because onPaste receives only the entry and has no
        // argument that says plain text.
        m_model.pasteFlags().plainText = true;
        if (m_callbacks.onPaste)
            m_callbacks.onPaste(entry);
    };
    callbacks.onShare = [this](const ClipboardEntry&) { m_context.actions->shareActiveEntry(); };
    return callbacks;
}

// Rebuilds the inputs of both the footer bar and its shell from scratch, so it can be called after
// any change without knowing which one it was.
void PopupRootView::updateFooter()
{
    FooterBar::Inputs inputs;
    inputs.detailsKeyLabel = QStringLiteral("→");
    if (!m_model.layers().hasView(PopupView::detailPage)) {
        inputs.detailsKeyLabel.clear(); // no Details hint while an item's page cannot open
    } else if (showsGrid()) {
        // The grid shows the bound shortcut in place of the arrow. The tokens are joined without a
        // separator, so "Ctrl" and "D" would read "CtrlD".
        const QStringList tokens = m_settings.popupBindings().chord(PopupShortcut::openDetails).displayTokens();
        inputs.detailsKeyLabel = tokens.join(QString());
    }
    // While the results are suspended the bar's previous count is passed back in. If it showed 40,
    // it stays at 40 until the results are live again, whatever the list holds meanwhile.
    inputs.visibleCount = m_model.results().uiSuspended() ? m_footerBar->inputs().visibleCount
                                                          : m_model.results().filteredEntries().size();
    inputs.isFiltered = m_model.search().isNarrowed();
    inputs.historyCount = m_model.results().totalEntryCount();
    m_footerBar->setInputs(inputs);
    PopupFooterShell::Inputs shell;
    shell.keepOpenActive = m_model.layers().keepWindowOpen();
    // Both conditions are needed: a find query may stay set after the keyboard has left the find
    // field, and then the usual verb applies.
    if (m_model.layers().detailFindQuery() && m_state.detailFindFocused)
        shell.primaryVerbOverride = nextMatchVerb();
    shell.offersCheatSheet = m_model.layers().hasView(PopupView::cheatSheet);
    shell.keepOpenShortcutCaps
        = m_settings.popupBindings().chord(PopupShortcut::keepOnTop).displayTokens().join(QString());
    m_footer->setInputs(shell);
}

// Copies the surrounding scheme and motion setting into m_state, then installs an override for
// everything below this view. The captured values are a snapshot, so each setting used here needs
// a connection that calls this method again.
void PopupRootView::applyEnvironment()
{
    const ViewEnvironment above = ViewEnvironment::of(parentWidget());
    m_state.scheme = above.colorScheme;
    m_state.reduceMotion = above.reduceMotion;
    ViewEnvironment::setOverride(this,
        [scale = ViewEnvironment::scaleFor(m_settings.interfaceSize()), accent = m_settings.accentPalette(),
            theme = m_settings.themeID(), hints = QPointer<HintCenter>(m_hintCenter), armed = m_model.animationsArmed(),
            revalidation = m_model.fileRevalidationNonce()](ViewEnvironment& environment) {
            environment.uiScale = scale;
            environment.accent = accent;
            // The theme is resolved against the scheme of the environment being changed, not
            // against a captured one, so the tokens match the scheme they are delivered with.
            environment.theme = ThemeTokens::resolve(theme, environment.colorScheme);
            environment.hintCenter = hints;
            environment.showsPointerHandCursor = false;
            environment.animationsArmed = armed;
            // Rows keep their pictures while their files are looked at again.
            environment.previewRevalidationToken = revalidation;
            environment.previewRevalidationFlashesOnRefresh = false;
        });
    update();
    if (m_rim)
        m_rim->update();
}

bool PopupRootView::event(QEvent* event)
{
    if (event->type() == EnvironmentChangeEvent::eventType()) {
        const ViewEnvironment environment = ViewEnvironment::of(this);
        // Only these two values are mirrored in m_state, so only they are compared; other
        // environment changes pass through without a repaint from here. The event still goes to
        // the base class.
        if (environment.colorScheme != m_state.scheme || environment.reduceMotion != m_state.reduceMotion) {
            m_state.scheme = environment.colorScheme;
            m_state.reduceMotion = environment.reduceMotion;
            update();
            if (m_rim)
                m_rim->update();
        }
    }
    return QWidget::event(event);
}

// --- Appearance ---

void PopupRootView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Each show starts with the keyboard in the search field, so typing searches at once.
    m_focus->setSearchFocused(true);
    // The selection is the show's own business (PopupModel::prepareForShow): a show soon after a hide brings back the
    // row the user chose, a fresh one seats the default row or the copy made meanwhile. Seating the default here again
    // would throw the kept row away.
    m_monitors->install();
    updateWindowShape();
}

void PopupRootView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // The armed preview is cancelled before the empty report goes out; in the other order a
    // pending one could still fire after the popup is gone. The lightbox is then cleared the same
    // way.
    m_sidePreviewArmer->cancel();
    if (m_callbacks.onSidePreview)
        m_callbacks.onSidePreview(std::nullopt, std::nullopt, false);
    if (m_callbacks.onLightbox)
        m_callbacks.onLightbox(std::nullopt);
    m_monitors->remove();
}

// Counts over the store's whole history, not over the filtered results, so the tallies do not
// shrink as the user searches.
QList<SourceAppTally> PopupRootView::historyAppTallies() const
{
    return tallySourceApps(m_model.store().entries());
}

// --- Pages ---

void PopupRootView::setDetailPage(const DetailPageViews& views)
{
    // Each part of the page is optional, but only a body makes the page openable. The top bar and
    // footer become layers of the header and footer shells and share the space of the list's own
    // bars. updatePages at the end hides whatever the current route does not show.
    m_detail = views;
    if (views.body)
        m_model.layers().installView(PopupView::detailPage);
    if (views.topBar)
        static_cast<PopupHeaderShell*>(m_header)->addLayer(views.topBar);
    if (views.body)
        m_contentLayout->addWidget(views.body, 1);
    if (views.footer)
        m_footer->addLayer(views.footer);
    updateFooter();
    updatePages();
}

void PopupRootView::setGrid(QWidget* grid)
{
    m_grid = grid;
    if (grid)
        m_model.layers().installView(PopupView::grid);
    // Placed right after the list wherever that sits: with a scope bar at index 0 the list is at 1
    // and the grid goes to 2. Since list and grid are never visible together, the grid fills the
    // list's place.
    if (grid)
        m_contentLayout->insertWidget(m_contentLayout->indexOf(m_list) + 1, grid, 1);
    updatePages();
}

void PopupRootView::setScopeBar(QWidget* bar, std::function<bool()> hasChips)
{
    // The chips test is asked again on each updatePages, so the bar comes and goes with its
    // content. An empty function counts as no chips and keeps the bar hidden.
    m_scopeBar = bar;
    m_scopeBarHasChips = std::move(hasChips);
    if (bar)
        m_contentLayout->insertWidget(0, bar);
    updatePages();
}

void PopupRootView::updatePages()
{
    // Suspended results leave the page exactly as it is; working from them could flash the wrong
    // page. Another call is needed once they are live.
    if (m_model.results().uiSuspended())
        return;
    // A detail route never shows the list: its page shows while its item exists, and a vanished item shows neither
    // until the model heals the route back to the list.
    const PopupRoute& route = m_model.layers().route();
    const bool detail = !route.isList();
    const bool detailShown
        = detail && m_detail.body && route.detailID && m_model.results().detailEntry(*route.detailID).has_value();
    // The grid replaces the list only while it has tiles to show; the list draws the empty states.
    const bool grid = !detail && m_grid && showsGrid() && !m_model.results().filteredEntries().isEmpty();
    // Back to the list from a shown page: the page's pictures are taken before it hides.
    const bool backToList = !detail && m_detail.body && !m_detail.body->isHidden() && routeAnimated() && isVisible();
    // The condition is worked out before any visibility changes, since it depends on the body
    // still being shown. A repeated call finds the body hidden and does not play the motion again.
    if (backToList)
        PageMotion::leavePage(m_detail.topBar, m_detail.body);
    // On the list route exactly one of list and grid is visible. With the grid switched on and a
    // search that matches 0 items, the grid is hidden and the list appears with its empty state.
    m_list->setVisible(!detail && !grid);
    if (m_grid)
        m_grid->setVisible(grid);
    if (m_scopeBar)
        m_scopeBar->setVisible(!detail && m_scopeBarHasChips && m_scopeBarHasChips());
    if (m_detail.body)
        m_detail.body->setVisible(detailShown);
    if (m_detail.topBar)
        m_detail.topBar->setVisible(detailShown);
    // The search field gives the keyboard up as the page opens; the page's bar takes it before the field hides. Left
    // to Qt, it would go on to the next control in the chain, the footer's "Keyboard shortcuts" button, and a screen
    // reader would speak that button on the way.
    if (detailShown && m_detail.topBar && m_filterBar->isAncestorOf(QApplication::focusWidget()))
        m_detail.topBar->setFocus(Qt::OtherFocusReason);
    m_filterBar->setVisible(!detail);
    if (m_detail.footer)
        m_detail.footer->setVisible(detailShown);
    // On the detail page the footer bar keeps its place but shows nothing.
    m_footerBar->setVisible(!detail);
    // The motion back runs last, when the filter bar and the arriving page have their final
    // visibility.
    if (backToList)
        PageMotion::returnToList(m_filterBar, grid ? m_grid.data() : static_cast<QWidget*>(m_list));
}

bool PopupRootView::routeAnimated() const
{
    return m_model.animationsArmed() && !m_state.reduceMotion;
}

// --- Layers ---

void PopupRootView::setLayerWidget(Layer layer, QWidget* widget, LayerMode mode)
{
    QPointer<QWidget>& slot = m_layers[int(layer)];
    // A replaced widget is deleted through the event loop because it may be the one whose handler
    // led here. Passing the widget already in the slot keeps it and only updates its mode.
    if (slot && slot != widget)
        slot->deleteLater();
    slot = widget;
    m_layerModes[int(layer)] = mode;
    if (widget) {
        if (layer == Layer::collectionEditor)
            m_model.layers().installView(PopupView::collectionEditor);
        else if (layer == Layer::contextEditor)
            m_model.layers().installView(PopupView::contextEditor);
        else if (layer == Layer::addPicker)
            m_model.layers().installView(PopupView::addPicker);
    }
    // Layers are sized with this view's rect, which is only right for direct children.
    if (widget && widget->parentWidget() != this)
        widget->setParent(this);
    layoutLayers();
}

void PopupRootView::setCheatSheetAvailable()
{
    m_model.layers().installView(PopupView::cheatSheet);
    updateFooter();
}

// The toast and the hint bubble are left out: they lie over the popup without taking it over, and
// the bubble always counts as shown, so including it would block the column for good.
bool PopupRootView::modalLayerShown() const
{
    for (Layer layer : {Layer::collectionEditor, Layer::contextEditor, Layer::addPicker, Layer::filterDropdown})
        if (m_layers[int(layer)] && layerShown(layer))
            return true;
    return false;
}

QWidget* PopupRootView::layerWidget(Layer layer) const
{
    return m_layers[int(layer)];
}

// Answers from the model and the actions, not from the widget's visibility, because refreshLayers
// uses the answer to set that visibility. Whether a widget is installed at all is for the caller
// to check.
bool PopupRootView::layerShown(Layer layer) const
{
    switch (layer) {
    case Layer::toast:
        return m_model.toasts().toast().has_value();
    case Layer::collectionEditor:
        return m_model.collectionEditing().editing().has_value();
    case Layer::contextEditor:
        return m_model.collectionEditing().editingContext().has_value();
    case Layer::addPicker:
        return m_model.layers().addPickerOpen();
    case Layer::filterDropdown:
        return m_context.actions->filterMenuOpen();
    case Layer::hintBubble:
        return true; // the bubble decides itself what it draws
    }
    return false;
}

void PopupRootView::layoutLayers()
{
    if (m_column)
        m_column->setGeometry(rect());
    // Back to front, each raised above the one before; the rim above them all.
    for (int index = 0; index < kLayerCount; ++index) {
        // The slot index is the numeric value of Layer, so the order of that enum is the stacking
        // order. Empty slots are skipped.
        QWidget* layer = m_layers[index];
        if (!layer)
            continue;
        if (m_layerModes[index] != LayerMode::selfManaged)
            layer->setGeometry(rect());
        layer->raise();
    }
    if (m_rim) {
        m_rim->setGeometry(rect());
        m_rim->raise();
    }
    refreshLayers();
}

void PopupRootView::refreshLayers()
{
    // Only layers in whileShown mode are shown and hidden here; the other modes keep control of
    // their own visibility, so they must be able to stay in place while inactive.
    for (int index = 0; index < kLayerCount; ++index)
        if (QWidget* layer = m_layers[index]; layer && m_layerModes[index] == LayerMode::whileShown)
            layer->setVisible(layerShown(Layer(index)));
    // While a modal layer is shown, clicks reach only that layer; a layer without its view never blocks them.
    if (m_column)
        m_column->setAttribute(Qt::WA_TransparentForMouseEvents, modalLayerShown());
}

// --- Chrome ---

void PopupRootView::setCompositingAvailable(bool available)
{
    m_compositing = available;
    updateWindowShape();
    update();
}

PopupRootChrome PopupRootView::chrome() const
{
    PopupRootChrome chrome;
    chrome.scheme = m_state.scheme;
    chrome.theme = m_settings.themeID();
    // Either cause is enough: the user asked for less transparency, or there is no compositor to
    // blend with.
    chrome.opaque = m_settings.reduceTransparency() || !m_compositing;
    return chrome;
}

void PopupRootView::updateWindowShape()
{
    // Without a compositing manager the window's corners would show black: the window itself is shaped instead.
    QWidget* window = this->window();
    // The shape is applied only to a window that hosts this view; while the view is its own
    // top-level widget there is nothing to cut.
    if (!window || window == this)
        return;
    if (m_compositing) {
        window->clearMask();
        return;
    }
    // A mask either keeps a pixel or drops it, so the corner is rounded to whole pixels. It is
    // built from the window's current size and does not follow it, which is why resizeEvent calls
    // this again.
    QPainterPath path;
    path.addRoundedRect(QRectF(window->rect()), PopupRootChrome::cornerRadius, PopupRootChrome::cornerRadius);
    window->setMask(QRegion(path.toFillPolygon().toPolygon()));
}

void PopupRootView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    chrome().paint(painter, QRectF(rect()));
}

void PopupRootView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutLayers();
    updateWindowShape();
}

// --- Keys ---

void PopupRootView::perform(const PopupKeyAction& action)
{
    m_dispatch->perform(action);
    // The trace is written after the action, so it records the focus and menu state the action
    // left behind. The tests below run from the most specific holder to the least and the first
    // match wins: a focused note is logged as "note" even though it also counts as a text editor.
    if (diagnosticsEnabled()) {
        static const log::Logger logger(QStringLiteral("keys"));
        PopupKeyTraceViews views {showsGrid(), m_context.actions->filterMenuOpen(), QStringLiteral("other")};
        if (m_context.searchField && m_context.searchField->hasFocus())
            views.focus = QStringLiteral("search");
        else if (m_state.detailNoteFieldFocused)
            views.focus = QStringLiteral("note");
        else if (m_state.detailFindFocused)
            views.focus = QStringLiteral("find");
        else if (textEditorHasFocus())
            views.focus = QStringLiteral("editor");
        else if (m_state.detailFileList && m_state.detailFileList->hasFocus())
            views.focus = QStringLiteral("files");
        logger.info(popupKeyTraceLine(action, m_model, views));
    }
}

// Says whether the grid is the chosen layout, not whether it is on screen: with no results it
// stays true while updatePages shows the list.
bool PopupRootView::showsGrid() const
{
    return m_model.layers().hasView(PopupView::grid) && m_settings.gridViewEnabled()
        && m_model.search().isGridEligible();
}

// All facts are gathered anew for each key and none are cached, so the resolver sees the focus and
// menus as they are at the press.
PopupKeyState PopupRootView::keyState()
{
    KeyStateFocusFacts facts;
    facts.menuOpen = m_context.actions->filterMenuOpen();
    facts.detailFindFocused = m_state.detailFindFocused;
    facts.showsGrid = showsGrid();
    facts.textEditorHasFocus = textEditorHasFocus();
    facts.readOnlyTextHasSelection = readOnlyTextHasSelection();
    facts.keyWindowComposing = m_composition->composing();
    // Approximation: Qt tells whether the input method's panel shows, not which window it serves.
    facts.inputMethodPanelVisible = QGuiApplication::inputMethod()->isVisible();
    facts.searchTextSelected = m_context.searchField && m_context.searchField->hasSelectedText();
    facts.fileListHasFocus = m_state.detailFileList && m_state.detailFileList->hasFocus();
    return popupRootKeyState(m_model, facts);
}

// On the list route this is false even while the search field is being typed in, so the field does
// not count as an editor. On an item's page an editable text view gives true; a read-only one
// gives true only while the note is marked as focused.
bool PopupRootView::textEditorHasFocus() const
{
    if (m_model.layers().route().isList())
        return false;
    QWidget* focused = QApplication::focusWidget();
    if (isTextView(focused))
        return m_state.detailNoteFocused || !textViewIsReadOnly(focused);
    return m_state.detailNoteFocused;
}

// A null or non-text focus widget gives false. It looks at the same focused widget as
// copyReadOnlySelection, so a true answer here means that method has something to copy.
bool PopupRootView::readOnlyTextHasSelection() const
{
    QWidget* focused = QApplication::focusWidget();
    return isTextView(focused) && textViewIsReadOnly(focused) && textViewHasSelection(focused);
}

const PopupBindings& PopupRootView::bindings() const
{
    return m_settings.popupBindings();
}

void PopupRootView::copyReadOnlySelection()
{
    copyTextViewSelection(QApplication::focusWidget());
}

void PopupRootView::focusSearchFieldNow()
{
    // This focus reason leaves the query's text unselected, whereas Tab or a shortcut reason makes
    // a line edit select everything and the next key would replace it.
    if (m_context.searchField && !m_context.searchField->hasFocus())
        m_context.searchField->setFocus(Qt::OtherFocusReason);
}

void PopupRootView::keyboardTakesOverFromPointer()
{
    m_pointer->keyboardTookOver();
}

void PopupRootView::keyPressEvent(QKeyEvent* event)
{
    // Keys the monitor let through that reached the popup's views unhandled.
    RoutedKeyPress press;
    press.window = KeyWindowRole::popupPanel;
    press.qtKey = event->key();
    press.modifiers = event->modifiers();
    press.text = event->text();
    press.nativeScanCode = event->nativeScanCode();
    // A modifier pressed alone is never resolved, since it is only the start of a chord. Others
    // use the same resolver, state and bindings as Return from the search field.
    const std::optional<PopupKeyAction> action = press.isModifierKey()
        ? std::nullopt
        : resolvePopupKeyAction(press.chord(), keyState(), m_settings.popupBindings());
    if (!action) {
        // Ignoring hands the key on to the parent widget; accepting it below stops it here so it
        // is not handled twice.
        event->ignore();
        return;
    }
    perform(*action);
    event->accept();
}

} // namespace tovanel
