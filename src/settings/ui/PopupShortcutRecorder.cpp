/*
 * Turns key presses into a stored shortcut. A click arms the recorder by creating a key monitor,
 * which passes presses to handle(); that asks popupShortcutRecordingStep() for a verdict and
 * carries out its parts: write, refusal, stop, swallow. refresh() derives the whole face from the
 * bindings, m_recording and m_refusal, so changes to the recording or refusal state end in a call
 * to it. A refusal clears itself through the scheduler, whose cancel function is kept for as long
 * as the clear is pending.
 */
#include "settings/ui/PopupShortcutRecorder.h"

#include "core/keys/KeyDisplay.h"
#include "platform/Log.h"
#include "popup/views/rows/SpokenLabels.h"
#include "settings/ui/ShortcutKeyMonitor.h"
#include "ui/ViewEnvironment.h"

#include <QPointer>
#include <QTimer>

namespace tovanel {

namespace {

// The returned function cancels the pending clear. It holds a guarded pointer, so a call after the
// timer has been deleted does nothing.
std::function<void()> scheduleOnTimer(QObject* owner, int milliseconds, std::function<void()> clear)
{
    auto* timer = new QTimer(owner);
    timer->setSingleShot(true);
    // A precise timer counts on the monotonic clock.
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, owner, [timer, clear] {
        // Deletion is only queued here, so the timer and the captured clear outlive the call
        // below.
        timer->deleteLater();
        clear();
    });
    timer->start(milliseconds);
    QPointer<QTimer> guard(timer);
    return [guard] {
        if (guard) {
            guard->stop();
            guard->deleteLater();
        }
    };
}

} // namespace

PopupShortcutRecorder::PopupShortcutRecorder(
    PopupShortcut shortcut, PopupBindingsBinding binding, bool webSearchOff, QWidget* parent)
    : RecorderButton(RecorderMetrics::popupShortcut(), parent)
    , m_shortcut(shortcut)
    , m_binding(std::move(binding))
    , m_webSearchOff(webSearchOff)
{
    setObjectName(QStringLiteral("settings.shortcut.") + popupShortcutRawValue(shortcut));
    m_scheduler = [this](int milliseconds, std::function<void()> clear) {
        return scheduleOnTimer(this, milliseconds, std::move(clear));
    };
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_recording)
            stop();
        else
            start();
    });
    refresh();
}

// Defined in this file because the header only forward-declares ShortcutKeyMonitor, and unique_ptr
// needs the complete type to delete it.
PopupShortcutRecorder::~PopupShortcutRecorder()
{
    m_monitor.reset();
    cancelRefusalClear();
}

void PopupShortcutRecorder::start()
{
    if (m_monitor)
        return;
    m_recording = true;
    cancelRefusalClear();
    m_refusal.reset();
    m_monitor = std::make_unique<ShortcutKeyMonitor>([this](const RecorderKeyPress& press) { return handle(press); });
    refresh();
}

void PopupShortcutRecorder::stop()
{
    m_monitor.reset();
    m_recording = false;
    refresh();
}

void PopupShortcutRecorder::bindingsChanged()
{
    refresh();
}

bool PopupShortcutRecorder::handle(const RecorderKeyPress& press)
{
    const PopupBindings bindings = m_binding.read ? m_binding.read() : PopupBindings();
    const PopupShortcutRecordingStep step = popupShortcutRecordingStep(m_shortcut, bindings, m_webSearchOff, press);
    // The write comes before stop(), whose refresh() reads the bindings again and can then show
    // the new chord.
    if (step.write && m_binding.write)
        m_binding.write(*step.write);
    if (step.refusal)
        showRefusal(*step.refusal);
    if (step.stop)
        stop();
    return step.swallow;
}

void PopupShortcutRecorder::showRefusal(const QString& text)
{
    // The reason shows for only a moment: the log keeps it.
    log::Logger(QStringLiteral("settings"))
        .debug(QStringLiteral("shortcut refused: %1: %2").arg(popupShortcutRawValue(m_shortcut), displayKeyText(text)));
    m_refusal = text;
    // The older clear must go first, or it would cut the new reason short: with refusals at 0 and
    // 2000 ms, the first timer would wipe the second reason after 200 ms.
    cancelRefusalClear();
    QPointer<PopupShortcutRecorder> self(this);
    m_cancelRefusalClear = m_scheduler(kRefusalMilliseconds, [self] {
        if (!self)
            return;
        self->m_cancelRefusalClear = nullptr;
        self->m_refusal.reset();
        self->refresh();
    });
    refresh();
}

void PopupShortcutRecorder::cancelRefusalClear()
{
    // The member is emptied before the call, so a second cancel finds nothing to run.
    if (const std::function<void()> cancel = std::exchange(m_cancelRefusalClear, nullptr))
        cancel();
}

void PopupShortcutRecorder::refresh()
{
    const PopupChord chord = (m_binding.read ? m_binding.read() : PopupBindings()).chord(m_shortcut);
    RecorderFace face;
    QString value;
    // A refusal takes precedence over the armed prompt, and the prompt over the chord.
    if (m_refusal) {
        face.text = *m_refusal;
        face.textSize = 10.5;
        face.ink = RecorderFace::Ink::warning;
    } else if (m_recording) {
        face.text = m_shortcut == PopupShortcut::deleteItem
            //: Recorder of the delete shortcut while armed (Delete alone is a valid chord there)
            ? tr("Press shortcut…")
            //: Popup shortcut recorder while armed
            : tr("Press keys · Backspace clears");
    } else if (!chord.isUnbound()) {
        face.caps = chord.displayTokens();
    } else {
        //: Shortcut recorder without a shortcut
        face.text = tr("Not set");
        face.ink = RecorderFace::Ink::faint;
    }
    if (m_recording)
        //: Spoken value of a shortcut recorder while armed
        value = tr("Press shortcut…");
    else if (!chord.isUnbound())
        value = SpokenLabels::spokenKeycaps(chord.displayTokens());
    else
        value = tr("Not set");
    // The fade starts before setFace(), while the content still holds the old face. Comparing with
    // m_shownRefusal keeps other refreshes from fading.
    if (m_shownRefusal != m_refusal) {
        m_shownRefusal = m_refusal;
        fadeToNextFace();
    }
    setFace(face);
    setArmedLook(m_recording);
    setAccessibleName(ViewEnvironment::of(this).controlLabel.value_or(QString()));
    setAccessibleDescription(value);
}

void PopupShortcutRecorder::hideEvent(QHideEvent* event)
{
    cancelRefusalClear();
    // Cleared before stop(), so that the refresh() in there already draws the resting face.
    m_refusal.reset();
    stop();
    RecorderButton::hideEvent(event);
}

bool PopupShortcutRecorder::event(QEvent* event)
{
    // The accessible name comes from the environment's controlLabel, so it has to be read again
    // when the environment changes.
    if (event->type() == EnvironmentChangeEvent::eventType())
        refresh();
    return RecorderButton::event(event);
}

} // namespace tovanel
