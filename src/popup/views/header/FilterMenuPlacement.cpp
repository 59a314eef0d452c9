/*
 * Works out where a dropdown panel lies under its button, and tells when the paste target's
 * application has changed. The placement functions keep no state, while TargetHopWatch remembers
 * the last bundle ID it was given.
 */
#include "popup/views/header/FilterMenuPlacement.h"

#include <algorithm>

namespace tovanel {

namespace FilterMenuPlacement {

double typeMenuX(const QRectF& button, double overlayWidth, double uiScale)
{
    const double w = typeMenuWidth * uiScale;
    // The left margin wins in a narrow overlay: at width 200 and scale 1 the upper limit is
    // max(-38, 8), so x is 8.
    return std::min(std::max(button.right() - w, margin), std::max(overlayWidth - w - margin, margin));
}

double collectionsMenuX(const QRectF& button, double overlayWidth, double uiScale)
{
    const double w = collectionsMenuWidth * uiScale;
    return std::min(std::max(button.left(), margin), std::max(overlayWidth - w - margin, margin));
}

double menuY(const QRectF& button)
{
    return button.bottom() + gap;
}

double collectionsMaxHeight(const QRectF& button, double overlayHeight)
{
    return overlayHeight - menuY(button) - margin;
}

} // namespace FilterMenuPlacement

bool pasteTargetSelected(const std::optional<PasteTargetApp>& target, const std::optional<PasteTargetApp>& scopeApp)
{
    return target && scopeApp && scopeApp->bundleID == target->bundleID;
}

bool TargetHopWatch::note(const std::optional<PasteTargetApp>& target)
{
    const std::optional<QString> bundleID = target ? std::optional<QString>(target->bundleID) : std::nullopt;
    // A target that disappears counts as a change too, since nullopt differs from an ID.
    const bool hop = m_seen && bundleID != m_bundleID;
    m_seen = true;
    m_bundleID = bundleID;
    return hop;
}

} // namespace tovanel
