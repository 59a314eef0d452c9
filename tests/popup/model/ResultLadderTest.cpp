/*
 * Tests ResultLadder, a bounded store of filter results, called rungs, ordered from oldest to
 * newest. Recording a result under a key drops rungs of another context, moves or appends the
 * key's rung, and evicts from the old end when the row or rung limits are exceeded. Lookup needs
 * an exact key match. Fixed examples pin the limits and the order, and a long random sequence then
 * checks the same rules after every record.
 */
#include "popup/model/results/ResultLadder.h"

#include "PopupModelTestSupport.h"

#include <QRandomGenerator>
#include <QSet>

namespace tovanel::testing {
namespace {

// Fields not set here keep their defaults, so two calls with the same arguments give matching
// keys, and tests can record with one and look up with another.
PopupFilterKey keyFor(const QString& query, qint64 version = 1, ClipboardFilter filter = ClipboardFilter::all())
{
    PopupFilterKey key;
    key.version = version;
    key.query = query;
    key.filter = filter;
    return key;
}

// Each index is 0 and refers to the single entry, so the size is count while only the index vector
// grows. A count of zero gives an empty result.
PopupRows rowsOf(qsizetype count)
{
    // The rows' contents do not matter to the ladder; one item at every position keeps large rungs cheap.
    return PopupRows(QList<ClipboardEntry> {item("row")}, std::vector<int>(static_cast<std::size_t>(count), 0));
}

QStringList queries(const ResultLadder& ladder)
{
    QStringList out;
    for (const ResultLadder::Rung& rung : ladder.rungs())
        out.append(rung.key.query);
    return out;
}

TEST(ResultLadder, AResultBecomesARungUpToItsBound)
{
    struct Case {
        qsizetype rows;
        bool kept;
    };
    // What one character matches in a history of a hundred thousand items fits.
    for (const Case& c : {Case {250'000, true}, Case {250'001, false}, Case {82'000, true}, Case {0, true}}) {
        // A new ladder for each case keeps the total limit out of play, so only the size of the
        // single result decides. Zero rows are kept too: an empty result is still a result.
        ResultLadder ladder;
        ladder.record(keyFor("q"), rowsOf(c.rows));
        EXPECT_EQ(ladder.rung(keyFor("q")).has_value(), c.kept) << c.rows;
    }
}

TEST(ResultLadder, TheOldestRungsGoWhenTheRowsOrTheRungsExceedTheirBounds)
{
    ResultLadder ladder;
    ladder.record(keyFor("a"), rowsOf(250'000));
    ladder.record(keyFor("ab"), rowsOf(250'000));
    ladder.record(keyFor("abc"), rowsOf(100'000));
    EXPECT_EQ(queries(ladder), (QStringList {"a", "ab", "abc"})); // 600,000 rows in all
    // One more row makes 600,001, over the total limit. Dropping "a" brings it down to 350,001, so
    // eviction stops there and "ab" stays.
    ladder.record(keyFor("abcd"), rowsOf(1));
    EXPECT_EQ(queries(ladder), (QStringList {"ab", "abc", "abcd"}));

    ResultLadder small;
    // Records nine queries, from "x" to nine of them. The row total is tiny, so it is the limit of
    // eight rungs that pushes out the oldest, "x".
    for (int i = 1; i <= 9; ++i)
        small.record(keyFor(QString(i, QLatin1Char('x'))), rowsOf(1));
    EXPECT_EQ(small.rungs().size(), 8);
    EXPECT_FALSE(small.rung(keyFor("x")).has_value());
}

TEST(ResultLadder, TheEmptyQueryGetsNoRungButStillClearsAnotherContext)
{
    ResultLadder ladder;
    ladder.record(keyFor("a"), rowsOf(1));
    // Same version and filter, so the context is unchanged and the rung for "a" stays, while the
    // empty query itself adds nothing.
    ladder.record(keyFor(QString()), rowsOf(1));
    EXPECT_EQ(queries(ladder), QStringList {"a"});
    // A new copy moved the history's version.
    ladder.record(keyFor(QString(), 2), rowsOf(1));
    EXPECT_TRUE(ladder.rungs().isEmpty());
}

TEST(ResultLadder, UsingARungMovesItToTheNewestPlace)
{
    ResultLadder ladder;
    for (const char* query : {"a", "ab", "abc"})
        ladder.record(keyFor(query), rowsOf(1));
    // Records the found rows again under their own key. The rung moves to the end rather than
    // appearing twice, which keeps it from being the next one evicted.
    ladder.record(keyFor("a"), *ladder.rung(keyFor("a")));
    EXPECT_EQ(queries(ladder), (QStringList {"ab", "abc", "a"}));
}

TEST(ResultLadder, AKeyMatchesOnlyInAllSevenFields)
{
    ResultLadder ladder;
    PopupFilterKey key = keyFor("abc");
    // Both scope fields are given values so that the resets below really change them; resetting an
    // empty optional would leave the key equal.
    key.scopeBundleID = QStringLiteral("app:org.example");
    key.scopeIdentityToken = QStringLiteral("app:org.example");
    ladder.record(key, rowsOf(2));
    for (const auto& change : std::vector<std::function<void(PopupFilterKey&)>> {
             [](PopupFilterKey& k) { k.query = QStringLiteral("ab"); },
             [](PopupFilterKey& k) { k.query = QStringLiteral("abcd"); },
             [](PopupFilterKey& k) { k.version += 1; },
             [](PopupFilterKey& k) { k.filter = ClipboardFilter::ofKind(ClipboardContentType::Code); },
             [](PopupFilterKey& k) { k.collectionID = QUuid::createUuid(); },
             [](PopupFilterKey& k) { k.resultsVersion += 1; },
             [](PopupFilterKey& k) { k.scopeBundleID.reset(); },
             [](PopupFilterKey& k) { k.scopeIdentityToken.reset(); },
         }) {
        PopupFilterKey other = key;
        // Each change is applied to a fresh copy, so every lookup differs from the recorded key in
        // one field. The query is tried both shorter and longer, to rule out prefix matches.
        change(other);
        EXPECT_FALSE(ladder.rung(other).has_value());
    }
    // Shows that the misses above came from the changed fields and not from a rung that was never
    // there.
    EXPECT_TRUE(ladder.rung(key).has_value());
}

TEST(ResultLadder, TheInvariantsHoldAfterEveryRecordOfARandomSequence)
{
    // The fixed seed makes a failing step come up again on a rerun.
    QRandomGenerator random(21);
    ResultLadder ladder;
    for (int step = 0; step < 4000; ++step) {
        // Query lengths run from 0 to 5 and versions are 1 or 2, so a small set of keys keeps
        // recurring. That brings up empty queries, repeated keys and context switches often.
        PopupFilterKey key = keyFor(QString(random.bounded(6), QLatin1Char('q')), random.bounded(2) + 1,
            random.bounded(4) == 0 ? ClipboardFilter::ofKind(ClipboardContentType::Link) : ClipboardFilter::all());
        if (random.bounded(3) == 0)
            key.scopeBundleID = QStringLiteral("app:org.example");
        // About one result in five has 240,000 to 254,999 rows, on both sides of the 250,000 limit
        // for one rung. The rest stay below 80,000, so several can be held together.
        const qsizetype rows = random.bounded(5) == 0 ? random.bounded(240'000, 255'000) : random.bounded(0, 80'000);
        ladder.record(key, rowsOf(rows));

        const QList<ResultLadder::Rung>& rungs = ladder.rungs();
        ASSERT_LE(rungs.size(), ResultLadder::maxRungs);
        qsizetype total = 0;
        QSet<QString> seenQueries;
        for (const ResultLadder::Rung& rung : rungs) {
            ASSERT_FALSE(rung.key.query.isEmpty());
            ASSERT_LE(rung.rows.size(), ResultLadder::maxRungRows);
            // Comparing with the first rung is enough to show that all of them share one context,
            // and inside the loop the list is known not to be empty.
            ASSERT_TRUE(ResultLadder::sameContext(rung.key, rungs.first().key));
            // Within one context, keys differ exactly when their queries do.
            ASSERT_FALSE(seenQueries.contains(rung.key.query));
            seenQueries.insert(rung.key.query);
            total += rung.rows.size();
        }
        ASSERT_LE(total, ResultLadder::maxTotalRows);
        // What was just recorded is found, unless it could not become a rung.
        if (!key.query.isEmpty() && rows <= ResultLadder::maxRungRows) {
            // The newest rung must survive its own eviction pass. It can, because a rung within
            // its own limit of 250,000 rows also fits the total of 600,000 by itself.
            ASSERT_TRUE(ladder.rung(key).has_value());
        }
    }
}

} // namespace
} // namespace tovanel::testing
