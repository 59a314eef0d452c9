#include "popup/views/root/SearchComposition.h"

#include "popup/model/PopupModel.h"
#include "popup/views/root/PopupRootContext.h"
#include "settings/AppSettings.h"

namespace tovanel {

SearchComposition::SearchComposition(const PopupRootContext& context)
    : m_context(context)
{ }

void SearchComposition::update(const QString& preedit)
{
    m_preedit = preedit;
    // The field applies the event after the monitor has seen it: read its text on the next turn.
    QMetaObject::invokeMethod(
        this,
        [this] {
            QLineEdit* field = m_context.searchField;
            if (!field)
                return;
            QString text = field->text();
            text.insert(field->cursorPosition(), m_preedit);
            PopupModel::FieldEditorState state;
            state.hasMarkedText = !m_preedit.isEmpty();
            state.isFieldEditor = true;
            state.text = text;
            m_context.model.updateCompositionFromFieldEditor(state, m_context.settings.searchWhileConverting());
        },
        Qt::QueuedConnection);
}

} // namespace tovanel
