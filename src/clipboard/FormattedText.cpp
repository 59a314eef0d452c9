/*
 * Turns the HTML or RTF bytes of a copy into plain text within the given limits. An entry point
 * takes the HTML when the pasteboard offers it and the RTF otherwise. The HTML path here only
 * settles the encoding and hands UTF-8 to HtmlTextRenderer. The RTF path is a scanner of its own:
 * one loop reads the bytes once from front to back, keeps a compact stack of group states, and
 * sends text through a single lambda that applies hiding, fallback skipping and the text limit.
 * Both paths report the bound that cut them short.
 */
#include "clipboard/FormattedText.h"

#include "clipboard/HtmlTextRenderer.h"
#include "platform/PasteboardTypes.h"
#include "platform/linux/X11ClipboardOptions.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringConverter>
#include <QStringDecoder>

#include <algorithm>
#include <cctype>
#include <utility>

namespace tovanel::FormattedText {

namespace {

// Windows-1252 where it differs from Latin-1 (0x80 to 0x9F); the five unassigned codes stay as they are.
char16_t windows1252(unsigned char byte)
{
    // Indexed by the byte less 0x80: 0x93 is entry 19, U+201C. Bytes outside 0x80 to 0x9F skip the
    // table, as their code is already the Unicode one.
    static constexpr char16_t high[32] = {0x20AC, 0x81, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
        0x0160, 0x2039, 0x0152, 0x8D, 0x017D, 0x8F, 0x90, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D, 0x017E, 0x0178};
    return byte >= 0x80 && byte < 0xA0 ? high[byte - 0x80] : char16_t(byte);
}

// The value 0 to 15 of a hex digit in either case, or -1, which callers must rule out before they
// combine two digits.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Groups whose text is never shown: tables, metadata, pictures, embedded objects, field instructions.
const QSet<QByteArray>& hiddenDestinations()
{
    // Matched with case, and looked up only for the word that comes right after an opening brace;
    // the same word further into a group hides nothing.
    static const QSet<QByteArray> names {"fonttbl", "colortbl", "stylesheet", "info", "pict", "object", "fldinst",
        "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr", "footerf", "footnote", "listtable",
        "listoverridetable", "rsidtbl", "generator", "xmlnstbl", "themedata", "colorschememapping", "datastore",
        "latentstyles", "filetbl", "revtbl", "bkmkstart", "bkmkend", "nonshppict", "mmathPr", "expandedcolortbl"};
    return names;
}

// The characters some control words stand for.
std::optional<QString> wordText(const QByteArray& word)
{
    static const QHash<QByteArray, QString> texts {
        {"par", QStringLiteral("\n")},
        {"line", QStringLiteral("\n")},
        {"sect", QStringLiteral("\n")},
        {"page", QStringLiteral("\n")},
        {"row", QStringLiteral("\n")},
        {"tab", QStringLiteral("\t")},
        {"cell", QStringLiteral("\t")},
        {"emdash", QString(QChar(0x2014))},
        {"endash", QString(QChar(0x2013))},
        {"lquote", QString(QChar(0x2018))},
        {"rquote", QString(QChar(0x2019))},
        {"ldblquote", QString(QChar(0x201C))},
        {"rdblquote", QString(QChar(0x201D))},
        {"bullet", QString(QChar(0x2022))},
    };
    const auto found = texts.constFind(word);
    return found == texts.constEnd() ? std::nullopt : std::optional(*found);
}

} // namespace

// Only the text limit is passed; depth, time and end-tag searches keep the defaults of their
// member initialisers.
Limits Limits::standard()
{
    // A plain-text copy holds at most the clipboard's largest read; so does the text of a formatted one.
    return Limits {X11ClipboardOptions {}.maxTransferBytes};
}

QString boundName(Bound bound)
{
    switch (bound) {
    case Bound::none:
        return QStringLiteral("no limit");
    case Bound::textBytes:
        return QStringLiteral("the text limit");
    case Bound::depth:
        return QStringLiteral("the nesting limit");
    case Bound::time:
        return QStringLiteral("the time limit");
    case Bound::closeSearches:
        return QStringLiteral("the end-tag limit");
    }
    // Reached only by a value outside the enum. With no default case above, a compiler can warn
    // about a Bound that was added without a name.
    return {};
}

Rendered renderHtml(const QByteArray& html, const Limits& limits)
{
    const QStringConverter::Encoding encoding
        = QStringConverter::encodingForHtml(html).value_or(QStringConverter::Utf8);
    QByteArray utf8;
    // Valid UTF-8 is passed on without decoding, less its three-byte mark. Invalid UTF-8 takes the
    // other branch, where the decoder replaces the bad bytes, so the renderer is given well-formed
    // UTF-8 either way.
    if (encoding == QStringConverter::Utf8 && html.isValidUtf8()) {
        utf8 = html.startsWith("\xef\xbb\xbf") ? html.sliced(3) : html;
    } else {
        // Decoded once here; the parser is told the markup is UTF-8 and its charset declarations are not heard.
        QStringDecoder decode(encoding);
        utf8 = QString(decode(html)).toUtf8();
    }
    Rendered rendered = HtmlTextRenderer::render(utf8, limits);
    // The renderer counted the UTF-8 it was given; callers want the size of the markup as it was
    // copied, which differs for a page in UTF-16, for example.
    rendered.markupBytes = html.size();
    return rendered;
}

// Drops the bound that was met; a caller that must know whether the text is whole calls
// renderHtml.
QString fromHtml(const QByteArray& html)
{
    return renderHtml(html).text;
}

Rendered renderRtf(const QByteArray& rtf, const Limits& limits)
{
    struct Group {
        bool hidden = false;
        int skipAfterUnicode = 1; // \ucN: how many fallback characters follow each \uN
        bool operator==(const Group&) const = default;
    };
    // The open groups, innermost last, as runs of equal groups: a group inherits the one around it, so a copy nested
    // a million deep mostly holds a few runs, not a million groups.
    struct Run {
        Group group;
        qint64 count = 1;
    };
    // The first run stands for the document itself, which no brace opens. The counts of all runs
    // add up to depth, and the closing brace never takes depth below 1, so back() always has a run
    // to return.
    std::vector<Run> groups {Run {}};
    qint64 depth = 1;
    const auto current = [&]() -> const Group& { return groups.back().group; };
    // The innermost group, to be changed: taken out of its run first.
    const auto changed = [&]() -> Group& {
        if (groups.back().count > 1) {
            --groups.back().count;
            groups.push_back(Run {groups.back().group, 1});
        }
        return groups.back().group;
    };

    Rendered rendered;
    rendered.markupBytes = rtf.size();
    QString text;
    qint64 utf8Bytes = 0;
    int fallbackLeft = 0; // fallback characters of the last \uN still to pass over
    bool groupStart = false; // right after "{": a destination word may follow
    const auto stop = [&](Bound bound) {
        if (rendered.cut == Bound::none)
            rendered.cut = bound;
    };
    const auto put = [&](QStringView piece) {
        if (current().hidden) {
            return;
        }
        if (fallbackLeft > 0) {
            --fallbackLeft;
            return;
        }
        for (const QChar c : piece) {
            const qint64 width = c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 ? 2 : 3;
            // Tested before the append, so the kept text stays within the limit and ends on the
            // last character that fitted.
            if (utf8Bytes + width > limits.textBytes) {
                stop(Bound::textBytes);
                return;
            }
            utf8Bytes += width;
            text.append(c);
        }
    };
    const auto putChar = [&](char16_t c) { put(QStringView(&c, 1)); };
    const auto deadline = std::chrono::steady_clock::now() + limits.time;
    const qsizetype size = rtf.size();
    qsizetype at = 0;
    qsizetype nextClockCheck = 0;
    while (at < size && rendered.cut == Bound::none) {
        // The clock is read at the first byte and then about every 64 KiB, which keeps its cost
        // off the single byte. A jump past the mark only makes the next check due.
        if (at >= nextClockCheck) {
            nextClockCheck = at + 65536;
            if (std::chrono::steady_clock::now() > deadline) {
                stop(Bound::time);
                break;
            }
        }
        const char c = rtf.at(at);
        if (c == '{') {
            // The document counts as level 1: a limit of 3 lets two nested braces open and stops
            // at the third.
            if (depth >= limits.depth) {
                stop(Bound::depth);
                break;
            }
            ++depth;
            // A new group starts as a copy of the one around it, so a longer run is all it takes.
            ++groups.back().count;
            groupStart = true;
            ++at;
            continue;
        }
        if (c == '}') {
            // A closing brace with no partner is passed over, and the document's own state stays.
            if (depth > 1) {
                --depth;
                if (--groups.back().count == 0)
                    groups.pop_back();
            }
            fallbackLeft = 0;
            groupStart = false;
            ++at;
            continue;
        }
        // The flag serves one token only, whatever that token turns out to be.
        const bool startsGroup = std::exchange(groupStart, false);
        // Line ends in the RTF source are layout of the file; breaks in the text come from words
        // such as \par.
        if (c == '\r' || c == '\n') {
            ++at;
            continue;
        }
        if (c != '\\') {
            // A run of plain characters at once.
            qsizetype end = at + 1;
            while (end < size && rtf.at(end) != '\\' && rtf.at(end) != '{' && rtf.at(end) != '}' && rtf.at(end) != '\r'
                && rtf.at(end) != '\n')
                ++end;
            if (current().hidden) {
                at = end;
                continue;
            }
            for (; at < end && rendered.cut == Bound::none; ++at)
                putChar(windows1252(static_cast<unsigned char>(rtf.at(at))));
            continue;
        }
        if (at + 1 >= size) {
            break;
        }
        const char next = rtf.at(at + 1);
        if (!std::isalpha(static_cast<unsigned char>(next))) {
            // Past the backslash and the symbol: for \'hh, at now stands on the first hex digit.
            at += 2;
            switch (next) {
            case '\\':
            case '{':
            case '}':
                putChar(char16_t(next));
                break;
            case '~':
                putChar(u' ');
                break;
            case '_':
                putChar(u'-');
                break;
            case '*':
                // Hides the whole group, whichever destination word follows, and the groups inside
                // inherit it.
                if (startsGroup && !current().hidden) {
                    changed().hidden = true;
                }
                break;
            // An escaped line end is a paragraph break. After an escaped CR LF, the LF left over
            // is skipped as a source line end, so one break results.
            case '\r':
            case '\n':
                putChar(u'\n');
                break;
            case '\'':
                // \'e9 gives 14 * 16 + 9 = 233, an "é". Without two hex digits only the \' is
                // passed over, and what follows is read as ordinary input.
                if (at + 1 < size && hexDigit(rtf.at(at)) >= 0 && hexDigit(rtf.at(at + 1)) >= 0) {
                    const int byte = hexDigit(rtf.at(at)) * 16 + hexDigit(rtf.at(at + 1));
                    putChar(windows1252(static_cast<unsigned char>(byte)));
                    at += 2;
                }
                break;
            default: // "\-" (an optional hyphen) and the rest show nothing
                break;
            }
            continue;
        }
        // A control word: letters, an optional signed number, and one blank that ends it.
        qsizetype end = at + 1;
        while (end < size && std::isalpha(static_cast<unsigned char>(rtf.at(end)))) {
            ++end;
        }
        const QByteArrayView word = QByteArrayView(rtf).sliced(at + 1, end - at - 1);
        std::optional<int> number;
        qsizetype digits = end;
        if (digits < size && rtf.at(digits) == '-') {
            ++digits;
        }
        const qsizetype numberStart = digits;
        // Ten digits at most are taken; a number too large for int comes out of toInt as 0. A "-"
        // without digits is not consumed and reads as text.
        while (digits < size && std::isdigit(static_cast<unsigned char>(rtf.at(digits))) && digits - numberStart < 10) {
            ++digits;
        }
        if (digits > numberStart) {
            number = QByteArrayView(rtf).sliced(end, digits - end).toInt();
            end = digits;
        }
        // One blank belongs to the word: "\b text" writes "text", while a second blank would be
        // written.
        if (end < size && rtf.at(end) == ' ') {
            ++end;
        }
        at = end;
        if (word == "bin" && number && *number > 0) {
            // Binary data of that many bytes: no text, and no braces to count.
            at = std::min<qsizetype>(size, at + *number);
        } else if (startsGroup && hiddenDestinations().contains(QByteArray::fromRawData(word.data(), word.size()))) {
            // Asked first because changed() may split a run; a group already hidden needs no run
            // of its own.
            if (!current().hidden)
                changed().hidden = true;
        } else if (word == "uc" && number) {
            if (current().skipAfterUnicode != std::max(0, *number))
                changed().skipAfterUnicode = std::max(0, *number);
        } else if (word == "u" && number) {
            const int unit = *number < 0 ? *number + 65536 : *number;
            putChar(char16_t(unit & 0xFFFF));
            // Set after the character is written, or the character would be swallowed as its own
            // fallback.
            fallbackLeft = current().hidden ? 0 : current().skipAfterUnicode;
        } else if (const std::optional<QString> piece = wordText(QByteArray::fromRawData(word.data(), word.size()))) {
            put(*piece);
        }
    }
    rendered.text = std::move(text);
    rendered.textBytes = utf8Bytes;
    return rendered;
}

QString fromRtf(const QByteArray& rtf)
{
    return renderRtf(rtf).text;
}

std::optional<Rendered> renderedText(const PasteboardReader& pasteboard)
{
    // HTML on offer decides alone: the RTF is not tried, even when the HTML renders to no text.
    if (const std::optional<QByteArray> html = pasteboard.data(QString(pasteboard_type::kHTML))) {
        return renderHtml(*html);
    }
    if (const std::optional<QByteArray> rtf = pasteboard.data(QString(pasteboard_type::kRTF))) {
        return renderRtf(*rtf);
    }
    return std::nullopt;
}

} // namespace tovanel::FormattedText
