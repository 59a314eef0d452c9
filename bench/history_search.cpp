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

constexpr int kItemCount = 100000;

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

QString makeText(std::mt19937& random, int length, bool withJapanese)
{
    QString text;
    text.reserve(length + 32);
    std::uniform_int_distribution<int> pick(0, static_cast<int>(vocabulary().size()) - 1);
    std::uniform_int_distribution<int> pickJapanese(0, static_cast<int>(japanese().size()) - 1);
    int sinceBreak = 0;
    while (text.size() < length) {
        if (withJapanese && random() % 3 == 0)
            text += japanese()[pickJapanese(random)];
        else
            text += vocabulary()[pick(random)];
        sinceBreak += 1;
        if (sinceBreak > 12 && random() % 4 == 0) {
            text += u'\n';
            sinceBreak = 0;
        } else {
            text += u' ';
        }
    }
    return text;
}

// Mostly short items, a share of paragraphs and a few long documents; some non-ASCII Latin, some Japanese (which
// needs folding), some notes and titled links.
const QList<ClipboardEntry>& corpus()
{
    static const QList<ClipboardEntry> items = [] {
        std::mt19937 random(2024);
        QList<ClipboardEntry> list;
        list.reserve(kItemCount);
        for (int i = 0; i < kItemCount; ++i) {
            const unsigned bucket = random() % 1000;
            int length = 0;
            if (bucket < 600)
                length = 5 + static_cast<int>(random() % 115);
            else if (bucket < 900)
                length = 120 + static_cast<int>(random() % 1380);
            else if (bucket < 990)
                length = 1500 + static_cast<int>(random() % 4500);
            else
                length = 6000 + static_cast<int>(random() % 24000);
            ClipboardEntry entry;
            entry.id = QUuid::createUuid();
            entry.copiedAt = Timestamp::fromReferenceSeconds(700000000.0 + i);
            entry.createdAt = entry.copiedAt;
            entry.text = makeText(random, length, random() % 100 < 3);
            const unsigned kind = random() % 100;
            if (kind < 8) {
                entry.kind = ClipboardContentType::Link;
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
    }();
    return items;
}

void setCorpusCounters(benchmark::State& state)
{
    qint64 units = 0;
    for (const ClipboardEntry& entry : corpus())
        units += entry.text.size();
    state.counters["items"] = static_cast<double>(corpus().size());
    state.counters["MiB_utf16"] = static_cast<double>(units) * 2.0 / (1024.0 * 1024.0);
}

const char16_t* const kQueries[] = {u"e", u"con", u"function", u"xylophon", u"caf\u00E9", u"\u306D\u3053"};

void BM_RankParallel(benchmark::State& state)
{
    const QString query = QString::fromUtf16(kQueries[state.range(0)]);
    const QList<ClipboardEntry>& items = corpus();
    (void)rankParallel(items, query); // warms the folded-text cache
    qsizetype matched = 0;
    for (auto _ : state) {
        auto ranked = rankParallel(items, query);
        matched = ranked ? ranked->size() : 0;
        benchmark::DoNotOptimize(ranked);
    }
    state.SetLabel(query.toStdString());
    state.counters["matched"] = static_cast<double>(matched);
    setCorpusCounters(state);
}

void BM_RankParallelIndices(benchmark::State& state)
{
    const QString query = QString::fromUtf16(kQueries[state.range(0)]);
    const QList<ClipboardEntry>& items = corpus();
    (void)rankParallelIndices(items, query);
    for (auto _ : state) {
        auto order = rankParallelIndices(items, query);
        benchmark::DoNotOptimize(order);
    }
    state.SetLabel(query.toStdString());
}

void BM_RankSingleThread(benchmark::State& state)
{
    const QString query = QString::fromUtf16(kQueries[state.range(0)]);
    const QList<ClipboardEntry>& items = corpus();
    const PreparedQuery prepared = *prepare(query);
    (void)rankEntries(items, 0, items.size(), prepared);
    for (auto _ : state) {
        std::vector<RankedPair> pairs = *rankEntries(items, 0, items.size(), prepared);
        sortRanked(pairs, items);
        benchmark::DoNotOptimize(pairs);
    }
    state.SetLabel(query.toStdString());
}

} // namespace

BENCHMARK(BM_RankParallel)
    ->DenseRange(0, 5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RankParallelIndices)
    ->DenseRange(0, 5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RankSingleThread)
    ->DenseRange(0, 5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
