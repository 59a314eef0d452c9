#pragma once

#include "paste/ScreenGeometry.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

namespace tovanel {

// Where the settings window goes when it is shown on a given screen, and how its frame is kept between runs. Pure
// geometry in Qt's y-down coordinates: the move keeps the window's relative place within the visible frame, which
// reads the same measured from the top as from the bottom, so the positioner's y-up mapping applies unchanged.
namespace SettingsWindowPlacement {

// The screen holding the window now: the one whose frame shares the largest area with it, the earlier on a tie, the
// first when none does; -1 without screens.
int screenHolding(const QRectF& window, const QList<ScreenFrames>& screens);
// The window's new top-left on the target screen, at the same relative place, at least 8 points inside its visible
// frame (the leading side wins when the window is larger); nothing when it is on that screen already.
std::optional<QPointF> movedOnto(const QRectF& window, const QList<ScreenFrames>& screens, int target);
// The window's frame raised to the minimum size, keeping its origin.
QRectF raisedToMinimum(const QRectF& window, double minimumWidth, double minimumHeight);
// The saved frame as stored ("x y width height") and read back; nothing for a value that does not read as four
// numbers with a positive size.
QString frameText(const QRectF& frame);
std::optional<QRectF> frameFromText(const QString& text);

} // namespace SettingsWindowPlacement

} // namespace tovanel
