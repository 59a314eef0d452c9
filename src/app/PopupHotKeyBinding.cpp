#include "app/PopupHotKeyBinding.h"

#include "platform/GlobalHotKey.h"
#include "settings/AppSettings.h"
#include "settings/HotKeyRecordingLatch.h"

#include <QPointer>
#include <QTimer>

namespace tovanel {

PopupHotKeyBinding::PopupHotKeyBinding(AppSettings& settings, Actions actions, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_actions(std::move(actions))
    , m_defer([this](std::function<void()> work) { QTimer::singleShot(0, this, std::move(work)); })
{ }

PopupHotKeyBinding::~PopupHotKeyBinding() = default;

void PopupHotKeyBinding::registerHotKey()
{
    const HotKeyCombo combo = m_settings.hotKeyCombo();
    // Our own earlier registration of the same chord would refuse the new one.
    if (m_hotKey) {
        m_hotKey->unregister();
    }
    if (combo.isEmpty()) {
        if (m_settings.trayUnavailable()) {
            // A desktop without a tray: the hot key is the way in, and a cleared one comes back (the last that
            // worked, else the default).
            const HotKeyCombo kept
                = m_lastGoodCombo && !m_lastGoodCombo->isEmpty() ? *m_lastGoodCombo : AppSettings::defaultHotKeyCombo();
            const bool scheduled = std::exchange(m_registrationScheduled, true);
            m_settings.setHotKeyCombo(kept);
            m_registrationScheduled = scheduled;
            registerHotKey();
            return;
        }
        m_hotKey.reset();
        m_settings.setHotKeyUnavailable(false);
        // Without a hot key the tray icon is the way to the popup.
        if (!m_settings.showMenuBarIcon()) {
            m_settings.setShowMenuBarIcon(true);
        }
        m_lastGoodCombo = combo;
        return;
    }
    if (!GlobalHotKey::grabberInstalled()) {
        // A desktop without global hot keys: unavailable, but nobody else holds the combo, so no alert says so.
        m_hotKey.reset();
        m_settings.setHotKeyUnavailable(true);
        return;
    }
    QPointer<PopupHotKeyBinding> self(this);
    // What the user types right after the press is meant for the popup it brings up.
    m_hotKey = GlobalHotKey::make(
        combo.keyCode, combo.carbonModifiers,
        [self] {
            if (self && self->m_actions.pressed) {
                self->m_actions.pressed();
            }
        },
        KeysAfterPress::waitForKeysWindow);
    m_settings.setHotKeyUnavailable(!m_hotKey);
    if (m_hotKey) {
        m_lastGoodCombo = combo;
        return;
    }
    if (!m_lastGoodCombo || *m_lastGoodCombo == combo) {
        // Never worked in this run: told once, after the current turn (construction may be under way).
        if (!m_warnedClaimedHotKey) {
            m_warnedClaimedHotKey = true;
            m_defer([self, combo] {
                if (self && self->m_actions.presentConflictAlert) {
                    self->m_actions.presentConflictAlert(combo);
                }
            });
        }
        return;
    }
    // The user just recorded a combo someone else holds: the last one that worked comes back.
    if (m_actions.presentRebindRejectedAlert) {
        m_actions.presentRebindRejectedAlert();
    }
    const HotKeyCombo restored = *m_lastGoodCombo;
    // Our own write is registered right below, not once more by the observation.
    const bool scheduled = std::exchange(m_registrationScheduled, true);
    m_settings.setHotKeyCombo(restored);
    m_registrationScheduled = scheduled;
    registerHotKey();
}

void PopupHotKeyBinding::observeHotKeyCombo()
{
    if (m_observing) {
        return;
    }
    m_observing = true;
    connect(&m_settings, &AppSettings::hotKeyCodeChanged, this, &PopupHotKeyBinding::comboChanged);
    connect(&m_settings, &AppSettings::hotKeyModifiersChanged, this, &PopupHotKeyBinding::comboChanged);
    connect(&m_settings, &AppSettings::hotKeyLabelChanged, this, &PopupHotKeyBinding::comboChanged);
    connect(&HotKeyRecordingLatch::shared(), &HotKeyRecordingLatch::heldChanged, this,
        &PopupHotKeyBinding::recordingChanged);
    // The answer that the desktop has no tray can come after an empty combo was registered.
    connect(&m_settings, &AppSettings::trayUnavailableChanged, this, [this] {
        if (m_settings.trayUnavailable() && m_settings.hotKeyCombo().isEmpty())
            comboChanged();
    });
}

void PopupHotKeyBinding::recordingChanged(bool recording)
{
    if (!recording) {
        comboChanged();
        return;
    }
    // Our own grab would turn the current chord into a popup toggle instead of letting the recorder hear it.
    if (m_hotKey) {
        m_hotKey->unregister();
        m_hotKey.reset();
    }
}

void PopupHotKeyBinding::comboChanged()
{
    if (m_registrationScheduled) {
        return;
    }
    m_registrationScheduled = true;
    QPointer<PopupHotKeyBinding> self(this);
    m_defer([self] {
        if (!self) {
            return;
        }
        self->m_registrationScheduled = false;
        // While a recorder listens the grab stays given back; its release registers whatever it recorded.
        if (!HotKeyRecordingLatch::shared().isHeld())
            self->registerHotKey();
    });
}

} // namespace tovanel
