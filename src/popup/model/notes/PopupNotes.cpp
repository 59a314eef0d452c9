#include "popup/model/notes/PopupNotes.h"

#include "clipboard/ClipboardClassifier.h"
#include "history/ClipboardStore.h"
#include "platform/ConcurrentPool.h"
#include "platform/MainThread.h"
#include "popup/model/layers/PopupLayers.h"
#include "popup/model/values/ObservedProperty.h"

#include <QPointer>

#include <utility>

namespace tovanel {

PopupNotes::PopupNotes(ClipboardStore& store, PopupLayers& layers, PopupSelectionAccess selection, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_layers(layers)
    , m_selection(std::move(selection))
{
    assertMainThread();
}

void PopupNotes::assertMainThread() const
{
    Q_ASSERT_X(isMainThread(), "PopupNotes", "called off the main thread");
}

#define TOVANEL_OBSERVED(...) TOVANEL_OBSERVED_IN(PopupNotes, __VA_ARGS__)

TOVANEL_OBSERVED(const QString&, editingNoteText, setEditingNoteText, m_editingNoteText)
TOVANEL_OBSERVED(const std::optional<QUuid>&, noteFocusRequestID, setNoteFocusRequestID, m_noteFocusRequestID)
TOVANEL_OBSERVED(const std::optional<QUuid>&, contentEditRequestID, setContentEditRequestID, m_contentEditRequestID)

#undef TOVANEL_OBSERVED

// Notes and the detail page's edits. Text typed on the detail page is staged per item and field together with the
// store's write fence of that field; it reaches the store when the popup hides, before a screen-lock wipe and at quit.
// A staged text wins only when no other write of the same field was issued after it was staged; a write that fails
// stays staged, and at quit goes to the recovery journal.

void PopupNotes::openDetail(const QUuid& id)
{
    assertMainThread();
    m_layers.setRoute(PopupRoute::detail(id));
}

void PopupNotes::openNoteInDetail(const QUuid& id)
{
    assertMainThread();
    if (!m_store.containsID(id))
        return;
    m_selection.setSelectedID(id);
    setNoteFocusRequestID(id);
    m_layers.setRoute(PopupRoute::detail(id));
}

void PopupNotes::openContentEditInDetail(const QUuid& id)
{
    assertMainThread();
    const ClipboardEntry* entry = m_store.findEntry(id);
    if (!entry)
        return;
    // An image has text to edit only when text was recognised in it.
    if (entry->kind == ClipboardContentType::Image && (!entry->ocrText || entry->ocrText->isEmpty()))
        return;
    m_selection.setSelectedID(id);
    setContentEditRequestID(id);
    m_layers.setRoute(PopupRoute::detail(id));
}

void PopupNotes::startNoteForTarget(const QUuid& id)
{
    assertMainThread();
    if (m_layers.route().isList()) {
        beginInlineNoteEdit(id);
        return;
    }
    setNoteFocusRequestID(id);
    m_layers.setRoute(PopupRoute::detail(id));
}

void PopupNotes::beginInlineNoteEdit(const QUuid& id)
{
    assertMainThread();
    const ClipboardEntry* entry = m_store.findEntry(id);
    if (!entry)
        return;
    const QString storedNote = entry->note.value_or(QString());
    if (m_layers.editingNoteID() && *m_layers.editingNoteID() != id)
        commitInlineNoteEdit(false);
    m_selection.setSelectedID(id);
    m_layers.setEditingNoteID(id);
    setEditingNoteText(storedNote);
    m_selection.setLastInteraction(PopupInteractionSource::Keyboard);
}

void PopupNotes::commitInlineNoteEdit(bool commitNow)
{
    assertMainThread();
    if (!m_layers.editingNoteID())
        return;
    const QUuid id = *m_layers.editingNoteID();
    const QString text = m_editingNoteText;
    const bool written = m_store.setNote(id, text, commitNow);
    // A synchronous write that failed is kept for the next flush, or for the recovery journal at quit.
    if (commitNow && !written)
        stageNoteEdit(id, text);
    if (m_layers.editingNoteID())
        m_layers.setEditingNoteID(std::nullopt);
    if (!m_editingNoteText.isEmpty())
        setEditingNoteText(QString());
    if (m_selection.hoveredID())
        m_selection.setHoveredID(std::nullopt);
}

void PopupNotes::finishInlineNoteEdit(const QUuid& id)
{
    assertMainThread();
    // A row whose editor ends after another row took over must not commit the other row's text.
    if (m_layers.editingNoteID() == id)
        commitInlineNoteEdit(false);
}

std::optional<qint64> PopupNotes::fenceFor(const DetailEditKey& key) const
{
    switch (key.field) {
    case DetailField::Note:
        return m_store.noteFenceGeneration(key.id);
    case DetailField::Content:
        return m_store.contentFenceGeneration(key.id);
    case DetailField::Ocr:
        return m_store.ocrFenceGeneration(key.id);
    }
    return std::nullopt;
}

void PopupNotes::stageEdit(const DetailEditKey& key, const QString& text)
{
    m_pendingDetailEdits.insert(key, StagedEdit {text, fenceFor(key).value_or(0)});
}

void PopupNotes::stageNoteEdit(const QUuid& id, const QString& text)
{
    assertMainThread();
    stageEdit({id, DetailField::Note}, text);
}

void PopupNotes::stageContentEdit(const QUuid& id, const QString& text)
{
    assertMainThread();
    stageEdit({id, DetailField::Content}, text);
}

void PopupNotes::dropStagedContentEdit(const QUuid& id)
{
    assertMainThread();
    m_pendingDetailEdits.remove({id, DetailField::Content});
}

void PopupNotes::stageOCREdit(const QUuid& id, const QString& text)
{
    assertMainThread();
    stageEdit({id, DetailField::Ocr}, text);
}

const QHash<PopupNotes::DetailEditKey, PopupNotes::StagedEdit>& PopupNotes::pendingDetailEdits() const
{
    assertMainThread();
    return m_pendingDetailEdits;
}

// Writes one staged edit. Returns whether something was written; `keep` tells whether the edit stays staged.
bool PopupNotes::flushEdit(const DetailEditKey& key, const StagedEdit& edit, bool& keep)
{
    keep = false;
    const ClipboardEntry* entry = m_store.findEntry(key.id);
    if (!entry)
        return false; // the item is gone: nothing to write
    const bool current = fenceFor(key).value_or(0) == edit.generation;
    bool written = false;
    switch (key.field) {
    case DetailField::Note: {
        if (!current) {
            written = m_store.commitNoteNow(key.id);
            break;
        }
        const QString trimmed = ClipboardClassifier::trimmed(edit.text);
        const std::optional<QString> wanted = trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
        written = wanted == entry->note ? m_store.commitNoteNow(key.id) : m_store.setNote(key.id, edit.text, true);
        break;
    }
    case DetailField::Content: {
        const bool edited = entry->editedAt.has_value();
        if (!current || edit.text == entry->text) {
            if (!edited)
                return false; // the item's own text, never edited: nothing to write
            written = m_store.commitContentNow(key.id);
            break;
        }
        written = m_store.editContent(key.id, edit.text, true);
        break;
    }
    case DetailField::Ocr:
        if (!current || (entry->ocrText && *entry->ocrText == edit.text))
            written = m_store.commitOCRTextNow(key.id);
        else
            written = m_store.setOCRText(key.id, edit.text, true);
        break;
    }
    keep = !written;
    return written;
}

bool PopupNotes::queueEdit(const DetailEditKey& key, const StagedEdit& edit)
{
    const ClipboardEntry* entry = m_store.findEntry(key.id);
    if (!entry)
        return false; // the item is gone: nothing to write
    QPointer<PopupNotes> self(this);
    const auto settled = [self, key](bool written) {
        if (self && !written)
            self->restageAfterFailedWrite(key);
    };
    const bool current = fenceFor(key).value_or(0) == edit.generation;
    using Field = ClipboardStore::EditedField;
    // The item's value as it stands was sent by the last write of its field: written again only when that failed.
    const auto rewrite = [&](Field field) {
        return m_store.newestFieldWriteFailed(field, key.id) && m_store.requeueFieldWrite(field, key.id, settled);
    };
    switch (key.field) {
    case DetailField::Note: {
        if (!current)
            return rewrite(Field::Note);
        const QString trimmed = ClipboardClassifier::trimmed(edit.text);
        const std::optional<QString> wanted = trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
        return wanted == entry->note ? rewrite(Field::Note) : m_store.setNote(key.id, edit.text, false, settled);
    }
    case DetailField::Content:
        if (!current || edit.text == entry->text)
            return entry->editedAt.has_value() && rewrite(Field::Content);
        return m_store.editContent(key.id, edit.text, false, settled);
    case DetailField::Ocr:
        if (!current || (entry->ocrText && *entry->ocrText == edit.text))
            return rewrite(Field::OCRText);
        return m_store.setOCRText(key.id, edit.text, false, settled);
    }
    return false;
}

void PopupNotes::restageAfterFailedWrite(const DetailEditKey& key)
{
    assertMainThread();
    if (m_pendingDetailEdits.contains(key))
        return; // typed since: the newer text is written by the next flush
    const ClipboardEntry* entry = m_store.findEntry(key.id);
    if (!entry)
        return;
    switch (key.field) {
    case DetailField::Note:
        stageEdit(key, entry->note.value_or(QString()));
        break;
    case DetailField::Content:
        stageEdit(key, entry->text.toString());
        break;
    case DetailField::Ocr:
        stageEdit(key, entry->ocrText.value_or(QString()));
        break;
    }
}

bool PopupNotes::flushPendingDetailEdits(FlushWrites writes)
{
    assertMainThread();
    if (m_pendingDetailEdits.isEmpty())
        return false;
    QHash<DetailEditKey, StagedEdit> staged = std::exchange(m_pendingDetailEdits, {});
    QHash<DetailEditKey, StagedEdit> kept;
    bool wroteAny = false;
    for (auto it = staged.cbegin(); it != staged.cend(); ++it) {
        if (writes == FlushWrites::queued) {
            wroteAny = queueEdit(it.key(), it.value()) || wroteAny;
            continue;
        }
        bool keep = false;
        if (flushEdit(it.key(), it.value(), keep))
            wroteAny = true;
        if (keep)
            kept.insert(it.key(), it.value());
    }
    // Edits staged while the flush ran (a failed inline note, say) stay beside the kept ones.
    kept.insert(m_pendingDetailEdits);
    m_pendingDetailEdits = std::move(kept);
    // A staged text may be megabytes (freeing a 50 MB text's pages takes milliseconds): let go of where nobody waits.
    ConcurrentPool::shared().post(Priority::Utility, [released = std::move(staged)] { Q_UNUSED(released); });
    return wroteAny;
}

QList<PendingEditRecovery::Edit> PopupNotes::pendingRecoveryEdits() const
{
    assertMainThread();
    QList<PendingEditRecovery::Edit> edits;
    edits.reserve(m_pendingDetailEdits.size());
    for (auto it = m_pendingDetailEdits.cbegin(); it != m_pendingDetailEdits.cend(); ++it)
        edits.append(PendingEditRecovery::Edit {it.key().id, recoveryField(it.key().field), it.value().text});
    return edits;
}

} // namespace tovanel
