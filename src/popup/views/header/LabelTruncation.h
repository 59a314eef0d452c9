#pragma once

#include <QString>

#include <functional>

namespace tovanel {

// The width of a text in the font it is drawn in.
using TextWidth = std::function<double(const QString&)>;

// A label cut to a maximum width: the label itself when it fits, else the longest prefix of whole graphemes that
// fits with "…" after it ("…" alone when no prefix does). `width` is the label's drawn width capped at the maximum (the
// maximum itself once cut).
struct FittedLabel {
    QString text;
    double width = 0;
    bool truncated = false;
};

// Measures a bounded number of prefixes, never once per character: prefixes of 1, 2, 4, 8, … graphemes until one is
// too wide (a prefix never gets narrower as it grows), then a binary search between the last two. Names come from the
// user and from other X clients, so one very long name costs a few short measurements, not one per character.
FittedLabel fitLabelToWidth(const QString& label, double maxWidth, const TextWidth& width);

} // namespace tovanel
