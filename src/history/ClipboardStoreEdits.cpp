/*
 * Applies edits to notes, recognized text and clip content. Each setter changes the entry in
 * memory first, then either commits to the database at once or queues the write, and returns false
 * when a commit fails. The commit functions ending in Now write the value already in memory again,
 * without changing it. Recovered edits run through the same setters synchronously, so they follow
 * the same normalizing, undo and deletion rules as fresh ones.
 */
#include "clipboard/ClipboardClassifier.h"
#include "history/ClipboardStore.h"

namespace tovanel {

namespace {

bool canonicallyEqual(const QString& a, const QString& b)
{
    // Composed and decomposed forms of one character, such as an accented letter stored as one or
    // two code points, count as equal. The plain comparison first avoids normalizing identical
    // strings.
    return a == b || a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

} // namespace

bool ClipboardStore::setNote(const QUuid& id, const std::optional<QString>& note, bool synchronously)
{
    const qsizetype index = indexOfID(id);
    if (index < 0) {
        return false;
    }
    // A blank note is stored as no note: " a " becomes "a", and "  " becomes nullopt.
    std::optional<QString> normalized;
    if (note) {
        const QString trimmed = ClipboardClassifier::trimmed(*note);
        if (!trimmed.isEmpty()) {
            normalized = trimmed;
        }
    }
    modifyEntryAt(index, [&normalized](ClipboardEntry& item) { item.note = normalized; });
    invalidateRowLines(id);
    // Without a database there is nothing to commit to, so a synchronous request is queued as well
    // and reports true.
    if (synchronously && inDatabaseMode()) {
        // The note stays changed in memory even if this fails, so commitNoteNow can retry it.
        const bool written = m_writeThrough.commitNote(id, normalized);
        scheduleSave();
        return written;
    }
    m_writeThrough.queueNote(id, normalized);
    scheduleSave();
    return true;
}

bool ClipboardStore::setOCRText(const QUuid& id, const std::optional<QString>& text, bool synchronously)
{
    const qsizetype index = indexOfID(id);
    if (index < 0) {
        return false;
    }
    // From here on applyRecognizedText ignores results for this id, so a recognition that finishes
    // late can't replace the user's text.
    m_ocrUserEdited.insert(id);
    modifyEntryAt(index, [&text](ClipboardEntry& item) { item.ocrText = text; });
    const std::optional<OCRConfidence> confidence = m_entries[index].ocrConfidence;
    if (synchronously && inDatabaseMode()) {
        const bool written = m_writeThrough.commitOCRText(id, text, confidence);
        scheduleSave();
        return written;
    }
    m_writeThrough.queueOCRText(id, text, confidence);
    scheduleSave();
    return true;
}

bool ClipboardStore::editContent(const QUuid& id, const QString& text, bool synchronously)
{
    const qsizetype index = indexOfID(id);
    if (index < 0) {
        // A missing entry counts as success here, unlike in setNote and setOCRText, because no
        // content is left to write.
        return true;
    }
    // A copy, since the list entry is replaced below while the old content is still needed for
    // undo and the blob check.
    const ClipboardEntry current = m_entries[index];
    if (current.kind == ClipboardContentType::Image) {
        return true;
    }
    // Clearing the text deletes the clip. The synchronous form reports whether the stored row
    // could be deleted.
    if (ClipboardClassifier::trimmed(text).isEmpty()) {
        if (synchronously) {
            return deleteEntryNow(id);
        }
        deleteEntry(id);
        return true;
    }
    // An edit that changes nothing leaves no undo record and does not set editedAt, so the entry
    // can still match later captures.
    if (canonicallyEqual(text, current.text)) {
        return true;
    }
    pushUndo(ContentEdit {current, index});

    const ClassifiedContent classified = ClipboardClassifier::classifyText(text);
    ClipboardEntry edited = current;
    edited.kind = classified.kind;
    edited.text = classified.text;
    const bool keepsDetails
        = classified.kind == ClipboardContentType::Link || classified.kind == ClipboardContentType::Code;
    // The edited entry began as a copy, so the details must be overwritten even when unused.
    // Otherwise a link edited into plain text would keep its old domain.
    edited.title = keepsDetails ? classified.title : std::nullopt;
    edited.linkDomain = keepsDetails ? classified.linkDomain : std::nullopt;
    edited.codeLanguage = keepsDetails ? classified.codeLanguage : std::nullopt;
    edited.lineCount = keepsDetails ? classified.lineCount : std::nullopt;
    edited.editedAt = now();
    edited.richBlobFilename.reset(); // a formatted alternate no longer matches the edited text
    replaceEntryAt(index, edited);

    if (current.richBlobFilename) {
        const QString& dropped = *current.richBlobFilename;
        bool stillNamed = false;
        // Runs after the replacement, when the edited entry no longer names the file. Another
        // entry may still share it under either name, and then the file must stay.
        for (const ClipboardEntry& entry : std::as_const(m_entries)) {
            if (entry.richBlobFilename == dropped || entry.blobFilename == dropped) {
                stillNamed = true;
                break;
            }
        }
        if (!stillNamed) {
            m_writeThrough.queueBlobDeletes({dropped});
        }
    }
    const bool persisted = persistContent(edited, synchronously);
    scheduleSave();
    return persisted;
}

bool ClipboardStore::persistContent(const ClipboardEntry& entry, bool synchronously)
{
    ClassifiedContent content;
    content.kind = entry.kind;
    content.text = entry.text;
    content.title = entry.title;
    content.linkDomain = entry.linkDomain;
    content.codeLanguage = entry.codeLanguage;
    content.lineCount = entry.lineCount;

    // The qualified name selects the storage type, not the undo record that pushUndo receives
    // under the same short name.
    tovanel::ContentEdit edit;
    edit.text = entry.text;
    edit.kind = entry.kind;
    // The preview is derived from the entry's current fields, so an undone edit gets a preview
    // matching the restored text.
    edit.preview = ProcessedClip::derivedPreview(content);
    edit.title = entry.title;
    edit.linkDomain = entry.linkDomain;
    edit.codeLanguage = entry.codeLanguage;
    edit.lineCount = entry.lineCount;
    edit.editedAt = entry.editedAt;

    if (synchronously && inDatabaseMode()) {
        return m_writeThrough.commitContent(entry.id, edit);
    }
    m_writeThrough.queueContent(entry.id, edit);
    return true;
}

bool ClipboardStore::commitNoteNow(const QUuid& id)
{
    // No database or no such entry means nothing is pending, which counts as success.
    if (!inDatabaseMode()) {
        return true;
    }
    const qsizetype index = indexOfID(id);
    if (index < 0) {
        return true;
    }
    return m_writeThrough.commitNote(id, m_entries[index].note);
}

bool ClipboardStore::commitOCRTextNow(const QUuid& id)
{
    if (!inDatabaseMode()) {
        return true;
    }
    const qsizetype index = indexOfID(id);
    if (index < 0) {
        return true;
    }
    const ClipboardEntry& entry = m_entries[index];
    return m_writeThrough.commitOCRText(id, entry.ocrText, entry.ocrConfidence);
}

bool ClipboardStore::commitContentNow(const QUuid& id)
{
    if (!inDatabaseMode()) {
        return true;
    }
    const qsizetype index = indexOfID(id);
    if (index < 0) {
        return true;
    }
    // Database mode was checked above, so this takes the commit path and returns its real result.
    return persistContent(m_entries[index], true);
}

std::optional<PendingEditRecovery::Edit> ClipboardStore::recoveryEdit(
    const QUuid& id, PendingEditRecovery::Field field) const
{
    const ClipboardEntry* entry = findEntry(id);
    if (!entry) {
        return std::nullopt;
    }
    PendingEditRecovery::Edit edit;
    edit.clip = id;
    edit.field = field;
    switch (field) {
    case PendingEditRecovery::Field::Note:
        // A missing note is saved as empty text, which setNote turns back into no note when the
        // edit is replayed.
        edit.text = entry->note.value_or(QString());
        break;
    case PendingEditRecovery::Field::Content:
        edit.text = entry->text;
        break;
    case PendingEditRecovery::Field::Ocr:
        edit.text = entry->ocrText.value_or(QString());
        break;
    }
    return edit;
}

QList<PendingEditRecovery::Edit> ClipboardStore::applyRecoveredEdits(const QList<PendingEditRecovery::Edit>& edits)
{
    QList<PendingEditRecovery::Edit> failed;
    for (const PendingEditRecovery::Edit& edit : edits) {
        // An edit whose clip is gone is dropped and not listed as failed, since repeating it could
        // never succeed while the clip is absent.
        if (!containsID(edit.clip)) {
            continue;
        }
        bool written = true;
        switch (edit.field) {
        case PendingEditRecovery::Field::Note:
            written = setNote(edit.clip, edit.text, true);
            break;
        case PendingEditRecovery::Field::Content:
            written = editContent(edit.clip, edit.text, true);
            break;
        case PendingEditRecovery::Field::Ocr:
            written = setOCRText(edit.clip, edit.text, true);
            break;
        }
        if (!written) {
            failed.append(edit);
        }
    }
    return failed;
}

} // namespace tovanel
