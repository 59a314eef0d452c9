#pragma once

#include "core/CompactText.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <string>
#include <utility>

namespace tovanel::HistorySearch {

// Text folding for search. Every mapping here works scalar by scalar without looking at neighbours, so the folded
// form of a text is the concatenation of the folded forms of its pieces: a query that is a prefix of another folds
// to a prefix of the other's fold, which keeps narrowing a search by typing more exact.

// Unicode White_Space: tab to carriage return, space, U+0085, the space separators and the line and paragraph
// separators. The same set serves for trimming queries and for telling white-space characters.
bool isWhiteSpaceScalar(char32_t scalar);

// The text without leading and trailing white space.
QStringView trimmedWhiteSpace(QStringView text);
// Where that text lies in a compact text, as [start, end) offsets, found without widening it: a long text's web
// search and its availability read only its ends.
std::pair<qsizetype, qsizetype> trimmedWhiteSpaceBounds(const CompactText& text);

// The Unicode full lower-case mapping without a locale, applied to each scalar on its own (no final-sigma context):
// the simple mapping, except capital I with dot above, which becomes i followed by the combining dot above.
QString lowercased(QStringView text);
// The same into a reusable buffer; returns a view of the buffer (or of the text when nothing changes).
QStringView lowercasedInto(QStringView text, std::u16string& buffer);
// The lower-case form of one UTF-16 unit that is a whole scalar other than capital I with dot above (whose form is two
// units); a surrogate is returned unchanged. Lower-casing maps every such scalar to one unit, so for a text without
// U+0130 the lower-cased text lines up unit for unit with the text.
char16_t lowercasedUnit(char16_t unit);

// Case folding (Unicode full case folding, no locale) and width folding: characters whose decomposition is marked
// wide or narrow (fullwidth ASCII, halfwidth katakana, the ideographic space, ...) become their ordinary-width
// counterparts. Diacritics stay.
QString caseAndWidthFolded(QStringView text);
void appendCaseAndWidthFolded(QStringView text, std::u16string& out);

// Hiragana to katakana, scalar by scalar: the hiragana letters U+3041 to U+3096 and the iteration marks U+309D and
// U+309E become the katakana of the same sound; everything else stays. The length never changes.
char32_t hiraganaToKatakana(char32_t scalar);
QString hiraganaToKatakana(QStringView text);
bool containsHiragana(QStringView text);

// The search fold: case and width folding, then hiragana to katakana.
QString fold(QStringView text);

// Whether case plays no part in the text: no scalar is a combining mark (Mn, Mc, Me), is cased, or changes when
// case folded or lower-cased. An empty text is caseless.
bool isCaseless(QStringView text);

// The maximal runs of characters (grapheme clusters) that are not white space, in order. A character counts as white
// space when its first scalar does.
QList<QStringView> splitWords(QStringView text);

// Whether every UTF-16 unit is below 0x80.
bool isASCII(QStringView text);

// Number of bytes the text takes in UTF-8 (an unpaired surrogate counts as the three bytes of its replacement).
qsizetype utf8Length(QStringView text);
// The same for a Latin-1 text (one byte below U+0080, two from it) and for a text in either form.
qsizetype utf8Length(QLatin1StringView text);
qsizetype utf8Length(const CompactText& text);
inline qsizetype utf8Length(const QString& text)
{
    return utf8Length(QStringView(text));
}

} // namespace tovanel::HistorySearch
