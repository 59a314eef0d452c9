#include "detail/model/NoteCommitRules.h"

#include "clipboard/ClipboardClassifier.h"

namespace tovanel {

namespace {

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

int noteHeaderVariant(double available, const NoteHeaderWidths& w)
{
    constexpr double spacing = 5;
    const double base = w.icon + spacing + w.remove + spacing;
    const double rows[3] = {base + w.title + spacing + w.slotWithWord + spacing, base + w.slotWithWord + spacing,
        base + w.slotCaps + spacing};
    for (int index = 0; index < 3; ++index)
        if (rows[index] <= available)
            return index + 1;
    return 4;
}

bool identityNoteCollapsed(
    bool expandedForEditing, bool noteFocused, const std::optional<QString>& itemNote, const QString& draft)
{
    if (expandedForEditing || noteFocused)
        return false;
    if (itemNote && !itemNote->isEmpty())
        return false;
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
