#include "popup/views/header/LabelTruncation.h"

#include <QList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace tovanel {

namespace {

const QString kEllipsis = QStringLiteral("…");

// The grapheme boundaries of a text, found from the start as far as the measurements need: the finder works on a
// window at the head of the text that doubles when more graphemes are asked for (a finder over the whole text would
// analyse all of a very long label at once).
class GraphemeEnds {
public:
    explicit GraphemeEnds(const QString& text)
        : m_text(text)
    { }

    // The end (in UTF-16 units) of the first `count` graphemes, or -1 when the text has fewer.
    qsizetype endOf(qsizetype count)
    {
        while (m_ends.size() < count) {
            if (!extend())
                return -1;
        }
        return count == 0 ? 0 : m_ends.at(count - 1);
    }

private:
    // Finds the boundaries of a window twice as long; false when the whole text is already done.
    bool extend()
    {
        if (m_window >= m_text.size())
            return false;
        m_window = std::min(m_text.size(), std::max<qsizetype>(256, m_window * 2));
        const QStringView head = QStringView(m_text).left(m_window);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, head.data(), head.size());
        m_ends.clear();
        for (qsizetype next = finder.toNextBoundary(); next > 0; next = finder.toNextBoundary())
            m_ends.append(next);
        // The window's end is a boundary of the window but may cut a grapheme of the text: it counts only at the
        // text's end.
        if (m_window < m_text.size() && !m_ends.isEmpty())
            m_ends.removeLast();
        return true;
    }

    const QString& m_text;
    qsizetype m_window = 0;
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
