/*
 * Answers the root view dispatch's questions by forwarding them to the settings, the paste-target
 * tracker, the two injected predicates and the hover arbiter. Nothing is cached here, so each call
 * sees the state of that moment. The optional parts may be missing: an empty predicate answers
 * false, a missing tracker gives no target, and without a detail scroller the answer is that
 * nothing moved.
 */
#include "popup/views/root/PopupRootEnvironmentImpl.h"

#include "paste/PasteTargetTracker.h"
#include "settings/AppSettings.h"
#include "ui/hover/HoverArbiter.h"

namespace tovanel {

PopupRootEnvironmentImpl::PopupRootEnvironmentImpl(
    AppSettings& settings, std::function<bool()> showsGrid, std::function<bool()> reduceMotion)
    : m_settings(settings)
    , m_showsGrid(std::move(showsGrid))
    , m_reduceMotion(std::move(reduceMotion))
{ }

bool PopupRootEnvironmentImpl::enterCopiesInsteadOfPastes() const
{
    return m_settings.enterCopiesInsteadOfPastes();
}
bool PopupRootEnvironmentImpl::collectionRegexDefault() const
{
    return m_settings.collectionRegexDefault();
}

void PopupRootEnvironmentImpl::toggleGridView()
{
    // The setter announces the change and stores the value.
    m_settings.setGridViewEnabled(!m_settings.gridViewEnabled());
}

double PopupRootEnvironmentImpl::lineScale() const
{
    switch (m_settings.interfaceSize()) {
    case InterfaceSize::compact:
        return 0.9;
    case InterfaceSize::large:
        return 1.15;
    case InterfaceSize::standard:
        break;
    }
    return 1.0;
}

bool PopupRootEnvironmentImpl::reduceMotion() const
{
    return m_reduceMotion && m_reduceMotion();
}
bool PopupRootEnvironmentImpl::showsGrid() const
{
    return m_showsGrid && m_showsGrid();
}

std::optional<PasteTargetApp> PopupRootEnvironmentImpl::pasteTarget() const
{
    // The tracker is held by a QPointer, so one that has been destroyed reads as null here and
    // yields no target instead of a dangling call.
    return m_tracker ? m_tracker->target() : std::nullopt;
}

void PopupRootEnvironmentImpl::suppressHoverUntilMouseMoves()
{
    if (suppressHover)
        suppressHover();
    else
        HoverArbiter::shared().suppressUntilMouseMoves();
}

DetailScrolled PopupRootEnvironmentImpl::scrollDetail(
    int amount, DetailScrollMode mode, DetailColumn column, bool reduceMotion, double lineScale)
{
    return detailScroller ? detailScroller(amount, mode, column, reduceMotion, lineScale) : DetailScrolled::none;
}

} // namespace tovanel
