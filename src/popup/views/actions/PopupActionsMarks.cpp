// Marking from the keyboard: Shift+↑/↓ grow and shrink the marked range around its anchor, and mark-all marks the
// whole list.

#include "popup/model/PopupModel.h"
#include "popup/views/actions/PopupActions.h"

namespace tovanel {

void PopupActions::extendMarksByStep(int step)
{
    m_host.model().actionTargets().extendMarksByStep(step);
}

void PopupActions::markAllClips()
{
    m_host.model().actionTargets().markAllFiltered();
}

} // namespace tovanel
