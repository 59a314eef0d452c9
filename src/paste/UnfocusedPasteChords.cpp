/*
 * Decides when the numbered chords are held and what a press of one does. A sync reads four host
 * probes and arms or disarms the hot-key object, which it makes on first use. A press comes back
 * from that object into perform, which tests the same condition again, gathers the front
 * application and the item, and lets the stateless decide pick the action. The effect then goes
 * out through the host's copy or paste callback. No chord is held before the first sync, and a
 * changed probe takes effect only at the next one.
 */
#include "paste/UnfocusedPasteChords.h"

#include "platform/Diagnostics.h"
#include "platform/Log.h"

#include <QPointer>
#include <QTimer>

namespace tovanel {

namespace {

log::Logger chordLogger()
{
    return log::Logger(QStringLiteral("unfocusedPaste"));
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString idText(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

// An unset probe counts as false: without settingOn, keepWindowOpen or panelVisible the chords
// never arm, while a missing panelIsKey reads as "not key".
bool ask(const std::function<bool()>& probe)
{
    return probe && probe();
}

} // namespace

UnfocusedPasteChords::UnfocusedPasteChords(
    Host host, UnfocusedPasteHotKeys::Registrar registrar, QString ownBundleIdentifier, QObject* parent)
    : QObject(parent)
    , m_host(std::move(host))
    , m_registrar(std::move(registrar))
    , m_ownBundleIdentifier(std::move(ownBundleIdentifier))
{ }

UnfocusedPasteChords::~UnfocusedPasteChords() = default;

QString UnfocusedPasteChords::slotLabel(Partition partition)
{
    return partition == Partition::Recent ? QStringLiteral("⌘") : QStringLiteral("⌃");
}

bool UnfocusedPasteChords::shouldArm() const
{
    // The same condition as in sync, which keeps the terms apart to log them. Change both
    // together, or perform drops presses of chords that sync has armed.
    return ask(m_host.settingOn) && ask(m_host.keepWindowOpen) && ask(m_host.panelVisible) && !ask(m_host.panelIsKey);
}

void UnfocusedPasteChords::sync()
{
    const bool toggle = ask(m_host.settingOn);
    const bool keepOpen = ask(m_host.keepWindowOpen);
    const bool visible = ask(m_host.panelVisible);
    const bool key = ask(m_host.panelIsKey);
    const bool armed = toggle && keepOpen && visible && !key;
    if (diagnosticsEnabled()) {
        chordLogger().debug(QStringLiteral("sync: toggle=%1 keepOpen=%2 visible=%3 key=%4 → %5")
                                .arg(boolText(toggle), boolText(keepOpen), boolText(visible), boolText(key),
                                    armed ? QStringLiteral("armed") : QStringLiteral("disarmed")));
    }
    if (!m_hotKeys) {
        // The handler lives in the hot-key object's callback; the guarded pointer turns null once
        // this object is destroyed, so a late press is ignored.
        QPointer<UnfocusedPasteChords> self(this);
        m_hotKeys = std::make_unique<UnfocusedPasteHotKeys>(m_registrar, [self](Partition partition, int number) {
            if (self) {
                self->perform(partition, number);
            }
        });
    }
    // False when the state was already right, so repeated syncs log no transition. The count can
    // be below eighteen while armed, since refused chords are skipped.
    if (m_hotKeys->setArmed(armed) && diagnosticsEnabled()) {
        chordLogger().info(QStringLiteral("unfocusedPaste: %1 (%2 chords)")
                               .arg(armed ? QStringLiteral("ARMED") : QStringLiteral("disarmed"))
                               .arg(m_hotKeys->registrationCount()));
    }
}

void UnfocusedPasteChords::scheduleSync()
{
    // The probes are read when the timer fires, not now. With this object as context, a pending
    // sync is dropped if the object goes first.
    QTimer::singleShot(0, this, [this] { sync(); });
}

UnfocusedChordAction UnfocusedPasteChords::decide(const std::optional<ClipboardEntry>& entry, bool isList,
    bool enterCopies, const std::optional<QString>& frontIdentifier, bool frontIsRegular, const QString& ownIdentifier,
    bool overlayOpen)
{
    if (!isList || overlayOpen) {
        return UnfocusedChordAction::swallow();
    }
    if (!entry) {
        return UnfocusedChordAction::swallow();
    }
    // Settled before the front application is looked at: a filled slot is copied even with our own
    // application in front, where a paste would be swallowed.
    if (enterCopies) {
        return UnfocusedChordAction::copy(*entry);
    }
    if (!frontIdentifier || *frontIdentifier == ownIdentifier || !frontIsRegular) {
        return UnfocusedChordAction::swallow();
    }
    return UnfocusedChordAction::paste(*entry);
}

void UnfocusedPasteChords::perform(Partition partition, int number)
{
    if (!shouldArm()) {
        // The state moved on between the press and its delivery.
        if (diagnosticsEnabled()) {
            chordLogger().info(
                QStringLiteral("unfocusedPaste: chord %1 dropped — predicate re-check failed").arg(number));
        }
        return;
    }
    const std::optional<RunningApplication> front = m_host.frontmost ? m_host.frontmost() : std::nullopt;
    const std::optional<ClipboardEntry> entry
        = m_host.entryAt ? m_host.entryAt(partition, number) : std::optional<ClipboardEntry>();
    // No application and an application without an identifier become the same case here.
    const std::optional<QString> frontIdentifier = front ? front->bundleIdentifier : std::nullopt;
    const UnfocusedChordAction action = decide(entry, ask(m_host.listShown), ask(m_host.enterCopiesInsteadOfPastes),
        frontIdentifier, front && front->regular, m_ownBundleIdentifier, ask(m_host.modalOverlayOpen));
    const QString slot = slotLabel(partition) + QString::number(number);
    switch (action.kind) {
    case UnfocusedChordAction::Kind::Swallow:
        if (diagnosticsEnabled()) {
            // A swallowed press with slot=filled was stopped by another rule, such as an open
            // overlay or an unsuitable front application.
            chordLogger().info(QStringLiteral("unfocusedPaste: %1 swallowed (slot=%2 front=%3)")
                                   .arg(slot, entry ? QStringLiteral("filled") : QStringLiteral("empty"),
                                       frontIdentifier.value_or(QStringLiteral("nil"))));
        }
        return;
    case UnfocusedChordAction::Kind::Copy:
        if (diagnosticsEnabled()) {
            chordLogger().info(QStringLiteral("unfocusedPaste: %1 → COPY %2").arg(slot, idText(action.entry->id)));
        }
        if (m_host.copy) {
            m_host.copy(*action.entry);
        }
        return;
    case UnfocusedChordAction::Kind::Paste:
        if (diagnosticsEnabled()) {
            chordLogger().info(QStringLiteral("unfocusedPaste: %1 → %2 into %3")
                                   .arg(slot, idText(action.entry->id), *frontIdentifier));
        }
        if (m_host.paste) {
            // Both hold a value here: decide returns paste only with an item and a front
            // identifier, and that identifier came from front.
            m_host.paste(*action.entry, *front);
        }
        return;
    }
}

} // namespace tovanel
