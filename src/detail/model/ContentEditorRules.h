#pragma once

#include "core/TextHelpers.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace tovanel {

// The content editor's rules that need no widget.

// Texts longer than this many UTF-16 units are shown in large mode, never laid out whole.
inline constexpr qsizetype kLargeDocumentThreshold = 64000;
// The large field's height: its default before it knows its surroundings, its minimum and the room kept below it.
inline constexpr double kLargeDocumentDefaultHeight = 360;
inline constexpr double kLargeDocumentMinimumHeight = 220;
inline constexpr double kLargeDocumentBottomReserve = 80;
// The height of an empty field without a font.
inline constexpr double kFallbackLineHeight = 16;
// Smaller changes of geometry are not written.
inline constexpr double kLayoutTolerance = 0.5;

// Large mode when the text shown at creation is longer (strictly) than the threshold.
bool usesLargeDocumentMode(qsizetype utf16Length);

// The view's text is replaced only when it differs from what was last put in or typed.
bool needsTextReplacement(const std::optional<QString>& lastSetText, const QString& displayed);

// The field's height: the font's line height or the laid-out text's, whichever is taller; 16 without a font.
double intrinsicTextHeight(std::optional<double> fontLineHeight, double usedHeight);

// The inset that centres the text vertically: half the free height rounded half away from zero, at least 0.
double centringInset(double viewHeight, double usedHeight);

// Whether a new inset (or height) differs enough from the current one to be written.
bool movedBeyondTolerance(double current, double next);

// The large field's height for the outer visible height and its top inside the outer content.
double largeDocumentHeight(double outerVisibleHeight, double topInOuterContent);

// The overlay thumb of a scrolling text: whether it scrolls, the visible fraction and the scroll position.
struct ScrollMetrics {
    bool scrollable = false;
    double thumbFraction = 1;
    double offsetFraction = 0;
    bool operator==(const ScrollMetrics&) const = default;
};
ScrollMetrics scrollMetrics(double visibleHeight, double documentHeight, double offsetY);

// A match range is painted only when it lies inside the text; an index only when it names a range.
bool isUsableRange(const TextRange& range, qsizetype textLength);
bool isUsableIndex(std::optional<qsizetype> index, qsizetype count);

// Ctrl+Backspace (delete to line start): with the caret alone at the start of a line that is not the first, it joins
// the line to the previous one; everything else deletes back to the line's start as usual.
enum class LineStartDeletion { joinWithPreviousLine, deleteToLineStart };
LineStartDeletion lineStartDeletion(QStringView text, qsizetype selectionStart, qsizetype selectionLength);

// Equality as the commit rules see it: canonically equivalent texts are equal.
bool equivalentTexts(const QString& a, const QString& b);

// The commit rule of the in-place editor: the draft to hand over, or none when nothing is to be handed over (not
// editing, nowhere to hand it, equal to the last text handed over, or equal to the item's text). The draft is handed
// over exactly as typed.
std::optional<QString> textToCommit(bool editing, bool canCommit, const std::optional<QString>& lastCommitted,
    const QString& draft, const QString& itemText);

} // namespace tovanel
