/*
 * Scores random texts with a slow model of the field scorer and requires the same result from the
 * real one, including no score at all. The model chooses between the ASCII, lower-cased and folded
 * forms of query and text, then looks for the whole phrase and after it for the separate words.
 * Folding, word starts, positions and phrase scores come from the included headers, so the model
 * does not check those independently.
 */
#include "history/HistorySearchRanking.h"
#include "history/SearchTestSupport.h"
#include "history/TextFolding.h"

#include <gtest/gtest.h>

using namespace tovanel;
using namespace tovanel::HistorySearch;
using tovanel::testing::hex;
using tovanel::testing::randomSearchText;
using tovanel::testing::searchEntry;

// The scorer takes shortcuts for speed (vectorised scans, case-hazard and ASCII facts gathered during the first
// scan, no lower-casing of pure-ASCII fields). This plain, step-by-step scorer takes none; both must agree.
namespace {

struct Found {
    int position;
    bool atWordStart;
};

using Hit = std::optional<Found>;

// Letters outside A to Z stay as they are, so U+0130 and U+212A do not equal i or k here; ascii()
// deals with them separately.
QChar asciiLower(QChar c)
{
    return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 0x20) : c;
}

Found foundAt(const QString& text, qsizetype offset)
{
    return Found {matchPosition(text, offset), isWordStart(text, offset)};
}

// Plain search: ASCII-caseless or exact; with triggers, a fold trigger before the match gives `folding`.
Hit find(const QString& needle, const QString& text, bool caseless, bool triggers, bool* folding = nullptr)
{
    // The loop goes on where the needle no longer fits, because a trigger at the very end of the
    // text must still be reported. With triggers on, folding must not be null.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (triggers && isFoldTrigger(text[i].unicode())) {
            *folding = true;
            return std::nullopt;
        }
        if (needle.isEmpty() || i + needle.size() > text.size())
            continue;
        bool equal = true;
        for (qsizetype k = 0; k < needle.size() && equal; ++k)
            equal = (caseless ? asciiLower(text[i + k]) : text[i + k]) == needle[k];
        if (equal)
            return foundAt(text, i);
    }
    return std::nullopt;
}

int phrase(const Found& found)
{
    return phraseScore(found.position, found.atWordStart);
}

// Every word must occur, in whatever order. Words found at positions 0 and 7 give 1000 + 100 + 93
// = 1193; from position 100 on a word adds nothing.
std::optional<int> tokensScore(const QStringList& tokens, const QString& text, bool caseless)
{
    if (tokens.isEmpty())
        return std::nullopt;
    int score = 1000;
    for (const QString& token : tokens) {
        const Hit hit = find(token, text, caseless, false);
        if (!hit)
            return std::nullopt;
        score += std::max(0, 100 - hit->position);
    }
    return score;
}

std::optional<int> exact(const QString& whole, const QStringList& tokens, const QString& text)
{
    if (const Hit hit = find(whole, text, false, false))
        return phrase(*hit);
    return tokensScore(tokens, text, false);
}

// The caller passes the phrase hit in, since its search may also have looked for triggers.
// Lower-casing comes last: it turns the two hazard letters into forms with a plain i or k.
std::optional<int> ascii(
    const Hit& hit, const QString& whole, const QStringList& tokens, bool mayFold, const QString& text)
{
    if (hit)
        return phrase(*hit);
    if (const auto score = tokensScore(tokens, text, true))
        return score;
    if (mayFold && (text.contains(QChar(0x0130)) || text.contains(QChar(0x212A))))
        return exact(whole, tokens, lowercased(text));
    return std::nullopt;
}

std::optional<int> field(const PreparedQuery& q, const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    bool folding = false;
    if (q.isASCII) {
        // A match ahead of the first trigger ends the search, so a trigger behind it does not send
        // the text to folding.
        const Hit hit = find(q.whole, text, true, true, &folding);
        if (!folding)
            return ascii(hit, q.whole, q.tokens, q.mayFoldFromUnicode, text);
    } else {
        // An empty needle cannot hit, which makes this a pure scan for triggers.
        find({}, text, false, true, &folding);
        if (!folding) {
            const QString h = q.caseless ? text : lowercased(text);
            const auto same = exact(q.whole, q.tokens, h);
            // A score in the query's own form wins; the folded form is tried only if it differs
            // and the first gave nothing.
            if (!q.foldedDiffers || same)
                return same;
            if (q.foldedIsASCII) {
                return ascii(find(q.foldedWhole, text, true, false), q.foldedWhole, q.foldedTokens,
                    q.foldedMayFoldFromUnicode, text);
            }
            return exact(q.foldedWhole, q.foldedTokens, q.foldedCaseless ? text : lowercased(text));
        }
    }
    return exact(q.foldedWhole, q.foldedTokens, fold(text));
}

} // namespace

TEST(SearchReference, ScorerAgreesWithAPlainReading)
{
    std::mt19937 random(99);
    int scored = 0;
    for (int round = 0; round < 1500; ++round) {
        const auto query = prepare(randomSearchText(random, 4));
        if (!query)
            continue;
        // With k below 20, round * 20 + k yields no number twice.
        for (int k = 0; k < 20; ++k) {
            // Long enough for the vectorised loops, with matches and hazards at any place.
            const QString text = randomSearchText(random, 30);
            // Every item its own identifier: the folded-text cache keys by it.
            const ClipboardEntry item = searchEntry(text, ClipboardContentType::Code, 100000 + round * 20 + k);
            const auto expected = field(*query, text);
            ASSERT_EQ(scoreField(*query, item, TextField, text), expected)
                << "query [" << hex(query->whole) << "] text [" << hex(text) << "]";
            scored += expected.has_value();
        }
    }
    // Two missing scores also agree, so this makes sure that enough texts really matched.
    EXPECT_GT(scored, 500);
}
