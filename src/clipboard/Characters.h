#pragma once

#include <QString>
#include <QStringView>

#include <functional>

namespace tovanel {

// User-perceived characters (extended grapheme clusters, ICU's character break iterator over the UTF-16 text).

// Calls visit(start, length) for each character of the text in order, with UTF-16 offsets.
void forEachCharacter(QStringView text, const std::function<void(qsizetype start, qsizetype length)>& visit);

// The number of characters of the text.
qsizetype characterCount(QStringView text);

// Whether a character is a newline character: its first scalar is U+000A, U+000B, U+000C, U+000D, U+0085, U+2028
// or U+2029 (a carriage return followed by a line feed is one character).
inline bool isNewlineScalar(char32_t scalar)
{
    return (scalar >= 0x0A && scalar <= 0x0D) || scalar == 0x85 || scalar == 0x2028 || scalar == 0x2029;
}

// White space as the platform's white-space set: the space separators (category Zs) and the tab; no line breaks.
bool isWhiteSpaceScalar(char32_t scalar);

// The text with white space (not line breaks) trimmed from both ends.
QString trimmingWhiteSpace(QStringView text);

} // namespace tovanel
