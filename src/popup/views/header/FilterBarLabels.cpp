#include "popup/views/header/FilterBarLabels.h"

#include "core/keys/KeyDisplay.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace tovanel {

namespace {

QString untitled()
{
    //: Filter bar: label of an active collection without a name
    return QCoreApplication::translate("FilterBar", "Untitled");
}

// The chord as users read it on Linux, for texts that name it.
QString shownChord(const PopupBindings& bindings, PopupShortcut shortcut)
{
    return displayKeyText(chordCaps(bindings, shortcut));
}

} // namespace

QString chordCaps(const PopupBindings& bindings, PopupShortcut shortcut)
{
    return bindings.chord(shortcut).displayTokens().join(QString());
}

QString typeFilterLabel(const ClipboardFilter& filter)
{
    if (const auto kind = filter.kind())
        return contentTypeLocalizedName(*kind);
    //: Filter bar: the Types dropdown button while no type filter is active
    return QCoreApplication::translate("FilterBar", "Types");
}

QString typeFilterSymbol(const ClipboardFilter& filter)
{
    const auto kind = filter.kind();
    if (!kind)
        return QStringLiteral("line.3.horizontal.decrease");
    return contentTypeSymbolName(*kind);
}

std::optional<QString> typesTooltip(const ClipboardFilter& filter)
{
    if (!filter.isAll())
        return std::nullopt;
    //: Filter bar: tooltip of the Types dropdown button
    return QCoreApplication::translate("FilterBar", "Filter by type");
}

CollectionsButtonFace collectionsButtonFace(const CollectionsNarrowing& narrowing, const PopupBindings& bindings)
{
    CollectionsButtonFace face;
    const QString scopeChord = shownChord(bindings, PopupShortcut::scopePreviousApp);
    if (narrowing.hasActiveCollection) {
        const QString name = narrowing.collectionName.value_or(untitled());
        face.label = name;
        face.truncates = true;
        face.symbol = QStringLiteral("bolt.fill");
        //: Filter bar: tooltip of the Collections button while a collection is active; %1 is its name
        face.tooltip = QCoreApplication::translate("FilterBar", "Collection: %1").arg(name);
    } else if (narrowing.scopeContextName) {
        const QString& name = *narrowing.scopeContextName;
        face.label = name;
        face.truncates = true;
        face.symbol = QStringLiteral("macwindow.on.rectangle");
        face.tooltip = scopeChord.isEmpty()
            //: Filter bar: tooltip of the Collections button under a context scope; %1 is the context's name
            ? QCoreApplication::translate("FilterBar", "Context: %1").arg(name)
            //: Filter bar: tooltip of the Collections button under a context scope; %1 is the context's name, %2
            //: the shortcut that steps back to the previous application
            : QCoreApplication::translate("FilterBar", "Context: %1 (%2)").arg(name, scopeChord);
    } else if (narrowing.scopeAppName) {
        const QString& name = *narrowing.scopeAppName;
        face.label = name;
        face.truncates = true;
        face.usesAppIcon = narrowing.scopeAppHasIcon;
        face.symbol = narrowing.scopeAppHasIcon ? QString() : QStringLiteral("macwindow");
        face.tooltip = scopeChord.isEmpty()
            //: Filter bar: tooltip of the Collections button under an application scope; %1 is the application
            ? QCoreApplication::translate("FilterBar", "From %1").arg(name)
            //: Filter bar: tooltip of the Collections button under an application scope; %1 is the application,
            //: %2 the shortcut that steps back to the previous application
            : QCoreApplication::translate("FilterBar", "From %1 (%2)").arg(name, scopeChord);
    } else {
        //: Filter bar: the Collections dropdown button while nothing narrows the list
        face.label = QCoreApplication::translate("FilterBar", "Collections");
        face.symbol = QStringLiteral("bolt");
        const QString chord = shownChord(bindings, PopupShortcut::collectionsMenu);
        face.tooltip = chord.isEmpty()
            ? face.label
            //: Filter bar: tooltip of the Collections button; %1 is the shortcut that opens the menu
            : QCoreApplication::translate("FilterBar", "Collections (%1)").arg(chord);
    }
    return face;
}

DropdownLabelFit fitDropdownLabels(double barWidth, double uiScale, bool gridToggleShown, double collectionsLabelWidth,
    bool collectionsActive, double typeLabelWidth, bool typeFilterActive, double searchFieldMinimum)
{
    const double s = uiScale;
    const double grid = gridToggleShown ? 24 * s + 8 : 0;
    // The search field's minimum, the two gaps before the buttons and the trailing padding.
    const double available = barWidth - std::max(160 * s, searchFieldMinimum) - 16 - 8 - grid;
    const double collectionsWidth
        = std::ceil(std::min(kCollectionsLabelMaxWidth * s, collectionsLabelWidth)) + (collectionsActive ? 47 : 32) * s;
    const double typesFullWidth = std::ceil(typeLabelWidth) + (typeFilterActive ? 47 : 32) * s;
    DropdownLabelFit fit;
    fit.showTypesLabel = available >= collectionsWidth + typesFullWidth;
    // 28 × scale: the Types button without its label.
    fit.showCollectionsLabel = fit.showTypesLabel || available >= collectionsWidth + 28 * s;
    return fit;
}

QString gridToggleSymbol(bool gridOn)
{
    return gridOn ? QStringLiteral("list.bullet") : QStringLiteral("square.grid.2x2");
}

QString gridToggleName(bool gridOn)
{
    return gridOn
        //: Filter bar: spoken name and tooltip of the toggle while the grid is shown (it switches to the list)
        ? QCoreApplication::translate("FilterBar", "List view")
        //: Filter bar: spoken name and tooltip of the toggle while the list is shown (it switches to the grid)
        : QCoreApplication::translate("FilterBar", "Grid view");
}

QString gridToggleTooltip(bool gridOn, const PopupBindings& bindings)
{
    const QString name = gridToggleName(gridOn);
    const QString chord = shownChord(bindings, PopupShortcut::toggleGridView);
    //: Filter bar: tooltip of the grid toggle; %1 is the view it switches to, %2 its shortcut
    return chord.isEmpty() ? name : QCoreApplication::translate("FilterBar", "%1 (%2)").arg(name, chord);
}

} // namespace tovanel
