#pragma once

#include "core/keys/PopupBindings.h"
#include "settings/ui/RecorderButton.h"

#include <functional>
#include <memory>
#include <optional>

namespace tovanel {

class ShortcutKeyMonitor;
struct RecorderKeyPress;

// The bindings a recorder reads and writes.
struct PopupBindingsBinding {
    std::function<PopupBindings()> read;
    std::function<void(const PopupBindings&)> write;
};

// Records the chord of one popup shortcut. At rest it shows the effective chord as key caps ("Not set" when unbound);
// a click arms it; the next chord is validated against all bindings and stored as the override (the default chord
// removes the override); Backspace or Delete unbinds (deleteItem takes Delete as its chord instead); a refused chord
// shows its reason in amber for 2.2 s. Leaving the screen stops it and drops the pending clear.
class PopupShortcutRecorder final : public RecorderButton {
    Q_OBJECT
public:
    static constexpr int kRefusalMilliseconds = 2200;
    // Runs `clear` after the delay unless cancelled first; answers the cancel. Tests replace it with a fake clock.
    using RefusalScheduler = std::function<std::function<void()>(int milliseconds, std::function<void()> clear)>;

    PopupShortcutRecorder(
        PopupShortcut shortcut, PopupBindingsBinding binding, bool webSearchOff, QWidget* parent = nullptr);
    ~PopupShortcutRecorder() override;

    void setRefusalScheduler(RefusalScheduler scheduler) { m_scheduler = std::move(scheduler); }

    PopupShortcut shortcut() const { return m_shortcut; }
    bool isRecording() const { return m_recording; }
    const std::optional<QString>& refusal() const { return m_refusal; }
    void start();
    void stop();
    // Re-reads the bindings.
    void bindingsChanged();
    // Names a conflicting webSearch shortcut "Open or reveal" while web search is off.
    void setWebSearchOff(bool off) { m_webSearchOff = off; }

protected:
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool handle(const RecorderKeyPress& press);
    void showRefusal(const QString& text);
    void cancelRefusalClear();
    void refresh();

    PopupShortcut m_shortcut;
    PopupBindingsBinding m_binding;
    bool m_webSearchOff;
    bool m_recording = false;
    std::unique_ptr<ShortcutKeyMonitor> m_monitor;
    std::optional<QString> m_refusal;
    std::optional<QString> m_shownRefusal; // the refusal the face shows, so a change of it fades
    std::function<void()> m_cancelRefusalClear;
    RefusalScheduler m_scheduler;
};

} // namespace tovanel
