#pragma once

#include "core/ClipboardFilter.h"
#include "core/keys/PopupBindings.h"

#include <QString>

#include <optional>

namespace tovanel {

// A shortcut's live chord as its key-cap tokens joined without a separator ("⌘O"); empty when the user cleared it.
QString chordCaps(const PopupBindings& bindings, PopupShortcut shortcut);

// The type filter's button and menu: label and symbol.
QString typeFilterLabel(const ClipboardFilter& filter);
QString typeFilterSymbol(const ClipboardFilter& filter);
// The Types button's tooltip: only while no type filter is active.
std::optional<QString> typesTooltip(const ClipboardFilter& filter);

// What narrows the list by collection or source, as the Collections button reads it.
struct CollectionsNarrowing {
    bool hasActiveCollection = false;
    // The active collection's name; none when it has none or an empty one.
    std::optional<QString> collectionName;
    // The context of a context scope, when the store still has it.
    std::optional<QString> scopeContextName;
    // The application of the source scope (of an application or a context scope).
    std::optional<QString> scopeAppName;
    bool scopeAppHasIcon = false;

    bool active() const { return hasActiveCollection || scopeAppName.has_value(); }
};

// The Collections button's label before truncation, whether it is cut to the maximum width, its symbol (empty when
// the application's icon stands in its place) and its tooltip.
struct CollectionsButtonFace {
    QString label;
    bool truncates = false;
    QString symbol;
    bool usesAppIcon = false;
    QString tooltip;
};
CollectionsButtonFace collectionsButtonFace(const CollectionsNarrowing& narrowing, const PopupBindings& bindings);

// The widest a collection, context or application name is drawn on the button, before scaling.
inline constexpr double kCollectionsLabelMaxWidth = 130;

// Which dropdown buttons show their labels in a bar of width `barWidth`: the Types button loses its label first, the
// Collections button keeps its own while it fits beside an icon-only Types button. `collectionsLabelWidth` is the
// label's width capped at 130 × scale; `typeLabelWidth` is not capped.
struct DropdownLabelFit {
    bool showCollectionsLabel = false;
    bool showTypesLabel = false;
    bool operator==(const DropdownLabelFit&) const = default;
};
// `searchFieldMinimum` is the least the search field keeps: 160 × scale, or the room its placeholder needs whole
// when that is more (a longer language's), so the labels give way before the placeholder would be cut.
DropdownLabelFit fitDropdownLabels(double barWidth, double uiScale, bool gridToggleShown, double collectionsLabelWidth,
    bool collectionsActive, double typeLabelWidth, bool typeFilterActive, double searchFieldMinimum = 0);

// The grid/list toggle: its glyph, its spoken name and its tooltip with the live chord.
QString gridToggleSymbol(bool gridOn);
QString gridToggleName(bool gridOn);
QString gridToggleTooltip(bool gridOn, const PopupBindings& bindings);

} // namespace tovanel
