#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace tovanel::HistorySearch {

// A search query prepared once per ranking pass. The texts are kept in two forms, lower-cased and folded, with flags
// that tell the matchers which steps a text needs. Built only by prepare().
struct PreparedQuery {
    QString whole; // the trimmed query, lower-cased
    QStringList tokens; // its words, when there are at least two; else empty
    bool isASCII = true; // every unit of whole is below 0x80
    bool mayFoldFromUnicode = false; // whole holds "i" or "k", which U+0130 and U+212A lower-case into
    QString foldedWhole; // the folded trimmed query (whole itself for an ASCII query)
    QStringList foldedTokens; // the words of foldedWhole, when at least two; else empty
    bool foldedDiffers = false; // foldedWhole differs from whole
    bool foldedIsASCII = true;
    bool foldedMayFoldFromUnicode = false;
    bool caseless = false; // isCaseless(whole); always false for an ASCII query
    bool foldedCaseless = false; // isCaseless(foldedWhole); always false for an ASCII query

    bool operator==(const PreparedQuery&) const = default;
};

// The query trimmed of white space, lower-cased and folded; nothing when only white space is left.
std::optional<PreparedQuery> prepare(QStringView text);

// A rule's search text prepared for matching as one phrase: not trimmed and never split into words. An empty needle
// matches every text.
struct Needle {
    QString whole;
    bool isASCII = true;
    bool mayFoldFromUnicode = false;
    QString foldedWhole;
    bool foldedDiffers = false;
    bool foldedIsASCII = true;
    bool foldedMayFoldFromUnicode = false;
    bool caseless = false;
    bool foldedCaseless = false;

    explicit Needle(QStringView text);

    // Whether the text contains the needle, insensitive to case, character width and the two kana scripts.
    bool matchesText(QStringView text) const;

    bool operator==(const Needle&) const = default;
};

} // namespace tovanel::HistorySearch
