/*
 * Fills the row menu for a clip, works out where it goes and runs it. A keyboard request passes
 * from the selection to the presentation step, which may put itself off by one event loop turn,
 * then builds the configuration and the menu, places it in y-up coordinates and converts the point
 * for Qt just before running it. Running blocks until the menu closes; after that the keyboard
 * goes back to the search field. Item callbacks reach the model and the commands through weak
 * pointers, but the host through a plain one, so the host must outlive the menu.
 */
#include "popup/views/send/RowActionsMenu.h"

#include "collections/CollectionStore.h"
#include "history/WebSearchActions.h"
#include "platform/Diagnostics.h"
#include "platform/Log.h"
#include "popup/model/PopupModel.h"
#include "popup/views/PopupPanel.h"
#include "popup/views/QtScreenLayout.h"
#include "popup/views/rows/RowMenuTarget.h"
#include "popup/views/send/SaveCommand.h"
#include "popup/views/send/SendHost.h"
#include "popup/views/send/ShareCommand.h"
#include "popup/views/send/WebCommand.h"
#include "settings/AppSettings.h"
#include "ui/AccessibleTree.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace tovanel {

namespace {

const log::Logger kAnchorLog(QStringLiteral("anchor"));

// Upper case without braces, or "nil" when there is no id, so that the log line keeps its shape.
QString uuidText(const std::optional<QUuid>& id)
{
    return id ? id->toString(QUuid::WithoutBraces).toUpper() : QStringLiteral("nil");
}

QString webSymbolFor(ClipboardContentType kind)
{
    switch (kind) {
    case ClipboardContentType::Link:
        return QStringLiteral("arrow.up.forward.app");
    case ClipboardContentType::File:
        return QStringLiteral("folder");
    default:
        return QStringLiteral("magnifyingglass");
    }
}

// The verb as users of this desktop read it: files are revealed in the file manager.
QString webVerbFor(const ClipboardEntry& entry)
{
    if (entry.kind == ClipboardContentType::File) {
        return QCoreApplication::translate(
            "RowActionsMenu", "Reveal in File Manager", "Row menu (file clip): show the file in the file manager");
    }
    return WebSearchAction::verbTitle(entry);
}

bool canEditContent(const ClipboardEntry& entry)
{
    // A file clip has no text to edit, and an image only has its recognised text, so an image
    // without any is not editable either.
    switch (entry.kind) {
    case ClipboardContentType::File:
        return false;
    case ClipboardContentType::Image:
        return entry.ocrText && !entry.ocrText->isEmpty();
    default:
        return true;
    }
}

bool anchorLogWanted()
{
    // Being set is enough, whatever the value: TOVANEL_DEBUG_ANCHOR=0 turns the line on as well,
    // provided diagnostics are on.
    return qEnvironmentVariableIsSet("TOVANEL_DEBUG_ANCHOR") && diagnosticsEnabled();
}

} // namespace

RowActionsMenu::BuildMenu RowActionsMenu::rowMenuBuilder()
{
    return [](const RowMenuConfiguration& configuration) {
        // Created without a parent because the menu that will own it exists only once buildMenu
        // has run.
        auto* target = new RowMenuTarget;
        target->update(configuration);
        std::unique_ptr<QMenu> menu(target->buildMenu());
        // The target is the receiver of every item and follows the menu's life.
        target->setParent(menu.get());
        return menu;
    };
}

RowActionsMenu::RowActionsMenu(
    SendHost& host, WebCommand& web, ShareCommand& share, SaveCommand& save, BuildMenu buildMenu, QObject* parent)
    : QObject(parent)
    , m_host(host)
    , m_web(web)
    , m_share(share)
    , m_save(save)
    , m_buildMenu(std::move(buildMenu))
    , m_runMenu([](QMenu& menu, QPoint topLeft) { menu.exec(topLeft); })
    , m_screens([] { return QtScreenLayout().screens(); })
{ }

void RowActionsMenu::openRowActionsForSelection()
{
    PopupModel& model = m_host.model();
    // The early returns in this method are silent; presentationEnded comes only from requests that
    // reach presentRowActionsMenu.
    if (!model.layers().route().isList())
        return;
    const std::optional<ClipboardEntry> selected = model.selection().selectedEntry();
    PopupPanel* panel = m_host.panel();
    if (!selected || !panel)
        return;
    model.selection().noteShowInteraction();
    // False marks the first attempt, the one that may still wait a turn for the row's position.
    presentRowActionsMenu(*selected, panel, false);
}

// Takes a snapshot of what the menu shows and binds what its items do. Titles and flags are read
// now, while the callbacks run later, so they capture the clip or its id by value. Some fields
// describe the acting clip alone (isPinned, hasNote, canEditContent), others the whole set of
// targets it stands for (bulkCount, pinAllTarget, canShare).
RowMenuConfiguration RowActionsMenu::configuration(const ClipboardEntry& acting)
{
    PopupModel& model = m_host.model();
    const AppSettings& settings = m_host.settings();
    const QUuid id = acting.id;
    const QList<ClipboardEntry> targets = model.actionTargets().actionTargetEntries(id);

    RowMenuConfiguration config;
    config.isPinned = acting.isPinned;
    config.hasNote = acting.note && !acting.note->isEmpty();
    config.canReorder = !model.search().hasNarrowingOrSearch();
    config.bindings = settings.popupBindings();
    // The verb stays unset when the action is not available for this clip; the symbol below is
    // filled in either way.
    if (WebSearchAction::isAvailable(acting, settings.webSearchEngine()))
        config.webVerb = webVerbFor(acting);
    config.webSymbol = webSymbolFor(acting.kind);
    config.canEditContent = canEditContent(acting);
    config.offers = RowMenuOffers::of(model.layers());
    config.bulkCount = static_cast<int>(targets.size());
    // True as soon as one target is unpinned: pinned, pinned, unpinned gives true, while all
    // pinned gives false. No targets also gives false.
    config.pinAllTarget
        = std::any_of(targets.cbegin(), targets.cend(), [](const ClipboardEntry& target) { return !target.isPinned; });
    config.canCopyPlain = model.actionTargets().targetsCanCopyPlain(id, settings.preserveRichContent());
    config.isImage = acting.kind == ClipboardContentType::Image;
    config.enterCopies = settings.enterCopiesInsteadOfPastes();
    config.canShare = model.actionTargets().targetsShareable(id);

    // The model may be gone by the time an item is chosen; the callbacks check this pointer before
    // using it.
    QPointer<PopupModel> weak(&model);
    SendHost* host = &m_host;
    // Wraps an action on the model so that it becomes a no-op once the model is destroyed.
    auto onModel = [weak](std::function<void(PopupModel&)> action) {
        return [weak, action = std::move(action)] {
            if (weak)
                action(*weak);
        };
    };
    config.onPreview = onModel([id](PopupModel& m) { m.layers().setRoute(PopupRoute::detail(id)); });
    config.onPaste = [host, acting] { host->onPaste(acting); };
    // The flag is raised before onPaste is called, so it is already in place when the host handles
    // the paste.
    config.onPastePlain = [host, weak, acting] {
        if (weak)
            weak->pasteFlags().plainText = true;
        host->onPaste(acting);
    };
    config.onCopy = [host, acting] { host->copyTargets(acting); };
    config.onCopyPlain = [host, acting] { host->copyTargetsAsPlainText(acting); };
    QPointer<WebCommand> web(&m_web);
    QPointer<ShareCommand> share(&m_share);
    QPointer<SaveCommand> save(&m_save);
    config.onSearchWeb = [web, acting] {
        if (web)
            web->searchWeb(acting);
    };
    config.onShare = [share, acting] {
        if (share)
            share->share(acting);
    };
    config.onSave = [save, acting] {
        if (save)
            save->saveToFile(acting);
    };
    config.onEditContent = onModel([id](PopupModel& m) { m.notes().openContentEditInDetail(id); });
    config.onTogglePin = onModel([id](PopupModel& m) { m.actionTargets().togglePinTargets(id); });
    config.onMoveTop = onModel([id](PopupModel& m) { m.actionTargets().movePinnedToTop(id); });
    // The step is relative to the pinned order: -1 moves the clip one place up, +1 one place down.
    config.onMoveUp = onModel([id](PopupModel& m) { m.actionTargets().movePinnedSelection(id, -1); });
    config.onMoveDown = onModel([id](PopupModel& m) { m.actionTargets().movePinnedSelection(id, +1); });
    config.onMoveBottom = onModel([id](PopupModel& m) { m.actionTargets().movePinnedToBottom(id); });
    // The view is asked when the item is chosen, not when the menu is built: the grid opens the
    // note in the detail page, the list starts it on the target.
    config.onAddNote = [host, weak, id] {
        if (!weak)
            return;
        if (host->showsGrid())
            weak->notes().openNoteInDetail(id);
        else
            weak->notes().startNoteForTarget(id);
    };
    config.onDelete = onModel([id](PopupModel& m) { m.actionTargets().deleteTargets(id); });
    // Collections are looked up at each call; without a model or a collection store the list is
    // empty and isMember below answers false.
    config.manualCollections = [weak] {
        if (!weak || !weak->collections())
            return QList<SmartCollection> {};
        return weak->collections()->manualCollectionsInRecencyOrder();
    };
    config.isMember = [weak, id](const QUuid& collectionID) {
        return weak && weak->collections() && weak->collections()->isManualMember(id, collectionID);
    };
    config.onToggleMembership = [weak, id](const QUuid& collectionID) {
        if (weak)
            weak->actionTargets().addTargetsToCollection(id, collectionID);
    };
    config.onNewManualCollection
        = onModel([id](PopupModel& m) { m.collectionEditing().openNewCollectionEditorWithTargets(id); });
    config.onOpenAddPicker = onModel([id](PopupModel& m) { m.collectionEditing().openAddPicker(id); });
    // Nothing to do here, but the callback is still set, because calling an empty std::function
    // throws.
    config.onFocus = [] {};
    return config;
}

// Runs up to twice for one request: first with deferred false, then, if the row's position was not
// known yet, once more with deferred true. Each request that gets here ends in presentationEnded,
// with true only if a menu was run, unless the wait is cut short because its context is destroyed.
void RowActionsMenu::presentRowActionsMenu(const ClipboardEntry& acting, PopupPanel* panel, bool deferred)
{
    PopupModel& model = m_host.model();
    // Checked on both passes, since during the wait the page can change, the panel can hide or go
    // away, and the clip can be deleted.
    if (!model.layers().route().isList() || !panel || !panel->isVisible()
        || !model.actionTargets().entryExists(acting.id)) {
        Q_EMIT presentationEnded(false);
        return;
    }
    // After the wait the clip may still exist yet have been filtered out of the list; then there
    // is no row to attach the menu to.
    if (deferred) {
        bool listed = false;
        for (const ClipboardEntry& row : model.results().filteredEntries()) {
            if (row.id == acting.id) {
                listed = true;
                break;
            }
        }
        if (!listed) {
            Q_EMIT presentationEnded(false);
            return;
        }
    }
    // Read once, so that the id and the rectangle come from the same view, list or grid.
    const bool grid = m_host.showsGrid();
    const RowAnchorSnapshot store = m_host.rowAnchor();
    const ActionsMenuAnchorResolution resolution
        = resolveActionsMenuAnchor(acting.id, store.rectID(grid), store.rect(grid), deferred);
    if (resolution.kind == ActionsMenuAnchorResolution::Kind::DeferOneTurn) {
        // Held weakly across the turn: a destroyed panel arrives as null and the first check of
        // the second pass ends the request.
        QPointer<PopupPanel> weakPanel(panel);
        QTimer::singleShot(
            0, m_host.deferralContext(), [this, acting, weakPanel] { presentRowActionsMenu(acting, weakPanel, true); });
        // No presentationEnded yet, as the request goes on in the next turn.
        return;
    }

    // A missing builder and a builder that returns no menu are treated alike: the request ends
    // without one.
    std::unique_ptr<QMenu> menu = m_buildMenu ? m_buildMenu(configuration(acting)) : nullptr;
    if (!menu) {
        Q_EMIT presentationEnded(false);
        return;
    }
    const UpRect frame = QtScreenLayout::fromYDown(QRectF(panel->frameGeometry()));
    // The menu is not on screen yet, so its height has to come from the size hint; the placement
    // depends on it.
    const double menuHeight = menu->sizeHint().height();
    const UpRect anchor = actionsMenuAnchorRect(resolution, frame, store, grid);
    // If the panel's screen gives no visible frame, the panel's own frame stands in for it.
    const UpRect fallback = QtScreenLayout::visibleFrameOfWindowScreen(panel->screen()).value_or(frame);
    const UpRect visible = actionsMenuVisibleFrame(m_screens ? m_screens() : QList<ScreenFrames> {}, anchor, fallback);
    const QPointF point = actionsMenuPopUpPoint(anchor, menuHeight, visible);
    if (anchorLogWanted()) {
        // Read again for the log, so the line shows the row's position as it is now, next to the
        // resolution and anchor computed from the earlier snapshot. The two can differ.
        const RowAnchorSnapshot now = m_host.rowAnchor();
        kAnchorLog.notice(
            anchorLine(acting.id, now.rectID(grid), resolution, deferred, now, menuHeight, anchor, point));
    }
    // The one conversion to Qt's coordinates; Qt may still nudge the menu to keep it on its screen.
    const QPoint topLeft = ScreenGeometry::pointFromYDown(point, QtScreenLayout::primaryBottom()).toPoint();
    // Has to be emitted before the menu runs, because the default runner returns only after the
    // menu has closed.
    Q_EMIT menuPlaced(topLeft, point, resolution);
    // The search field lets go of the keyboard while the menu is up: the menu holds it, for screen readers too.
    focusMenuWhenShown(menu.get());
    if (m_runMenu)
        m_runMenu(*menu, topLeft);
    // Reached once the menu has closed, when any editor or picker opened by an item can already be
    // seen in the model.
    handKeyboardBack();
    Q_EMIT presentationEnded(true);
}

// Gives the keyboard back to the search field only if the popup is still on the list page and no
// note, collection editor or picker is open; otherwise it would take the focus away from what the
// user just opened.
void RowActionsMenu::handKeyboardBack()
{
    PopupModel& model = m_host.model();
    if (!model.layers().route().isList() || model.layers().editingNoteID() || model.collectionEditing().editing()
        || model.collectionEditing().editingContext() || model.layers().addPickerOpen())
        return;
    m_host.setSearchFocused(false);
    // The callback captures the host and not this object, so it stays valid even if the menu
    // object is destroyed before the next turn. Destroying the deferral context cancels it.
    SendHost* host = &m_host;
    QTimer::singleShot(0, m_host.deferralContext(), [host] { host->setSearchFocused(true); });
}

QString RowActionsMenu::anchorLine(const QUuid& acting, const std::optional<QUuid>& rectID,
    const ActionsMenuAnchorResolution& resolution, bool deferred, const RowAnchorSnapshot& store, double menuHeight,
    const UpRect& anchor, QPointF point)
{
    // Six decimals at all times, so 12.5 is written as 12.500000 and lines can be compared digit
    // by digit.
    const auto fixed = [](double value) { return QString::number(value, 'f', 6); };
    // The first arg call fills %1 to %9 in one pass and leaves %10, which the second call then
    // takes as the lowest marker left. A new field therefore means renumbering both the text and
    // the arguments.
    return QStringLiteral("⌘↩ pop: acting=%1 rectID=%2 resolution=%3 deferred=%4 selectedRect=%5 previewY=%6 "
                          "menuH=%7 anchor=%8 point=(%9, %10)")
        .arg(uuidText(acting), uuidText(rectID), resolution.description(),
            deferred ? QStringLiteral("true") : QStringLiteral("false"),
            store.selectedRect ? describeRect(*store.selectedRect) : QStringLiteral("nil"),
            store.y ? QString::number(*store.y, 'g', 15) : QStringLiteral("nil"), fixed(menuHeight),
            describeRect(anchor), fixed(point.x()))
        .arg(fixed(point.y()));
}

} // namespace tovanel
