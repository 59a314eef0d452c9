#include "popup/views/header/LabelTruncation.h"

#include <QList>
#include <QTextBoundaryFinder>

namespace tovanel {

namespace {

const QString kEllipsis = QStringLiteral("…");

// The grapheme boundaries of a text, found lazily from the start: a long label is only walked as far as the
// measurements need.
class GraphemeEnds {
public:
    explicit GraphemeEnds(const QString& text)
        : m_finder(QTextBoundaryFinder::Grapheme, text)
    { }

    // The end (in UTF-16 units) of the first `count` graphemes, or -1 when the text has fewer.
    qsizetype endOf(qsizetype count)
    {
        while (m_ends.size() < count) {
            const qsizetype next = m_finder.toNextBoundary();
            if (next <= 0)
                return -1;
            m_ends.append(next);
        }
        return count == 0 ? 0 : m_ends.at(count - 1);
    }

private:
    QTextBoundaryFinder m_finder;
    QList<qsizetype> m_ends;
};

} // namespace

FittedLabel fitLabelToWidth(const QString& label, double maxWidth, const TextWidth& width)
{
    if (label.isEmpty())
        return {label, width(label), false};
    GraphemeEnds ends(label);

    // Grow the prefix by doubling until it is wider than the maximum; a label that never gets there fits whole.
    qsizetype tooWide = -1; // graphemes known to be too wide without it
    for (qsizetype count = 1;; count *= 2) {
        const qsizetype end = ends.endOf(count);
        const qsizetype measuredEnd = end < 0 ? label.size() : end;
        const double measured = width(label.left(measuredEnd));
        if (measured > maxWidth) {
            tooWide = count;
            break;
        }
        if (end < 0 || end == label.size())
            return {label, measured, false};
    }

    // The longest prefix whose text with "…" fits: at most `tooWide - 1` graphemes, since the prefix alone is already
    // too wide at `tooWide`.
    qsizetype low = 0; // with the ellipsis, known to fit (0: "…" alone, the fallback)
    qsizetype high = tooWide - 1;
    while (low < high) {
        const qsizetype middle = low + (high - low + 1) / 2;
        const double measured = width(label.left(ends.endOf(middle)) + kEllipsis);
        if (measured <= maxWidth) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return {low == 0 ? kEllipsis : label.left(ends.endOf(low)) + kEllipsis, maxWidth, true};
}

} // namespace tovanel
