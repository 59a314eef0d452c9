/*
 * Turns what narrows the list into one layout result without touching a widget: texts first, then
 * measured widths, then the decision on which labels fit. The caller supplies the measuring
 * function.
 */
#include "popup/views/header/FilterBarLayout.h"

#include "ui/UiFont.h"

#include <QFontMetricsF>

namespace tovanel {

FilterBarLayout layoutFilterBar(const CollectionsNarrowing& narrowing, const ClipboardFilter& typeFilter,
    bool gridToggleShown, double barWidth, double uiScale, const PopupBindings& bindings, const TextWidth& width,
    double searchFieldMinimum)
{
    FilterBarLayout layout;
    layout.collections = collectionsButtonFace(narrowing, bindings);
    layout.typeLabel = typeFilterLabel(typeFilter);
    double collectionsWidth = 0;
    if (layout.collections.truncates) {
        const FittedLabel fitted
            = fitLabelToWidth(layout.collections.label, kCollectionsLabelMaxWidth * uiScale, width);
        layout.collectionsShownLabel = fitted.text;
        // The width handed on is that of the cut text, so the fit is judged on what is drawn.
        collectionsWidth = fitted.width;
    } else {
        layout.collectionsShownLabel = layout.collections.label;
        collectionsWidth = width(layout.collections.label);
    }
    layout.fit = fitDropdownLabels(barWidth, uiScale, gridToggleShown, collectionsWidth, narrowing.active(),
        width(layout.typeLabel), !typeFilter.isAll(), searchFieldMinimum);
    return layout;
}

TextWidth dropdownLabelWidth(double uiScale)
{
    // The closure owns its metrics, so the font is built once per call here, not once per measured
    // text.
    return [metrics = QFontMetricsF(uiFont(12 * uiScale, QFont::Medium))](
               const QString& text) { return metrics.horizontalAdvance(text); };
}

} // namespace tovanel
