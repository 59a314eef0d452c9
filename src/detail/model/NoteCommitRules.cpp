/*
 * Holds the decisions behind a note editor as functions without state: whether a draft is
 * committed, which header parts fit, and whether the editor is folded. Callers pass in the draft,
 * the item's note and the last commit, and must record each commit themselves for noteToCommit to
 * see it.
 */
#include "detail/model/NoteCommitRules.h"

#include "clipboard/ClipboardClassifier.h"

namespace tovanel {

namespace {

// The plain comparison comes first and spares normalizing equal texts. U+00E9 and "e" followed by
// U+0301 differ there but match in form C.
bool sameText(const QString& a, const QString& b)
{
    return a == b || a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

} // namespace

std::optional<QString> noteCandidate(const QString& draft)
{
    const QString trimmed = ClipboardClassifier::trimmed(draft);
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

NoteCommitDecision noteToCommit(
    const QString& draft, const std::optional<QString>& itemNote, const NoteLastCommit& lastCommitted)
{
    const std::optional<QString> value = noteCandidate(draft);
    if (!value) {
        // A blank draft removes a note only if there is one and this editor has not just removed
        // it.
        if (lastCommitted.kind == NoteLastCommit::Kind::noNote || !itemNote)
            return {};
        return {true, std::nullopt};
    }
    if (lastCommitted.kind == NoteLastCommit::Kind::text && sameText(lastCommitted.text, *value))
        return {};
    if (itemNote && sameText(*itemNote, *value))
        return {};
    return {true, value};
}

QString addNoteChordText(const PopupBindings& bindings)
{
    return bindings.chord(PopupShortcut::addNote).displayTokens().join(QString());
}

NoteHeaderParts noteHeaderParts(double available, const NoteHeaderWidths& w)
{
    constexpr double spacing = 5;
    // Each part is counted with the gap after it. With icon 10, title 30, remove 40, the full slot
    // 60 and caps 20, base is 60; one line needs 160, or 120 with caps only. At 100 the title fits
    // (95) and the full slot goes below, needing 75.
    const double base = w.icon + spacing + w.remove + spacing;
    const auto fits = [&](double width) { return width <= available; };
    if (fits(base + w.title + spacing + w.slotWithWord + spacing))
        return {true, true, true, false};
    if (fits(base + w.title + spacing + w.slotCaps + spacing))
        return {true, true, false, false};
    if (fits(base + w.title + spacing)) {
        // The second line starts where the title does, after the icon.
        if (fits(w.icon + spacing + w.slotWithWord))
            return {true, true, true, true};
        if (fits(w.icon + spacing + w.slotCaps))
            return {true, true, false, true};
        return {true, false, false, false};
    }
    if (fits(base + w.slotWithWord + spacing))
        return {false, true, true, false};
    if (fits(base + w.slotCaps + spacing))
        return {false, true, false, false};
    return {};
}

bool identityNoteCollapsed(
    bool expandedForEditing, bool noteFocused, const std::optional<QString>& itemNote, const QString& draft)
{
    if (expandedForEditing || noteFocused)
        return false;
    if (itemNote && !itemNote->isEmpty())
        return false;
    // The item has no text in its note here, so only the draft decides.
    return ClipboardClassifier::trimmed(draft).isEmpty();
}

NoteAffordance identityNoteAffordance(bool collapsed, bool expandedForEditing, bool noteFocused)
{
    if (collapsed)
        return NoteAffordance::addNote;
    if (expandedForEditing || noteFocused)
        return NoteAffordance::save;
    return NoteAffordance::editNote;
}

} // namespace tovanel
