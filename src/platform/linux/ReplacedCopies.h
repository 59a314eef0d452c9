#pragma once

#include "platform/linux/SelectionSnapshot.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace tovanel {

// The copies a clipboard thread was reading when the next one replaced them. Their reads that are on their way still
// end in them (the owner answers what it was asked before it learnt of the change); what was not asked for yet never
// is. Once the last of a copy's reads has ended it is final: the pasteboard hears that it settled, and that it was
// lost when some of its read-ahead never came. Only a few are kept: past that the oldest one's reads are given up.
// Every call on the clipboard's thread.
class ReplacedCopies {
public:
    // How the thread counts the reads of a copy on their way, tells whether one type's is, and gives them up.
    struct Reads {
        std::function<int(const std::shared_ptr<SelectionSnapshot>&)> count;
        std::function<bool(const std::shared_ptr<SelectionSnapshot>&, const QString& type)> onItsWay;
        std::function<void(const std::shared_ptr<SelectionSnapshot>&)> abandon;
    };

    ReplacedCopies(Reads reads, const SelectionWorkerCallbacks& callbacks, std::size_t limit = 4);

    // The copy is replaced. `published`: its types were announced; `lossCounts`: another application's copy replaced
    // it (not our own write, nor the end of the run).
    void add(std::shared_ptr<SelectionSnapshot> snapshot, bool published, bool lossCounts);
    // One of the copy's reads has ended (an unknown copy is ignored).
    void readEnded(const std::shared_ptr<SelectionSnapshot>& snapshot);
    // The run ends: every copy kept is final now, and none counts as lost.
    void finishAll();

private:
    struct Replaced {
        std::shared_ptr<SelectionSnapshot> snapshot;
        bool published = false;
        bool lossCounts = true;
    };

    void finish(const Replaced& replaced);

    Reads m_reads;
    const SelectionWorkerCallbacks& m_callbacks;
    std::size_t m_limit;
    std::vector<Replaced> m_kept;
};

} // namespace tovanel
