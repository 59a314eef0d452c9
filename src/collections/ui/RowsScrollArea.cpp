#include "collections/ui/RowsScrollArea.h"

#include "ui/controls/ScrollIndicator.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace tovanel {

QScrollArea* wrapRowsInScrollArea(QVBoxLayout* slot, QWidget* rows, const QString& objectName)
{
    slot->removeWidget(rows);
    auto* area = new QScrollArea;
    area->setObjectName(objectName);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    area->viewport()->setAutoFillBackground(false);
    area->setWidget(rows);
    rows->setAutoFillBackground(false); // the scroll area fills its widget unless told otherwise
    // Not a stop of the keyboard's own, which would show nothing: the rows are.
    area->setFocusPolicy(Qt::NoFocus);
    OverlayScrollIndicator::install(area);
    slot->addWidget(area);
    return area;
}

void unwrapRowsFromScrollArea(QVBoxLayout* slot, QWidget* rows, QScrollArea* area)
{
    area->takeWidget();
    slot->removeWidget(area);
    slot->addWidget(rows);
    rows->show();
    area->deleteLater();
}

} // namespace tovanel
