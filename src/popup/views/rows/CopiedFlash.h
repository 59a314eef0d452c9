#pragma once

#include <QHash>
#include <QUuid>

#include <optional>

namespace tovanel {

// The copied badge at one moment: its opacity and its scale about its centre.
struct CopiedBadgeLook {
    double opacity = 1;
    double scale = 1;
    bool operator==(const CopiedBadgeLook&) const = default;
};

// The "Copied" flash of rows, kept per item id by whoever hosts the rows: it shows for 0.9 s from the first copy and
// is never extended by another copy meanwhile. It comes in with a springy fade and scale from 0.6 (an overshooting
// ease-out over 0.26 s) and leaves with a 0.12 s ease-in-out fade and scale back to 0.6; under reduce motion it
// fades in and out at once, without scaling. Times are seconds on any monotonic clock the host chooses.
class CopiedFlash {
public:
    static constexpr double kShowSeconds = 0.9;
    static constexpr double kAppearSeconds = 0.26;
    static constexpr double kDisappearSeconds = 0.12;
    static constexpr double kStartScale = 0.6;

    // A copy on the row of that item at `now`: starts the flash unless one is already showing.
    void start(const QUuid& itemID, double now);
    // Whether the badge shows (replacing the actions or markers) at `now`.
    bool isShowing(const QUuid& itemID, double now) const;
    // The badge's look at `now`: also while it fades out over the returning front layer; nothing once it is gone.
    std::optional<CopiedBadgeLook> look(const QUuid& itemID, double now, bool reduceMotion) const;
    // Whether any flash still animates or waits at `now` (the host keeps a timer running while true).
    bool isActive(double now) const;
    // Forgets flashes that ended before `now`.
    void prune(double now);

    // The look `elapsed` seconds after the copy; nothing once the flash is over.
    static std::optional<CopiedBadgeLook> lookAt(double elapsed, bool reduceMotion);

private:
    QHash<QUuid, double> m_started;
};

} // namespace tovanel
