#pragma once

#include <QString>

namespace tovanel {

// The application a chosen item is pasted into. A renamed application is a different target: both fields count.
struct PasteTargetApp {
    QString bundleID;
    // The application's display name, or its bundle identifier when it reports none.
    QString name;

    bool operator==(const PasteTargetApp&) const = default;
};

} // namespace tovanel
