#pragma once

#include <QList>
#include <QStringView>

#include <optional>

namespace tovanel::HistorySearch {

// How a query is highlighted.
enum class HighlightMatchMode {
    // The query is trimmed; the whole query is highlighted wherever the text holds it, and when it holds it nowhere,
    // each of its words is highlighted instead.
    Tokens,
    // The query exactly as typed, only ever as one phrase.
    Phrase,
};

// A half-open range of UTF-16 offsets of a text; both ends lie on character (grapheme cluster) boundaries.
struct HighlightRange {
    qsizetype start = 0;
    qsizetype end = 0;
    bool operator==(const HighlightRange&) const = default;
};

// The parts of a text to highlight for a query: insensitive to case and width, words when the phrase is absent (in
// Tokens mode), hiragana and katakana alike. At most `limit` ranges per needle (the query, or each of its words)
// unless `unlimited`; the first occurrence of a needle is always taken. Ranges of one needle never overlap; ranges
// of different needles may.
QList<HighlightRange> highlightRanges(
    QStringView text, QStringView query, qsizetype limit, bool unlimited, HighlightMatchMode mode);

// The same without the kana pass.
QList<HighlightRange> plainHighlightRanges(
    QStringView text, QStringView query, qsizetype limit, bool unlimited, HighlightMatchMode mode);

// The pure-ASCII case by scanning units; nothing when the query or the text is not pure ASCII.
std::optional<QList<HighlightRange>> asciiHighlightRanges(
    QStringView text, QStringView query, qsizetype limit, bool unlimited, HighlightMatchMode mode);

// Every ASCII-caseless occurrence of a lower-case needle, each search continuing after the previous match.
QList<HighlightRange> findAllASCII(QStringView needle, QStringView text, qsizetype limit, bool unlimited);

// Ranges found in `transliterated` (the text with hiragana turned into katakana) placed on the text itself; ranges
// that do not correspond are dropped.
QList<HighlightRange> mapKanaRanges(QList<HighlightRange> ranges, QStringView transliterated, QStringView text);

} // namespace tovanel::HistorySearch
