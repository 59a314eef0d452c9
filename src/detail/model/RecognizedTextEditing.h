#pragma once

#include "clipboard/ClipboardEntry.h"

#include <QString>

#include <optional>

namespace tovanel {

// What the recognised-text panel of an image shows.
enum class RecognizedTextState { empty, showing, editing };

// The correcting of an image's recognised text: begin (only when there is text), the draft, and the commit that
// hands a changed draft over at most once per change. Every way out commits; there is no cancel. Comparisons are
// exact: the draft is handed over as typed.
class RecognizedTextEditing {
public:
    // The recognised text is present and not empty (blanks count as text).
    static bool hasText(const ClipboardEntry& entry);
    RecognizedTextState state(const ClipboardEntry& entry) const;

    // Starts editing with the item's text; false (nothing changes) while editing or without text.
    bool begin(const ClipboardEntry& entry);
    // The draft changed; true when it is a new value while editing (the owner stages it).
    bool setDraft(const QString& draft);
    // The text to hand over now, if any: none unless editing, when this draft was handed over already, or when it
    // equals the item's text (absent counts as empty). A returned text counts as handed over.
    std::optional<QString> commitIfChanged(const ClipboardEntry& entry);
    // Commits if changed, then stops editing.
    std::optional<QString> finish(const ClipboardEntry& entry);

    bool editing() const { return m_editing; }
    const QString& draft() const { return m_draft; }

private:
    bool m_editing = false;
    QString m_draft;
    std::optional<QString> m_lastCommitted;
};

} // namespace tovanel
