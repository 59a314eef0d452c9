#pragma once

#include "popup/views/header/LabelTruncation.h"

#include <QHash>
#include <QString>

#include <utility>

namespace tovanel {

// The scope bar's label cutting, kept per (label, scale) while the strip lives: a chip or pill label wider than
// 72 × s points (s = max(1, uiScale)) in the 10 × s font becomes its longest prefix of whole graphemes that fits with
// "…", or "…" alone. The prefix is found by halving over the grapheme boundaries (fitLabelToWidth), so a name of many
// thousand characters costs a few dozen measurements.
class ScopeBarLabels {
public:
    // The cut with any measure (tests give a fake one).
    static QString truncatedLabel(const QString& label, double uiScale, const TextWidth& measure);
    // The cut as the bar draws it: measured in uiFont(10 × s), remembered.
    QString cut(const QString& label, double uiScale);
    // How many cuts were measured rather than remembered (tests).
    int measuredCount() const { return m_measured; }

private:
    QHash<std::pair<QString, double>, QString> m_cuts;
    int m_measured = 0;
};

} // namespace tovanel
