/*
 * Shortens a label against a width limit that grows with the scale, measuring each pair of label
 * and scale once and answering repeats from a hash.
 */
#include "popup/views/header/ScopeBarLabels.h"

#include "popup/model/header/ScopeBarMeasure.h"
#include "ui/UiFont.h"

#include <QFontMetricsF>

namespace tovanel {

QString ScopeBarLabels::truncatedLabel(const QString& label, double uiScale, const TextWidth& measure)
{
    const double limit = ScopeBarMeasure::kLabelMaxWidth * ScopeBarMeasure::scaleFactor(uiScale);
    return fitLabelToWidth(label, limit, measure).text;
}

QString ScopeBarLabels::cut(const QString& label, double uiScale)
{
    // The scale is part of the key because both the width limit and the measuring font depend on
    // it.
    const std::pair<QString, double> key {label, uiScale};
    const auto found = m_cuts.constFind(key);
    if (found != m_cuts.cend())
        return *found;
    const QFontMetricsF metrics(uiFont(10 * ScopeBarMeasure::scaleFactor(uiScale)));
    const QString cut
        = truncatedLabel(label, uiScale, [&metrics](const QString& text) { return metrics.horizontalAdvance(text); });
    m_measured += 1;
    m_cuts.insert(key, cut);
    return cut;
}

} // namespace tovanel
