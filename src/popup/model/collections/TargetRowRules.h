#pragma once

#include "core/keys/PopupBindings.h"
#include "core/rules/AppContext.h"
#include "paste/PasteTargetApp.h"

#include <QString>

#include <optional>

namespace tovanel {

// The values the collections menu's paste-target row derives from the target application, its saved context and the
// popup bindings: its title, its icon, the key cap of the chord that picks it, and the label and hint of its handle.
namespace TargetRowRules {

// Which picture leads the row.
enum class Icon {
    customisedContext, // "macwindow.on.rectangle"
    appIcon, // the application's own icon
    window, // "macwindow", when no icon is found for the application
};

// The context's name when there is a context (even an empty one), else the application's name; shown verbatim.
QString title(const PasteTargetApp& app, const std::optional<AppContext>& context);
// A context that no longer is the plain default: renamed (names compared as canonically equivalent texts, no case
// folding, no trimming), or with any source beyond the application's own clips.
bool isCustomised(const PasteTargetApp& app, const std::optional<AppContext>& context);
Icon icon(bool customised, bool hasAppIcon);

// The effective chord of the scope shortcut: the stored override with all its flags, else ⌘B.
PopupChord scopeChord(const PopupBindings& bindings);
// The chord's key cap tokens joined (e.g. "⌘B"); none when the chord has no key.
std::optional<QString> keycapText(const PopupChord& chord);

// "Edit Context…" with a context, "Set Up Context…" without.
QString editLabel(bool hasContext);
// The handle's hint: the edit label followed by the live ⇧-chord in parentheses ("Edit Context… (⇧⌘B)"), or the label
// alone when that chord has no key, when the list's move rewrite would turn it into another key, or when the menus
// reserve it.
QString editHint(bool hasContext, const PopupBindings& bindings);

} // namespace TargetRowRules

} // namespace tovanel
