#pragma once

#include "ui/controls/TovanelButton.h"

namespace tovanel {

// The settings' small action button ("Reset to default", "Relaunch"): 12-point medium text padded 10 × 5 in a
// rounded rectangle (radius 6) of the primary ink at 0.06 (0.10 dark) with a 1-point resting border; it grows
// slightly and brightens under the pointer and shrinks while pressed.
class SettingsSmallButton final : public TovanelButton {
    Q_OBJECT
public:
    explicit SettingsSmallButton(const QString& text, QWidget* parent = nullptr, HoverArbiter* arbiter = nullptr);
};

} // namespace tovanel
