/*
 * Holds which layers of the popup are open and which page it shows, and announces changes through
 * signals. Layers that need a view open only after installView has registered it; until then their
 * setters return without a change or a signal. setRoute is the centre: it swaps the page, closes
 * what belonged to the old one and only then emits routeSwitched. All of it belongs to the main
 * thread, which the methods assert.
 */
#include "popup/model/layers/PopupLayers.h"

#include "core/TextHelpers.h"
#include "platform/MainThread.h"
#include "popup/model/values/ObservedProperty.h"

#include <algorithm>

namespace tovanel {

PopupLayers::PopupLayers(QObject* parent)
    : QObject(parent)
{
    assertMainThread();
}

void PopupLayers::assertMainThread() const
{
    // Q_ASSERT_X is compiled out of ordinary release builds, so this catches wrong calls during
    // development and does not guard at run time.
    Q_ASSERT_X(isMainThread(), "PopupLayers", "called off the main thread");
}

// Fills in the class name, so each use gives just type, getter, setter, field and, for two of
// them, code that goes with the write.
#define TOVANEL_OBSERVED(...) TOVANEL_OBSERVED_IN(PopupLayers, __VA_ARGS__)

TOVANEL_OBSERVED(bool, routeChangeIsHeal, setRouteChangeIsHeal, m_routeChangeIsHeal)
// The find bar searches one line: text pasted with line breaks loses them.
TOVANEL_OBSERVED(
    const std::optional<QString>&, detailFindQuery, setDetailFindQuery, m_detailFindQuery, stripDetailFindLineBreaks();)
TOVANEL_OBSERVED(const std::optional<QString>&, detailFindLastNeedle, setDetailFindLastNeedle, m_detailFindLastNeedle)
TOVANEL_OBSERVED(CheatSheetTier, cheatSheetTier, setCheatSheetTier, m_cheatSheetTier)
// Opening the menu takes the hover off the rows beneath it (the selection's, told by filterMenuOpened); closing it
// leaves the hover alone.
TOVANEL_OBSERVED(
    bool, filterMenuOpen, setFilterMenuOpen, m_filterMenuOpen, if (m_filterMenuOpen) Q_EMIT filterMenuOpened();)
TOVANEL_OBSERVED(const std::optional<QUuid>&, editingNoteID, setEditingNoteID, m_editingNoteID)
TOVANEL_OBSERVED(bool, keepWindowOpen, setKeepWindowOpen, m_keepWindowOpen)
TOVANEL_OBSERVED(qint64, searchFocusHealRequest, setSearchFocusHealRequest, m_searchFocusHealRequest)

#undef TOVANEL_OBSERVED

// The layers whose opening depends on an installed view: the getter, and a setter that refuses to open without it.
#define TOVANEL_VIEW_LAYER(name, setter, field, view)                                                                  \
    bool PopupLayers::name() const                                                                                     \
    {                                                                                                                  \
        assertMainThread();                                                                                            \
        return field;                                                                                                  \
    }                                                                                                                  \
    void PopupLayers::setter(bool value)                                                                               \
    {                                                                                                                  \
        assertMainThread();                                                                                            \
        if (refusesOpening(PopupView::view, value))                                                                    \
            return;                                                                                                    \
        field = value;                                                                                                 \
        Q_EMIT name##Changed();                                                                                        \
    }

TOVANEL_VIEW_LAYER(lightboxOpen, setLightboxOpen, m_lightboxOpen, lightbox)
TOVANEL_VIEW_LAYER(addPickerOpen, setAddPickerOpen, m_addPickerOpen, addPicker)
TOVANEL_VIEW_LAYER(collectionEditorOpen, setCollectionEditorOpen, m_collectionEditorOpen, collectionEditor)
TOVANEL_VIEW_LAYER(contextEditorOpen, setContextEditorOpen, m_contextEditorOpen, contextEditor)

#undef TOVANEL_VIEW_LAYER

void PopupLayers::clearInstalledViews()
{
    // Layers that are open stay open; only later attempts to open are refused.
    assertMainThread();
    m_installedViews = 0;
}

void PopupLayers::installView(PopupView view)
{
    assertMainThread();
    // Each view has one bit: a view with value 3 sets 1 << 3, which is 8. Values must stay below
    // 32, and installing a view twice changes nothing.
    m_installedViews |= quint32(1) << quint32(view);
}

bool PopupLayers::hasView(PopupView view) const
{
    assertMainThread();
    return (m_installedViews & (quint32(1) << quint32(view))) != 0;
}

bool PopupLayers::refusesOpening(PopupView view, bool opening) const
{
    // Closing is never refused, so a layer can still be closed after clearInstalledViews.
    return opening && !hasView(view);
}

const PopupLayers::Route& PopupLayers::route() const
{
    assertMainThread();
    return m_route;
}

// Whoever writes the route, the layers of the page left close here; the rest of the popup follows on routeSwitched.
void PopupLayers::setRoute(Route route)
{
    assertMainThread();
    // Without an installed detail page the old route stays and no signal goes out. A route to the
    // list passes in any case.
    if (refusesOpening(PopupView::detailPage, !route.isList()))
        return;
    // The old route is needed twice: to tell whether the page kind changed, and by routeDidChange.
    // Going from one detail page to another reports no span.
    const Route previous = std::exchange(m_route, std::move(route));
    // The way in or out is timed from here, so that its span covers the page the route change builds.
    if (previous.isList() != m_route.isList())
        reportPerfSpan(m_route.isList() ? QStringLiteral("detail-back") : QStringLiteral("detail"));
    // Sent even if the new route equals the old one, and before the old page's layers are closed.
    // Code that needs them closed should listen to routeSwitched, which is sent last and only for
    // a real change.
    Q_EMIT routeChanged();
    routeDidChange(previous);
}

void PopupLayers::routeDidChange(const Route& previous)
{
    if (m_route == previous)
        return;
    // A route repair keeps the cheat sheet the user opened; any other change closes it.
    if (m_cheatSheetOpen && !m_routeChangeIsHeal)
        closeCheatSheet();
    // Unlike closeLightbox, this announces the lightbox state even if it was closed already.
    setLightboxOpen(false);
    setDetailFindQuery(std::nullopt);
    setDetailFindLastNeedle(std::nullopt);
    Q_EMIT routeSwitched(previous);
}

// Breaks are dropped without a space in their place, so "ab", a newline and "cd" become "abcd".
// The early return also ends the recursion when the write below leads back here, since the
// stripped text has no breaks left.
void PopupLayers::stripDetailFindLineBreaks()
{
    if (!m_detailFindQuery || std::none_of(m_detailFindQuery->cbegin(), m_detailFindQuery->cend(), isLineBreak))
        return;
    QString stripped;
    stripped.reserve(m_detailFindQuery->size());
    // The const view keeps the loop from detaching the implicitly shared string, which would copy
    // it.
    for (QChar c : std::as_const(*m_detailFindQuery)) {
        if (!isLineBreak(c))
            stripped.append(c);
    }
    setDetailFindQuery(std::move(stripped));
}

bool PopupLayers::cheatSheetOpen() const
{
    assertMainThread();
    return m_cheatSheetOpen;
}

void PopupLayers::setCheatSheetOpen(bool value)
{
    assertMainThread();
    if (refusesOpening(PopupView::cheatSheet, value))
        return;
    // The old value tells a real opening from a repeated true, which must not reset a tier the
    // user has cycled to.
    const bool wasOpen = std::exchange(m_cheatSheetOpen, value);
    // Opening picks the tier from the page, whatever it was when the sheet last closed; before the opening is
    // announced, since the card is built on that announcement.
    if (value && !wasOpen) {
        const CheatSheetTier wanted = isShowingDetail() ? CheatSheetTier::Full : CheatSheetTier::Essentials;
        if (m_cheatSheetTier != wanted)
            setCheatSheetTier(wanted);
    }
    // Sent on each accepted call, changed or not; closeCheatSheet checks first to avoid a needless
    // signal.
    Q_EMIT cheatSheetOpenChanged();
}

bool PopupLayers::shareFlowActive() const
{
    assertMainThread();
    return m_shareFlowActive;
}

// A plain write without a signal, so code that depends on this flag has to ask for it.
void PopupLayers::setShareFlowActive(bool active)
{
    assertMainThread();
    m_shareFlowActive = active;
}

void PopupLayers::endShareFlow()
{
    assertMainThread();
    if (m_shareFlowActive)
        m_shareFlowActive = false;
}

void PopupLayers::closeLightbox()
{
    assertMainThread();
    if (m_lightboxOpen)
        setLightboxOpen(false);
}

void PopupLayers::closeCheatSheet()
{
    assertMainThread();
    if (m_cheatSheetOpen)
        setCheatSheetOpen(false);
}

// On the list the tiers alternate and the sheet stays open: Essentials, Full, Essentials. On a
// detail page it opens at Full, so there is no further tier to show and the next step closes it.
void PopupLayers::cycleCheatSheetTier()
{
    assertMainThread();
    if (!m_cheatSheetOpen)
        return;
    if (isShowingDetail()) {
        closeCheatSheet();
        return;
    }
    setCheatSheetTier(
        m_cheatSheetTier == CheatSheetTier::Essentials ? CheatSheetTier::Full : CheatSheetTier::Essentials);
}

void PopupLayers::applyKeepWindowOpen(bool value)
{
    assertMainThread();
    // An unchanged value does not reach the setter.
    if (m_keepWindowOpen != value)
        setKeepWindowOpen(value);
}

bool PopupLayers::isShowingDetail() const
{
    assertMainThread();
    return !m_route.isList();
}

bool PopupLayers::isEditingNote() const
{
    assertMainThread();
    return m_editingNoteID.has_value();
}

// The lightbox and the inline note do not count as modal here.
bool PopupLayers::hasModalOverlay() const
{
    assertMainThread();
    return m_collectionEditorOpen || m_contextEditorOpen || m_addPickerOpen || m_cheatSheetOpen || m_filterMenuOpen;
}

// Asks for the focus to return to the search field, but only on the list, in a visible key panel,
// and when no text view has the focus already.
void PopupLayers::requestSearchFocusHeal(bool responderIsTextView, bool panelVisible, bool panelIsKey)
{
    assertMainThread();
    if (responderIsTextView || !panelVisible || !panelIsKey || !m_route.isList())
        return;
    // Not the same set as hasModalOverlay: an inline note being edited blocks the request, while
    // an open cheat sheet does not.
    if (m_collectionEditorOpen || m_contextEditorOpen || m_addPickerOpen || m_filterMenuOpen || isEditingNote())
        return;
    // A counter rather than a flag, so that two requests in a row are two different values, for
    // example 4 and then 5, and nobody has to reset it.
    setSearchFocusHealRequest(m_searchFocusHealRequest + 1);
}

// The hook runs synchronously inside setRoute, when the new route is already stored but
// routeChanged has not been sent. An empty function turns reporting off.
void PopupLayers::setPerfSpanHook(std::function<void(const QString&)> hook)
{
    assertMainThread();
    m_perfSpanHook = std::move(hook);
}

void PopupLayers::reportPerfSpan(const QString& name) const
{
    assertMainThread();
    // Calling an empty std::function would throw.
    if (m_perfSpanHook)
        m_perfSpanHook(name);
}

} // namespace tovanel
