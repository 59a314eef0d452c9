/*
 * Wires the numbered paste chords to the controller through a table of callbacks. Some answer
 * questions about the settings, the panel, the popup model and the front application; two carry
 * out a copy or a paste through the paste orchestrator. The chords object takes over the finished
 * table, and afterwards a change of the setting or of Keep on Top makes it schedule a sync. The
 * state is read when a callback runs, so nothing is cached here.
 */
#include "app/MenuBarController.h"
#include "app/PopupPresenter.h"
#include "paste/PasteOrchestrator.h"
#include "paste/UnfocusedPasteChords.h"
#include "platform/FrontmostApplication.h"
#include "popup/model/PopupModel.h"
#include "settings/AppSettings.h"

#include <QPointer>

namespace tovanel {

void MenuBarController::setUpUnfocusedPaste()
{
    // A guarded pointer turns null when the controller is destroyed, so a late call gets false, an
    // empty answer or no action instead of a dead object.
    QPointer<MenuBarController> self(this);
    UnfocusedPasteChords::Host host;
    host.settingOn = [self] { return self && self->m_settings->unfocusedNumberPaste(); };
    host.keepWindowOpen
        = [self] { return self && self->m_popupModel && self->m_popupModel->layers().keepWindowOpen(); };
    host.panelVisible = [self] { return self && self->m_popupPresenter && self->m_popupPresenter->panelVisible(); };
    host.panelIsKey = [self] { return self && self->m_popupPresenter && self->m_popupPresenter->panelIsKey(); };
    host.enterCopiesInsteadOfPastes = [self] { return self && self->m_settings->enterCopiesInsteadOfPastes(); };
    host.listShown = [self] { return self && self->m_popupModel && self->m_popupModel->layers().route().isList(); };
    host.modalOverlayOpen
        = [self] { return self && self->m_popupModel && self->m_popupModel->layers().hasModalOverlay(); };
    // Looks at the model only if it exists: before the popup's first use a number finds no entry.
    host.entryAt = [self](UnfocusedPasteChords::Partition partition, int number) -> std::optional<ClipboardEntry> {
        if (!self || !self->m_popupModel) {
            return std::nullopt;
        }
        return partition == UnfocusedPasteChords::Partition::Recent ? self->m_popupModel->recentEntryAtPosition(number)
                                                                    : self->m_popupModel->pinnedEntryAtPosition(number);
    };
    host.frontmost
        = [self] { return self ? self->m_services.frontmost.frontmost() : std::optional<RunningApplication>(); };
    host.copy = [self](const ClipboardEntry& entry) {
        if (self) {
            self->m_pasteOrchestrator->enqueueCopy(entry);
        }
    };
    host.paste = [self](const ClipboardEntry& entry, const RunningApplication& application) {
        if (self) {
            // The target is adopted before the paste is queued, so the orchestrator already knows
            // the application when it meets the entry.
            self->m_pasteOrchestrator->adoptPreviousApp(application);
            self->m_pasteOrchestrator->enqueueChordPaste(entry, application);
        }
    };
    m_unfocusedChords = std::make_unique<UnfocusedPasteChords>(std::move(host));
    // The setting and Keep on Top: every change re-evaluates the chords once the change has settled. The popup model,
    // made later on first use, connects its Keep on Top itself.
    UnfocusedPasteChords* chords = m_unfocusedChords.get();
    // The chords are the connection's context object: Qt drops the connection with them, and the
    // raw pointer in the lambda cannot outlive them.
    connect(m_settings.get(), &AppSettings::unfocusedNumberPasteChanged, chords, [chords] { chords->scheduleSync(); });
    if (m_popupModel) {
        connect(
            &m_popupModel->layers(), &PopupLayers::keepWindowOpenChanged, chords, [chords] { chords->scheduleSync(); });
    }
}

} // namespace tovanel
