#pragma once

class QWidget;

namespace tovanel {

struct MotionCurve;

// How the list and an item's page trade places in the popup. Opening the page, the filter bar and the list go at once
// while the page's top bar fades in and its body fades in moving 16 points from the right; going back, the top bar
// and the body leave the same way while the list comes back from 16 points to the left with a fade and the filter bar
// fades in. An ease-out of 0.09 s; callers play it only while the popup's animations are armed and motion is not
// reduced, so that otherwise the switch is instant. Every move is a picture (PopTransition): the views themselves
// keep the keyboard and their state throughout.
namespace PageMotion {

constexpr double kTravel = 16;

const MotionCurve& curve();

// The page's views were just shown and filled.
void enterPage(QWidget* topBar, QWidget* body);
// Call before the page's views are hidden: their pictures stay behind and go.
void leavePage(QWidget* topBar, QWidget* body);
// The filter bar and the list (or the grid) were just shown again.
void returnToList(QWidget* filterBar, QWidget* content);

} // namespace PageMotion

} // namespace tovanel
