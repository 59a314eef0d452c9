#pragma once

#include <initializer_list>

class QWidget;

namespace tovanel {

// Shows or hides one of a backup sheet's rows with the sheets' row transition: a fade together with a scale from 0.97
// and a move of 6 points downward, a fade alone under reduce motion, and no animation while the window is not on
// screen or animations are not armed. The row's visibility changes at once either way (a hidden row leaves a picture
// of itself fading out), so the layout and what reads it see the new state immediately.
void setBackupRowShown(QWidget* row, bool shown);

// One row of a change made to several at once; a row that does not fade just takes its state.
struct BackupRowChange {
    QWidget* row;
    bool shown;
    bool fades = true;
};
// Several rows at once: first the ones that go, then the ones that come, so that the layout a coming row gets at once
// (where the sheet's easing and the row's entrance start from) already leaves out every row that goes.
void setBackupRowsShown(std::initializer_list<BackupRowChange> changes);

} // namespace tovanel
