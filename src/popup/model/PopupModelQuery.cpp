#include "popup/model/PopupModel.h"

namespace tovanel {

void PopupModel::queryDidChange()
{
    assertMainThread();
    m_selection->disarmKeyboardBrowse();
    const QString text = m_search->effectiveQuery();
    // A non-empty text is committed at every change, also when it is already the committed one.
    if (!text.isEmpty()) {
        commitDebouncedQuery(text);
        return;
    }
    if (!m_search->debouncedQuery().isEmpty())
        commitDebouncedQuery(QString());
}

void PopupModel::commitDebouncedQuery(const QString& text)
{
    assertMainThread();
    m_search->setDebouncedQuery(text);
    const bool async = m_results->willFilterAsynchronously(text);
    m_results->setSelectionFollow(async ? std::optional(m_search->currentScopeIdentity()) : std::nullopt);
    m_selection->resetSelectionToFirst();
}

void PopupModel::flushQuery()
{
    assertMainThread();
    const QString text = m_search->effectiveQuery();
    if (m_search->debouncedQuery() != text)
        commitDebouncedQuery(text);
    catchUpFilteredResults();
}

void PopupModel::updateCompositionFromFieldEditor(const FieldEditorState& field, bool searchWhileConverting)
{
    assertMainThread();
    if (!searchWhileConverting) {
        clearComposition();
        return;
    }
    // Only the search field's own editor composes the query, and only on the list page with no inline note, picker or
    // filter menu in front of it.
    std::optional<QString> candidate;
    if (field.hasMarkedText && field.isFieldEditor && m_layers->route().isList() && !m_layers->editingNoteID()
        && !m_layers->addPickerOpen() && !m_layers->filterMenuOpen())
        candidate = field.text;
    if (candidate == m_search->compositionQuery())
        return;
    // When composition ends with a text other than the query, the field's binding is about to write the query, and
    // that change runs the query again.
    const bool rerun = candidate.has_value() || field.text == m_search->query();
    m_search->setCompositionQuery(candidate);
    if (rerun)
        queryDidChange();
}

void PopupModel::clearComposition()
{
    assertMainThread();
    if (!m_search->compositionQuery())
        return;
    m_search->setCompositionQuery(std::nullopt);
    queryDidChange();
}

void PopupModel::clearQuery()
{
    assertMainThread();
    clearComposition();
    m_search->setQuery(QString());
    flushQuery();
}

} // namespace tovanel
