/*
 * Carries out the popup's side of a paste: narrowing the scope, reading and clearing the one-shot
 * flags, showing toasts, and giving up or taking back the keyboard. Calls made before the popup
 * model or presenter exists do nothing or answer with a neutral value, such as false or default
 * flags. The accessibility calls go through one permissions service, built on first use, whose
 * notifications are shown by the status item.
 */
#include "app/MenuBarController.h"
#include "app/PopupPresenter.h"
#include "app/StatusItem.h"
#include "clipboard/ClipboardMonitor.h"
#include "paste/PasteTargetTracker.h"
#include "paste/PermissionsService.h"
#include "platform/KeyStrokeSink.h"
#include "popup/model/PopupModel.h"
#include "popup/model/ToastState.h"
#include "popup/views/PopupPanel.h"
#include "ui/ImageCache.h"

#include <QPointer>

namespace tovanel {

// The paste orchestrator's host: the popup model only once it exists (a paste never builds it), the panel through
// the presenter, the monitor for our own writes.

void MenuBarController::retargetScope()
{
    if (m_popupModel) {
        m_popupModel->retargetScopeToPasteTarget(m_pasteTargetTracker->target());
    }
}

void MenuBarController::closeCheatSheet()
{
    if (m_popupModel) {
        m_popupModel->layers().closeCheatSheet();
    }
}

bool MenuBarController::keepWindowOpen() const
{
    return m_popupModel && m_popupModel->layers().keepWindowOpen();
}

OneShotPasteFlags MenuBarController::pasteFlags() const
{
    return m_popupModel ? m_popupModel->pasteFlags() : OneShotPasteFlags {};
}

void MenuBarController::clearPasteModifiers()
{
    if (m_popupModel) {
        m_popupModel->clearPasteModifiers();
    }
}

void MenuBarController::noteActionCompleted()
{
    if (m_popupModel) {
        m_popupModel->noteActionCompleted();
    }
}

void MenuBarController::showToast(const PasteToast& toast)
{
    // Without a model the toast is dropped, not queued for a popup that opens later.
    if (!m_popupModel) {
        return;
    }
    QColor tint;
    switch (toast.tone) {
    case PasteToast::Tone::success:
        tint = ToastTint::statusGreen();
        break;
    case PasteToast::Tone::error:
        tint = ToastTint::statusRed();
        break;
    case PasteToast::Tone::warning:
        tint = ToastTint::statusAmber();
        break;
    }
    m_popupModel->toasts().showToast(toast.message, toast.systemImage, tint, {}, toast.action, toast.actionLabel);
}

// The counterpart of makePanelKey(): focus is cleared but the panel is not hidden, so
// panelVisibleAndNotKey() can tell this state from a closed popup.
void MenuBarController::resignPanelKeepingItVisible()
{
    PopupPanel* panel = m_popupPresenter ? m_popupPresenter->panel() : nullptr;
    if (panel != nullptr && panel->isVisible()) {
        // The window manager moves the keyboard to the target the orchestrator activates; the panel stays mapped.
        panel->clearFocus();
    }
}

bool MenuBarController::panelVisibleAndNotKey() const
{
    return m_popupPresenter && m_popupPresenter->panelVisible() && !m_popupPresenter->panelIsKey();
}

void MenuBarController::makePanelKey()
{
    PopupPanel* panel = m_popupPresenter ? m_popupPresenter->panel() : nullptr;
    // Only a panel already on screen is raised and activated, so this call never opens a hidden
    // popup.
    if (panel != nullptr && panel->isVisible()) {
        panel->raise();
        panel->activateWindow();
    }
}

void MenuBarController::adoptPasteboardChangeCount()
{
    noteOwnPasteboardWrite();
}

void MenuBarController::loadFullImage(const QString& blobName, std::function<void(std::optional<QImage>)> done)
{
    ImageCache::shared().fullImage(blobName, std::move(done));
}

PermissionsService& MenuBarController::permissions()
{
    // Built once and kept, so the prompt and the settings call share the same service.
    if (!m_permissions) {
        QPointer<MenuBarController> self(this);
        const bool sessionBus = m_services.sessionBus;
        const KeyStrokeSink& keys = m_services.keyStrokes ? *m_services.keyStrokes : *m_ownKeyStrokes;
        m_permissions
            = std::make_unique<PermissionsService>(keys, [self, sessionBus](const QString& title, const QString& body) {
                  if (self) {
                      self->m_statusItem->showNotification(title, body, sessionBus);
                  }
              });
    }
    return *m_permissions;
}

void MenuBarController::promptForAccessibility()
{
    permissions().promptForAccessibility();
}

void MenuBarController::openAccessibilitySettings()
{
    permissions().openAccessibilitySettings();
}

} // namespace tovanel
