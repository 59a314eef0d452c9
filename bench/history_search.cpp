// Ranking 100,000 history items of realistic text for one-, three- and eight-character queries: on the shared pool
// (as the popup's largest lists are ranked) and on one thread.

#include "clipboard/ClipboardEntry.h"
#include "history/HistorySearchRanking.h"

#include <QStringList>
#include <QUuid>

#include <benchmark/benchmark.h>
#include <random>

using namespace tovanel;
using namespace tovanel::HistorySearch;

namespace {

// Times three routes through the history ranking over generated item lists. Each benchmark starts
// with caseOf(), which turns its two arguments into a query and one of two lists that are built
// once and then shared, so item generation stays outside the timed loops. Each then makes one
// untimed ranking call before timing the same work repeatedly. The lists are read only through
// const references, so the runs do not affect one another.
constexpr int kItemCount = 100000;

// The size of this list sets the range makeText() draws from, so adding or removing a word changes
// the generated texts even with the same seed. "const", "console.log", "function" and "café" are
// what the fixed queries find here.
const QStringList& vocabulary()
{
    static const QStringList words {
        "the",
        "of",
        "and",
        "to",
        "in",
        "is",
        "that",
        "for",
        "it",
        "as",
        "with",
        "was",
        "on",
        "be",
        "at",
        "by",
        "this",
        "have",
        "from",
        "or",
        "one",
        "had",
        "not",
        "but",
        "what",
        "all",
        "were",
        "when",
        "we",
        "there",
        "can",
        "an",
        "your",
        "which",
        "their",
        "said",
        "if",
        "do",
        "will",
        "each",
        "about",
        "how",
        "up",
        "out",
        "them",
        "then",
        "she",
        "many",
        "some",
        "so",
        "these",
        "would",
        "other",
        "into",
        "has",
        "more",
        "her",
        "two",
        "like",
        "him",
        "see",
        "time",
        "could",
        "no",
        "make",
        "than",
        "first",
        "been",
        "its",
        "who",
        "now",
        "people",
        "my",
        "made",
        "over",
        "did",
        "down",
        "only",
        "way",
        "find",
        "use",
        "may",
        "water",
        "long",
        "little",
        "very",
        "after",
        "words",
        "called",
        "just",
        "where",
        "most",
        "know",
        "Meeting",
        "Invoice",
        "Project",
        "Deadline",
        "Thanks",
        "Regards",
        "TODO",
        "FIXME",
        "const",
        "return",
        "function",
        "struct",
        "class",
        "import",
        "export",
        "default",
        "async",
        "await",
        "string",
        "number",
        "null",
        "undefined",
        "console.log",
        "std::vector",
        "QString",
        "self",
        "def",
        "lambda",
        "SELECT",
        "FROM",
        "WHERE",
        "JOIN",
        "https://example.com/path?id=42",
        "user@example.org",
        "192.168.1.20",
        "#FF8800",
        "2024-05-01",
        "café",
        "naïve",
        "Zürich",
        "résumé",
        "Ångström",
        "über",
        "señor",
        "façade",
    };
    return words;
}

// Mixes scripts and widths, with half-width katakana and full-width letters and digits among them.
// The first word is also the last entry of kQueries, so removing it would leave that query without
// its planted matches.
const QStringList& japanese()
{
    static const QStringList words {
        QString::fromUtf16(u"ねこ"),
        QString::fromUtf16(u"こんにちは"),
        QString::fromUtf16(u"会議"),
        QString::fromUtf16(u"資料"),
        QString::fromUtf16(u"カタカナ"),
        QString::fromUtf16(u"ありがとう"),
        QString::fromUtf16(u"東京"),
        QString::fromUtf16(u"です。"),
        QString::fromUtf16(u"ｶﾀｶﾅ"),
        QString::fromUtf16(u"ＡＢＣ１２３"),
    };
    return words;
}

// Appends whole words until the text reaches the length, so the result can run over and always
// ends in a separator if length is positive.
QString makeText(std::mt19937& random, int length, bool withJapanese)
{
    QString text;
    // The last word is added at length - 1 units at the latest. The longest word has 30 units and
    // a separator follows, so the text ends at length + 30 at most and never outgrows this
    // reserve.
    text.reserve(length + 32);
    std::uniform_int_distribution<int> pick(0, static_cast<int>(vocabulary().size()) - 1);
    std::uniform_int_distribution<int> pickJapanese(0, static_cast<int>(japanese().size()) - 1);
    int sinceBreak = 0;
    while (text.size() < length) {
        // The draw is skipped when withJapanese is false; otherwise about one word in three is
        // Japanese.
        if (withJapanese && random() % 3 == 0)
            text += japanese()[pickJapanese(random)];
        else
            text += vocabulary()[pick(random)];
        sinceBreak += 1;
        // A line holds at least 13 words; from the 13th on, each word has a one in four chance of
        // ending it.
        if (sinceBreak > 12 && random() % 4 == 0) {
            text += u'\n';
            sinceBreak = 0;
        } else {
            text += u' ';
        }
    }
    return text;
}

// Two histories of 100,000 items, both mostly short items with a share of paragraphs and a few long documents, some
// non-ASCII Latin, some Japanese (which needs folding), some notes and titled links. The typical one averages about
// 300 characters an item; the heavy one about 730.
enum Profile { Typical = 0, Heavy = 1 };

// Takes two draws per call: one picks the size class in thousandths, the other the length within
// it. For Typical, a bucket of 800 is past 750 and below 970, so the length falls between 120 and
// 999.
int itemLength(std::mt19937& random, Profile profile)
{
    const unsigned bucket = random() % 1000;
    // The upper bound is excluded, and high must be greater than low, or the modulo would divide
    // by zero.
    auto between
        = [&](int low, int high) { return low + static_cast<int>(random() % static_cast<unsigned>(high - low)); };
    if (profile == Typical) {
        if (bucket < 750)
            return between(5, 120);
        if (bucket < 970)
            return between(120, 1000);
        if (bucket < 997)
            return between(1000, 5000);
        return between(5000, 30000);
    }
    if (bucket < 600)
        return between(5, 120);
    if (bucket < 900)
        return between(120, 1500);
    if (bucket < 990)
        return between(1500, 6000);
    return between(6000, 30000);
}

QList<ClipboardEntry> makeCorpus(Profile profile)
{
    // The fixed seed repeats the lengths, texts and kinds from run to run with the same standard
    // library; the ids are still new each time.
    std::mt19937 random(2024);
    QList<ClipboardEntry> list;
    list.reserve(kItemCount);
    for (int i = 0; i < kItemCount; ++i) {
        const int length = itemLength(random, profile);
        ClipboardEntry entry;
        entry.id = QUuid::createUuid();
        // Each item is one second newer than the one before, so the list runs from oldest to
        // newest without equal times.
        entry.copiedAt = Timestamp::fromReferenceSeconds(700000000.0 + i);
        entry.createdAt = entry.copiedAt;
        entry.text = makeText(random, length, random() % 100 < 3);
        const unsigned kind = random() % 100;
        if (kind < 8) {
            entry.kind = ClipboardContentType::Link;
            // Replaces the text made above, whatever its length, so links stay short. The item
            // number keeps each address distinct: item 100 gives /3/page-100.
            entry.text = QStringLiteral("https://docs.example.com/%1/page-%2").arg(i % 97).arg(i);
            entry.linkDomain = QStringLiteral("docs.example.com");
            entry.title = makeText(random, 30, false);
        } else if (kind < 15) {
            entry.kind = ClipboardContentType::Code;
        }
        if (random() % 100 < 4)
            entry.note = makeText(random, 40, false);
        list.append(entry);
    }
    return list;
}

// The first call builds both lists, whichever profile it asks for. They live until the program
// exits, which lets Case hold a reference.
const QList<ClipboardEntry>& corpus(Profile profile)
{
    static const QList<ClipboardEntry> typical = makeCorpus(Typical);
    static const QList<ClipboardEntry> heavy = makeCorpus(Heavy);
    return profile == Typical ? typical : heavy;
}

// Benchmarks pick a query by its index here, so the argument lists at the registrations must stay
// within this array. "xylophon" is in neither word list, which gives a case of the same length as
// "function" without planted matches.
const char16_t* const kQueries[] = {u"e", u"con", u"function", u"xylophon", u"caf\u00E9", u"\u306D\u3053"};

struct Case {
    QString query;
    const QList<ClipboardEntry>& items;
};

Case caseOf(benchmark::State& state)
{
    const auto profile = static_cast<Profile>(state.range(1));
    const QString query = QString::fromUtf16(kQueries[state.range(0)]);
    const QList<ClipboardEntry>& items = corpus(profile);
    qint64 units = 0;
    for (const ClipboardEntry& entry : items)
        units += entry.text.size();
    // Counts item text only, not titles or notes, at two bytes per UTF-16 unit: 30,000,000 units
    // come to about 57.2 MiB.
    state.counters["MiB_utf16"] = static_cast<double>(units) * 2.0 / (1024.0 * 1024.0);
    state.SetLabel(query.toStdString() + (profile == Typical ? " / typical" : " / heavy"));
    return Case {query, items};
}

void BM_RankParallel(benchmark::State& state)
{
    const Case c = caseOf(state);
    (void)rankParallel(c.items, c.query); // warms the folded-text cache
    qsizetype matched = 0;
    for (auto _ : state) {
        auto ranked = rankParallel(c.items, c.query);
        // A ranking that yields no result and one with an empty result both count as 0.
        matched = ranked ? ranked->size() : 0;
        benchmark::DoNotOptimize(ranked);
    }
    state.counters["matched"] = static_cast<double>(matched);
}

void BM_RankParallelIndices(benchmark::State& state)
{
    const Case c = caseOf(state);
    (void)rankParallelIndices(c.items, c.query);
    for (auto _ : state) {
        auto order = rankParallelIndices(c.items, c.query);
        benchmark::DoNotOptimize(order);
    }
}

void BM_RankSingleThread(benchmark::State& state)
{
    const Case c = caseOf(state);
    // Prepared once outside the timed loop, so the figures leave this step out. The result is
    // dereferenced directly, so each entry of kQueries must be one that prepare() accepts.
    const PreparedQuery prepared = *prepare(c.query);
    (void)rankEntries(c.items, 0, c.items.size(), prepared);
    for (auto _ : state) {
        std::vector<RankedPair> pairs = *rankEntries(c.items, 0, c.items.size(), prepared);
        // Ranking the whole range and sorting are separate steps here, and both are timed. The
        // pairs are made anew in each pass, so the sort never starts from its own earlier output.
        sortRanked(pairs, c.items);
        benchmark::DoNotOptimize(pairs);
    }
}

} // namespace

// Six queries by two profiles give 12 cases. Wall time is the measure because CPU time of the
// calling thread would miss work done on the pool, and only the aggregates of the repetitions are
// printed.
BENCHMARK(BM_RankParallelIndices)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {Typical, Heavy}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RankParallel)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {Typical, Heavy}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
// Also measured in wall time, so its figures compare directly with those of the parallel runs.
BENCHMARK(BM_RankSingleThread)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {Typical, Heavy}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
