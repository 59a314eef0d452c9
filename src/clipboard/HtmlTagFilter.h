#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace tovanel {

// The markup the HTML parser is given when only the text of a page is wanted: every start and end tag reduced to its
// name, comments, declarations, processing instructions, scripts and styles left out, a "<" that opens no tag
// written as "&lt;", NUL bytes dropped, the text between tags as it was. The parser looks at every attribute of a tag
// against the ones before it (a tag of a hundred thousand attributes costs minutes), and a charset declaration would
// make it decode again what is decoded already: without attributes, no tag costs more than its length. One pass,
// linear in the markup, which is UTF-8 or any encoding that keeps ASCII as it is.
class HtmlTagFilter {
public:
    // Tag names longer than this are cut to it: no element the text depends on has a longer name.
    static constexpr qsizetype kLongestName = 64;

    static QByteArray filtered(QByteArrayView markup);
};

} // namespace tovanel
