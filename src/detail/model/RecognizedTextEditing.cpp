/*
 * Keeps one editing session over an item's recognised text. The text is copied into a draft at
 * begin, replaced through setDraft, and returned by commitIfChanged or finish for the caller to
 * store. The entry itself is never written here, so the caller passes its current entry to each
 * call.
 */
#include "detail/model/RecognizedTextEditing.h"

namespace tovanel {

bool RecognizedTextEditing::hasText(const ClipboardEntry& entry)
{
    return entry.ocrText && !entry.ocrText->isEmpty();
}

RecognizedTextState RecognizedTextEditing::state(const ClipboardEntry& entry) const
{
    if (m_editing)
        return RecognizedTextState::editing;
    return hasText(entry) ? RecognizedTextState::showing : RecognizedTextState::empty;
}

bool RecognizedTextEditing::begin(const ClipboardEntry& entry)
{
    if (m_editing || !hasText(entry))
        return false;
    m_draft = entry.ocrText ? *entry.ocrText : QString();
    m_lastCommitted.reset();
    m_editing = true;
    return true;
}

bool RecognizedTextEditing::setDraft(const QString& draft)
{
    if (draft == m_draft)
        return false;
    m_draft = draft;
    return m_editing;
}

std::optional<QString> RecognizedTextEditing::commitIfChanged(const ClipboardEntry& entry)
{
    if (!m_editing)
        return std::nullopt;
    // Needed while the caller's entry still holds the old text: with "cat" in the entry and "cart"
    // already returned, a second call would otherwise return "cart" again.
    if (m_lastCommitted && *m_lastCommitted == m_draft)
        return std::nullopt;
    if (m_draft == (entry.ocrText ? *entry.ocrText : QString()))
        return std::nullopt;
    m_lastCommitted = m_draft;
    return m_draft;
}

std::optional<QString> RecognizedTextEditing::finish(const ClipboardEntry& entry)
{
    std::optional<QString> committed = commitIfChanged(entry);
    m_editing = false;
    return committed;
}

} // namespace tovanel
