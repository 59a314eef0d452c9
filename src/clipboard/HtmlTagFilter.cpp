#include "clipboard/HtmlTagFilter.h"

#include <cstring>

namespace tovanel {

namespace {

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// The position of the first `needle` at or after `from`, or the size when there is none.
qsizetype find(QByteArrayView text, char needle, qsizetype from)
{
    if (from >= text.size())
        return text.size();
    const void* found = std::memchr(text.data() + from, needle, size_t(text.size() - from));
    return found ? static_cast<const char*>(found) - text.data() : text.size();
}

qsizetype find(QByteArrayView text, QByteArrayView needle, qsizetype from)
{
    const qsizetype found = text.indexOf(needle, from);
    return found < 0 ? text.size() : found;
}

// Where a tag's attributes end: just past its ">", quoted values passed over whole (a ">" inside one is no end); -1
// when the tag never ends.
qsizetype tagEnd(QByteArrayView markup, qsizetype at)
{
    const qsizetype size = markup.size();
    while (at < size) {
        const char c = markup.at(at);
        if (c == '>')
            return at + 1;
        ++at;
        if (c != '=')
            continue;
        while (at < size && isSpace(markup.at(at)))
            ++at;
        if (at < size && (markup.at(at) == '"' || markup.at(at) == '\'')) {
            const qsizetype close = find(markup, markup.at(at), at + 1);
            if (close >= size)
                return -1;
            at = close + 1;
        }
    }
    return -1;
}

// Where the raw text of a script or a style ends: just past the ">" of its end tag ("</script" in any case, then a
// space, "/" or ">"), or the size.
qsizetype rawTextEnd(QByteArrayView markup, QByteArrayView name, qsizetype at)
{
    const qsizetype size = markup.size();
    for (;;) {
        at = find(markup, '<', at);
        if (at + 1 + name.size() >= size)
            return size;
        ++at;
        if (markup.at(at) != '/')
            continue;
        bool same = true;
        for (qsizetype index = 0; index < name.size() && same; ++index)
            same = lower(markup.at(at + 1 + index)) == name.at(index);
        const char after = markup.at(at + 1 + name.size());
        if (same && (isSpace(after) || after == '/' || after == '>')) {
            const qsizetype end = tagEnd(markup, at + 1 + name.size());
            return end < 0 ? size : end;
        }
    }
}

void appendText(QByteArray& out, QByteArrayView text)
{
    for (;;) {
        const qsizetype nul = text.indexOf('\0');
        if (nul < 0) {
            out.append(text);
            return;
        }
        out.append(text.first(nul));
        text = text.sliced(nul + 1);
    }
}

} // namespace

QByteArray HtmlTagFilter::filtered(QByteArrayView markup)
{
    QByteArray out;
    out.reserve(markup.size());
    const qsizetype size = markup.size();
    qsizetype at = 0;
    while (at < size) {
        const qsizetype open = find(markup, '<', at);
        appendText(out, markup.sliced(at, open - at));
        at = open;
        if (at >= size)
            break;
        const char next = at + 1 < size ? markup.at(at + 1) : '\0';
        const bool endTag = next == '/' && at + 2 < size && isAsciiLetter(markup.at(at + 2));
        if (isAsciiLetter(next) || endTag) {
            const qsizetype nameStart = at + (endTag ? 2 : 1);
            qsizetype nameEnd = nameStart;
            while (nameEnd < size && !isSpace(markup.at(nameEnd)) && markup.at(nameEnd) != '/'
                && markup.at(nameEnd) != '>' && markup.at(nameEnd) != '\0')
                ++nameEnd;
            const qsizetype end = tagEnd(markup, nameEnd);
            if (end < 0)
                break; // a tag the markup never ends: nothing of it is shown
            QByteArray name = markup.sliced(nameStart, std::min(nameEnd - nameStart, kLongestName)).toByteArray();
            for (char& c : name)
                c = lower(c);
            at = end;
            if (!endTag && (name == "script" || name == "style")) {
                at = rawTextEnd(markup, name, at);
                continue;
            }
            out.append(endTag ? "</" : "<");
            out.append(name);
            out.append('>');
            continue;
        }
        if (markup.sliced(at).startsWith("<!--")) {
            const qsizetype close = find(markup, "-->", at + 4);
            at = close >= size ? size : close + 3;
            continue;
        }
        if (next == '!' || next == '?' || next == '/') {
            // A declaration, a processing instruction or an end tag without a name: passed over to its ">".
            const qsizetype close = find(markup, '>', at + 1);
            at = close >= size ? size : close + 1;
            continue;
        }
        out.append("&lt;");
        ++at;
    }
    return out;
}

} // namespace tovanel
