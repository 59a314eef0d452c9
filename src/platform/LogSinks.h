#pragma once

#include "platform/Log.h"

#include <functional>

namespace tovanel::log {

// Where log records go. The stderr sink is installed by default; the application adds the journal sink at start-up
// and tests add a capturing sink (platform/testing/LogCapture.h).
using Sink = std::function<void(const Record&)>;

// Installs a sink and returns its handle for removal. Thread-safe.
int addSink(Sink sink);
void removeSink(int handle);

// Turns the default stderr sink on or off (it skips debug-level records unless TOVANEL_LOG_DEBUG=1).
void setStderrEnabled(bool enabled);

} // namespace tovanel::log
