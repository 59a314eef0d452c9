#pragma once

namespace tovanel {

// Hands the free pages of every malloc arena back to the system. For after a burst of short-lived allocations on
// many threads (the history load), whose freed memory would otherwise stay resident between the blocks still in
// use. Takes a few milliseconds at most; call it off the main thread.
void releaseFreeHeapMemory();

} // namespace tovanel
