#pragma once

#include <optional>

namespace tovanel {

// One keyboard scroll of a detail column: lines or pages (negative: up), or a jump to an edge.
struct DetailScrollStep {
    enum class Kind { line, page, edge };
    Kind kind = Kind::line;
    int count = 1; // lines or pages
    bool toTop = false; // edges

    static DetailScrollStep lines(int count) { return {Kind::line, count, false}; }
    static DetailScrollStep pages(int count) { return {Kind::page, count, false}; }
    static DetailScrollStep edge(bool toTop) { return {Kind::edge, 0, toTop}; }
};

// A line is 64 points times the interface's line factor; a page is 0.85 of the visible height, at least 40 points.
inline constexpr double kDetailScrollLine = 64;
inline constexpr double kDetailScrollPageFraction = 0.85;
inline constexpr double kDetailScrollMinimumPage = 40;
// A column takes part only when its content overflows by more than this, and a step acts only when it moves by more.
inline constexpr double kDetailScrollThreshold = 0.5;
// A line steps in 0.12 s, a page or an edge in 0.2 s, easing out; none under reduce motion.
inline constexpr int kDetailScrollLineMs = 120;
inline constexpr int kDetailScrollPageMs = 200;

// Whether a document of this height scrolls in a view of this height.
bool detailScrollOverflows(double document, double visible);

// Where a step takes the scroll origin from `current`; none when the document fits or the move would be 0.5 pt or
// less (the column is at that end already).
std::optional<double> detailScrollTarget(
    const DetailScrollStep& step, double current, double visible, double document, double lineUnit);

// The animation's length for a step, 0 when instant.
int detailScrollDurationMs(const DetailScrollStep& step, bool instant);

} // namespace tovanel
