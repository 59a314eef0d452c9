/*
 * Shows a search field on a painted card and keeps its text and the model's query in step. Typing
 * goes from the field to the query and then to the model, while a query changed elsewhere comes
 * back through queryChanged.
 */
#include "popup/views/PopupSearchContent.h"

#include "popup/model/PopupModel.h"
#include "popup/views/PaintedEdgeProbe.h"
#include "popup/views/WindowDragHandle.h"

#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace tovanel {

PopupSearchContent::PopupSearchContent(PopupModel& model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_field(new QLineEdit(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 10, 16, 16);
    layout->setSpacing(8);
    auto* handle = new WindowDragHandle(this);
    handle->setFixedHeight(14);
    layout->addWidget(handle);
    m_field->setPlaceholderText(tr("Search clipboard…"));
    m_field->setClearButtonEnabled(false);
    m_field->setText(model.search().query());
    layout->addWidget(m_field);
    layout->addStretch(1);
    new PaintedEdgeProbe(this);

    // textEdited fires for the user's edits but not for setText, so text written back below does
    // not return here as a new query.
    connect(m_field, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_model.search().setQuery(text);
        m_model.queryDidChange();
    });
    connect(&model.search(), &PopupSearch::queryChanged, this, [this] {
        // setText moves the caret to the end, so equal text is left alone; otherwise typing
        // mid-word could lose its place.
        if (m_field->text() != m_model.search().query()) {
            m_field->setText(m_model.search().query());
        }
    });
}

void PopupSearchContent::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    // The half-pixel inset puts the 1-wide outline, centred on the path, wholly inside the widget:
    // it covers 0 to 1.
    card.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    painter.fillPath(card, palette().window());
    painter.setPen(QPen(palette().mid().color(), 1));
    painter.drawPath(card);
}

} // namespace tovanel
