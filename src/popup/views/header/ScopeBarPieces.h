#pragma once

#include "popup/model/header/ScopeBarState.h"
#include "ui/hover/HoverHint.h"

#include <QString>

#include <functional>

class QWidget;

namespace tovanel {

class PaintedView;
class ScopeBarLabels;
class TovanelButton;

// The scope bar's smaller pieces besides its chips. Texts are in the glyph form and shown in the desktop's words.
namespace ScopeBarPieces {

// A source pill: the pill chrome (the capsule at 0.55) with its icon and, when `showText` or for a rule or overflow
// pill, its cut label. With an action it is a button that opens the context editor, spoken as `label`, with `hint`,
// identified "scope.bar.source.<position>"; without one it is the chrome alone.
QWidget* makePill(const ContextStripPill& pill, bool showText, int position, ScopeBarLabels& labels,
    const QString& hint, const QString& label, std::function<void()> action, const HintDelayFactory& delays,
    QWidget* parent);
// "+n" in the pill chrome, not a button, spoken as every source's label.
PaintedView* makePlusChip(int hidden, const QString& spokenLabel, QWidget* parent);
// "n sources" in the chip chrome, not a button: one accessible element spoken as the labels it stands for.
PaintedView* makeSummaryChip(int count, const QString& spokenLabel, QWidget* parent);
// "·" between the chips and the pills, silent for screen readers.
PaintedView* makeSeparator(QWidget* parent);
// The edit handle ("pencil", 10 × s) or the ✕ ("xmark", 9 × s): an 18 × s square in the secondary ink.
TovanelButton* makeControl(const QString& symbol, double symbolSize, const QString& identifier, const QString& hint,
    const QString& label, std::function<void()> action, const HintDelayFactory& delays, QWidget* parent);

} // namespace ScopeBarPieces

} // namespace tovanel
