#pragma once

#include "popup/model/header/ScopeBarState.h"
#include "settings/ThemePalette.h"

#include <QList>
#include <QString>

namespace tovanel {

// How the scope bar presents its chips and pills before it lays them out: in full, icons only, or one summary. The
// choice rests on estimates that count characters and measure no text, since it is made on every redraw; only the
// labels that are shown are measured, when they are cut (ScopeBar::truncatedLabel). Lengths are points before the
// scale s = max(1, uiScale): a compact interface counts as 1, a large one multiplies every length.
namespace ScopeBarMeasure {

// The widest label of a chip or pill.
constexpr double kLabelMaxWidth = Metrics::scopeBarWidth;
// Room per item, and extra room, that the icon-only tier needs.
constexpr double kIconTierSlotWidth = Metrics::scopeChipMinWidth;
constexpr double kIconTierReserve = Metrics::scopeBarReserve;
// Estimated widths of a narrow (ASCII, or CR LF) and any other character.
constexpr double kNarrowCharacter = 5.5;
constexpr double kWideCharacter = 10.5;
constexpr double kIconSlot = 16;
constexpr double kItemMargins = 20; // both sides of a chip or pill together
constexpr double kChipGap = 8;
constexpr double kPillGap = 6;
// The separator dot and its gaps between the chips and the pills.
constexpr double kSeparatorWidth = 12;

enum class StripTier { full, iconOnly, summary };

double scaleFactor(double uiScale);

// The label's estimated width: per grapheme, narrow or wide. Counting stops once the sum passes `cap` (the callers
// cap it anyway), so a name of many thousand characters costs as much as a short one.
double textEstimate(const QString& text, double uiScale, double cap);
double estimatedChipsWidth(const QList<ScopeBarChip>& chips, double uiScale);
double estimatedPillsWidth(const QList<ContextStripPill>& pills, double uiScale);
// Full when there is nothing (n < 1) or everything fits; icons only when 40 × s per item plus 40 × s fit; else summary.
StripTier stripTier(int count, double available, double needed, double uiScale);
// The strip's own question: the chips' estimate, plus the pills' and the separator when there are pills, against
// the chip region's measured width; full while that width is not measured (0 or less).
StripTier tierFor(const ScopeBarState& state, double chipRegionWidth, double uiScale);

} // namespace ScopeBarMeasure

} // namespace tovanel
