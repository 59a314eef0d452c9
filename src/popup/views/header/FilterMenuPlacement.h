#pragma once

#include "paste/PasteTargetApp.h"

#include <QRectF>
#include <QString>

#include <optional>

namespace tovanel {

// Where the open dropdown panel sits in the overlay, from the rectangle of its button (in the overlay's
// coordinates) and the overlay's size. Panels keep 8 points inside the overlay; one wider than the overlay less 16
// starts at 8 and runs over on the right.
namespace FilterMenuPlacement {
inline constexpr double typeMenuWidth = 230;
inline constexpr double collectionsMenuWidth = 270;
inline constexpr double margin = 8;
inline constexpr double gap = 4;

// The type panel's right edge under the button's right edge.
double typeMenuX(const QRectF& button, double overlayWidth, double uiScale);
// The collections panel's left edge under the button's left edge.
double collectionsMenuX(const QRectF& button, double overlayWidth, double uiScale);
// Both panels start 4 points under their button.
double menuY(const QRectF& button);
// The tallest the collections panel may grow before the overlay's bottom margin.
double collectionsMaxHeight(const QRectF& button, double overlayHeight);
} // namespace FilterMenuPlacement

// The collections menu's paste-target row is selected when the source scope's application is the target.
bool pasteTargetSelected(const std::optional<PasteTargetApp>& target, const std::optional<PasteTargetApp>& scopeApp);

// Reports a change of the paste target's application; the first value seen and a renamed application do not count.
class TargetHopWatch {
public:
    // True when the application differs from the last one noted (after the first).
    bool note(const std::optional<PasteTargetApp>& target);

private:
    bool m_seen = false;
    std::optional<QString> m_bundleID;
};

} // namespace tovanel
