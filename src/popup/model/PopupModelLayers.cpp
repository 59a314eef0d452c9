#include "popup/model/PopupModel.h"

namespace tovanel {

// The layers over the popup and the window-level switches, as the controller and the preview windows drive them.
// Each of these writes only on change, so closing a closed layer disturbs no reader.

void PopupModel::closeLightbox()
{
    assertMainThread();
    if (m_lightboxOpen)
        setLightboxOpen(false);
}

void PopupModel::closeCheatSheet()
{
    assertMainThread();
    if (m_cheatSheetOpen)
        setCheatSheetOpen(false);
}

void PopupModel::cycleCheatSheetTier()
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

bool PopupModel::isShowingDetail() const
{
    assertMainThread();
    return !m_route.isList();
}

bool PopupModel::shareFlowActive() const
{
    assertMainThread();
    return m_shareFlowActive;
}

void PopupModel::setShareFlowActive(bool active)
{
    assertMainThread();
    m_shareFlowActive = active;
}

void PopupModel::endShareFlow()
{
    assertMainThread();
    if (m_shareFlowActive)
        m_shareFlowActive = false;
}

void PopupModel::armAnimations()
{
    assertMainThread();
    if (!m_animationsArmed)
        setAnimationsArmed(true);
}

void PopupModel::disarmAnimations()
{
    assertMainThread();
    if (m_animationsArmed)
        setAnimationsArmed(false);
}

void PopupModel::applyKeepWindowOpen(bool value)
{
    assertMainThread();
    if (m_keepWindowOpen != value)
        setKeepWindowOpen(value);
}

bool PopupModel::hasModalOverlay() const
{
    assertMainThread();
    // The lightbox and the share picker do not count: the list behind them still takes hover.
    return m_collectionEditorOpen || m_contextEditorOpen || m_addPickerOpen || m_cheatSheetOpen || m_filterMenuOpen;
}

} // namespace tovanel
