#pragma once

#include "clipboard/BulkActions.h"
#include "platform/FrontmostApplication.h"

#include <QList>
#include <QUuid>

#include <optional>

namespace tovanel {

// A bulk paste prepared by the popup: the one clipboard item its objects make (built off the GUI thread, see
// bulkPasteboardObjects), the items to mark used, in order, and the application that was in front when it was asked
// for.
struct BulkPastePayload {
    PasteboardItemData item;
    QList<QUuid> useIDs;
    std::optional<RunningApplication> target;
};

// The process-wide slot through which the popup's bulk paste hands its prepared payload to the next paste. The
// assembler remembers `generation` when it starts and stashes only when it has not moved: a cancel in between (the
// popup dropped its one-shot paste state) abandons the paste. Main thread only.
class BulkPasteHandoff {
public:
    static BulkPasteHandoff& shared();

    const std::optional<BulkPastePayload>& payload() const { return m_payload; }
    bool assembling() const { return m_assembling; }
    void setAssembling(bool assembling) { m_assembling = assembling; }
    qint64 generation() const { return m_generation; }

    // Replaces any payload stashed earlier.
    void stash(BulkPastePayload payload);
    // The payload, leaving the slot empty.
    std::optional<BulkPastePayload> take();
    // Empties the slot, stops an assembly under way and advances the generation.
    void cancel();

private:
    std::optional<BulkPastePayload> m_payload;
    bool m_assembling = false;
    qint64 m_generation = 0;
};

} // namespace tovanel
