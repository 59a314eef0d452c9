/*
 * Maps a partition and digit to a key code and modifier mask, and takes or returns the chords as
 * one group. Arming walks the chord table and keeps what the registrar returns; clearing that list
 * is what releases the chords. A press runs from its fire handler through the shared m_self cell
 * to the callback.
 */
#include "paste/UnfocusedPasteHotKeys.h"

#include "platform/GlobalHotKey.h"

namespace tovanel {

quint32 UnfocusedPasteHotKeys::keyCode(int number)
{
    // The digit keys' positions on a US keyboard; the codes are not in order.
    static constexpr quint32 codes[] = {18, 19, 20, 21, 23, 22, 26, 28, 25};
    // Where asserts are compiled out, the clamp below keeps the index inside the table: 0 is read
    // as 1, and 12 as 9. In range, 5 gives 23 and 6 gives 22.
    Q_ASSERT(number >= 1 && number <= 9);
    return codes[qBound(1, number, 9) - 1];
}

quint32 UnfocusedPasteHotKeys::modifiers(Partition partition)
{
    return partition == Partition::Recent ? kRecentModifiers : kPinnedModifiers;
}

const QList<UnfocusedPasteHotKeys::Chord>& UnfocusedPasteHotKeys::chords()
{
    static const QList<Chord> table = [] {
        QList<Chord> list;
        for (const Partition partition : {Partition::Recent, Partition::Pinned}) {
            for (int number = 1; number <= 9; ++number) {
                list.append({partition, number});
            }
        }
        return list;
    }();
    return table;
}

UnfocusedPasteHotKeys::Registrar UnfocusedPasteHotKeys::standardRegistrar()
{
    return [](const Chord& chord, std::function<void()> fire) -> Registration {
        return GlobalHotKey::make(keyCode(chord.number), modifiers(chord.partition), std::move(fire));
    };
}

UnfocusedPasteHotKeys::UnfocusedPasteHotKeys(Registrar registrar, OnChord onChord)
    : m_registrar(registrar ? std::move(registrar) : standardRegistrar())
    , m_onChord(std::move(onChord))
    , m_self(std::make_shared<UnfocusedPasteHotKeys*>(this))
{ }

UnfocusedPasteHotKeys::~UnfocusedPasteHotKeys()
{
    *m_self = nullptr;
    // The cell is nulled first, so a handler that fires while the chords are being released finds
    // no object to call.
    m_registrations.clear();
}

bool UnfocusedPasteHotKeys::setArmed(bool armed)
{
    if (armed == m_armed) {
        return false;
    }
    // Set before registering and kept even if chords are refused; only disarming and arming again
    // asks for those once more.
    m_armed = armed;
    if (!armed) {
        // Each registration gives its chord back as it is released.
        m_registrations.clear();
        return true;
    }
    for (const Chord& chord : chords()) {
        auto fire = [weak = std::weak_ptr<UnfocusedPasteHotKeys*>(m_self), chord] {
            const std::shared_ptr<UnfocusedPasteHotKeys*> self = weak.lock();
            if (self && *self && (*self)->m_onChord) {
                (*self)->m_onChord(chord.partition, chord.number);
            }
        };
        if (Registration registration = m_registrar(chord, std::move(fire))) {
            m_registrations.append(std::move(registration));
        }
    }
    return true;
}

} // namespace tovanel
