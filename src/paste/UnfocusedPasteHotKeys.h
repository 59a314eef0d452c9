#pragma once

#include <QList>
#include <QtGlobal>

#include <functional>
#include <memory>

namespace tovanel {

// The numbered paste chords: ⌘1…⌘9 address the first to ninth unpinned item of the popup's list, ⌃1…⌃9 the pinned
// ones (Ctrl+digit and Super+digit on this desktop). While the popup stays open beside another application, the
// chords are taken from the desktop so that they reach us instead of the application in front; at all other times
// they are given back. This object registers and unregisters the eighteen as a group and reports each press; the
// controller decides what a press does.
//
// Main thread only: arming, the registry and the presses.
class UnfocusedPasteHotKeys {
public:
    enum class Partition { Recent, Pinned };

    struct Chord {
        Partition partition = Partition::Recent;
        int number = 1; // 1 to 9

        bool operator==(const Chord&) const = default;
    };

    // A live registration: releasing the last reference gives the chord back.
    using Registration = std::shared_ptr<void>;
    // Registers one chord with the handler for its presses; a null registration when the desktop refuses it.
    using Registrar = std::function<Registration(const Chord& chord, std::function<void()> fire)>;
    using OnChord = std::function<void(Partition partition, int number)>;

    // The Carbon masks of the two partitions (⌘ and ⌃), and the stored key codes of the digits 1 to 9.
    static constexpr quint32 kRecentModifiers = 0x100;
    static constexpr quint32 kPinnedModifiers = 0x1000;
    static quint32 keyCode(int number);
    static quint32 modifiers(Partition partition);

    // The eighteen chords: recent 1 to 9, then pinned 1 to 9.
    static const QList<Chord>& chords();
    // Registers through the global hot keys.
    static Registrar standardRegistrar();

    // Without a registrar, the standard one. Starts disarmed.
    explicit UnfocusedPasteHotKeys(Registrar registrar = {}, OnChord onChord = {});
    ~UnfocusedPasteHotKeys();
    UnfocusedPasteHotKeys(const UnfocusedPasteHotKeys&) = delete;
    UnfocusedPasteHotKeys& operator=(const UnfocusedPasteHotKeys&) = delete;

    // Registers every chord (a refused one is skipped, not retried) or gives them all back; true when the armed
    // state changed, also when some or all registrations failed.
    bool setArmed(bool armed);
    bool isArmed() const { return m_armed; }
    qsizetype registrationCount() const { return m_registrations.size(); }

private:
    Registrar m_registrar;
    OnChord m_onChord;
    QList<Registration> m_registrations;
    bool m_armed = false;
    // What the fire handlers hold weakly: reset when the object goes, so a late press does nothing.
    std::shared_ptr<UnfocusedPasteHotKeys*> m_self;
};

} // namespace tovanel
