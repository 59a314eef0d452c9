#include "popup/model/header/ScopeBarTexts.h"

#include "popup/model/keys/ChordLiveness.h"

#include <QCoreApplication>
#include <QStringList>

namespace tovanel::ScopeBarTexts {

namespace {

QString chordText(const PopupChord& chord)
{
    return chord.displayTokens().join(QString());
}

} // namespace

PopupKeyState probeKeyState(const Probe& probe)
{
    PopupKeyState state;
    state.isList = true;
    state.queryIsEmpty = probe.queryIsEmpty;
    state.hasSelection = probe.hasSelection;
    state.hasActiveEntry = probe.hasSelection;
    state.selectedEditableViaCommandE = probe.hasSelection && probe.selectionEditable;
    state.hasUndo = probe.hasUndo;
    state.gridEligible = probe.gridEligible;
    state.detailFindQueryIsEmpty = true;
    return state;
}

QString clearScopeLabel()
{
    //: The scope bar's ✕ button and scope chip: leaves the application or context scope.
    return QCoreApplication::translate("ScopeBar", "Switch to All Clips");
}

QString clearScopeHint(const PopupBindings& bindings)
{
    const PopupChord chord = bindings.chord(PopupShortcut::scopePreviousApp);
    if (chord.isUnbound())
        return clearScopeLabel();
    //: Hint of the scope bar's ✕ button; %1 is the scope shortcut, e.g. ⌘B.
    return QCoreApplication::translate("ScopeBar", "Switch to All Clips (%1)").arg(chordText(chord));
}

QString editLabel(bool editsExistingContext)
{
    if (editsExistingContext) {
        //: The scope bar's edit handle and source pills when the application has a saved context.
        return QCoreApplication::translate("ScopeBar", "Edit Context");
    }
    //: The scope bar's edit handle and source pills when the application has no context yet.
    return QCoreApplication::translate("ScopeBar", "Set Up Context…");
}

QString editHint(const PopupBindings& bindings, const Probe& probe, bool editsExistingContext)
{
    const PopupChord chord = bindings.chord(PopupShortcut::scopePreviousApp).withShift();
    if (chord.isUnbound())
        return editLabel(editsExistingContext);
    // A shortcut bound to the shifted chord that acts in the list takes the key before the scope command's own
    // shifted form: the hint would then name a key that does something else.
    if (chordIsLive(chord, {probeKeyState(probe)}, bindings))
        return editLabel(editsExistingContext);
    //: Hint of the scope bar's edit handle and pills; %1 is the shifted scope shortcut, e.g. ⇧⌘B.
    return QCoreApplication::translate("ScopeBar", "Edit Context (%1)").arg(chordText(chord));
}

QString chipHint(const ScopeBarChip& chip, const PopupBindings& bindings)
{
    if (chip.layer == ScopeBarLayer::scope)
        return clearScopeHint(bindings);
    //: Hint of a scope bar chip that removes its collection or kind narrowing; %1 is its name.
    return QCoreApplication::translate("ScopeBar", "Remove %1").arg(chip.text());
}

QString summaryLabel(const ScopeBarState& state)
{
    QStringList labels;
    if (!state.sourcePills.isEmpty()) {
        for (const ContextStripPill& pill : state.sourcePills)
            labels.append(pill.label());
    } else {
        for (const ScopeBarChip& chip : state.chips)
            labels.append(chip.text());
    }
    return labels.join(QStringLiteral(", "));
}

QString summaryText(int count)
{
    //: The scope bar's summary chip when the popup is too narrow for its chips or pills.
    return QCoreApplication::translate("ScopeBar", "%n sources", nullptr, count);
}

} // namespace tovanel::ScopeBarTexts
