#pragma once

#include "GalleryPanel.h"
#include "settings/SchemeColor.h"

#include <QString>
#include <QWidget>

namespace tovanel {
class HintCenter;
}

namespace gallery {

// The scheme, scale and graphite theme for the root's subtree, with motion reduced so states show at once.
void environmentFor(QWidget* root, tovanel::ColorScheme scheme, double scale, tovanel::HintCenter* center);

// Shows the widget, lets it lay out and writes its picture; prints the path and whether it worked.
bool save(QWidget& widget, const QString& path);

// The interface kit's controls (buttons, key caps, segmented control, swatches, detail controls, information
// groups, flow layout, brand colours) for one scheme and scale; file names end in `suffix`.
bool renderControls(const QString& out, tovanel::ColorScheme scheme, double scale, const QString& suffix);

} // namespace gallery
