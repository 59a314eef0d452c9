/*
 * Paints the model's filtered entries as plain rows of one fixed height. No row data is kept here:
 * a change of results or of the selection only schedules a repaint, and each paint reads the rows
 * and the selection from the model again. Nothing is painted while the model's UI is suspended.
 */
#include "popup/views/root/RowsStandIn.h"

#include "popup/model/PopupModel.h"
#include "ui/UiFont.h"

#include <QPainter>

namespace tovanel {

RowsStandIn::RowsStandIn(PopupModel& model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    const auto repaint = [this] { update(); };
    connect(&model, &PopupModel::resultsChanged, this, repaint);
    connect(&model, &PopupModel::selectedIDChanged, this, repaint);
}

void RowsStandIn::paintEvent(QPaintEvent*)
{
    if (m_model.uiSuspended())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(uiFont(13));
    const int rowHeight = 30;
    // One more than the rows that fit whole, so that a row cut by the bottom edge is drawn too: a
    // height of 100 gives 100 / 30 + 1 = 4 rows, the last starting at y = 90.
    const int visible = height() / rowHeight + 1;
    const PopupRows rows = m_model.filteredEntries();
    const std::optional<QUuid> selected = m_model.selectedID();
    int index = 0;
    for (const ClipboardEntry& entry : rows) {
        if (index >= visible)
            break;
        const QRectF row(8, index * rowHeight, width() - 16, rowHeight - 2);
        if (selected && entry.id == *selected) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(palette().highlight());
            painter.drawRoundedRect(row, 6, 6);
            painter.setPen(palette().highlightedText().color());
        } else {
            painter.setPen(palette().text().color());
        }
        const QString line = entry.text.section(QLatin1Char('\n'), 0, 0).simplified();
        // The elision width matches the inset of 10 on each side: a widget 300 wide has rows of
        // 284 and text of at most 264.
        painter.drawText(row.adjusted(10, 0, -10, 0), Qt::AlignVCenter | Qt::AlignLeft,
            painter.fontMetrics().elidedText(line, Qt::ElideRight, int(row.width()) - 20));
        index += 1;
    }
}

} // namespace tovanel
