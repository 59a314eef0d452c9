/*
 * Builds the filter row and keeps it in step with the search, settings, menu session, stores and
 * focus window. Signals from these lead to refresh(), which updates the scope icon, indicator and
 * grid toggle and then calls relayout(). That pass computes the button faces, places the children
 * from the right edge and publishes the button rectangles. Clicks do not alter the row directly:
 * they change a setting or call a hook, and the resulting signal brings the change back.
 */
#include "popup/views/header/FilterControlsBar.h"

#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "popup/model/PopupModel.h"
#include "popup/views/PopupPanel.h"
#include "popup/views/header/SearchField.h"
#include "settings/AppSettings.h"
#include "settings/ThemePalette.h"
#include "ui/EasedFlag.h"
#include "ui/PaintedView.h"
#include "ui/SystemSymbols.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/ButtonStyle.h"
#include "ui/controls/DropdownButton.h"
#include "ui/controls/TovanelButton.h"
#include "ui/images/AppIconCache.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QWindow>

#include <cmath>

namespace tovanel {

namespace {

// Spacing and padding are not scaled, while the toggle's side is. fitDropdownLabels() sets aside
// the same amounts (24 × scale + 8 for the toggle), so a change here must be made there too or
// labels are judged against the wrong room.
constexpr double kSpacing = 8;
constexpr double kTrailingPadding = 8;
constexpr double kGridToggle = 24;

// Finds the top-level widget that owns the native window and tests its type. A null window, which
// Qt reports when no window of the application has focus, gives false.
bool isPopupPanelWindow(QWindow* window)
{
    if (window == nullptr)
        return false;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == window)
            return qobject_cast<PopupPanel*>(widget) != nullptr;
    }
    return false;
}

} // namespace

FilterControlsBar::FilterControlsBar(
    PopupModel& model, AppSettings& settings, FilterMenuSession& session, Hooks hooks, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_settings(settings)
    , m_session(session)
    , m_hooks(std::move(hooks))
    , m_search(new SearchField(this))
    , m_collections(new DropdownButton(
          QStringLiteral("collections"), [this] { toggle(FilterMenu::collections); }, this))
    , m_types(new DropdownButton(
          QStringLiteral("types"), [this] { toggle(FilterMenu::types); }, this))
    , m_grid(new TovanelButton(ButtonStyle::iconFlush(), this))
    , m_tint(new EasedFlag(
          buttonHoverMotion(), [this] { update(); }, this))
{
    // The current query is filled in before queryEdited is connected below, so this first fill
    // cannot be taken for a user's edit.
    m_search->setQuery(model.search().query());
    m_search->onSubmitIME = [this] {
        if (m_hooks.submitReturn)
            m_hooks.submitReturn();
    };
    m_search->onClear = [this] { m_model.clearQuery(); };
    // The text is stored in the search before the model is told, so queryDidChange() runs with the
    // new query in place.
    connect(m_search, &SearchField::queryEdited, this, [this](const QString& text) {
        m_model.search().setQuery(text);
        m_model.queryDidChange();
    });

    m_grid->setObjectName(QStringLiteral("filterbar.gridToggle"));
    m_grid->setContent(new PaintedView(
        [](const ViewEnvironment& env) { return QSizeF(kGridToggle * env.uiScale, kGridToggle * env.uiScale); },
        [this](QPainter& painter, const QRectF& rect, const ViewEnvironment& env) {
            // The glyph is chosen at paint time from the setting, which is why refresh() has to
            // call update() on the button.
            drawSymbol(painter, rect, gridToggleSymbol(m_settings.gridViewEnabled()), 12 * env.uiScale,
                env.resolve(Palette::textTertiary()));
        }));
    connect(m_grid, &QAbstractButton::clicked, this,
        [this] { m_settings.setGridViewEnabled(!m_settings.gridViewEnabled()); });

    // This runs refresh() within the emitting signal; nothing is queued or merged, so two changes
    // cause two full passes.
    const auto refreshLater = [this] { refresh(); };
    connect(
        &model.search(), &PopupSearch::queryChanged, this, [this] { m_search->setQuery(m_model.search().query()); });
    connect(&model.search(), &PopupSearch::filterChanged, this, refreshLater);
    connect(&model.search(), &PopupSearch::activeCollectionIDChanged, this, refreshLater);
    connect(&model.search(), &PopupSearch::sourceScopeChanged, this, refreshLater);
    connect(&model.layers(), &PopupLayers::keepWindowOpenChanged, this, refreshLater);
    connect(&settings, &AppSettings::popupBindingsChanged, this, refreshLater);
    connect(&settings, &AppSettings::gridViewEnabledChanged, this, refreshLater);
    connect(&session, &FilterMenuSession::openMenuChanged, this, refreshLater);
    if (CollectionStore* collections = model.collections())
        connect(collections, &CollectionStore::collectionsChanged, this, refreshLater);
    if (ContextStore* contexts = model.contexts())
        connect(contexts, &ContextStore::contextsChanged, this, refreshLater);
    // An icon may arrive after the first pass. Until then the button shows the generic window
    // symbol, and this signal swaps the icon in.
    connect(&AppIconCache::shared(), &AppIconCache::ready, this, refreshLater);
    connect(qApp, &QGuiApplication::focusWindowChanged, this,
        [this](QWindow* window) { setPanelIsKey(isPopupPanelWindow(window)); });
    refresh();
}

void FilterControlsBar::setAnchorRoot(QWidget* root)
{
    // The same buttons have other coordinates under a new root, so the rectangles are published
    // again at once.
    m_anchorRoot = root;
    publishAnchors();
}

void FilterControlsBar::setPanelIsKey(bool key)
{
    if (m_panelIsKey == key)
        return;
    m_panelIsKey = key;
    refresh();
}

bool FilterControlsBar::showsActiveIndicator() const
{
    return SearchField::activeIndicatorVisible(m_model.layers().keepWindowOpen(), m_panelIsKey);
}

void FilterControlsBar::toggle(FilterMenu menu)
{
    // Asking for the menu that is already open means closing it: with Types open, a click on Types
    // requests none, while a click on Collections requests collections.
    if (m_hooks.setFilterMenu)
        m_hooks.setFilterMenu(m_session.openMenu() == menu ? FilterMenu::none : menu);
}

CollectionsNarrowing FilterControlsBar::narrowing() const
{
    CollectionsNarrowing narrowing;
    narrowing.hasActiveCollection = m_model.search().activeCollectionID().has_value();
    if (narrowing.hasActiveCollection) {
        // A collection that is missing or has an empty name leaves collectionName unset, which
        // makes collectionsButtonFace() fall back to "Untitled".
        if (const auto collection = m_model.search().activeCollection(); collection && !collection->name.isEmpty())
            narrowing.collectionName = collection->name;
    }
    if (const auto& scope = m_model.search().sourceScope()) {
        // The application's name is filled in for a context scope too. If the store no longer has
        // the context, the button then names the application instead.
        narrowing.scopeAppName = scope->app.name;
        if (scope->isContext() && m_model.contexts() != nullptr) {
            if (const auto context = m_model.contexts()->context(scope->contextID))
                narrowing.scopeContextName = context->name;
        }
        // This reads the cached icon, so refresh() must set m_scopeIcon before it calls
        // relayout().
        narrowing.scopeAppHasIcon = !m_scopeIcon.isNull();
    }
    return narrowing;
}

bool FilterControlsBar::gridOffered() const
{
    return m_model.search().isGridEligible() && m_model.layers().hasView(PopupView::grid);
}

// The icon comes first because narrowing() depends on it, and relayout() comes after the toggle's
// visibility is set. A scope without a cached icon resets m_scopeIcon to null, so the previous
// application's icon cannot linger.
void FilterControlsBar::refresh()
{
    const auto& scope = m_model.search().sourceScope();
    const std::optional<QIcon> icon = scope ? AppIconCache::shared().icon(scope->app.bundleID) : std::nullopt;
    m_scopeIcon = icon.value_or(QIcon());
    m_search->setShowsActiveIndicator(showsActiveIndicator());
    m_tint->set(showsActiveIndicator(), ViewEnvironment::of(this).animates());
    m_grid->setVisible(gridOffered());
    const bool gridOn = m_settings.gridViewEnabled();
    m_grid->setAccessibleName(gridToggleName(gridOn));
    m_grid->setToolTip(gridToggleTooltip(gridOn, m_settings.popupBindings()));
    m_grid->update();
    relayout();
    update();
}

void FilterControlsBar::relayout()
{
    const ViewEnvironment env = ViewEnvironment::of(this);
    const double s = env.uiScale;
    const ClipboardFilter filter = m_model.search().filter();
    const CollectionsNarrowing narrow = narrowing();
    // One answer feeds both the fit and the placement below, so room is reserved for the toggle
    // exactly when it is placed.
    const bool gridShown = gridOffered();
    m_layout = layoutFilterBar(narrow, filter, gridShown, width(), s, m_settings.popupBindings(), dropdownLabelWidth(s),
        SearchField::placeholderRoom(s));

    DropdownButtonFace collections;
    collections.systemImage = m_layout.collections.symbol;
    if (m_layout.collections.usesAppIcon)
        collections.appIcon = m_scopeIcon;
    collections.label = m_layout.collectionsShownLabel;
    collections.active = narrow.active();
    collections.open = m_session.openMenu() == FilterMenu::collections;
    collections.showLabel = m_layout.fit.showCollectionsLabel;
    collections.tooltip = m_layout.collections.tooltip;
    m_collections->setFace(collections);
    // The spoken name keeps the whole name, not the cut one.
    m_collections->setAccessibleName(DropdownButton::accessibleLabel(m_layout.collections.label));

    DropdownButtonFace types;
    types.systemImage = typeFilterSymbol(filter);
    types.label = m_layout.typeLabel;
    types.active = !filter.isAll();
    types.open = m_session.openMenu() == FilterMenu::types;
    types.showLabel = m_layout.fit.showTypesLabel;
    types.tooltip = typesTooltip(filter);
    m_types->setFace(types);

    // Right to left: trailing padding, grid toggle, Types, Collections; the search field takes the rest.
    const int h = height();
    double right = width() - kTrailingPadding;
    // Each call centres a widget vertically and moves `right` past it. At scale 1 in a 600 wide
    // row, the toggle spans 568 to 592 and the next button ends at 560. Stepping from the
    // unrounded rectangle keeps pixel rounding from adding up.
    auto place = [&](QWidget* widget, QSizeF size) {
        const QRectF rect(right - size.width(), (h - size.height()) / 2, size.width(), size.height());
        widget->setGeometry(rect.toAlignedRect());
        right = rect.left() - kSpacing;
    };
    if (gridShown)
        place(m_grid, QSizeF(kGridToggle * s, kGridToggle * s));
    // The sizes come from the faces just built, so the decision to hide a label has to be made
    // before this point.
    place(m_types, DropdownButton::naturalSize(types, s));
    place(m_collections, DropdownButton::naturalSize(collections, s));
    // When the buttons need more than the row has, `right` goes negative and the field gets width
    // 0 rather than a negative one.
    m_search->setGeometry(0, 0, std::max(0, int(std::floor(right))), h);
    publishAnchors();
}

void FilterControlsBar::publishAnchors()
{
    // mapTo() requires the root to be an ancestor of the buttons, which the window is by
    // definition; a root set by the caller must meet this as well.
    QWidget* root = m_anchorRoot ? m_anchorRoot.data() : window();
    DropdownAnchors anchors;
    // The later button wins for the same kind; each publishes its own.
    mergeDropdownAnchors(anchors,
        {{DropdownKind::collections, QRectF(m_collections->mapTo(root, QPoint(0, 0)), QSizeF(m_collections->size()))}});
    mergeDropdownAnchors(
        anchors, {{DropdownKind::types, QRectF(m_types->mapTo(root, QPoint(0, 0)), QSizeF(m_types->size()))}});
    // Several paths end here for one change, so listeners hear only of rectangles that differ from
    // the last ones. The new value is stored before the signal, so a listener that calls anchors()
    // reads it.
    if (anchors == m_anchors)
        return;
    m_anchors = anchors;
    Q_EMIT anchorsChanged();
}

void FilterControlsBar::resizeEvent(QResizeEvent*)
{
    relayout();
}

void FilterControlsBar::moveEvent(QMoveEvent*)
{
    // A move leaves the row's inner layout as it was but shifts the buttons within the root, so
    // publishing is enough.
    publishAnchors();
}

bool FilterControlsBar::event(QEvent* e)
{
    // A widget built before it joined its window reads the window's environment once it is attached.
    if (e->type() == EnvironmentChangeEvent::eventType() || e->type() == QEvent::ParentChange
        || e->type() == QEvent::Polish)
        relayout();
    return QWidget::event(e);
}

void FilterControlsBar::paintEvent(QPaintEvent*)
{
    if (m_tint->value() <= 0)
        return;
    const ViewEnvironment env = ViewEnvironment::of(this);
    QPainter painter(this);
    // The tint's strength follows the eased value up to 0.05; halfway through the easing it is
    // 0.025.
    painter.fillRect(rect(), colorAt(env.resolve(env.accent.base), 0.05 * m_tint->value()));
}

} // namespace tovanel
