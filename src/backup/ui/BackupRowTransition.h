#pragma once

class QWidget;

namespace tovanel {

// Shows or hides one of a backup sheet's rows with the sheets' row transition: a fade together with a scale from 0.97
// and a move of 6 points downward, a fade alone under reduce motion, and no animation while the window is not on
// screen or animations are not armed. The row's visibility changes at once either way (a hidden row leaves a picture
// of itself fading out), so the layout and what reads it see the new state immediately.
void setBackupRowShown(QWidget* row, bool shown);

} // namespace tovanel
