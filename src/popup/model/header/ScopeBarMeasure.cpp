/*
 * Chooses a strip tier from estimated widths. Labels are costed by counting graphemes, items add
 * margins and an icon slot where they have one, and the total is compared with the measured
 * region: full if it fits, else icons if there is a slot per item plus the reserve, else the
 * summary. The functions keep no state, and each clamps the scale itself.
 */
#include "popup/model/header/ScopeBarMeasure.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace tovanel::ScopeBarMeasure {

double scaleFactor(double uiScale)
{
    return std::max(1.0, uiScale);
}

// The cap is in scaled units, so callers multiply it by s first. The result may pass it by up to
// one grapheme, which is why they still take the minimum.
double textEstimate(const QString& text, double uiScale, double cap)
{
    const double s = scaleFactor(uiScale);
    double sum = 0;
    // The boundaries are found on a head of the text that doubles while the estimate stays under the cap: a finder
    // over the whole of a very long name would analyse all of it.
    qsizetype done = 0;
    for (qsizetype window = std::min<qsizetype>(text.size(), 64); done < text.size();
         window = std::min(text.size(), window * 2)) {
        const QStringView head = QStringView(text).left(window);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, head.data(), head.size());
        // Resumes after the graphemes already counted. For 100 ASCII letters under a high cap, the
        // window of 64 counts 63 and breaks, then the window of 100 starts at 63 and adds the
        // other 37.
        finder.setPosition(done);
        const bool whole = window == text.size();
        for (qsizetype start = done, end = finder.toNextBoundary(); end > 0;
             start = end, end = finder.toNextBoundary()) {
            // The window's own end may cut a grapheme of the text: it counts only at the text's end.
            if (end == window && !whole)
                break;
            const QStringView grapheme = head.mid(start, end - start);
            // CR LF is a single grapheme of two code units, so the size test alone would make it
            // wide.
            const bool narrow = (grapheme.size() == 1 && grapheme.at(0).unicode() < 128) || grapheme == u"\r\n";
            sum += (narrow ? kNarrowCharacter : kWideCharacter) * s;
            done = end;
            if (sum > cap)
                return sum;
        }
        if (whole)
            break;
    }
    return sum;
}

double estimatedChipsWidth(const QList<ScopeBarChip>& chips, double uiScale)
{
    const double s = scaleFactor(uiScale);
    const double cap = kLabelMaxWidth * s;
    double sum = 0;
    for (const ScopeBarChip& chip : chips)
        sum += std::min(cap, textEstimate(chip.text(), uiScale, cap)) + kIconSlot * s + kItemMargins * s;
    if (chips.size() > 1)
        sum += kChipGap * double(chips.size() - 1);
    return std::max(0.0, sum);
}

double estimatedPillsWidth(const QList<ContextStripPill>& pills, double uiScale)
{
    const double s = scaleFactor(uiScale);
    const double cap = kLabelMaxWidth * s;
    double sum = 0;
    for (const ContextStripPill& pill : pills) {
        // A "+3" pill at scale 1 takes 2 × 5.5 + 20 = 31 and gets no icon slot.
        sum += std::min(cap, textEstimate(pill.label(), uiScale, cap)) + kItemMargins * s;
        if (pill.hasIcon())
            sum += kIconSlot * s;
    }
    if (pills.size() > 1)
        sum += kPillGap * double(pills.size() - 1);
    return std::max(0.0, sum);
}

StripTier stripTier(int count, double available, double needed, double uiScale)
{
    const double s = scaleFactor(uiScale);
    if (count < 1 || available >= needed)
        return StripTier::full;
    if (available >= kIconTierSlotWidth * s * count + kIconTierReserve * s)
        return StripTier::iconOnly;
    return StripTier::summary;
}

StripTier tierFor(const ScopeBarState& state, double chipRegionWidth, double uiScale)
{
    if (chipRegionWidth <= 0)
        return StripTier::full;
    double needed = estimatedChipsWidth(state.chips, uiScale);
    if (!state.sourcePills.isEmpty())
        needed += estimatedPillsWidth(state.sourcePills, uiScale) + kSeparatorWidth;
    // Every pill counts as a slot here, also those without an icon.
    return stripTier(int(state.chips.size() + state.sourcePills.size()), chipRegionWidth, needed, uiScale);
}

} // namespace tovanel::ScopeBarMeasure
