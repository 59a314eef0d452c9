#pragma once

#include <functional>

namespace tovanel {

// The GUI thread is the main actor: every store, model, controller and view lives on it.

// Queues a call onto the main thread's event loop (never runs it inline, even from the main thread).
void postToMain(std::function<void()> work);

// True on the thread that created the QCoreApplication.
bool isMainThread();

// For tests: runs queued main-thread calls (and posted events) until none is left, or the time limit passes.
// Returns false when work was still arriving at the limit.
bool drainMainThread(int timeLimitMs = 5000);

} // namespace tovanel
