#pragma once

#include "popup/model/values/PopupModelTypes.h"
#include "popup/model/values/PopupOwnerAccess.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include <optional>

namespace tovanel {

class ClipboardStore;
class PopupLayers;

// The notes and the detail page's edits: the note edited in its row, the requests that ask an item's page to focus
// its note or to edit its content, and the texts typed on a page, staged per item and field until the popup hides,
// the screen locks or Tovanel quits.
//
// A staged text carries the store's write fence of its field: it wins only when no other write of that field was
// issued after it was staged. A write that fails stays staged (or, queued, is staged again), and at quit goes to the
// recovery journal.
//
// Reads and writes `PopupLayers` (the page, the row whose note is edited) and the selection. Main thread only. Each
// observed property has a change signal, emitted at every write, even of an equal value.
class PopupNotes : public QObject {
    Q_OBJECT

public:
    using DetailField = PopupDetailField;
    using DetailEditKey = PopupDetailEditKey;
    using StagedEdit = PopupStagedEdit;

    // The store and the layers outlive this owner (all are rebuilt together).
    PopupNotes(ClipboardStore& store, PopupLayers& layers, PopupSelectionAccess selection, QObject* parent = nullptr);

    // --- Observed properties ---
    const QString& editingNoteText() const; // the note text being edited in the row
    void setEditingNoteText(QString value);
    const std::optional<QUuid>& noteFocusRequestID() const; // asks this item's detail page to focus its note field
    void setNoteFocusRequestID(std::optional<QUuid> value);
    const std::optional<QUuid>& contentEditRequestID() const; // asks this item's detail page to edit its content
    void setContentEditRequestID(std::optional<QUuid> value);

    // --- The item's page, opened plain, on its note or on its content ---
    void openDetail(const QUuid& id);
    void openNoteInDetail(const QUuid& id);
    void openContentEditInDetail(const QUuid& id);
    // On the list the note is edited in the row; on a page, the item's page is asked to focus its note.
    void startNoteForTarget(const QUuid& id);

    // --- The note edited in its row ---
    void beginInlineNoteEdit(const QUuid& id);
    void commitInlineNoteEdit(bool commitNow);
    void finishInlineNoteEdit(const QUuid& id);

    // --- Staged edits of the detail page ---
    void stageNoteEdit(const QUuid& id, const QString& text);
    void stageContentEdit(const QUuid& id, const QString& text);
    // Forgets the item's staged content draft: the draft whose commit deleted the item, which would otherwise delete
    // it again after an Undo when the popup hides.
    void dropStagedContentEdit(const QUuid& id);
    void stageOCREdit(const QUuid& id, const QString& text);
    // How a flush writes. `synchronously`: each write made before the flush returns (the screen-lock wipe and quit,
    // which go on only once the edits are in the database); a write that fails stays staged. `queued`: on the
    // database's writer, so that the flush costs the GUI thread no more than a save from the page does (the hide:
    // a text of megabytes takes a second or more to be sealed and written); a value the item already holds is
    // written again only when its last write failed, and a queued write that fails stages the item's value again.
    enum class FlushWrites { synchronously, queued };
    // Writes what is staged; returns whether anything was written (or queued).
    bool flushPendingDetailEdits(FlushWrites writes);
    QList<PendingEditRecovery::Edit> pendingRecoveryEdits() const;
    const QHash<DetailEditKey, StagedEdit>& pendingDetailEdits() const;

Q_SIGNALS:
    void editingNoteTextChanged();
    void noteFocusRequestIDChanged();
    void contentEditRequestIDChanged();

private:
    void assertMainThread() const;
    std::optional<qint64> fenceFor(const DetailEditKey& key) const;
    void stageEdit(const DetailEditKey& key, const QString& text);
    bool flushEdit(const DetailEditKey& key, const StagedEdit& edit, bool& keep);
    bool queueEdit(const DetailEditKey& key, const StagedEdit& edit);
    // A queued write of the flush failed: the item's value of the field is staged again, unless a newer text is.
    void restageAfterFailedWrite(const DetailEditKey& key);

    ClipboardStore& m_store;
    PopupLayers& m_layers;
    PopupSelectionAccess m_selection;

    QString m_editingNoteText;
    std::optional<QUuid> m_noteFocusRequestID;
    std::optional<QUuid> m_contentEditRequestID;
    QHash<DetailEditKey, StagedEdit> m_pendingDetailEdits;
};

} // namespace tovanel
