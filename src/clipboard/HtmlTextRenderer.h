#pragma once

#include "clipboard/FormattedText.h"

#include <QByteArray>

namespace tovanel {

// Renders HTML to the text a browser shows, through libxml2's HTML parser in push mode with callbacks (no document
// tree is built, nothing is loaded from the network or the disk, any depth is read without recursion). The markup is
// filtered first (HtmlTagFilter); the callbacks keep the text, the line breaks of blocks, rows and <br>, the tabs
// between cells and the spaces between words, and watch the bounds. Any thread; libxml2 is set up once per process.
class HtmlTextRenderer {
public:
    // `utf8`: the markup, valid UTF-8.
    static FormattedText::Rendered render(const QByteArray& utf8, const FormattedText::Limits& limits);
};

} // namespace tovanel
