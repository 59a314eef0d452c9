#pragma once

#include "paste/OneShotPasteFlags.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

namespace tovanel {

// A short outcome of a paste or copy, shown in the popup. The host maps the tone to the theme's status colours.
struct PasteToast {
    enum class Tone { success, error, warning };

    QString message;
    QString systemImage;
    Tone tone = Tone::success;
    // A button beside the message, with its label.
    std::function<void()> action;
    std::optional<QString> actionLabel;
};

// What the orchestrator asks of the controller that owns it: the popup panel, the popup model (when it exists),
// the pasteboard monitor and the image cache, all of which live above the paste pipeline. Main thread only.
class PasteHost {
public:
    virtual ~PasteHost() = default;

    // --- The popup model; each does nothing (or answers the default) before the model exists ---
    // The popup narrows to the tracker's new target.
    virtual void retargetScope() = 0;
    virtual void closeCheatSheet() = 0;
    // Keep on Top: the popup stays open after pastes and copies.
    virtual bool keepWindowOpen() const = 0;
    // The one-shot flags the key handler set for the next paste.
    virtual OneShotPasteFlags pasteFlags() const = 0;
    // Clears the one-shot flags and the bulk hand-off.
    virtual void clearPasteModifiers() = 0;
    // The popup's work is done: its next show starts fresh.
    virtual void noteActionCompleted() = 0;
    virtual void showToast(const PasteToast& toast) = 0;

    // --- The controller and the panel ---
    // Hides the popup (passive false: an active hide that hands focus back).
    virtual void hidePopup(bool passive) = 0;
    // Orders the panel out and front again without making it key: it stays visible, the keyboard leaves it.
    virtual void resignPanelKeepingItVisible() = 0;
    virtual bool panelVisibleAndNotKey() const = 0;
    // Gives the visible panel the keyboard again.
    virtual void makePanelKey() = 0;
    // The pasteboard monitor adopts the current change count, so our own write is never captured (nothing without a
    // monitor).
    virtual void adoptPasteboardChangeCount() = 0;

    // --- Services above the pipeline ---
    // The full picture of an image blob, decoded off the GUI thread (the image cache); `done` runs on the GUI thread.
    virtual void loadFullImage(const QString& blobName, std::function<void(std::optional<QImage>)> done) = 0;
    // Tells the user that pasting needs strokes the session does not offer, and where to read about it.
    virtual void promptForAccessibility() = 0;
    virtual void openAccessibilitySettings() = 0;
};

} // namespace tovanel
