#include "popup/views/list/InlineNotePlacement.h"

#include "popup/model/PopupModel.h"
#include "popup/model/notes/RowNoteLine.h"
#include "popup/views/list/InlineNoteField.h"
#include "popup/views/list/ListContext.h"
#include "popup/views/list/ListCoordinatorSupport.h"
#include "popup/views/list/ListRowModel.h"
#include "popup/views/list/ListRowPresenter.h"
#include "popup/views/list/ListTableView.h"
#include "popup/views/rows/SelectionBackground.h"

namespace tovanel {

using listsupport::sameID;

InlineNotePlacement::InlineNotePlacement(const ListContext& context, const ListRowPresenter& presenter)
    : m_context(context)
    , m_presenter(presenter)
    , m_field(new InlineNoteField(context.view->viewport()))
{
    m_field->hide();
    m_field->onTextEdited = [this](const QString& text) {
        if (m_context.model)
            m_context.model->notes().setEditingNoteText(text);
    };
    m_field->onCommit = [this] {
        if (m_context.model && m_editingID)
            m_context.model->notes().finishInlineNoteEdit(*m_editingID);
    };
}

void InlineNotePlacement::place()
{
    const ListInputs& in = m_context.in;
    const auto row = m_context.rows->rowOf(in.editingNoteID);
    std::optional<QRectF> field;
    if (row) {
        const QRect rect = m_context.view->rowRect(*row);
        if (rect.intersects(m_context.view->viewport()->rect())) {
            const ClipRowRender render = m_presenter.renderFor(*row);
            const ClipRowLayout layout
                = ClipRowPainter::layout(render, m_presenter.textFor(render.entry), rect, m_presenter.paintContext());
            if (layout.note && layout.note->field)
                field = layout.note->field;
        }
    }
    if (!field) {
        m_editingID.reset();
        if (m_field->isVisible())
            m_field->hide();
        return;
    }
    const bool starting = m_editingID != in.editingNoteID;
    m_editingID = in.editingNoteID;
    const bool selLight = sameID(in.selectedID, *m_editingID) && selectionIsFilled(in.environment.theme.selection);
    m_field->setTextColor(RowNoteLine::colors(in.environment.scheme, in.environment.theme, selLight).fieldText);
    if (starting)
        m_field->setFontSize(RowNoteLine::metrics(in.environment.uiScale).fontSize);
    m_field->setBoundText(in.editingNoteText);
    // A line edit keeps 2 pixels on each side of its text and one for the cursor: the text starts where the note
    // line puts it and fits the width measured for it.
    const QRect geometry = field->adjusted(-2, 0, 3, 0).toAlignedRect();
    if (m_field->geometry() != geometry) {
        // The row draws the field's frame around it: the whole row is drawn again, not only what the field covers,
        // or the frame of the previous width stays on screen beside the new one.
        m_context.view->viewport()->update(m_context.view->rowRect(*row));
        m_field->setGeometry(geometry);
    }
    if (!m_field->isVisible())
        m_field->show();
    if (starting)
        m_field->requestFocus();
}

} // namespace tovanel
