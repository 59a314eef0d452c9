#pragma once

#include "clipboard/ClipboardEntry.h"
#include "detail/NoteEditor.h"
#include "detail/model/NoteCommitRules.h"

#include <QWidget>

#include <functional>

class QHBoxLayout;
class QVBoxLayout;

namespace tovanel {

class DomainCopyHeader;
class PaintedView;
class TovanelButton;

// The head of the single-column detail page: the item's kind (a link's domain header), the note affordance ("Add
// note" or "Edit note" with the add-note caps, or "↵ Save" while writing) and the item's age, over the compact note
// editor. The editor is folded away while the item has no note and nobody writes one (identityNoteCollapsed); the
// strip owns that fold and hands the keyboard to the note field one turn after it unfolds.
class StackedIdentityStrip final : public QWidget {
    Q_OBJECT
public:
    StackedIdentityStrip(const ClipboardEntry& entry, const PopupBindings& bindings, bool expandOnAppear,
        NoteEditorCallbacks callbacks, std::function<void(const QString&)> writeString, QWidget* parent = nullptr);

    void setEntry(const ClipboardEntry& entry);
    // Opens editing and focuses the note field on the next turn.
    void beginEditing();
    // Commits the open note; the owner calls it before letting the strip go.
    void commitNote();

    bool collapsed() const;
    NoteAffordance affordance() const;
    NoteEditor* noteEditor() const { return m_editor; }
    TovanelButton* affordanceButton() const { return m_button; }
    DomainCopyHeader* domainHeader() const { return m_domain; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    ClipboardEntry m_entry;
    PopupBindings m_bindings;
    NoteEditorCallbacks m_callbacks;
    QString m_draft;
    bool m_expanded = false;
    bool m_focused = false;
    bool m_expandOnAppear;
    bool m_appeared = false;
    QVBoxLayout* m_column;
    DomainCopyHeader* m_domain = nullptr;
    TovanelButton* m_button;
    PaintedView* m_saveHint;
    PaintedView* m_age;
    NoteEditor* m_editor = nullptr;
};

} // namespace tovanel
