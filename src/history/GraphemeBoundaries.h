#pragma once

#include <QStringView>

#include <vector>

namespace tovanel::HistorySearch {

// The boundaries of the user-perceived characters (extended grapheme clusters) of a text, as UTF-16 offsets, from 0
// to the text's length inclusive. A pure-ASCII text is handled without the break iterator: there only a carriage
// return followed by a line feed forms one character.
class GraphemeBoundaries {
public:
    explicit GraphemeBoundaries(QStringView text);

    bool isBoundary(qsizetype offset) const;
    // Offsets in ascending order, starting with 0 and ending with the text's length.
    const std::vector<qsizetype>& offsets() const { return m_offsets; }

private:
    std::vector<qsizetype> m_offsets;
};

} // namespace tovanel::HistorySearch
