#include "app/GridShowSpan.h"

#include "app/PerfLog.h"

#include <QAbstractScrollArea>
#include <QEvent>

namespace tovanel {

void GridShowSpan::install(QAbstractScrollArea& grid)
{
    new GridShowSpan(grid);
}

GridShowSpan::GridShowSpan(QAbstractScrollArea& grid)
    : QObject(&grid)
    , m_grid(grid)
    , m_viewport(grid.viewport())
{
    grid.installEventFilter(this);
    grid.viewport()->installEventFilter(this);
}

bool GridShowSpan::eventFilter(QObject* watched, QEvent* event)
{
    // Shown on its own (not as part of the window showing): the grid replaced the list in the shown popup.
    if (watched == &m_grid && event->type() == QEvent::ShowToParent && m_grid.window()->isVisible()
        && perflog::enabled()) {
        perflog::open(QStringLiteral("grid"));
        m_awaitingFrame = true;
    } else if (watched == m_viewport && event->type() == QEvent::Paint && m_awaitingFrame) {
        m_awaitingFrame = false;
        perflog::firstFrame();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tovanel
