/*
 * Pure functions that decide for the content editor when its text is replaced, how tall its fields
 * are, what the scroll thumb shows and which draft is committed. They keep no state: the caller
 * passes in the last set or committed text and the measured geometry, and acts on the answer.
 */
#include "detail/model/ContentEditorRules.h"

#include <algorithm>
#include <cmath>

namespace tovanel {

bool usesLargeDocumentMode(qsizetype utf16Length)
{
    return utf16Length > kLargeDocumentThreshold;
}

bool needsTextReplacement(const std::optional<QString>& lastSetText, const QString& displayed)
{
    if (!lastSetText)
        return true;
    // The same buffer is the same text, told without reading megabytes.
    if (lastSetText->constData() == displayed.constData() && lastSetText->size() == displayed.size())
        return false;
    // This compares code units, so a canonically equivalent text in another encoding form still
    // counts as different here, unlike in equivalentTexts.
    return *lastSetText != displayed;
}

double intrinsicTextHeight(std::optional<double> fontLineHeight, double usedHeight)
{
    if (!fontLineHeight)
        return std::max(kFallbackLineHeight, usedHeight);
    return std::max(std::ceil(*fontLineHeight), usedHeight);
}

double centringInset(double viewHeight, double usedHeight)
{
    return std::max(0.0, std::round((viewHeight - usedHeight) * 0.5));
}

bool movedBeyondTolerance(double current, double next)
{
    return std::abs(next - current) > kLayoutTolerance;
}

double largeDocumentHeight(double outerVisibleHeight, double topInOuterContent)
{
    // With 700 visible and the top at 100.5 this gives floor(519.5) = 519; with 250 and 100 the
    // remaining 70 is raised to 220.
    return std::max(
        kLargeDocumentMinimumHeight, std::floor(outerVisibleHeight - topInOuterContent - kLargeDocumentBottomReserve));
}

namespace {
double clampFraction(double value)
{
    // The negated test also turns NaN into 0.
    if (!(value > 0))
        return 0;
    return value >= 1 ? 1 : value;
}
} // namespace

ScrollMetrics scrollMetrics(double visibleHeight, double documentHeight, double offsetY)
{
    if (!(documentHeight > visibleHeight + kLayoutTolerance))
        return {};
    // The offset is measured against the scrollable distance, kept at 1 or more because it can be
    // little over half a unit. Heights 200 and 800 at offset 300 give 0.25 and 0.5.
    return {true, clampFraction(visibleHeight / documentHeight),
        clampFraction(offsetY / std::max(documentHeight - visibleHeight, 1.0))};
}

bool isUsableRange(const TextRange& range, qsizetype textLength)
{
    return range.location >= 0 && range.length >= 0 && range.location + range.length <= textLength;
}

bool isUsableIndex(std::optional<qsizetype> index, qsizetype count)
{
    return index && *index >= 0 && *index < count;
}

LineStartDeletion lineStartDeletion(QStringView text, qsizetype selectionStart, qsizetype selectionLength)
{
    // These bounds keep the index selectionStart - 1 below inside the text.
    if (selectionLength != 0 || selectionStart < 1 || selectionStart > text.size())
        return LineStartDeletion::deleteToLineStart;
    return isLineBreak(text.at(selectionStart - 1)) ? LineStartDeletion::joinWithPreviousLine
                                                    : LineStartDeletion::deleteToLineStart;
}

bool equivalentTexts(const QString& a, const QString& b)
{
    return canonicallyEqualTexts(a, b);
}

std::optional<QString> textToCommit(bool editing, bool canCommit, const std::optional<QString>& lastCommitted,
    const QString& draft, const QString& itemText)
{
    if (!editing || !canCommit)
        return std::nullopt;
    // Stops a repeated call from handing over the same draft twice while itemText still holds the
    // older text.
    if (lastCommitted && equivalentTexts(*lastCommitted, draft))
        return std::nullopt;
    if (equivalentTexts(draft, itemText))
        return std::nullopt;
    return draft;
}

} // namespace tovanel
