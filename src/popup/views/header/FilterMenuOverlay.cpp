/*
 * Hosts the two dropdown panels above the popup's content and catches presses beside them while a
 * menu is open. The session's open menu drives it: a change refreshes the panels' inputs and
 * positions, then either settles at once or fades pictures of the panels. During a fade the real
 * panels it replaces are hidden, and settle() brings back the open one at the end. Presses and
 * selections go out through callbacks, so the session stays the single source of what is open.
 */
#include "popup/views/header/FilterMenuOverlay.h"

#include "collections/ContextStore.h"
#include "paste/PasteTargetTracker.h"
#include "popup/model/PopupModel.h"
#include "popup/views/header/TypeMenu.h"
#include "settings/ThemePalette.h"
#include "ui/FadeSnapshot.h"
#include "ui/ViewEnvironment.h"

#include <QMouseEvent>
#include <QVariantAnimation>

#include <cmath>

namespace tovanel {

FilterMenuOverlay::FilterMenuOverlay(PopupModel& model, AppSettings& settings, FilterMenuSession& session,
    PasteTargetTracker* pasteTracker, Callbacks callbacks, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_settings(settings)
    , m_session(session)
    , m_tracker(pasteTracker)
    , m_callbacks(std::move(callbacks))
    , m_typeMenu(new TypeMenu(
          model, settings,
          [this](ClipboardFilter filter) {
              if (m_callbacks.onSelectType)
                  m_callbacks.onSelectType(filter);
          },
          this))
    , m_typeShot(new FadeSnapshot(this))
    , m_collectionsShot(new FadeSnapshot(this))
    , m_animation(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("filterMenuOverlay"));
    // The animation carries only progress from 0 to 1; applyOpacity() maps it onto each panel's
    // own start and end.
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setDuration(Motion::menu().durationMilliseconds());
    m_animation->setEasingCurve(Motion::menu().easingCurve());
    connect(m_animation, &QVariantAnimation::valueChanged, this,
        [this](const QVariant& value) { applyOpacity(value.toDouble()); });
    connect(m_animation, &QVariantAnimation::finished, this, &FilterMenuOverlay::settle);

    connect(&session, &FilterMenuSession::openMenuChanged, this, &FilterMenuOverlay::openMenuChanged);
    connect(&session, &FilterMenuSession::menuHighlightChanged, this, &FilterMenuOverlay::syncInputs);
    connect(&session, &FilterMenuSession::collectionFilterTextChanged, this, &FilterMenuOverlay::syncInputs);
    connect(&session, &FilterMenuSession::menuTargetCountChanged, this, &FilterMenuOverlay::syncInputs);
    connect(&model.search(), &PopupSearch::sourceScopeChanged, this, &FilterMenuOverlay::syncInputs);
    if (m_tracker) {
        // The target present at construction is noted and the result dropped, so it does not run
        // onTargetHop; later changes can.
        m_hops.note(m_tracker->target());
        connect(m_tracker, &PasteTargetTracker::targetChanged, this, [this] {
            // The panel gets the new target before the hop callback runs, so the callback finds it
            // up to date.
            syncInputs();
            if (m_hops.note(m_tracker->target()) && m_callbacks.onTargetHop)
                m_callbacks.onTargetHop();
        });
    }
    settle();
}

void FilterMenuOverlay::setAnchors(const DropdownAnchors& anchors)
{
    m_anchors = anchors;
    // Both calls are needed: the anchor decides where the panels stand and also the maximum height
    // passed in the collections inputs.
    place();
    syncInputs();
}

void FilterMenuOverlay::setCollectionsPanel(
    DropdownPanelChrome* panel, std::function<void(const CollectionsPanelInputs&)> update)
{
    // The old panel is deleted through the event loop, so a call from within one of its own
    // handlers does not destroy it midway. Null for `panel` removes the panel without a successor.
    if (m_collectionsPanel)
        m_collectionsPanel->deleteLater();
    m_collectionsPanel = panel;
    m_updateCollections = std::move(update);
    // The overlay becomes the owner. Qt hides a widget when its parent is set, so settle() below
    // has to show it if its menu is already open.
    if (panel != nullptr)
        panel->setParent(this);
    settle();
    syncInputs();
}

CollectionsPanelInputs FilterMenuOverlay::collectionsInputs() const
{
    CollectionsPanelInputs inputs;
    inputs.isOpen = m_session.openMenu() == FilterMenu::collections;
    inputs.highlight = inputs.isOpen ? m_session.menuHighlight() : -1;
    inputs.filterText = m_session.collectionFilterText();
    // The anchors are in the root's coordinates, and subtracting pos() brings them into the
    // overlay's own, provided the root is the overlay's parent. With the overlay at (0, 40), a
    // button at y 52 lands at y 12.
    if (const auto button = m_anchors.constFind(DropdownKind::collections); button != m_anchors.cend())
        inputs.maxHeight = FilterMenuPlacement::collectionsMaxHeight(button->translated(-pos()), height());
    if (m_tracker)
        inputs.targetApp = m_tracker->target();
    if (inputs.targetApp && m_model.contexts() != nullptr)
        inputs.targetContext = m_model.contexts()->contextForApp(inputs.targetApp->bundleID);
    if (inputs.isOpen) {
        std::optional<int> fresh;
        if (inputs.targetContext) {
            // A target context can only have come from a non-null store above, so the store is
            // used here without another check.
            if (const auto results = m_model.contexts()->freshResults(inputs.targetContext->id))
                fresh = int(results->size());
        }
        // Fresh results of the context win over the session's count: 12 fresh results give 12 even
        // if the session holds 9. While the menu is closed no count is set.
        inputs.targetCount = fresh ? fresh : m_session.menuTargetCount();
    }
    const auto& scope = m_model.search().sourceScope();
    inputs.targetSelected
        = pasteTargetSelected(inputs.targetApp, scope ? std::optional<PasteTargetApp>(scope->app) : std::nullopt);
    return inputs;
}

void FilterMenuOverlay::collectionsFilterEdited(const QString& text)
{
    // syncInputs() sends the session's text to the panel, and the panel may report it back here.
    // Dropping equal text ends that round trip.
    if (text != m_session.collectionFilterText())
        m_session.setCollectionFilterText(text);
}

bool FilterMenuOverlay::hasBackdrop() const
{
    return m_session.openMenu() != FilterMenu::none;
}

double FilterMenuOverlay::panelOpacity(DropdownKind kind) const
{
    FadeSnapshot* shot = kind == DropdownKind::types ? m_typeShot : m_collectionsShot;
    // A visible picture is asked first because beginFade() hides the panel behind it. This lets a
    // change in the middle of a fade continue from the opacity on screen.
    if (shot->isVisible())
        return shot->opacity();
    QWidget* panel = kind == DropdownKind::types ? static_cast<QWidget*>(m_typeMenu) : m_collectionsPanel.data();
    return panel != nullptr && panel->isVisible() ? 1 : 0;
}

bool FilterMenuOverlay::beginFade(QWidget* panel, FadeSnapshot* shot, double from, double to)
{
    // With no panel or no change in opacity there is nothing to fade, and a leftover picture is
    // removed. False tells the caller that no animation is needed for this panel.
    if (panel == nullptr || from == to) {
        shot->clear();
        return false;
    }
    // The picture is taken before the panel is hidden, so it replaces the panel with no gap
    // between them.
    shot->capture(panel);
    shot->setOpacity(from);
    panel->hide();
    return true;
}

void FilterMenuOverlay::openMenuChanged()
{
    const FilterMenu open = m_session.openMenu();
    // The opacities on screen are read before anything else changes. Switching from Types to
    // Collections gives 1 to 0 and 0 to 1; closing Types while it is fading in at 0.4 gives 0.4 to
    // 0.
    m_typeFrom = panelOpacity(DropdownKind::types);
    m_collectionsFrom = panelOpacity(DropdownKind::collections);
    m_typeTo = open == FilterMenu::types ? 1 : 0;
    m_collectionsTo = open == FilterMenu::collections ? 1 : 0;
    // Once no menu is open, clicks pass through right away, even while the closing picture is
    // still fading.
    setAttribute(Qt::WA_TransparentForMouseEvents, open == FilterMenu::none);
    // Contents and geometry are brought up to date before the pictures are taken below, or the
    // fade would show the old state.
    syncInputs();
    place();
    const ViewEnvironment env = ViewEnvironment::of(this);
    // stop() does not emit finished, so an interrupted fade does not run settle() here and its
    // pictures stay until replaced or cleared.
    m_animation->stop();
    if (env.reduceMotion || !env.animationsArmed || !m_model.animationsArmed()) {
        settle();
        return;
    }
    // Both panels change in one animated change: one fades out while the other fades in. Their pictures fade; the
    // open panel itself comes back when the fade ends.
    const bool typeFades
        = m_anchors.contains(DropdownKind::types) && beginFade(m_typeMenu, m_typeShot, m_typeFrom, m_typeTo);
    const bool collectionsFades = m_anchors.contains(DropdownKind::collections)
        && beginFade(m_collectionsPanel, m_collectionsShot, m_collectionsFrom, m_collectionsTo);
    // With no animation started, finished would not come, so the end state is applied directly.
    if (!typeFades && !collectionsFades) {
        settle();
        return;
    }
    m_animation->start();
}

void FilterMenuOverlay::applyOpacity(double progress)
{
    // This is a linear step between the two ends: from 0.4 to 0 at progress 0.5 the picture stands
    // at 0.2. Easing is already part of `progress`.
    m_typeShot->setOpacity(m_typeFrom + (m_typeTo - m_typeFrom) * progress);
    m_collectionsShot->setOpacity(m_collectionsFrom + (m_collectionsTo - m_collectionsFrom) * progress);
}

// Puts the overlay into the end state for the session's open menu, whatever came before. It serves
// construction, a new panel, changes without animation and the end of a fade, so it derives
// everything again instead of trusting stored values.
void FilterMenuOverlay::settle()
{
    const FilterMenu open = m_session.openMenu();
    m_typeTo = open == FilterMenu::types ? 1 : 0;
    m_collectionsTo = open == FilterMenu::collections ? 1 : 0;
    m_typeFrom = m_typeTo;
    m_collectionsFrom = m_collectionsTo;
    setAttribute(Qt::WA_TransparentForMouseEvents, open == FilterMenu::none);
    m_typeShot->clear();
    m_collectionsShot->clear();
    // Only the open panel is on screen, takes clicks and is read by screen readers; a panel without its button on
    // screen is not shown, though the backdrop still is.
    m_typeMenu->setVisible(open == FilterMenu::types && m_anchors.contains(DropdownKind::types));
    if (m_collectionsPanel)
        m_collectionsPanel->setVisible(
            open == FilterMenu::collections && m_anchors.contains(DropdownKind::collections));
}

void FilterMenuOverlay::syncInputs()
{
    const bool typesOpen = m_session.openMenu() == FilterMenu::types;
    // A closed menu gets highlight -1, so the session's highlight for the other menu does not show
    // up in it.
    m_typeMenu->setState(typesOpen, typesOpen ? m_session.menuHighlight() : -1);
    if (m_collectionsPanel && m_updateCollections)
        m_updateCollections(collectionsInputs());
}

void FilterMenuOverlay::place()
{
    const double s = ViewEnvironment::of(this).uiScale;
    const double w = width();
    if (const auto it = m_anchors.constFind(DropdownKind::types); it != m_anchors.cend()) {
        const QRectF button = it->translated(-pos());
        m_typeMenu->setPanelGeometry(QPoint(int(std::lround(FilterMenuPlacement::typeMenuX(button, w, s))),
                                         int(std::lround(FilterMenuPlacement::menuY(button)))),
            m_typeMenu->panelHeightHint());
    }
    if (m_collectionsPanel) {
        if (const auto it = m_anchors.constFind(DropdownKind::collections); it != m_anchors.cend()) {
            const QRectF button = it->translated(-pos());
            // Rounding down keeps the panel within the allowed height. A limit of 240.7 and a hint
            // of 310 give 240; a negative limit ends as 0 in the max below.
            const int maxHeight = int(std::floor(FilterMenuPlacement::collectionsMaxHeight(button, height())));
            m_collectionsPanel->setPanelGeometry(
                QPoint(int(std::lround(FilterMenuPlacement::collectionsMenuX(button, w, s))),
                    int(std::lround(FilterMenuPlacement::menuY(button)))),
                std::max(0, std::min(maxHeight, m_collectionsPanel->panelHeightHint())));
        }
    }
}

void FilterMenuOverlay::mousePressEvent(QMouseEvent* event)
{
    // Only the backdrop is left to receive presses: the open panel takes its own.
    if (!hasBackdrop()) {
        event->ignore();
        return;
    }
    event->accept();
    // The overlay does not hide anything itself; the panels go once the session reports that no
    // menu is open.
    if (m_callbacks.onClose)
        m_callbacks.onClose();
}

void FilterMenuOverlay::resizeEvent(QResizeEvent*)
{
    // The overlay's size enters both the panels' positions and the collections panel's maximum
    // height, so geometry and inputs are renewed together.
    place();
    syncInputs();
}

} // namespace tovanel
