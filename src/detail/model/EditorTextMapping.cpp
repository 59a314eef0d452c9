/*
 * Maps between a clip's exact text and a document form in which every line break, "\r\n" included,
 * takes one unit. CrLfIndex records where the pairs start and converts positions both ways;
 * applyDocumentEdit uses it to carry a changed document back into the exact text. Only pairs shift
 * positions, since other breaks are one unit in both forms.
 */
#include "detail/model/EditorTextMapping.h"

#include <algorithm>

namespace tovanel {

namespace {

constexpr char16_t kParagraphSeparator = 0x2029;

bool isBreakUnit(char16_t unit)
{
    return unit == u'\n' || unit == u'\r' || unit == 0x2028 || unit == kParagraphSeparator;
}

// Calls visit with the exact index, the number of exact units covered and whether they form a
// break; a pair is reported once, at its "\r".
template<typename Visit> void forEachDocumentUnit(QStringView exact, Visit visit)
{
    const qsizetype size = exact.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = exact[i].unicode();
        if (unit == u'\r' && i + 1 < size && exact[i + 1] == u'\n') {
            visit(i, 2, true);
            ++i;
        } else {
            visit(i, 1, isBreakUnit(unit));
        }
    }
}

QString withBreaks(const QString& exact, QChar replacement)
{
    QString out;
    out.reserve(exact.size());
    forEachDocumentUnit(
        exact, [&](qsizetype i, qsizetype, bool isBreak) { out.append(isBreak ? replacement : exact.at(i)); });
    return out;
}

} // namespace

QString documentTextFor(const QString& exact)
{
    return withBreaks(exact, QLatin1Char('\n'));
}

QString documentFormOf(const QString& exact)
{
    return withBreaks(exact, QChar(kParagraphSeparator));
}

// Starts are stored in ascending order, which both binary searches rely on.
CrLfIndex::CrLfIndex(QStringView exact)
{
    const qsizetype size = exact.size();
    for (qsizetype i = 0; i + 1 < size; ++i) {
        if (exact[i] == u'\r' && exact[i + 1] == u'\n') {
            m_pairStarts.append(i);
            ++i;
        }
    }
}

// In "a\r\nb\r\nc" the pairs start at 1 and 4, so exact position 6 maps to 6 − 2 = 4.
qsizetype CrLfIndex::documentPosition(qsizetype exactPosition) const
{
    // Each pair that starts before the position takes one unit less; a position between "\r" and "\n" lands on
    // the pair's start.
    const auto before = std::lower_bound(m_pairStarts.cbegin(), m_pairStarts.cend(), exactPosition);
    return exactPosition - (before - m_pairStarts.cbegin());
}

qsizetype CrLfIndex::exactPosition(qsizetype documentPosition) const
{
    // The k-th pair starts at document position m_pairStarts[k] - k; every pair that starts before the position adds
    // one unit.
    qsizetype low = 0;
    qsizetype high = m_pairStarts.size();
    // Pair starts lie at least two units apart, so m_pairStarts[k] - k keeps rising and can be
    // searched. With starts 1 and 4, document position 3 passes one pair and gives 4.
    while (low < high) {
        const qsizetype middle = (low + high) / 2;
        if (m_pairStarts[middle] - middle < documentPosition)
            low = middle + 1;
        else
            high = middle;
    }
    return documentPosition + low;
}

// Both ends are mapped separately, so a range holding only the "\r" of a pair comes out empty.
TextRange CrLfIndex::documentRange(const TextRange& exactRange) const
{
    const qsizetype start = documentPosition(exactRange.location);
    const qsizetype end = documentPosition(exactRange.location + exactRange.length);
    return {start, end - start};
}

// Expects breaks in the new text as U+2029, the form the old text is given for the comparison.
// Only the middle that differs is replaced; the rest is copied from the exact text with its own
// breaks. Turning "a\r\nb" into "a", U+2029, "Xb" has prefix 2 and suffix 1, so "X" goes in at
// exact position 3.
QString applyDocumentEdit(const QString& exact, QStringView newDocumentForm)
{
    const QString oldForm = documentFormOf(exact);
    const qsizetype oldSize = oldForm.size();
    const qsizetype newSize = newDocumentForm.size();
    qsizetype prefix = 0;
    const qsizetype prefixLimit = std::min(oldSize, newSize);
    while (prefix < prefixLimit && oldForm[prefix] == newDocumentForm[prefix])
        ++prefix;
    qsizetype suffix = 0;
    // The suffix may not overlap the prefix: from "aa" to "aaa" the prefix takes 2, the suffix 0,
    // and one "a" is inserted.
    while (suffix < oldSize - prefix && suffix < newSize - prefix
        && oldForm[oldSize - 1 - suffix] == newDocumentForm[newSize - 1 - suffix])
        ++suffix;
    if (prefix == oldSize && prefix == newSize)
        return exact;
    const CrLfIndex index(exact);
    const qsizetype exactStart = index.exactPosition(prefix);
    const qsizetype exactEnd = index.exactPosition(oldSize - suffix);
    QString inserted = newDocumentForm.mid(prefix, newSize - suffix - prefix).toString();
    inserted.replace(QChar(kParagraphSeparator), QLatin1Char('\n'));
    return exact.left(exactStart) + inserted + exact.mid(exactEnd);
}

} // namespace tovanel
