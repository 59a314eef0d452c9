#pragma once

#include "clipboard/PasteboardReader.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>

namespace tovanel::FormattedText {

// The text a formatted copy renders to, for a copy that offers no plain text of its own (a page offered only as
// HTML, a document only as RTF): without it such a copy would carry nothing the history can keep. Rendering runs
// where the capture classifies, off the GUI thread; it is linear in the markup, however deep it nests, and bounded:
// a copy over a bound keeps the text rendered up to it, and says which bound it met.

// The bounds of one rendering.
struct Limits {
    // The most UTF-8 bytes of text kept: as much as a plain-text copy may hold (the clipboard's largest read).
    qint64 textBytes;
    // The deepest nesting of elements (HTML) or groups (RTF) followed.
    qint64 depth = 1'000'000;
    // How long the rendering may take.
    std::chrono::milliseconds time {10'000};
    // HTML: how many open elements the parser may look through for the element an end tag closes, over the whole
    // copy. Each end tag that closes nothing costs the depth it meets, so a deep copy full of them would otherwise
    // cost its depth times its length.
    qint64 closeSearches = 500'000'000;

    static Limits standard();
};

// Why a rendering stopped before the end of the markup.
enum class Bound { none, textBytes, depth, time, closeSearches };
// The bound's name for the log: "the text limit", "the nesting limit", "the time limit", "the end-tag limit".
QString boundName(Bound bound);

struct Rendered {
    QString text;
    // The bound the rendering met; none when the whole markup was rendered.
    Bound cut = Bound::none;
    // The markup's size in bytes, and the UTF-8 bytes of the text kept.
    qint64 markupBytes = 0;
    qint64 textBytes = 0;
};

// The text of HTML bytes as a browser shows it: blocks, list items and table rows on lines of their own, <br> a line
// break, cells apart by a tab, runs of white space as one space outside <pre>; markup, scripts, styles, the title and
// pictures left out; nothing the markup names is ever loaded. Parsed by libxml2's HTML parser, which reads any depth
// without recursion. The encoding comes from a byte-order mark or a charset declaration, else UTF-8.
Rendered renderHtml(const QByteArray& html, const Limits& limits = Limits::standard());
QString fromHtml(const QByteArray& html);

// The text of RTF bytes: the body's characters, paragraphs and line breaks, with font tables, style sheets,
// pictures and other hidden groups left out. \'hh escapes are read as Windows-1252, \uN as Unicode.
Rendered renderRtf(const QByteArray& rtf, const Limits& limits = Limits::standard());
QString fromRtf(const QByteArray& rtf);

// The rendering of the pasteboard's HTML, else of its RTF; nothing when it offers neither.
std::optional<Rendered> renderedText(const PasteboardReader& pasteboard);

} // namespace tovanel::FormattedText
