/*
 * Re-indents JSON text in a single recursive-descent pass. The entry point refuses text that is
 * too large or does not open with a bracket, then hands the trimmed view to a Formatter, which
 * parses and writes at the same time. Each parsing method starts at the shared position, moves it
 * past what it accepts and appends to the shared output; a false travels straight up to
 * document(), which drops the output. A Formatter therefore serves one text, once.
 */
#include "history/JSONReformatter.h"

#include "history/TextFolding.h"

namespace tovanel {

namespace {

constexpr qsizetype kMaximumUTF8Bytes = 524288;
constexpr int kMaximumDepth = 512;

bool isHexDigit(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// One left-to-right pass over the text without backtracking, writing the formatted text as it goes; every token
// is copied as written. A failure anywhere makes the whole text give nothing, so partial output is never used.
class Formatter {
public:
    explicit Formatter(QStringView text)
        : m_text(text)
    {
        // Only a view of the text is kept, so the text must outlive the formatter. The extra half
        // is room for indentation; deep nesting can outgrow it, which costs a reallocation and
        // nothing else.
        m_out.reserve(text.size() + text.size() / 2);
    }

    std::optional<QString> document()
    {
        skipWhiteSpace();
        const bool parsed = value(0);
        skipWhiteSpace();
        // Anything left after the root value fails the whole text: in "{} x" the object parses,
        // but the position stops at the x, short of the end.
        if (!parsed || m_position != m_text.size())
            return std::nullopt;
        return m_out;
    }

private:
    bool atEnd() const { return m_position >= m_text.size(); }
    // The 0 given at the end matches no token character, so callers can compare the result without
    // testing for the end first.
    char16_t peek() const { return atEnd() ? 0 : m_text[m_position].unicode(); }

    void skipWhiteSpace()
    {
        while (!atEnd()) {
            const char16_t c = peek();
            if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
                return;
            ++m_position;
        }
    }

    void writeIndent(int depth) { m_out.append(QString(2 * depth, u' ')); }

    bool value(int depth)
    {
        // The root has depth 0 and each container passes its depth plus one to its members, so
        // this test bounds the recursion and with it the stack use.
        if (depth > kMaximumDepth || atEnd())
            return false;
        const char16_t c = peek();
        if (c == u'"')
            return string();
        if (c == u'-' || isDigit(c))
            return number();
        if (c == u't')
            return literal(u"true");
        if (c == u'f')
            return literal(u"false");
        if (c == u'n')
            return literal(u"null");
        if (c == u'[')
            return container(depth, u']');
        if (c == u'{')
            return container(depth, u'}');
        return false;
    }

    bool string()
    {
        // The start is the opening quote, so the slice copied at the closing quote carries both
        // quotes.
        const qsizetype start = m_position++;
        while (!atEnd()) {
            const char16_t c = m_text[m_position++].unicode();
            if (c == u'"') {
                m_out.append(m_text.sliced(start, m_position - start));
                return true;
            }
            // JSON wants control characters escaped inside strings, so a raw line feed or tab here
            // fails the text.
            if (c < 0x20)
                return false;
            if (c != u'\\')
                continue;
            if (atEnd())
                return false;
            const char16_t escaped = m_text[m_position++].unicode();
            if (escaped == u'u') {
                // Only the presence of four hex digits matters: the escape is copied, not decoded,
                // so surrogate halves are not checked for a partner.
                for (int k = 0; k < 4; ++k) {
                    if (atEnd() || !isHexDigit(peek()))
                        return false;
                    ++m_position;
                }
            } else if (!QStringView(u"\"\\/bfnrt").contains(QChar(escaped))) {
                return false;
            }
        }
        return false;
    }

    bool digits()
    {
        const qsizetype start = m_position;
        while (!atEnd() && isDigit(peek()))
            ++m_position;
        // A run without a digit fails, which is what refuses "-", "1." and "1e+" in number().
        return m_position > start;
    }

    bool number()
    {
        const qsizetype start = m_position;
        if (peek() == u'-')
            ++m_position;
        if (!digits())
            return false;
        if (peek() == u'.') {
            ++m_position;
            if (!digits())
                return false;
        }
        if (peek() == u'e' || peek() == u'E') {
            ++m_position;
            if (peek() == u'+' || peek() == u'-')
                ++m_position;
            if (!digits())
                return false;
        }
        m_out.append(m_text.sliced(start, m_position - start));
        return true;
    }

    bool literal(QStringView word)
    {
        // Only the prefix is compared. In "[trueish]" the word passes here, and container() then
        // fails on the i, where it needs a comma or the closing bracket.
        if (!m_text.sliced(m_position).startsWith(word))
            return false;
        m_position += word.size();
        m_out.append(word);
        return true;
    }

    // An array (closed by "]") or an object (closed by "}") at the given depth.
    bool container(int depth, char16_t close)
    {
        const bool isObject = close == u'}';
        ++m_position; // the opening bracket
        skipWhiteSpace();
        // An empty container is written without a line break and before the depth test below, so
        // one at depth 512 is accepted while one with members is not.
        if (peek() == close) {
            ++m_position;
            m_out.append(isObject ? u"{}" : u"[]");
            return true;
        }
        if (depth + 1 > kMaximumDepth)
            return false;
        m_out.append(isObject ? u'{' : u'[');
        bool first = true;
        for (;;) {
            // "[1,2]" comes out as the bracket, a line feed, two spaces and 1, then a comma, a
            // line feed, two spaces and 2, then a line feed and the closing bracket. With "[1,]"
            // the second round finds the bracket where value() needs a token, and the text fails.
            m_out.append(first ? u"\n" : u",\n");
            first = false;
            skipWhiteSpace();
            writeIndent(depth + 1);
            if (isObject) {
                if (peek() != u'"' || !string())
                    return false;
                skipWhiteSpace();
                if (peek() != u':')
                    return false;
                ++m_position;
                skipWhiteSpace();
                m_out.append(u": ");
            }
            if (!value(depth + 1))
                return false;
            skipWhiteSpace();
            const char16_t next = peek();
            // Steps forward before the character is judged. At the end of the text the character
            // is 0 and the position lands one past the size; the method then fails, and atEnd()
            // compares with >= so that the later white-space skip stays within bounds.
            ++m_position;
            if (next == close)
                break;
            if (next != u',')
                return false;
        }
        m_out.append(u'\n');
        writeIndent(depth);
        m_out.append(close);
        return true;
    }

    QStringView m_text;
    qsizetype m_position = 0;
    QString m_out;
};

} // namespace

std::optional<QString> prettyPrintedJSON(QStringView text)
{
    // A UTF-16 unit never takes less than one byte in UTF-8, so a text of more units is over the limit unmeasured.
    if (text.size() > kMaximumUTF8Bytes || HistorySearch::utf8Length(text) > kMaximumUTF8Bytes)
        return std::nullopt;
    // Trimming comes after the size test, so white space around the JSON counts towards the limit.
    const QStringView trimmed = HistorySearch::trimmedWhiteSpace(text);
    if (trimmed.isEmpty() || (trimmed.front() != u'{' && trimmed.front() != u'['))
        return std::nullopt;
    return Formatter(trimmed).document();
}

} // namespace tovanel
