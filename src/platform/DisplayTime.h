#pragma once

#include <QtGlobal>

namespace tovanel {

// A moment on the display server's clock, as the server stamps its events (X11: milliseconds that wrap around after
// about 49 days). Events that reach us on different connections, and so in no known order, can be put in order by it.
struct DisplayTime {
    quint32 milliseconds = 0;

    // Earlier on the wrapping clock: less than half its span before the other moment.
    constexpr bool isBefore(DisplayTime other) const
    {
        return static_cast<qint32>(milliseconds - other.milliseconds) < 0;
    }

    constexpr bool operator==(const DisplayTime&) const = default;
};

} // namespace tovanel
