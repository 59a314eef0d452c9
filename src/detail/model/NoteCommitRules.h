#pragma once

#include "core/keys/PopupBindings.h"

#include <QString>

#include <optional>

namespace tovanel {

// What a note editor committed last since it last gained focus: nothing yet, the removal of the note, or a text.
struct NoteLastCommit {
    enum class Kind { nothingYet, noNote, text };
    Kind kind = Kind::nothingYet;
    QString text;

    static NoteLastCommit nothingYet() { return {}; }
    static NoteLastCommit noNote() { return {Kind::noNote, {}}; }
    static NoteLastCommit committed(const QString& text) { return {Kind::text, text}; }
    bool operator==(const NoteLastCommit&) const = default;
};

// The decision of one commit trigger: skip, or hand the value over (none removes the note).
struct NoteCommitDecision {
    bool commit = false;
    std::optional<QString> value;
    bool operator==(const NoteCommitDecision&) const = default;
};

// The value a draft commits: trimmed of white space and line breaks at both ends, none when nothing is left.
std::optional<QString> noteCandidate(const QString& draft);

// Whether the trigger commits, given the item's note and what this editor committed last. Texts compare as Unicode
// text (canonically equivalent forms are equal). One user action often fires two triggers before the item is
// refreshed (Return then the loss of focus); the last commit keeps the second from repeating the first.
NoteCommitDecision noteToCommit(
    const QString& draft, const std::optional<QString>& itemNote, const NoteLastCommit& lastCommitted);

// The key caps of the add-note shortcut, glyph tokens joined; empty when unbound.
QString addNoteChordText(const PopupBindings& bindings);

// The identity strip's fold rule: the note editor is folded away unless someone is writing, the item has a note
// (blanks count), or the draft has more than blanks.
bool identityNoteCollapsed(
    bool expandedForEditing, bool noteFocused, const std::optional<QString>& itemNote, const QString& draft);

// The widths of the note card's header parts, for choosing its variant.
struct NoteHeaderWidths {
    double icon = 0;
    double title = 0; // "NOTE"
    double slotWithWord = 0; // the hint slot with the word "Save"
    double slotCaps = 0; // the hint slot with its key caps only
    double remove = 0;
};

// What the note card's header shows besides the icon and Remove, which always stay, and whether the hint slot goes
// on a line of its own under the title.
struct NoteHeaderParts {
    bool title = false; // "NOTE"
    bool hint = false; // the hint slot
    bool word = false; // "Save" after the slot's caps
    bool hintBelow = false;
    bool operator==(const NoteHeaderParts&) const = default;
};

// The first header whose lines fit the width (spacing 5 between parts): on one line the title, the hint and "Save",
// then the title and the hint's caps; then the title on the first line and the hint (with "Save" when it fits) on a
// second, under the title; when not even the title fits beside Remove, one line of the hint with "Save", its caps
// alone, nothing more. The title names the card and stays while it can: a longer language's "NOTIZ" and "Speichern"
// did not fit on one line where English's did.
NoteHeaderParts noteHeaderParts(double available, const NoteHeaderWidths& widths);

// The face of the strip's note affordance.
enum class NoteAffordance { addNote, save, editNote };
NoteAffordance identityNoteAffordance(bool collapsed, bool expandedForEditing, bool noteFocused);

} // namespace tovanel
