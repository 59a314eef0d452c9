/*
 * Switches the hot key recorder between rest and armed. A click calls start() or stop(); while
 * armed, the key monitor passes presses to handle(), which writes the binding and stops as the
 * step for that press says. No combo is cached here: refresh() reads the binding anew and sets the
 * face, the armed look and the accessible texts, so start(), stop() and comboChanged() end in it.
 * The recording flag, the monitor and the latch hold are taken together in start() and given up
 * together in stop().
 */
#include "settings/ui/HotKeyRecorder.h"

#include "core/keys/KeyDisplay.h"
#include "popup/views/rows/SpokenLabels.h"
#include "settings/AppSettings.h"
#include "settings/HotKeyRecordingLatch.h"
#include "settings/ui/ShortcutKeyMonitor.h"
#include "ui/ViewEnvironment.h"

#include <QAccessible>

namespace tovanel {

HotKeyRecorder::HotKeyRecorder(HotKeyBinding binding, QWidget* parent)
    : RecorderButton(RecorderMetrics::hotKey(), parent)
    , m_binding(std::move(binding))
{
    setObjectName(QStringLiteral("settings.hotKeyRecorder"));
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_recording)
            stop();
        else
            start();
    });
    refresh();
}

HotKeyRecorder* HotKeyRecorder::forSettings(AppSettings& settings, QWidget* parent)
{
    // The binding keeps this pointer, and the destructor's stop() may still read through it, so
    // the settings must outlive the recorder.
    AppSettings* source = &settings;
    auto* recorder = new HotKeyRecorder(HotKeyBinding {
                                            [source] { return source->hotKeyCombo(); },
                                            [source](const HotKeyCombo& combo) { source->setHotKeyCombo(combo); },
                                            [source] { return !source->trayUnavailable(); },
                                        },
        parent);
    // Tray availability decides removable(), and with it which hint an armed recorder shows.
    connect(source, &AppSettings::trayUnavailableChanged, recorder, &HotKeyRecorder::comboChanged);
    connect(source, &AppSettings::hotKeyCodeChanged, recorder, &HotKeyRecorder::comboChanged);
    connect(source, &AppSettings::hotKeyModifiersChanged, recorder, &HotKeyRecorder::comboChanged);
    connect(source, &AppSettings::hotKeyLabelChanged, recorder, &HotKeyRecorder::comboChanged);
    return recorder;
}

HotKeyRecorder::~HotKeyRecorder()
{
    stop();
}

void HotKeyRecorder::start()
{
    // A second start() while armed must not hold the latch again, since stop() releases it once.
    if (m_monitor)
        return;
    m_recording = true;
    m_monitor = std::make_unique<ShortcutKeyMonitor>([this](const RecorderKeyPress& press) { return handle(press); });
    HotKeyRecordingLatch::shared().hold();
    refresh();
}

void HotKeyRecorder::stop()
{
    // Hiding and destruction call this too, so an idle recorder returns here without touching the
    // latch.
    if (!m_recording && !m_monitor)
        return;
    const bool held = static_cast<bool>(m_monitor);
    m_monitor.reset();
    m_recording = false;
    if (held)
        HotKeyRecordingLatch::shared().release();
    refresh();
}

void HotKeyRecorder::comboChanged()
{
    refresh();
}

bool HotKeyRecorder::handle(const RecorderKeyPress& press)
{
    const HotKeyRecordingStep step = hotKeyRecordingStep(press);
    // Written before stopping, so that the refresh in stop() already reads the new combo.
    if (step.write && m_binding.write)
        m_binding.write(*step.write);
    if (step.stop)
        stop();
    return step.swallow;
}

void HotKeyRecorder::refresh()
{
    const HotKeyCombo combo = m_binding.read ? m_binding.read() : HotKeyCombo {};
    RecorderFace face;
    QString value;
    // An empty removable counts as removable and falls through to the next branch. Both armed
    // branches come before the stored combo, which stays hidden until recording ends.
    if (m_recording && m_binding.removable && !m_binding.removable()) {
        //: Global shortcut recorder while armed on a desktop without a tray: the shortcut is the way to open Tovanel
        //: there, so Backspace does not remove it
        face.text = tr("Press shortcut · Esc cancels · required without a tray");
        face.textSize = 11.5;
        value = tr("Press shortcut…");
    } else if (m_recording) {
        //: Global shortcut recorder while armed: what to press
        face.text = tr("Press shortcut · Backspace clears · Esc cancels");
        face.textSize = 11.5;
        //: Spoken value of a shortcut recorder while armed
        value = tr("Press shortcut…");
    } else if (!combo.isEmpty()) {
        face.caps = combo.displayGlyphs();
        value = SpokenLabels::spokenKeycaps(face.caps);
    } else {
        //: Shortcut recorder without a shortcut
        face.text = tr("Not set");
        face.textSize = 11.5;
        face.ink = RecorderFace::Ink::faint;
        value = face.text;
    }
    setFace(face);
    setArmedLook(m_recording);
    // A missing or empty row label falls back to the recorder's own spoken name.
    const std::optional<QString> rowLabel = ViewEnvironment::of(this).controlLabel;
    //: Spoken name of the global shortcut recorder outside a settings row
    setAccessibleName(rowLabel && !rowLabel->isEmpty() ? *rowLabel : tr("Open clipboard history"));
    setAccessibleDescription(value);
}

void HotKeyRecorder::hideEvent(QHideEvent* event)
{
    // Without this a hidden recorder would keep its monitor and the latch.
    stop();
    RecorderButton::hideEvent(event);
}

bool HotKeyRecorder::event(QEvent* event)
{
    if (event->type() == EnvironmentChangeEvent::eventType())
        refresh();
    return RecorderButton::event(event);
}

} // namespace tovanel
