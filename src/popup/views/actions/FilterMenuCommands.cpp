/*
 * Keeps the filter bar's menus, the search narrowing and the keyboard focus in step. The
 * highlighted row is a single integer in the menu session, and its meaning is worked out afresh on
 * each call from the open menu, the filter text, the collection store and the paste target. In the
 * collections menu row 0 is "All Collections", row 1 the paste target when there is one, then come
 * the collections and last "New Collection…". A commit or a pick changes the model's search and
 * then closes the menu, while cycling leaves it open. The paste-target count is set when the
 * collections menu opens or the target changes, at once or on a later turn.
 */
#include "popup/views/actions/FilterMenuCommands.h"

#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "collections/VisibleMenuCollections.h"
#include "paste/PasteTargetTracker.h"
#include "popup/model/PopupModel.h"
#include "popup/model/header/FilterMenuSession.h"
#include "popup/model/keys/PopupKeyAction.h"
#include "popup/views/actions/PopupActionsHost.h"
#include "settings/AppSettings.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace tovanel {

namespace {

// A missing tracker and a tracker without a target both read as no target. The tracker is asked on
// each call, so the row layout of the collections menu follows the target as it is at that moment.
std::optional<PasteTargetApp> pasteTarget(PopupActionsHost& host)
{
    PasteTargetTracker* tracker = host.pasteTracker();
    return tracker ? tracker->target() : std::nullopt;
}

} // namespace

// `suppressHoverUntilMouseMoves` must hold a callable: it is called without a check, and calling
// an empty std::function throws.
FilterMenuCommands::FilterMenuCommands(
    PopupActionsHost& host, std::function<void()> suppressHoverUntilMouseMoves, QObject* parent)
    : QObject(parent)
    , m_host(host)
    , m_suppressHoverUntilMouseMoves(std::move(suppressHoverUntilMouseMoves))
{ }

void FilterMenuCommands::setFilterMenu(FilterMenu menu)
{
    FilterMenuSession& session = m_host.menuSession();
    // Asking for no menu is a full close, with the search field taking the keyboard, so callers
    // need no separate path for it.
    if (menu == FilterMenu::none) {
        closeFilterMenu(true, true);
        return;
    }
    m_host.perfLogOpen(
        menu == FilterMenu::collections ? QStringLiteral("menu-collections") : QStringLiteral("menu-types"));
    if (menu == FilterMenu::collections)
        refreshMenuTargetCount();
    // Only the switch from the collections menu to the types menu drops the filter text, and the keyboard moves
    // from the collections filter field, which goes with its menu, to the search field.
    const bool resetFilter = session.openMenu() == FilterMenu::collections && menu == FilterMenu::types;
    if (resetFilter) {
        m_host.setCollectionMenuFocused(false);
        m_host.setSearchFocused(true);
    }
    session.present(menu, resetFilter, [this, menu] { return initialMenuHighlight(menu); });
    m_host.perfLogMark(QStringLiteral("state-set"));
}

// Only the menu that is already open is closed. With the other menu open this switches to the
// requested one.
void FilterMenuCommands::toggleFilterMenu(FilterMenu menu)
{
    m_suppressHoverUntilMouseMoves();
    if (m_host.menuSession().openMenu() == menu)
        closeFilterMenu(true, true);
    else
        setFilterMenu(menu);
}

// May be called with no menu open: the menu steps are guarded, leftover filter text is still
// cleared, and `focusSearch` still gives the search field the keyboard. Clearing the text widens
// the visible collections again, so a row index worked out before the close must not be used after
// it.
void FilterMenuCommands::closeFilterMenu(bool animated, bool focusSearch)
{
    FilterMenuSession& session = m_host.menuSession();
    if (m_host.collectionMenuFocused())
        m_host.setCollectionMenuFocused(false);
    if (session.openMenu() != FilterMenu::none)
        closeMenuNow(animated);
    if (!session.collectionFilterText().isEmpty())
        session.setCollectionFilterText(QString());
    if (focusSearch)
        m_host.setSearchFocused(true);
}

void FilterMenuCommands::closeMenuNow(bool animated)
{
    FilterMenuSession& session = m_host.menuSession();
    if (animated) {
        session.setOpenMenu(FilterMenu::none);
        return;
    }
    // Closed as the consequence of a command: the menu goes at once.
    m_host.model().showing().withoutAnimation([&session] { session.setOpenMenu(FilterMenu::none); });
}

// Moves stop at the ends and do not wrap. In the types menu with 7 rows, highlight 5 and delta 3
// give clamp(8, 0, 6) = 6. A highlight left past the last row by a narrower filter is pulled back
// into range by the same clamp.
void FilterMenuCommands::moveMenuHighlight(int delta)
{
    const int rows = menuRowCount();
    // Without an open menu there are no rows, and std::clamp needs its upper bound not to be below
    // the lower one.
    if (rows < 1)
        return;
    FilterMenuSession& session = m_host.menuSession();
    session.setMenuHighlight(std::clamp(session.menuHighlight() + delta, 0, rows - 1));
    m_suppressHoverUntilMouseMoves();
}

void FilterMenuCommands::commitMenuHighlight()
{
    FilterMenuSession& session = m_host.menuSession();
    PopupModel& model = m_host.model();
    const int highlight = session.menuHighlight();
    switch (session.openMenu()) {
    case FilterMenu::none:
        return;
    case FilterMenu::types: {
        // The list of rows cannot shrink, but a highlight set from outside may still point past it.
        if (highlight < 0 || highlight >= kTypesMenuRowCount)
            return;
        // Rows of the types menu stand in the order of `orderedFilters()`, so the row number is
        // the index; `initialMenuHighlight` relies on the same order.
        model.search().changeFilter(ClipboardFilter::orderedFilters().at(highlight));
        closeFilterMenu(false, true);
        return;
    }
    case FilterMenu::collections:
        break;
    }
    const QList<SmartCollection> visible = visibleMenuCollections();
    const bool targetRow = menuShowsTargetRow();
    if (highlight == 0) {
        model.search().resetNarrowing();
    } else if (targetRow && highlight == 1) {
        model.search().toggleTargetAppScope(pasteTarget(m_host));
    } else {
        // With a target row and 3 collections, rows 2 to 4 give indexes 0 to 2, and row 5 gives 3,
        // which equals the size and so means "New Collection…". Without the target row the
        // collections start at row 1 and only 1 is subtracted.
        const int index = highlight - (targetRow ? 2 : 1);
        // The "New Collection…" row, and a highlight left past the last row by a narrower filter.
        if (index < 0 || index >= visible.size()) {
            const bool regex = m_host.settings().collectionRegexDefault();
            closeFilterMenu(false, true);
            model.collectionEditing().openNewCollectionEditor(regex);
            return;
        }
        model.search().activateCollection(visible.at(index).id);
    }
    closeFilterMenu(false, true);
}

// `number` counts from 1 over the visible collections alone, so 1 is the first collection whether
// or not the target row stands above it. A number without a collection does nothing and leaves the
// menu open, unlike a commit past the last collection.
void FilterMenuCommands::pickMenuCollection(int number)
{
    if (m_host.menuSession().openMenu() != FilterMenu::collections)
        return;
    const QList<SmartCollection> visible = visibleMenuCollections();
    const int index = number - 1;
    if (index < 0 || index >= visible.size())
        return;
    m_host.model().search().activateCollection(visible.at(index).id);
    closeFilterMenu(false, true);
}

// Applies each collection as the highlight reaches it. With the target row (base 2), 3 collections
// and highlight 3, the position is 2; delta 1 makes it 3, the highlight becomes 2 + 3 - 1 = 4 and
// `visible.at(2)` is activated. At either end the position stays and its entry is applied again.
void FilterMenuCommands::cycleMenuCollection(int delta)
{
    FilterMenuSession& session = m_host.menuSession();
    if (session.openMenu() != FilterMenu::collections)
        return;
    const QList<SmartCollection> visible = visibleMenuCollections();
    const int base = menuRowBase();
    // The positions: "All Collections", then every collection row; the paste-target and "New Collection…" rows are
    // left out, and a highlight on either counts from "All Collections".
    const int highlight = session.menuHighlight();
    int position = 0;
    if (highlight >= base && highlight < base + visible.size())
        position = highlight - base + 1;
    const int last = int(visible.size());
    const int next = std::clamp(position + delta, 0, last);
    session.setMenuHighlight(next == 0 ? 0 : base + next - 1);
    if (next == 0)
        m_host.model().search().resetNarrowing();
    else
        m_host.model().search().activateCollectionForCycling(visible.at(next - 1).id);
    m_suppressHoverUntilMouseMoves();
}

// Picks the cheapest way to the count: results the context store already holds as fresh, else a
// computation now, else one on a later turn for a long history. An empty count means there is no
// number yet, which is not the same as 0.
void FilterMenuCommands::refreshMenuTargetCount()
{
    FilterMenuSession& session = m_host.menuSession();
    const std::optional<PasteTargetApp> target = pasteTarget(m_host);
    if (!target) {
        session.setMenuTargetCount(std::nullopt);
        return;
    }
    PopupModel& model = m_host.model();
    std::optional<AppContext> context;
    if (ContextStore* contexts = model.contexts())
        context = contexts->contextForApp(target->bundleID);
    if (context) {
        // The store needs no second null check, because `context` is only filled when the store
        // exists.
        if (const std::optional<QList<ClipboardEntry>> fresh = model.contexts()->freshResults(context->id)) {
            session.setMenuTargetCount(int(fresh->size()));
            return;
        }
    }
    // The comparison is strict: a history of exactly 20000 entries is still counted at once.
    if (model.results().totalEntryCount() > kDeferredTargetCountThreshold) {
        // Counting scans the whole history: the menu draws first, the count follows on the next turn.
        session.setMenuTargetCount(std::nullopt);
        QPointer<FilterMenuCommands> self(this);
        // The deferral context only guards against the root view's end; `self` covers this object
        // going first. The context and the bundle ID are captured by value because the locals are
        // gone when the block runs.
        QTimer::singleShot(0, m_host.deferralContext(), [self, context, bundleID = target->bundleID] {
            if (self)
                self->applyDeferredMenuTargetCount(context, bundleID);
        });
        return;
    }
    session.setMenuTargetCount(computeMenuTargetCount(context, target->bundleID));
}

void FilterMenuCommands::applyDeferredMenuTargetCount(const std::optional<AppContext>& context, const QString& bundleID)
{
    FilterMenuSession& session = m_host.menuSession();
    // The menu may have closed or changed to the types menu since the count was put off. The late
    // count is then dropped and the counter stays as it was.
    if (session.openMenu() != FilterMenu::collections)
        return;
    m_deferredTargetCountsApplied += 1;
    session.setMenuTargetCount(computeMenuTargetCount(context, bundleID));
}

// Without a context the clips are counted by the app's bundle ID; with one, the count is the size
// of what the context resolves to. It stays empty when the store is absent or cannot resolve the
// context.
std::optional<int> FilterMenuCommands::computeMenuTargetCount(
    const std::optional<AppContext>& context, const QString& bundleID)
{
    PopupModel& model = m_host.model();
    if (!context)
        return int(model.search().clipCountFromApp(bundleID));
    ContextStore* contexts = model.contexts();
    if (!contexts)
        return std::nullopt;
    if (const std::optional<QList<ClipboardEntry>> results = contexts->resolve(context->id))
        return int(results->size());
    return std::nullopt;
}

void FilterMenuCommands::filterMenuTargetChanged()
{
    if (m_host.menuSession().openMenu() == FilterMenu::collections)
        refreshMenuTargetCount();
}

int FilterMenuCommands::menuRowCount()
{
    switch (m_host.menuSession().openMenu()) {
    case FilterMenu::none:
        return 0;
    case FilterMenu::types:
        return kTypesMenuRowCount;
    case FilterMenu::collections:
        break;
    }
    // "All Collections" and "New Collection…" are there even with no collection, so the least is
    // 2. Four collections with a target row make 4 + 3 = 7.
    return int(visibleMenuCollections().size()) + (menuShowsTargetRow() ? 3 : 2);
}

bool FilterMenuCommands::menuShowsTargetRow()
{
    return pasteTarget(m_host).has_value();
}

// The row of the first collection. It must agree with the offsets in `commitMenuHighlight` and
// `menuRowCount`, or a highlight would stand for a different row than the one acted on.
int FilterMenuCommands::menuRowBase()
{
    return menuShowsTargetRow() ? 2 : 1;
}

QList<SmartCollection> FilterMenuCommands::visibleMenuCollections()
{
    CollectionStore* collections = m_host.model().collections();
    if (!collections)
        return {};
    // The qualifier is needed: inside the class the plain name finds this member, which takes no
    // arguments, and hides the free function.
    return tovanel::visibleMenuCollections(
        collections->collectionsInRecencyOrder(), m_host.menuSession().collectionFilterText());
}

int FilterMenuCommands::initialMenuHighlight(FilterMenu menu)
{
    PopupModel& model = m_host.model();
    switch (menu) {
    case FilterMenu::none:
        return 0;
    case FilterMenu::types: {
        const QList<ClipboardFilter>& filters = ClipboardFilter::orderedFilters();
        // A filter missing from the list gives -1, which becomes row 0.
        const qsizetype row = filters.indexOf(model.search().filter());
        return row < 0 ? 0 : int(row);
    }
    case FilterMenu::collections:
        break;
    }
    // The active collection comes before the app scope. At index 1 with a target row it is
    // highlighted at 1 + 2 = 3; if the filter text hides it, the search goes on below.
    if (const std::optional<QUuid>& active = model.search().activeCollectionID()) {
        const QList<SmartCollection> visible = visibleMenuCollections();
        for (qsizetype i = 0; i < visible.size(); ++i) {
            if (visible.at(i).id == *active)
                return int(i) + menuRowBase();
        }
    }
    const std::optional<PasteTargetApp> target = pasteTarget(m_host);
    // Row 1 is the target row here, since this branch needs a target. A scope on another app than
    // the target falls through to row 0.
    if (target && model.search().sourceScope() && model.search().sourceScope()->app.bundleID == target->bundleID)
        return 1;
    return 0;
}

// Actions in the first switch count as handled whether or not a menu is open, even when their
// handler finds nothing to do. Those in the second belong to the menu only while it is open;
// otherwise the caller gets false and can treat them itself.
bool FilterMenuCommands::performFilterMenuAction(const PopupKeyAction& action)
{
    using Kind = PopupKeyAction::Kind;
    PopupModel& model = m_host.model();
    const bool menuOpen = m_host.menuSession().openMenu() != FilterMenu::none;
    switch (action.kind()) {
    case Kind::toggleCollectionsMenu:
        toggleFilterMenu(FilterMenu::collections);
        return true;
    case Kind::newCollection: {
        const bool regex = m_host.settings().collectionRegexDefault();
        if (menuOpen)
            closeFilterMenu(false, true);
        model.collectionEditing().openNewCollectionEditor(regex);
        return true;
    }
    case Kind::closeMenu:
        closeFilterMenu(true, true);
        return true;
    case Kind::moveMenuHighlight:
        moveMenuHighlight(action.number());
        return true;
    case Kind::chooseMenuEntry:
        commitMenuHighlight();
        return true;
    case Kind::pickMenuEntry:
        pickMenuCollection(action.number());
        return true;
    case Kind::cycleMenuCollection:
        cycleMenuCollection(action.number());
        return true;
    default:
        break;
    }
    if (!menuOpen)
        return false;
    switch (action.kind()) {
    case Kind::setTypeFilter:
        model.search().changeFilter(action.filter());
        break;
    case Kind::toggleAppScope:
        model.search().toggleTargetAppScope(pasteTarget(m_host));
        break;
    case Kind::editAppContext:
        model.collectionEditing().openContextEditorForTargetApp(pasteTarget(m_host));
        break;
    // The key is swallowed and the menu stays as it is, so this returns before the shared close
    // below.
    case Kind::consume:
        return true;
    default:
        return false;
    }
    closeFilterMenu(false, true);
    return true;
}

} // namespace tovanel
