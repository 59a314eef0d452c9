#pragma once

namespace tovanel {

// Hands the free pages of every malloc arena back to the system. For after a burst of short-lived allocations on
// many threads (the history load), whose freed memory would otherwise stay resident between the blocks still in
// use. Takes a few milliseconds at most; call it off the main thread.
void releaseFreeHeapMemory();

// glibc raises its threshold for serving allocations from mmap to the size of each mapped block freed, so after the
// first large buffer of the history load is released, later ones of a few megabytes come from the threads' arenas,
// where they stay resident among the loaded texts once freed. A fixed threshold keeps large buffers mapped and hands
// them back to the system when they are freed: about 10 MB less resident memory at 100,000 items. Set once, first
// thing in main: the application's and the benchmarks', so that a figure meets the allocator the application has.
void keepLargeBuffersMapped();

} // namespace tovanel
