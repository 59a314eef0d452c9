#include "popup/model/collections/TargetRowRules.h"

#include "core/keys/PopupShortcut.h"
#include "popup/model/keys/ChordPredicates.h"
#include "popup/model/keys/MoveChordRewrite.h"

#include <QCoreApplication>

namespace tovanel::TargetRowRules {

QString title(const PasteTargetApp& app, const std::optional<AppContext>& context)
{
    return context ? context->name : app.name;
}

bool isCustomised(const PasteTargetApp& app, const std::optional<AppContext>& context)
{
    if (!context)
        return false;
    const bool renamed
        = context->name.normalized(QString::NormalizationForm_C) != app.name.normalized(QString::NormalizationForm_C);
    return renamed || context->isCustomized();
}

Icon icon(bool customised, bool hasAppIcon)
{
    if (customised)
        return Icon::customisedContext;
    return hasAppIcon ? Icon::appIcon : Icon::window;
}

PopupChord scopeChord(const PopupBindings& bindings)
{
    const auto found = bindings.overrides().constFind(PopupShortcut::scopePreviousApp);
    if (found != bindings.overrides().cend())
        return *found;
    PopupChord chord;
    chord.key = QStringLiteral("b");
    chord.command = true;
    return chord;
}

std::optional<QString> keycapText(const PopupChord& chord)
{
    if (chord.isUnbound())
        return std::nullopt;
    return chord.displayTokens().join(QString());
}

QString editLabel(bool hasContext)
{
    if (hasContext) {
        //: The scope chip's tune handle / right-click item when the app has a context: opens the context editor.
        return QCoreApplication::translate("TargetContextRow", "Edit Context…");
    }
    //: The scope chip's tune handle / right-click item when the app has no context yet: opens the context editor to
    //: create one.
    return QCoreApplication::translate("TargetContextRow", "Set Up Context…");
}

QString editHint(bool hasContext, const PopupBindings& bindings)
{
    const QString base = editLabel(hasContext);
    // The override's key and its ⌘ ⌥ ⌃ flags; its own ⇧ does not count, the hint adds one.
    PopupChord chord = scopeChord(bindings);
    chord.shift = false;
    const PopupChord shifted = chord.withShift();
    if (shifted.isUnbound())
        return base;
    if (shifted.key.size() == 1) {
        const KeyChord press {KeyChord::Key::ofCharacter(shifted.key), shifted.modifiers()};
        if (rewriteMoveChord(press, bindings) != press || chordIsMenuReserved(press, bindings))
            return base;
    }
    const QString chordText = shifted.displayTokens().join(QString());
    if (hasContext) {
        //: Scope chip handle tooltip when the app has a context, with the live shortcut; %1 = the rendered shortcut
        //: chord.
        return QCoreApplication::translate("TargetContextRow", "Edit Context… (%1)").arg(chordText);
    }
    //: Scope chip handle tooltip when the app has no context yet, with the live shortcut; %1 = the rendered shortcut
    //: chord.
    return QCoreApplication::translate("TargetContextRow", "Set Up Context… (%1)").arg(chordText);
}

} // namespace tovanel::TargetRowRules
