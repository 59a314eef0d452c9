/*
 * Renders UTF-8 HTML to text straight from the callbacks of libxml2's push parser, without
 * building a tree. The markup is first stripped by HtmlTagFilter, then fed in chunks. Start and
 * end callbacks keep a stack of element flags and note which separator is due; the text callback
 * writes the characters, and a separator is written only when more text follows it. All of them
 * share one Sink, which also holds the limits. The first limit met is recorded there and stops the
 * parser, and the text written so far is returned.
 */
#include "clipboard/HtmlTextRenderer.h"

#include "clipboard/HtmlTagFilter.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <libxml/HTMLparser.h>
#include <libxml/parser.h>
#include <mutex>
#include <string_view>
#include <vector>

namespace tovanel {

namespace {

using FormattedText::Bound;
using FormattedText::Limits;
using FormattedText::Rendered;
using SteadyClock = std::chrono::steady_clock;

// What an element does to the text around it.
enum ElementFlag : unsigned char {
    // Bits that combine: pre is kBlock with kPreformatted, 3. An element with no bits is inline
    // and leaves the text around it as it is.
    kBlock = 1, // on lines of its own
    kPreformatted = 2, // its white space kept as it is
    kHidden = 4, // its text not shown
    kCell = 8, // apart from the cell before it by a tab
    kBreak = 16, // a line break
};

struct ElementKind {
    std::string_view name;
    unsigned char flags;
};

// Sorted by name, for a binary search.
constexpr std::array kElementKinds {
    ElementKind {"address", kBlock},
    ElementKind {"article", kBlock},
    ElementKind {"aside", kBlock},
    ElementKind {"blockquote", kBlock},
    ElementKind {"body", kBlock},
    ElementKind {"br", kBreak},
    ElementKind {"caption", kBlock},
    ElementKind {"center", kBlock},
    ElementKind {"dd", kBlock},
    ElementKind {"details", kBlock},
    ElementKind {"dialog", kBlock},
    ElementKind {"dir", kBlock},
    ElementKind {"div", kBlock},
    ElementKind {"dl", kBlock},
    ElementKind {"dt", kBlock},
    ElementKind {"fieldset", kBlock},
    ElementKind {"figcaption", kBlock},
    ElementKind {"figure", kBlock},
    ElementKind {"footer", kBlock},
    ElementKind {"form", kBlock},
    ElementKind {"h1", kBlock},
    ElementKind {"h2", kBlock},
    ElementKind {"h3", kBlock},
    ElementKind {"h4", kBlock},
    ElementKind {"h5", kBlock},
    ElementKind {"h6", kBlock},
    ElementKind {"head", kHidden},
    ElementKind {"header", kBlock},
    ElementKind {"hgroup", kBlock},
    ElementKind {"hr", kBlock},
    ElementKind {"html", kBlock},
    ElementKind {"legend", kBlock},
    ElementKind {"li", kBlock},
    ElementKind {"listing", kBlock | kPreformatted},
    ElementKind {"main", kBlock},
    ElementKind {"menu", kBlock},
    ElementKind {"nav", kBlock},
    ElementKind {"ol", kBlock},
    ElementKind {"p", kBlock},
    ElementKind {"plaintext", kBlock | kPreformatted},
    ElementKind {"pre", kBlock | kPreformatted},
    ElementKind {"section", kBlock},
    ElementKind {"summary", kBlock},
    ElementKind {"table", kBlock},
    ElementKind {"tbody", kBlock},
    ElementKind {"td", kCell},
    ElementKind {"template", kHidden},
    ElementKind {"textarea", kPreformatted},
    ElementKind {"tfoot", kBlock},
    ElementKind {"th", kCell},
    ElementKind {"thead", kBlock},
    ElementKind {"title", kHidden},
    ElementKind {"tr", kBlock},
    ElementKind {"ul", kBlock},
    ElementKind {"xmp", kBlock | kPreformatted},
};

// A name missing from the table, such as span, gives 0. The comparison is exact; the filter has
// already written tag names in lower case.
unsigned char flagsOf(const xmlChar* name)
{
    const std::string_view key(reinterpret_cast<const char*>(name));
    const auto found = std::lower_bound(kElementKinds.begin(), kElementKinds.end(), key,
        [](const ElementKind& kind, std::string_view wanted) { return kind.name < wanted; });
    return found != kElementKinds.end() && found->name == key ? found->flags : 0;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// The state of one rendering, which the parser's callbacks reach through their user data.
struct Sink {
    Sink(const Limits& bounds)
        : limits(bounds)
        , deadline(SteadyClock::now() + bounds.time)
    { }

    // Held by reference, so the limits must outlive the sink; in render both last for the whole
    // call.
    const Limits& limits;
    const SteadyClock::time_point deadline;
    // Filled in after construction, because the parser is created with the sink's address; until
    // then it is null, which parseError allows for.
    htmlParserCtxtPtr context = nullptr;
    QByteArray text;
    // The flags of each open element, innermost last.
    std::vector<unsigned char> open;
    // Counters, not flags: when such elements nest, closing the inner one must not end the effect
    // of the outer one.
    int preformatted = 0;
    int hidden = 0;
    // What separates the next text from the text before it: line breaks, else a tab, else a space.
    qint64 pendingBreaks = 0;
    bool pendingTab = false;
    bool pendingSpace = false;
    // The line being written has text.
    bool lineHasText = false;
    Bound cut = Bound::none;
    qint64 closeSearches = 0;
    unsigned calls = 0;

    void stop(Bound bound)
    {
        // The first bound met is the one reported; later ones change nothing. Callbacks that still
        // arrive leave early through running().
        if (cut != Bound::none)
            return;
        cut = bound;
        xmlStopParser(context);
    }

    // Checks the clock every so many callbacks.
    bool running()
    {
        if (cut != Bound::none)
            return false;
        // The mask lets one call in 1024 read the clock, as callbacks are far more frequent than a
        // time limit needs.
        if ((++calls & 1023) == 0 && SteadyClock::now() > deadline)
            stop(Bound::time);
        return cut == Bound::none;
    }

    void append(const char* bytes, qsizetype size)
    {
        const qint64 room = limits.textBytes - text.size();
        if (size <= room) {
            text.append(bytes, size);
            return;
        }
        // Cut on a character's boundary: no UTF-8 sequence is left in two.
        qsizetype keep = qsizetype(std::max<qint64>(room, 0));
        // bytes[keep] is the first byte to be dropped; while it continues a sequence, the cut
        // moves back. With room for 2 bytes of "a€" (61 E2 82 AC), 82 moves the cut to 1, E2 stops
        // it, and only "a" is kept.
        while (keep > 0 && (static_cast<unsigned char>(bytes[keep]) & 0xC0) == 0x80)
            --keep;
        text.append(bytes, keep);
        stop(Bound::textBytes);
    }

    // Writes the one separator that is due: breaks win over a tab, a tab over a space. All three
    // are then cleared, so the space before the end of a paragraph vanishes into the line break.
    void separate()
    {
        if (pendingBreaks > 0) {
            // Breaks ahead of the first text are dropped. The count is capped at the text limit so
            // that a long series of br elements cannot ask for a larger buffer than could be kept.
            if (!text.isEmpty()) {
                const QByteArray breaks(qsizetype(std::min(pendingBreaks, limits.textBytes)), '\n');
                append(breaks.constData(), breaks.size());
            }
            lineHasText = false;
        } else if (pendingTab) {
            append("\t", 1);
        } else if (pendingSpace) {
            append(" ", 1);
        }
        pendingBreaks = 0;
        pendingTab = false;
        pendingSpace = false;
    }

    void write(const char* bytes, qsizetype size)
    {
        // An empty piece must leave the pending separators alone; writePreformatted passes one for
        // each empty line.
        if (size == 0)
            return;
        separate();
        // The separator itself may have met the text limit, and then the text after it is not
        // written.
        if (cut != Bound::none)
            return;
        append(bytes, size);
        lineHasText = true;
    }

    void endLine()
    {
        // Raises the count to 1 and does not add to it: two nested blocks that end together give
        // one line break, and so does a br just before the end of a block.
        if (lineHasText)
            pendingBreaks = std::max<qint64>(pendingBreaks, 1);
    }

    void lineBreak()
    {
        // Adds up, unlike endLine: "a", two br elements and "b" give "a", an empty line, then "b".
        // A br before any text counts for nothing.
        if (lineHasText || !text.isEmpty())
            ++pendingBreaks;
    }

    // Text outside <pre>: runs of white space are one space, none at the start of a line; a no-break space is a space.
    void writeFlowing(const char* bytes, qsizetype size)
    {
        qsizetype at = 0;
        while (at < size) {
            if (isBlank(bytes[at])) {
                // Only noted, since the parser may hand over one text in several calls: a blank at
                // the end of one call and another at the start of the next still make one space.
                if (lineHasText)
                    pendingSpace = true;
                ++at;
                continue;
            }
            qsizetype end = at;
            while (end < size && !isBlank(bytes[end]))
                ++end;
            const QByteArrayView run(bytes + at, end - at);
            // C2 A0 is the no-break space in UTF-8. It is no blank to isBlank, so two in a row
            // stay two spaces instead of collapsing.
            if (run.contains("\xc2\xa0")) {
                QByteArray spaced = run.toByteArray();
                spaced.replace("\xc2\xa0", " ");
                write(spaced.constData(), spaced.size());
            } else {
                write(run.data(), run.size());
            }
            if (cut != Bound::none)
                return;
            at = end;
        }
    }

    // Text inside <pre>: as it is, its line ends as line feeds.
    void writePreformatted(const char* bytes, qsizetype size)
    {
        QByteArray kept(bytes, size);
        // The pair goes first: were the lone CR replaced before it, each CR LF would turn into two
        // line feeds.
        kept.replace("\r\n", "\n");
        kept.replace('\r', '\n');
        kept.replace("\xc2\xa0", " ");
        qsizetype at = 0;
        while (at < kept.size() && cut == Bound::none) {
            const qsizetype newline = kept.indexOf('\n', at);
            const qsizetype end = newline < 0 ? kept.size() : newline;
            // For "a", two line feeds and "b", this writes "a", then nothing, then "b" with both
            // breaks before it. A line feed that ends the text stays pending and is never written.
            write(kept.constData() + at, end - at);
            if (newline < 0)
                break;
            // A line feed of the text itself: the line ends even when it is empty.
            lineHasText = true;
            lineBreak();
            at = newline + 1;
        }
    }
};

Sink& sinkOf(void* context)
{
    return *static_cast<Sink*>(context);
}

void startElement(void* context, const xmlChar* name, const xmlChar**)
{
    Sink& sink = sinkOf(context);
    if (!sink.running())
        return;
    if (qint64(sink.open.size()) >= sink.limits.depth) {
        sink.stop(Bound::depth);
        return;
    }
    const unsigned char flags = flagsOf(name);
    // Pushed for hidden elements too, so that each end callback pops the flags of its own element.
    sink.open.push_back(flags);
    if (flags & kHidden)
        ++sink.hidden;
    // A hidden element, and whatever is inside it, moves no line and sets no tab.
    if (sink.hidden > 0)
        return;
    if (flags & kBlock)
        sink.endLine();
    if (flags & kBreak)
        sink.lineBreak();
    // The first cell of a row gets no tab, as the line is still empty or a break is due. Rows of
    // "a", "b" and then "c" give "a", tab, "b", line feed, "c".
    if ((flags & kCell) && sink.lineHasText && sink.pendingBreaks == 0)
        sink.pendingTab = true;
    if (flags & kPreformatted)
        ++sink.preformatted;
}

void endElement(void* context, const xmlChar*)
{
    Sink& sink = sinkOf(context);
    // After a bound is met the stack is no longer kept in step, which does no harm because nothing
    // more is written.
    if (!sink.running() || sink.open.empty())
        return;
    const unsigned char flags = sink.open.back();
    sink.open.pop_back();
    // Read before the count drops: the end of a hidden element must skip the layout steps just as
    // its start did, or the preformatted count and the breaks would not match.
    const bool shown = sink.hidden == 0;
    if (flags & kHidden)
        --sink.hidden;
    if (!shown)
        return;
    if (flags & kPreformatted)
        --sink.preformatted;
    if (flags & kBlock)
        sink.endLine();
}

void characters(void* context, const xmlChar* bytes, int size)
{
    Sink& sink = sinkOf(context);
    if (!sink.running() || sink.hidden > 0)
        return;
    const char* text = reinterpret_cast<const char*>(bytes);
    if (sink.preformatted > 0)
        sink.writePreformatted(text, size);
    else
        sink.writeFlowing(text, size);
}

void parseError(void* context, const char*, ...)
{
    // Each reported error adds the number of elements open at that moment, whatever its kind. With
    // 100,000 open, 5,000 errors reach the default 500,000,000 and the next one stops the parser.
    Sink& sink = sinkOf(context);
    // An end tag that closes nothing is reported after the parser looked through every open element for it.
    sink.closeSearches += sink.context ? sink.context->nameNr : 0;
    if (sink.closeSearches > sink.limits.closeSearches)
        sink.stop(Bound::closeSearches);
    else
        sink.running();
}

void initialiseLibxml()
{
    static std::once_flag once;
    // Renderings may start on several threads at once; call_once makes the others wait until the
    // library is set up.
    std::call_once(once, [] { xmlInitParser(); });
}

} // namespace

Rendered HtmlTextRenderer::render(const QByteArray& utf8, const Limits& limits)
{
    initialiseLibxml();
    const QByteArray markup = HtmlTagFilter::filtered(utf8);
    Sink sink(limits);

    htmlSAXHandler handler;
    // Callbacks not set below stay null, and libxml2 then reports nothing for them; its own
    // tree-building callbacks are not installed.
    std::memset(&handler, 0, sizeof handler);
    handler.startElement = startElement;
    handler.endElement = endElement;
    handler.characters = characters;
    // White space the parser deems ignorable still separates words, as between two inline
    // elements, so it takes the same path as text.
    handler.ignorableWhitespace = characters;
    handler.error = parseError;
    sink.context = htmlCreatePushParserCtxt(&handler, &sink, nullptr, 0, nullptr, XML_CHAR_ENCODING_UTF8);
    Rendered rendered;
    rendered.markupBytes = utf8.size();
    if (!sink.context)
        return rendered;
    // No network, no document type loaded, no encoding but the one given (the markup is UTF-8 by now).
    htmlCtxtUseOptions(sink.context, HTML_PARSE_NONET | HTML_PARSE_NODEFDTD | HTML_PARSE_IGNORE_ENC);
    // Chunks let the loop check the bounds between calls and keep each size within the int the
    // parser takes: 600 KiB goes in as 256, 256 and 88.
    constexpr qsizetype kChunk = 256 * 1024;
    for (qsizetype at = 0; at < markup.size() && sink.running(); at += kChunk) {
        const qsizetype size = std::min(kChunk, markup.size() - at);
        htmlParseChunk(sink.context, markup.constData() + at, int(size), 0);
    }
    // The closing call makes the parser deal with input it still holds back and end the elements
    // left open. After a stop there is nothing to finish.
    if (sink.cut == Bound::none)
        htmlParseChunk(sink.context, nullptr, 0, 1);
    htmlFreeParserCtxt(sink.context);
    sink.context = nullptr;

    rendered.text = QString::fromUtf8(sink.text);
    rendered.textBytes = sink.text.size();
    // Read only now, because the closing call can still meet a bound.
    rendered.cut = sink.cut;
    return rendered;
}

} // namespace tovanel
