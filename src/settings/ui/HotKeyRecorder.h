#pragma once

#include "core/keys/HotKeyCombo.h"
#include "settings/ui/RecorderButton.h"

#include <functional>
#include <memory>

namespace tovanel {

class AppSettings;
class ShortcutKeyMonitor;
struct RecorderKeyPress;

// The hot key a recorder shows and writes.
struct HotKeyBinding {
    std::function<HotKeyCombo()> read;
    std::function<void(const HotKeyCombo&)> write;
    // Whether a removed hot key stays removed (none: it does). On a desktop without a tray it is the way in, and a
    // removed one comes back at once.
    std::function<bool()> removable = {};
};

// The control that records the global hot key. At rest it shows the combo as key caps ("Not set" without one); a
// click arms it ("Press shortcut · Backspace clears · Esc cancels"; where the hot key cannot be removed, "Press
// shortcut · Esc cancels · required without a tray"); the next press holding Ctrl, Alt or Super becomes
// the hot key, Backspace or Delete removes it, Escape leaves it as it was. While armed the popup's own grab is given
// back (HotKeyRecordingLatch), so the current chord can be recorded again. It only writes the binding: registering the
// new hot key, and refusing one another program holds, is the popup hot-key binding's work. Leaving the screen stops
// it. Usable in any window (the settings window, the welcome window).
class HotKeyRecorder final : public RecorderButton {
    Q_OBJECT
public:
    explicit HotKeyRecorder(HotKeyBinding binding, QWidget* parent = nullptr);
    // Bound to the settings' hotKeyCombo, following its changes.
    static HotKeyRecorder* forSettings(AppSettings& settings, QWidget* parent = nullptr);
    ~HotKeyRecorder() override;

    bool isRecording() const { return m_recording; }
    void start();
    void stop();
    // Re-reads the binding.
    void comboChanged();

protected:
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool handle(const RecorderKeyPress& press);
    void refresh();

    HotKeyBinding m_binding;
    bool m_recording = false;
    std::unique_ptr<ShortcutKeyMonitor> m_monitor;
};

} // namespace tovanel
