#pragma once

#include "clipboard/ClipboardEntry.h"
#include "detail/model/NoteCommitRules.h"

#include <QTextEdit>
#include <QWidget>

#include <functional>
#include <optional>

namespace tovanel {

class Keycap;
class PaintedView;
class TovanelButton;

// The note field: plain text growing from one line, no frame of its own. Return commits (passed on while an input
// method composes), Shift+Return appends a line feed at the very end; focus changes are reported.
class NoteTextField final : public QTextEdit {
    Q_OBJECT
public:
    explicit NoteTextField(QWidget* parent = nullptr);
    std::function<void()> onReturn;
    std::function<void(bool)> onFocusChange;
    bool composing() const { return m_preedit; }
    // The height the field needs at a width: its text's lines, and while it is empty the placeholder's, which wraps
    // rather than being cut (a longer language's "Add a note — searchable" in the narrow card).
    int heightAt(int width) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    void fitHeight();
    bool m_preedit = false;
};

struct NoteEditorCallbacks {
    std::function<void(const std::optional<QString>&)> setNote = {}; // none removes the note
    std::function<void(const QString&)> draftChange = {};
    std::function<void(bool)> focusChange = {};
};

// The editor of an item's note: the card of the meta column (quote, "NOTE", the add-note caps or "↵ Save", Remove)
// or the compact row of the identity strip. It keeps the draft, decides when and what to commit (noteToCommit) and
// hands it up; it writes nothing. Its owner calls commitNote() before it lets the editor go.
class NoteEditor final : public QWidget {
    Q_OBJECT
public:
    NoteEditor(const ClipboardEntry& entry, bool compact, const PopupBindings& bindings, NoteEditorCallbacks callbacks,
        QWidget* parent = nullptr);

    // The item as the owner has it now: its note decides what a commit skips; the draft stays.
    void setEntry(const ClipboardEntry& entry);
    void setBindings(const PopupBindings& bindings);
    void setEditingSession(bool session);

    void commitNote();
    void removeNote();
    void focusField();

    const QString& text() const { return m_text; }
    bool isFocused() const { return m_focused; }
    bool isActive() const { return m_focused || m_session; }
    NoteTextField* field() const { return m_field; }
    TovanelButton* removeButton() const { return m_remove; }
    // The header variant shown (1 = full … 4 = icon and Remove only); 0 for the compact form.
    const NoteHeaderParts& headerParts() const { return m_headerParts; }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void textEdited();
    void focusChanged(bool focused);
    void layoutParts();
    void refreshHeader();
    double scale() const;
    // The field's width inside the frame for an editor of this width.
    int fieldWidthAt(int width) const;
    // The header's parts for an editor of this width, and the height its lines take.
    NoteHeaderParts headerAt(int width) const;
    static double headerHeight(const NoteHeaderParts& parts);
    QString shownTitle() const;
    QRectF frameRect() const;

    bool m_compact;
    NoteEditorCallbacks m_callbacks;
    std::optional<QString> m_note;
    QString m_text;
    NoteLastCommit m_last;
    bool m_focused = false;
    bool m_session = false;
    NoteHeaderParts m_headerParts;
    QString m_chordText;
    NoteTextField* m_field;
    PaintedView* m_header = nullptr;
    Keycap* m_chordCap = nullptr;
    Keycap* m_returnCap = nullptr;
    TovanelButton* m_remove = nullptr;
};

} // namespace tovanel
