#include "history/SearchQuery.h"

#include "history/HistorySearchScanners.h"
#include "history/TextFolding.h"

namespace tovanel::HistorySearch {

namespace {

bool holdsIOrK(QStringView text)
{
    return text.contains(u'i') || text.contains(u'k');
}

// The words of a query, which match on their own when the query as a whole is not found: when there are two or more,
// and also when a single word is not the whole query. That happens only when white space carrying a combining mark
// ends the query (trimming stops at the mark); without the word such a query would match less than the longer
// queries typed after it, which split into words.
QStringList fallbackWords(QStringView text)
{
    const QList<QStringView> words = splitWords(text);
    QStringList result;
    if (words.size() >= 2 || (words.size() == 1 && words.front().size() != text.size())) {
        result.reserve(words.size());
        for (QStringView word : words)
            result.append(word.toString());
    }
    return result;
}

// The lower-cased and folded forms shared by queries and needles; `source` is the text before lower-casing.
template<typename Prepared> void fillForms(Prepared& prepared, QStringView source)
{
    prepared.whole = lowercased(source);
    prepared.isASCII = isASCII(prepared.whole);
    prepared.mayFoldFromUnicode = holdsIOrK(prepared.whole);
    if (prepared.isASCII) {
        prepared.foldedWhole = prepared.whole;
        prepared.foldedDiffers = false;
        prepared.foldedIsASCII = true;
        prepared.foldedMayFoldFromUnicode = prepared.mayFoldFromUnicode;
        prepared.caseless = false;
        prepared.foldedCaseless = false;
        return;
    }
    prepared.foldedWhole = fold(source);
    prepared.foldedDiffers = prepared.foldedWhole != prepared.whole;
    prepared.foldedIsASCII = isASCII(prepared.foldedWhole);
    prepared.foldedMayFoldFromUnicode = holdsIOrK(prepared.foldedWhole);
    prepared.caseless = isCaseless(prepared.whole);
    prepared.foldedCaseless = isCaseless(prepared.foldedWhole);
}

} // namespace

std::optional<PreparedQuery> prepare(QStringView text)
{
    const QStringView trimmed = trimmedWhiteSpace(text);
    if (trimmed.isEmpty())
        return std::nullopt;
    PreparedQuery query;
    fillForms(query, trimmed);
    query.tokens = fallbackWords(query.whole);
    query.foldedTokens = query.isASCII ? query.tokens : fallbackWords(query.foldedWhole);
    return query;
}

Needle::Needle(QStringView text)
{
    fillForms(*this, text);
}

bool Needle::matchesText(QStringView text) const
{
    if (whole.isEmpty())
        return true;
    if (text.isEmpty())
        return false;

    thread_local std::u16string lowerBuffer;
    bool needsFolding = false;
    if (isASCII) {
        const ScanResult scan = scanASCII(whole, text);
        if (scan == ScanResult::Found)
            return true;
        if (scan == ScanResult::NotFound) {
            if (mayFoldFromUnicode && containsCaseHazard(text))
                return findExact(whole, lowercasedInto(text, lowerBuffer)).found();
            return false;
        }
        needsFolding = true;
    } else if (scanASCII({}, text) == ScanResult::NeedsFolding) {
        needsFolding = true;
    } else {
        const QStringView lowered = caseless ? text : lowercasedInto(text, lowerBuffer);
        const bool foundWhole = findExact(whole, lowered).found();
        if (!foldedDiffers || foundWhole)
            return foundWhole;
        if (foldedIsASCII) {
            if (findASCIIPlain(foldedWhole, text).found())
                return true;
            if (foldedMayFoldFromUnicode && containsCaseHazard(text))
                return findExact(foldedWhole, lowercasedInto(text, lowerBuffer)).found();
            return false;
        }
        const QStringView lowered2 = foldedCaseless ? text : lowercasedInto(text, lowerBuffer);
        return findExact(foldedWhole, lowered2).found();
    }
    return needsFolding && findExact(foldedWhole, fold(text)).found();
}

} // namespace tovanel::HistorySearch
