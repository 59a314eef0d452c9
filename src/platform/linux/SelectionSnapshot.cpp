#include "platform/linux/SelectionSnapshot.h"

namespace tovanel {

bool sameSelectionContent(SelectionSnapshot& a, SelectionSnapshot& b)
{
    using State = SelectionSnapshot::State;
    if (&a == &b) {
        return true;
    }
    // Both locked at once in a fixed order, so that two callers never wait on each other.
    std::scoped_lock lock(a.mutex, b.mutex);
    if (a.entries.size() != b.entries.size()) {
        return false;
    }
    bool compared = a.entries.isEmpty();
    for (qsizetype index = 0; index < a.entries.size(); ++index) {
        const SelectionSnapshot::Entry& left = a.entries.at(index);
        const SelectionSnapshot::Entry& right = b.entries.at(index);
        if (left.type != right.type) {
            return false;
        }
        const bool leftReady = left.state == State::Ready;
        const bool rightReady = right.state == State::Ready;
        if (leftReady && rightReady) {
            if (left.data != right.data) {
                return false;
            }
            compared = true;
        } else if ((leftReady && right.state == State::NoData) || (rightReady && left.state == State::NoData)) {
            return false;
        }
    }
    // Nothing read of either (every read failed) tells no sameness.
    return compared;
}

} // namespace tovanel
