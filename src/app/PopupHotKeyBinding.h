#pragma once

#include "core/keys/HotKeyCombo.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace tovanel {

class AppSettings;
class GlobalHotKey;

// The popup's one global hot key, registered from the combo stored in the settings and again whenever it changes.
//
// On a desktop without a tray the popup always keeps a hot key: an empty combo is replaced by the last one that worked,
// else the default. A combo another program holds is reported: once per run with the conflict alert when it never
// worked in this run (at launch), and with the rebind-rejected alert when the user has just recorded it, after which
// the last combo that worked is stored and registered again. The conflict alert is queued, so a refusal during the
// controller's construction shows it once construction has finished.
class PopupHotKeyBinding final : public QObject {
    Q_OBJECT

public:
    struct Actions {
        // A press of the hot key.
        std::function<void()> pressed;
        // The launch conflict alert for the combo; runs modally. Queued by the binding.
        std::function<void(const HotKeyCombo&)> presentConflictAlert;
        // The rebind-rejected alert; runs modally, inside the registration.
        std::function<void()> presentRebindRejectedAlert;
    };
    // Runs the work after the current turn of the event loop; tests replace it.
    using Defer = std::function<void(std::function<void()>)>;

    PopupHotKeyBinding(AppSettings& settings, Actions actions, QObject* parent = nullptr);
    ~PopupHotKeyBinding() override;

    void setDeferForTesting(Defer defer) { m_defer = std::move(defer); }

    // Registers the stored combo, replacing any earlier registration, and handles a refusal.
    void registerHotKey();
    // Re-registers after the stored combo changed, once per turn of the event loop (the three fields are written
    // one by one), and gives the grab back while a hot-key recorder is armed.
    void observeHotKeyCombo();

    const GlobalHotKey* hotKey() const { return m_hotKey.get(); }
    const std::optional<HotKeyCombo>& lastGoodCombo() const { return m_lastGoodCombo; }
    bool warnedClaimedHotKey() const { return m_warnedClaimedHotKey; }

private:
    void comboChanged();
    void recordingChanged(bool recording);

    AppSettings& m_settings;
    Actions m_actions;
    Defer m_defer;
    std::unique_ptr<GlobalHotKey> m_hotKey;
    std::optional<HotKeyCombo> m_lastGoodCombo;
    bool m_warnedClaimedHotKey = false;
    bool m_registrationScheduled = false;
    bool m_observing = false;
};

} // namespace tovanel
