#pragma once

#include "platform/Cancellation.h"

#include <functional>
#include <optional>

namespace tovanel {

// Counting the deletion window in the history database, with the retries a busy database may need: one count,
// then, while the history has a database, up to three more after 120, 240 and 360 ms. The first number found is
// reported; a cancel stops it between attempts; every failure leaves the caller's in-memory count in place.
class DatabaseCountRetry {
public:
    struct Steps {
        // One count; it answers on the main thread with the number, or nothing when the read failed or there is no
        // database.
        std::function<void(std::function<void(std::optional<qint64>)>)> count;
        std::function<bool()> hasDatabase;
        // Runs the call after that many milliseconds, on the main thread.
        std::function<void(int, std::function<void()>)> after;
    };

    static void run(Steps steps, CancellationToken token, std::function<void(qint64)> found);
};

} // namespace tovanel
