/*
 * Pins down how clipboard entries are scored, ordered and cancelled while ranking, then checks the
 * faster rankings against that baseline. A query goes through prepare, rankEntries turns a range
 * of entries into pairs of index and score, and sortRanked puts those pairs in their final order,
 * so the two calls must run in that sequence. The early tests fix this path with hand-computed
 * numbers. The later ones use it as the reference for the parallel rankings and the rankings at
 * chosen indices, over lists drawn from fixed seeds so that a failing list can be built again.
 */
#include "history/HistorySearchRanking.h"
#include "history/SearchTestSupport.h"

#include <gtest/gtest.h>
#include <random>
#include <thread>

using namespace tovanel;
using namespace tovanel::HistorySearch;
using tovanel::testing::searchEntry;

namespace {

// An empty result stands for two things here: a query that prepare gives no form for, such as a
// blank one, and an entry that doesn't match. An expected nullopt therefore doesn't tell which of
// the two happened.
std::optional<int> scoreOf(const QString& query, const ClipboardEntry& entry)
{
    const auto prepared = prepare(query);
    return prepared ? scoreEntry(entry, *prepared) : std::nullopt;
}

std::optional<int> scoreOf(const QString& query, const QString& text)
{
    return scoreOf(query, searchEntry(text));
}

} // namespace

// Phrase rows follow 2000 + max(0, 100 - position), plus 50 at a word start. "abc" in "x abc" is
// at position 2 after a space: 2000 + 98 + 50 = 2148; in "xabc" it gives 2000 + 99 = 2099. A match
// at the very start gets 100 more, hence 2250. From position 100 on, the position adds nothing,
// which leaves 2000 or 2050.
TEST(HistorySearchRanking, PhraseAndTokenScores)
{
    // When the phrase is absent, a query of several words scores 1000 plus 100 - position for each
    // word, with no word-start bonus: "foo" at 10 and "bar" at 0 give 1000 + 90 + 100 = 1190. One
    // missing word rules the entry out. The sum isn't capped: eleven words all found at position 0
    // reach 1000 + 1100 = 2100, above a phrase match far into a text.
    const struct {
        QString query;
        QString text;
        std::optional<int> score;
    } cases[] = {
        {"abc", "abc def", 2250},
        {"abc", "x abc", 2148},
        {"abc", "xabc", 2099},
        {"ABC", "xAbC", 2099},
        {"abc", QString(150, u'x') + "abc", 2000},
        {"abc", QString(149, u'x') + " abc", 2050},
        {"abc", "ab", std::nullopt}, // one word: no token fallback
        {"foo bar", "bar 12345 foo", 1190},
        {"foo bar", "only foo here", std::nullopt},
        {"a ab abc abcd abcde abcdef abcdefg abcdefgh abcdefghi abcdefghij abcdefghijk", "abcdefghijk", 2100},
        // A fullwidth letter before the first ASCII occurrence: scored on the folded text.
        {"abc", QString::fromUtf16(u"\uFF38 abc"), 2148},
        {"kelvin", QString::fromUtf16(u"x \u212AELVIN"), 2148},
        {QString::fromUtf16(u"\u306D\u3053"), QString::fromUtf16(u"\u30CD\u30B3"), 2250},
        {QString::fromUtf16(u"caf\u00E9 au"), QString::fromUtf16(u"AU CAF\u00C9"), 1000 + 97 + 100},
        {QString::fromUtf16(u"\uFF21\uFF22"), "x ab", 2148},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scoreOf(c.query, c.text), c.score) << c.query.toStdString() << " / " << c.text.toStdString();
}

// An entry's score is that of its best field, not a sum over fields, so each expected number below
// can be traced to one field.
TEST(HistorySearchRanking, SearchedFieldsAndTitleLine)
{
    // The text alone would give 2000 + 80 = 2080, since "abc" follows twenty other characters
    // inside a word. The title starts with the phrase, so its 2250 wins.
    ClipboardEntry link = searchEntry(QString(20, u'x') + "abc", ClipboardContentType::Link);
    link.title = "abc page";
    EXPECT_EQ(scoreOf("abc", link), 2250);

    // Only the note matches: "abc" is at position 4 and starts a word, so 2000 + 96 + 50 = 2146.
    // The empty ocrText neither adds to the score nor blocks the match.
    ClipboardEntry noted = searchEntry("nothing");
    noted.note = "the abc";
    noted.ocrText = "";
    EXPECT_EQ(scoreOf("abc", noted), 2146);

    // In the text itself the match is at position 1, which could give at most 2000 + 99 + 50 =
    // 2149. Reaching 2250 proves that the title line was searched as a field of its own.
    ClipboardEntry untitled = searchEntry("\nabc");
    EXPECT_TRUE(searchesTitleLine(untitled));
    EXPECT_EQ(scoreOf("abc", untitled), 2250); // the title line is the first line, "abc"
    // Here the first line already opens the text, so a match in it has the same position either
    // way and a separate search has nothing to add.
    EXPECT_FALSE(searchesTitleLine(searchEntry("abc\nxyz")));
    EXPECT_FALSE(searchesTitleLine(searchEntry("")));
    EXPECT_TRUE(searchesTitleLine(searchEntry("#FFFFFF", ClipboardContentType::Color)));
    ClipboardEntry titled = searchEntry("abc");
    // Assigning a null string still counts as having a title: the same "abc" without the
    // assignment would fall under the first-line rule above.
    titled.title = QString();
    EXPECT_TRUE(searchesTitleLine(titled));
}

// The four entries separate the ordering rules: the last is the newest but has the lower score,
// the middle two tie on score and time, and the first differs from those two only by an older
// time.
TEST(HistorySearchRanking, TiesOrderByCopyTimeThenIdentifierBytes)
{
    QList<ClipboardEntry> items {
        searchEntry("abc", ClipboardContentType::Text, 1, 10),
        searchEntry("abc", ClipboardContentType::Text, 2, 20),
        searchEntry("abc", ClipboardContentType::Text, 3, 20),
        searchEntry("x abc", ClipboardContentType::Text, 4, 99),
    };
    // The larger identifier is listed first, so keeping list order on a tie would fail. Its
    // leading byte F0 also has the high bit set: compared as signed bytes it would sort before 10,
    // so the bytes must be compared as unsigned.
    items[1].id = QUuid(QStringLiteral("F0000000-0000-4000-8000-000000000000"));
    items[2].id = QUuid(QStringLiteral("10000000-0000-4000-8000-000000000000"));
    std::vector<RankedPair> pairs = *rankEntries(items, 0, items.size(), *prepare(u"abc"));
    sortRanked(pairs, items);
    ASSERT_EQ(pairs.size(), 4U);
    EXPECT_EQ(pairs[0].index, 2); // equal score and time: the smaller identifier bytes
    EXPECT_EQ(pairs[1].index, 1);
    EXPECT_EQ(pairs[2].index, 0); // then the older copy
    EXPECT_EQ(pairs[3].index, 3); // the lower score last
    EXPECT_TRUE(rankedBefore(pairs[0], pairs[1], items));
    EXPECT_FALSE(rankedBefore(pairs[1], pairs[0], items));
}

// Cancellation is polled through a callback that returns true to stop. Polling too rarely makes a
// replaced search linger, and polling for each short entry costs time, so the tests fix the exact
// number of calls.
TEST(HistorySearchRanking, CancellationIsCheckedPerStrideAndPerBytes)
{
    // The three values fit a quarter of the count held between 64 and 1024: 100 / 4 = 25 is raised
    // to 64, 300 / 4 = 75 stands, and 10000 / 4 = 2500 is cut to 1024.
    EXPECT_EQ(cancellationStride(100), 64);
    EXPECT_EQ(cancellationStride(300), 75);
    EXPECT_EQ(cancellationStride(10000), 1024);

    const auto query = *prepare(u"zzz");
    // Counts how often a full run polls. The callback never cancels, so the run must also end with
    // a result.
    auto countChecks = [&](const QList<ClipboardEntry>& items) {
        int checks = 0;
        const auto result = rankEntries(items, 0, items.size(), query, [&] {
            ++checks;
            return false;
        });
        EXPECT_TRUE(result);
        return checks;
    };
    // A poll follows each completed stride: 300 entries make four strides of 75, while 100 entries
    // complete one stride of 64 and the remaining 36 trigger no further poll.
    EXPECT_EQ(countChecks(QList<ClipboardEntry>(300, searchEntry("a"))), 4);
    EXPECT_EQ(countChecks(QList<ClipboardEntry>(100, searchEntry("a"))), 1);
    // Three entries never fill a stride, so these polls come from the amount of text: each text of
    // 70000 characters is enough to cause one by itself.
    EXPECT_EQ(countChecks(QList<ClipboardEntry>(3, searchEntry(QString(70000, u'a')))), 3);

    const QList<ClipboardEntry> many(100, searchEntry("zzz"));
    // The list is longer than the smallest stride, so the callback is certain to be asked. With
    // fewer than 64 short entries the run could finish without polling at all.
    EXPECT_FALSE(rankEntries(many, 0, many.size(), query, [] { return true; }));
    // An empty range gives an empty ranking, not a cancelled one, even though the callback would
    // always cancel.
    EXPECT_TRUE(rankEntries(many, 0, 0, query, [] { return true; })->empty());
}

TEST(HistorySearchRanking, ParallelWorkersAndChunks)
{
    // The values fit one worker fewer than the argument, held between 2 and 8: 8 gives 7, 3 gives
    // 2, 2 stays at 2 and 16 is cut to 8.
    EXPECT_EQ(parallelWorkerCount(8), 7);
    EXPECT_EQ(parallelWorkerCount(2), 2);
    EXPECT_EQ(parallelWorkerCount(3), 2);
    EXPECT_EQ(parallelWorkerCount(16), 8);
    // The chunk size is rounded up, 1000 / 7 to 143, so seven chunks cover the whole list. Six
    // full ones take 858 and the last gets the remaining 142.
    EXPECT_EQ(parallelChunkSize(1000, 7), 143);
    EXPECT_EQ(1000 - 6 * parallelChunkSize(1000, 7), 142);
}

TEST(HistorySearchRanking, ParallelRankingMatchesSequentialRanking)
{
    std::mt19937 random(3);
    // The mix reaches the ASCII path as well as the folding of kana, fullwidth and accented
    // letters. The blank words let some texts begin with white space or a line break, which brings
    // in the separately searched title line.
    const QStringList words {"alpha", "Beta", "gamma", "delta", QString::fromUtf16(u"\u306D\u3053"),
        QString::fromUtf16(u"\uFF21\uFF22"), QString::fromUtf16(u"caf\u00E9"), "ab", " ", "\n"};
    QList<ClipboardEntry> items;
    for (int i = 0; i < 3000; ++i) {
        QString text;
        for (int k = 0; k < 6; ++k)
            text += words[static_cast<qsizetype>(random() % words.size())] + u' ';
        // Fifty copy times over 3000 entries leave about sixty entries to each time, so many equal
        // scores are decided beyond the time.
        items.append(searchEntry(text, ClipboardContentType::Text, i, static_cast<double>(random() % 50)));
    }
    for (const QString query : {"a", "ab", "beta gam", "caf\u00E9", "\u30CD\u30B3"}) {
        std::vector<RankedPair> pairs = *rankEntries(items, 0, items.size(), *prepare(query));
        sortRanked(pairs, items);
        const auto parallel = rankParallelIndices(items, query);
        ASSERT_TRUE(parallel);
        ASSERT_EQ(parallel->size(), pairs.size()) << query.toStdString();
        for (std::size_t k = 0; k < pairs.size(); ++k)
            ASSERT_EQ((*parallel)[k], pairs[k].index) << query.toStdString();
        const auto entries = rankParallel(items, query);
        ASSERT_TRUE(entries);
        ASSERT_EQ(entries->size(), static_cast<qsizetype>(pairs.size()));
        for (std::size_t k = 0; k < pairs.size(); ++k)
            ASSERT_EQ((*entries)[static_cast<qsizetype>(k)].id, items[pairs[k].index].id) << query.toStdString();
    }
}

// Enough matches that the sorted chunks are merged in several parts at once, with many ties in score and copy time
// that only the identifiers settle, and a few items listed twice.
TEST(HistorySearchRanking, ParallelMergeOfManyMatchesKeepsTheSequentialOrder)
{
    std::mt19937 random(11);
    const QStringList words {"a", "ab", "xa", "b a", "bb", QString::fromUtf16(u"\u306D\u3053a")};
    QList<ClipboardEntry> items;
    for (int i = 0; i < 60000; ++i) {
        const QString text = words[static_cast<qsizetype>(random() % words.size())];
        items.append(searchEntry(text, ClipboardContentType::Text, i, static_cast<double>(random() % 20)));
    }
    // A copied entry ties with its source on score, time and identifier. Comparing indices, as
    // below, shows whether the two were swapped; comparing the entries themselves can't.
    for (int k = 0; k < 50; ++k)
        items.append(items[static_cast<qsizetype>(random() % items.size())]);
    for (const QString query : {"a", "b"}) {
        std::vector<RankedPair> pairs = *rankEntries(items, 0, items.size(), *prepare(query));
        sortRanked(pairs, items);
        // Guards the purpose of the test: if the words or queries change so that few entries
        // match, it fails instead of quietly exercising only a small merge. As it stands, "b" is
        // in three of the six words, so about 30000 entries match.
        ASSERT_GT(pairs.size(), 20000U);
        const auto parallel = rankParallelIndices(items, query);
        ASSERT_TRUE(parallel);
        ASSERT_EQ(parallel->size(), pairs.size()) << query.toStdString();
        for (std::size_t k = 0; k < pairs.size(); ++k)
            ASSERT_EQ((*parallel)[k], pairs[k].index) << query.toStdString() << " at " << k;
        const auto entries = rankParallel(items, query);
        ASSERT_TRUE(entries);
        ASSERT_EQ(entries->size(), static_cast<qsizetype>(pairs.size()));
        for (std::size_t k = 0; k < pairs.size(); ++k)
            ASSERT_EQ((*entries)[static_cast<qsizetype>(k)], items[pairs[k].index]) << query.toStdString();
    }
}

// Rankings keep their sort keys between runs; two running at once (one being replaced by the next keystroke's),
// over lists of other sizes, must each rank in keys of their own.
TEST(HistorySearchRanking, ParallelRankingsRunningAtOnceGiveTheSequentialOrder)
{
    const auto makeItems = [](int count, unsigned seed) {
        std::mt19937 random(seed);
        const QStringList words {"a", "ab", "xa", "b a", "bb", QString::fromUtf16(u"\u306D\u3053a")};
        QList<ClipboardEntry> items;
        for (int i = 0; i < count; ++i) {
            items.append(searchEntry(words[static_cast<qsizetype>(random() % words.size())], ClipboardContentType::Text,
                i, static_cast<double>(random() % 20)));
        }
        return items;
    };
    const QList<ClipboardEntry> lists[] {makeItems(30000, 21), makeItems(4000, 22)};
    // Computed before the second thread starts, so both threads only read these and the lists
    // while they run.
    std::vector<int> expected[2];
    for (int l = 0; l < 2; ++l) {
        std::vector<RankedPair> pairs = *rankEntries(lists[l], 0, lists[l].size(), *prepare(u"a"));
        sortRanked(pairs, lists[l]);
        for (const RankedPair& pair : pairs)
            expected[l].push_back(pair.index);
    }
    // Each thread writes only its own element, so no lock is needed. The results are asserted on
    // the main thread, after the join.
    bool same[2] {true, true};
    const auto rankRepeatedly = [&](int l) {
        for (int round = 0; round < 6; ++round)
            same[l] = same[l] && rankParallelIndices(lists[l], u"a") == std::optional(expected[l]);
    };
    std::thread other(rankRepeatedly, 1);
    rankRepeatedly(0);
    // Must come before same[1] is read, and before the thread object is destroyed, since
    // destroying a joinable std::thread ends the program.
    other.join();
    EXPECT_TRUE(same[0]);
    EXPECT_TRUE(same[1]);
}

TEST(HistorySearchRanking, ParallelRankingOfBlankQueryOrCancelledToken)
{
    // The older entry is listed first, the reverse of ranked order, so a blank query that still
    // sorted its input would be caught.
    const QList<ClipboardEntry> items {
        searchEntry("b", ClipboardContentType::Text, 2, 1), searchEntry("a", ClipboardContentType::Text, 1, 2)};
    const auto unchanged = rankParallel(items, u"  \n");
    ASSERT_TRUE(unchanged);
    EXPECT_EQ(*unchanged, items);

    CancellationToken token;
    token.cancel();
    EXPECT_FALSE(rankParallel(items, u"a", token));
}

// Ranking the items at some indices gives what ranking a list of just those items gives, mapped back to the indices:
// in parallel and on the calling thread, with the indices out of list order and an item listed twice, so that ties
// only the position settles follow the order of the indices.
TEST(HistorySearchRanking, RankingAtIndicesMatchesRankingTheItemsThemselves)
{
    std::mt19937 random(5);
    const QStringList words {"a", "ab", "xa", "b a", "bb", QString::fromUtf16(u"\u306D\u3053a"), "caf\u00E9"};
    QList<ClipboardEntry> items;
    for (int i = 0; i < 20000; ++i) {
        const QString text = words[static_cast<qsizetype>(random() % words.size())];
        items.append(searchEntry(text, ClipboardContentType::Text, i, static_cast<double>(random() % 20)));
    }
    items.append(items[7]);
    std::vector<int> indices;
    for (int i = 0; i < items.size(); ++i) {
        if (random() % 3 != 0)
            indices.push_back(i);
    }
    std::shuffle(indices.begin(), indices.end(), random);
    // Entry 7 and its copy at the end of the list tie completely. Placing the copy's index first
    // and 7 last means that, when their text matches, the copy must rank ahead, although list
    // order says the opposite.
    indices.push_back(7);
    indices.insert(indices.begin(), static_cast<int>(items.size() - 1));
    QList<ClipboardEntry> picked;
    for (int index : indices)
        picked.append(items[index]);

    for (const QString query : {"a", "b a", "caf\u00E9", "  "}) {
        // For the blank query prepare yields nothing and this stays as it is: the indices are
        // expected back in the order given.
        std::vector<int> expected = indices;
        if (const auto prepared = prepare(query)) {
            std::vector<RankedPair> pairs = *rankEntries(picked, 0, picked.size(), *prepared);
            sortRanked(pairs, picked);
            expected.clear();
            // The reference ranks the picked list, so its pair indices are positions in that list
            // and must be mapped back through indices before comparing.
            for (const RankedPair& pair : pairs)
                expected.push_back(indices[static_cast<std::size_t>(pair.index)]);
            EXPECT_EQ(rankIndices(items, indices, *prepared), expected) << query.toStdString();
        }
        EXPECT_EQ(rankParallelIndices(items, indices, query), expected) << query.toStdString();
    }

    CancellationToken token;
    token.cancel();
    EXPECT_FALSE(rankParallelIndices(items, indices, u"a", token));
    EXPECT_FALSE(rankIndices(items, indices, *prepare(u"a"), [] { return true; }));
}

// Rankings at indices one after another, over lists and index sets that shrink and grow, each give what ranking
// those indices alone gives: nothing a walk in list order kept from an earlier ranking leaks into a later one.
TEST(HistorySearchRanking, SuccessiveRankingsAtIndicesStandAlone)
{
    std::mt19937 random(21);
    const QStringList words {"a", "ab", "xa", "b a", "bb", "caf\u00E9"};
    QList<ClipboardEntry> items;
    for (int i = 0; i < 30000; ++i) {
        const QString text = words[static_cast<qsizetype>(random() % words.size())];
        items.append(searchEntry(text, ClipboardContentType::Text, i, static_cast<double>(random() % 20)));
    }
    // Large, small and large again: a ranking of 500 entries after one of 30000 would show
    // leftovers from the longer list, and the step to 20000 would show storage left too small.
    const struct {
        int listSize;
        int keepOneIn;
    } steps[] = {{30000, 1}, {9000, 2}, {30000, 3}, {500, 1}, {20000, 1}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.listSize);
        const QList<ClipboardEntry> list = items.first(step.listSize);
        std::vector<int> indices;
        for (int i = 0; i < step.listSize; ++i) {
            if (random() % step.keepOneIn == 0)
                indices.push_back(i);
        }
        std::shuffle(indices.begin(), indices.end(), random);
        for (const QString query : {"a", "b a"})
            EXPECT_EQ(rankParallelIndices(list, indices, query), rankIndices(list, indices, *prepare(query)));
    }
}

// Pinned items placed first give the ranked order with the pinned items moved ahead, each group keeping its order: on
// the calling thread and in parallel, over the whole list and at indices, with a blank query and an item listed twice.
TEST(HistorySearchRanking, PinnedFirstIsTheRankedOrderStablyPartitioned)
{
    std::mt19937 random(13);
    const QStringList words {"a", "ab", "xa", "b a", "bb", QString::fromUtf16(u"\u306D\u3053a"), "caf\u00E9"};
    QList<ClipboardEntry> items;
    for (int i = 0; i < 20000; ++i) {
        const QString text = words[static_cast<qsizetype>(random() % words.size())];
        items.append(searchEntry(text, ClipboardContentType::Text, i, static_cast<double>(random() % 20)));
        items.last().isPinned = random() % 9 == 0;
    }
    items.append(items[3]);
    std::vector<int> indices;
    for (int i = 0; i < items.size(); ++i) {
        if (random() % 3 != 0)
            indices.push_back(i);
    }
    std::shuffle(indices.begin(), indices.end(), random);
    // Takes the order by value, so the caller's ranking stays intact and can serve as the
    // reference again.
    const auto pinnedAhead = [&items](std::vector<int> order) {
        std::stable_partition(order.begin(), order.end(), [&items](int index) { return items[index].isPinned; });
        return order;
    };
    constexpr auto first = PinnedPlacement::First;

    // "zzz" matches nothing, which checks the partition of an empty ranking. The blank query keeps
    // the given order, and pinned entries must still move ahead in it.
    for (const QString query : {"a", "b a", "caf\u00E9", "\u30CD\u30B3", "zzz", "  "}) {
        SCOPED_TRACE(query.toStdString());
        const std::vector<int> whole = *rankParallelIndices(items, query);
        EXPECT_EQ(rankParallelIndices(items, query, {}, first), pinnedAhead(whole));
        const std::vector<int> atIndices = *rankParallelIndices(items, indices, query);
        EXPECT_EQ(rankParallelIndices(items, indices, query, {}, first), pinnedAhead(atIndices));
        if (const auto prepared = prepare(query)) {
            EXPECT_EQ(rankIndices(items, indices, *prepared, {}, first), pinnedAhead(atIndices));
            std::vector<RankedPair> pairs = *rankEntries(items, 0, items.size(), *prepared);
            sortRanked(pairs, items, first);
            std::vector<int> sorted;
            for (const RankedPair& pair : pairs)
                sorted.push_back(pair.index);
            EXPECT_EQ(sorted, pinnedAhead(whole));
        }
    }
}

// An ASCII query scores a text held one byte a character in place: the same score as the widened text's, for texts
// with characters whose folding or case is not one ASCII letter for another.
TEST(HistorySearchRanking, InPlaceLatin1ScoresAreTheWidenedScores)
{
    const QString alphabet = QString::fromUtf16(u"asSdDkKiIe \n\u00A0\u00DF\u00B5\u00FF\u00C9\u00E9");
    const QStringList queries {"s", "ss", "d", "Strasse", "k i", "e s d", "  dee  ", "ki", "\u00DF"};
    std::mt19937 random(5);
    for (int round = 0; round < 3000; ++round) {
        QString text;
        // Every fortieth text is at least 500 characters long, so matches can also fall where the
        // position no longer adds to the score. A length of zero can occur too.
        const int length = static_cast<int>(random() % 40) + (round % 40 == 0 ? 500 : 0);
        for (int k = 0; k < length; ++k)
            text.append(alphabet[static_cast<qsizetype>(random() % alphabet.size())]);
        const ClipboardEntry item = searchEntry(text);
        // The in-place score reads the one-byte form through latin1(), so the entry must really
        // hold its text that way for the comparison to mean anything.
        ASSERT_TRUE(item.text.isLatin1());
        for (const QString& queryText : queries) {
            const PreparedQuery query = *prepare(queryText);
            if (!query.isASCII)
                continue;
            ASSERT_EQ(scoreASCIIField(query, item.text.latin1()), scoreField(query, item, TextField, text))
                << round << " / " << queryText.toStdString();
        }
    }
}

// The parallel ranking sorts its matches by counting them by score: in each score the walk's order, which in a
// history kept most recently copied first is mostly that of the ties. Pinned items left where they were after being
// used, copy times shared by neighbours and items listed twice break that order here and there; the result must be
// the sorted one whatever the placement and the query.
TEST(HistorySearchRanking, CountedOrderOfAHistoryMostlyInCopyOrder)
{
    std::mt19937 random(17);
    const QStringList words {"a", "ab", "xa", "b a", "bb", "da", QString::fromUtf16(u"\u306D\u3053a"), "caf\u00E9"};
    QList<ClipboardEntry> items;
    double copiedAt = 1e6;
    for (int i = 0; i < 40000; ++i) {
        QString text;
        // One to three filler words of three characters each shift the match, spreading equal
        // words over several scores: "a" after one filler is at position 3 and gives 2000 + 97 +
        // 50 = 2147, after two it gives 2144.
        for (int k = static_cast<int>(random() % 3); k >= 0; --k)
            text += QStringLiteral("%1 ").arg(random() % 2 == 0 ? QStringLiteral("zz") : QStringLiteral("yy"));
        text += words[static_cast<qsizetype>(random() % words.size())];
        // Copy times fall along the list, but about one entry in four shares its neighbour's time,
        // leaving ties that the walk's order alone doesn't settle.
        if (random() % 4 != 0)
            copiedAt -= 1;
        items.append(searchEntry(text, ClipboardContentType::Text, i, copiedAt));
        if (random() % 50 == 0) {
            items.last().isPinned = true;
            // About half of the pinned entries get a time newer than every unpinned one while
            // staying deep in the list, so they must move ahead of entries met earlier with the
            // same score.
            if (random() % 2 == 0)
                items.last().copiedAt = Timestamp::fromReferenceSeconds(2e6 + static_cast<double>(random() % 100));
        }
    }
    for (int k = 0; k < 20; ++k)
        items.append(items[static_cast<qsizetype>(random() % items.size())]);
    // Unlike in the tests above, the indices aren't shuffled: staying in list order keeps the
    // mostly sorted walk that this test is about.
    std::vector<int> indices;
    for (int i = 0; i < items.size(); ++i) {
        if (random() % 5 != 0)
            indices.push_back(i);
    }
    for (const QString query : {"a", "b a", "zz a", "caf\u00E9", "\u30CD\u30B3"}) {
        for (const PinnedPlacement placement : {PinnedPlacement::Mixed, PinnedPlacement::First}) {
            SCOPED_TRACE(query.toStdString());
            std::vector<RankedPair> pairs = *rankEntries(items, 0, items.size(), *prepare(query));
            sortRanked(pairs, items, placement);
            std::vector<int> sorted;
            for (const RankedPair& pair : pairs)
                sorted.push_back(pair.index);
            EXPECT_EQ(rankParallelIndices(items, query, {}, placement), sorted);
            const auto atIndices = rankIndices(items, indices, *prepare(query), {}, placement);
            ASSERT_TRUE(atIndices);
            EXPECT_EQ(rankParallelIndices(items, indices, query, {}, placement), *atIndices);
        }
    }
}
