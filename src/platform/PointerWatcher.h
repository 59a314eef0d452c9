#pragma once

#include <QPoint>

#include <optional>

namespace tovanel {

// Where the pointer is, read by another thread while someone watches, so that the GUI thread can ask many times a
// second without a round trip to the window system (a blocking read there costs the most when the server is busiest:
// while the popup redraws under the user's typing).
//
// The GUI thread starts and stops the watch; the reading it gets back is at most a few milliseconds old.
class PointerWatcher {
public:
    virtual ~PointerWatcher() = default;

    // Watching costs a small read every few milliseconds on the watcher's thread; stop when nothing needs it.
    virtual void setWatching(bool watching) = 0;
    // The latest reading, in the desktop's device pixels (y down); absent when not watching or when no reading has
    // come since the watch started (the caller then asks the window system itself).
    virtual std::optional<QPoint> latest() const = 0;

    // The one instance the application installs (none in tests that do not install one).
    static void install(PointerWatcher* watcher);
    static PointerWatcher* installed();
};

} // namespace tovanel
