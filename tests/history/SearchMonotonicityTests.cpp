/*
 * Fixes a set of 120 random items, then draws query pairs in which the longer one starts with the
 * shorter, and asserts that an item matched by the longer is matched by the shorter too. The
 * prepared query is checked against whole entries and the needle against their text alone. One
 * seeded generator feeds items and queries in turn, so adding or moving a draw changes the data
 * that follows.
 */
#include "history/HistorySearchRanking.h"
#include "history/SearchTestSupport.h"

#include <gtest/gtest.h>

using namespace tovanel;
using namespace tovanel::HistorySearch;
using tovanel::testing::hex;
using tovanel::testing::randomSearchText;
using tovanel::testing::searchEntry;

// The popup narrows its results as the user types: a longer query must never match an item that its prefix did not.
// Random texts and queries are drawn from pieces that exercise every route of the matcher.

TEST(SearchMonotonicity, ExtendingAQueryNeverAddsMatches)
{
    std::mt19937 random(20240501);
    QList<ClipboardEntry> items;
    for (int i = 0; i < 120; ++i) {
        ClipboardEntry entry = searchEntry(randomSearchText(random, 12), ClipboardContentType::Text, i);
        // Item 0 and every 35th after it carry both a note and a title; most carry neither.
        if (i % 5 == 0)
            entry.note = randomSearchText(random, 6);
        if (i % 7 == 0)
            entry.title = randomSearchText(random, 4);
        items.append(entry);
    }

    int checkedPairs = 0;
    for (int round = 0; round < 2500; ++round) {
        const QString shorter = randomSearchText(random, 3);
        const QString longer = shorter + randomSearchText(random, 2);
        const auto shortQuery = prepare(shorter);
        const auto longQuery = prepare(longer);
        // White space alone prepares to no query. The shorter one may do so while the longer does
        // not, hence the extra test of shortQuery below.
        if (!longQuery)
            continue;
        const Needle shortNeedle(shorter);
        const Needle longNeedle(longer);
        for (const ClipboardEntry& item : items) {
            if (shortQuery && scoreEntry(item, *longQuery)) {
                ASSERT_TRUE(scoreEntry(item, *shortQuery))
                    << "query [" << hex(shorter) << "] -> [" << hex(longer) << "] text [" << hex(item.text.toString())
                    << "] note [" << hex(item.note.value_or(QString())) << "] title ["
                    << hex(item.title.value_or(QString())) << "]";
            }
            if (longNeedle.matchesText(item.text.toString())) {
                ASSERT_TRUE(shortNeedle.matchesText(item.text.toString()))
                    << "needle [" << hex(shorter) << "] -> [" << hex(longer) << "] text [" << hex(item.text.toString())
                    << "]";
            }
            ++checkedPairs;
        }
    }
    // Each usable round adds 120 pairs, so at least 834 of the 2500 rounds must have given a long
    // query.
    EXPECT_GT(checkedPairs, 100000);
}
