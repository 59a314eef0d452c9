// The popup's rows after a keystroke, over 100,000 realistic items with the model's event loop running: from writing
// the query (and queryDidChange) until filteredEntries gives the ranked rows for that text, the background result
// published and handed back to the main thread.
//
// Cases: the first character over the whole history (parallel ranking); each of the next seven characters (narrowed
// from the shown rows); a backspace (a ladder hit); a change of the kind filter with a query shown; a non-ASCII
// query typed at once. Counters: median_ms, p95_ms and max_ms over the iterations. bench_first_character_single_thread
// ranks the first character over the whole history on one thread, for comparison.
//
// The aim: a keystroke that narrows 100,000 items gives its final frame within 16 ms of the key (median; 95th
// percentile under 25 ms), which leaves the ranking here some 13 ms beside the list's own model reset and paint.

#include "clipboard/ClipboardEntry.h"
#include "history/ClipboardStore.h"
#include "platform/ConcurrentPool.h"
#include "platform/HeapRelease.h"
#include "popup/model/PopupModel.h"
#include "popup/model/results/ResultRanking.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QUuid>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>
#include <vector>

using namespace tovanel;

namespace {

constexpr int kItemCount = 100'000;
constexpr int kPinnedCount = 300;
const QString kWord = QStringLiteral("deadline");

// A Zipf-like mix: three words in five from a short list of common words, the rest from a vocabulary of some 8,000
// words (most of them made up from syllables), so that a whole word matches a few hundred items, not half of them.
const QStringList& commonWords()
{
    static const QStringList list = QStringLiteral(
        "the of and to in is that for it as with was on be at by this have from or one had not but what all were "
        "when we there can an your which their said if do will each about how up out them then she many some so "
        "these would other into has more her two like him see time could no make than first been its who now")
                                        .split(QLatin1Char(' '));
    return list;
}

const QStringList& vocabulary()
{
    static const QStringList list = [] {
        QStringList words = QStringLiteral(
            "people made over did down only way find use may water long little very after words called just where "
            "most know Meeting Invoice Project Deadline deadline deadlines Thanks Regards TODO FIXME const return "
            "function struct class import export default async await string number null console.log std::vector "
            "QString self def lambda SELECT FROM WHERE JOIN https://example.com/path?id=42 user@example.org "
            "192.168.1.20 #FF8800 2024-05-01 café naïve Zürich zürich résumé Ångström über señor façade dead lines")
                                .split(QLatin1Char(' '));
        const QStringList syllables = QStringLiteral(
            "ka lo mi ne ru sa ti vo be da fe gi ho ju ke la mo ni po qu re si to vu wa xe yo ze an el in on un ar "
            "er ir or ur st tr pl gr br ch sh th")
                                          .split(QLatin1Char(' '));
        std::mt19937 random(77);
        while (words.size() < 8000) {
            QString word;
            const int parts = 2 + static_cast<int>(random() % 3);
            for (int i = 0; i < parts; ++i)
                word += syllables[static_cast<qsizetype>(random() % syllables.size())];
            words.append(random() % 7 == 0 ? word.left(1).toUpper() + word.mid(1) : word);
        }
        return words;
    }();
    return list;
}
const QStringList& japanese()
{
    static const QStringList list {QString::fromUtf16(u"ねこ"), QString::fromUtf16(u"こんにちは"),
        QString::fromUtf16(u"会議"), QString::fromUtf16(u"資料"), QString::fromUtf16(u"カタカナ"),
        QString::fromUtf16(u"東京"), QString::fromUtf16(u"ｶﾀｶﾅ"), QString::fromUtf16(u"ＡＢＣ１２３")};
    return list;
}

QString makeText(std::mt19937& random, int length, bool withJapanese)
{
    QString text;
    text.reserve(length + 32);
    int sinceBreak = 0;
    while (text.size() < length) {
        if (withJapanese && random() % 3 == 0)
            text += japanese()[static_cast<qsizetype>(random() % japanese().size())];
        else if (random() % 5 < 3)
            text += commonWords()[static_cast<qsizetype>(random() % commonWords().size())];
        else
            text += vocabulary()[static_cast<qsizetype>(random() % vocabulary().size())];
        sinceBreak += 1;
        const bool lineBreak = sinceBreak > 12 && random() % 4 == 0;
        text += lineBreak ? QChar(u'\n') : QChar(u' ');
        if (lineBreak)
            sinceBreak = 0;
    }
    return text;
}

// Mostly short items, a share of paragraphs and a few long documents (about 300 characters an item on average); some
// Japanese, some notes, titled links, images with recognised text, and a few hundred pinned items at the top.
QList<ClipboardEntry> makeHistory()
{
    std::mt19937 random(2126);
    QList<ClipboardEntry> list;
    list.reserve(kItemCount);
    const auto between
        = [&random](int low, int high) { return low + static_cast<int>(random() % unsigned(high - low)); };
    double copiedAt = 790'000'000.0;
    for (int i = 0; i < kItemCount; ++i) {
        const unsigned bucket = random() % 1000;
        const int length = bucket < 750 ? between(5, 120)
            : bucket < 970              ? between(120, 1000)
            : bucket < 997              ? between(1000, 5000)
                                        : between(5000, 30000);
        ClipboardEntry entry;
        entry.id = QUuid::createUuid();
        copiedAt -= 37.0;
        entry.createdAt = Timestamp::fromReferenceSeconds(copiedAt);
        entry.copiedAt = entry.createdAt;
        entry.isPinned = i < kPinnedCount;
        entry.sourceAppBundleID = QStringLiteral("org.example.App%1").arg(random() % 12);
        const unsigned kind = random() % 100;
        if (kind < 4) {
            entry.kind = ClipboardContentType::Image;
            entry.blobFilename = entry.id.toString(QUuid::WithoutBraces) + QStringLiteral(".png");
            entry.ocrText = makeText(random, between(20, 400), false);
        } else if (kind < 12) {
            entry.kind = ClipboardContentType::Link;
            entry.text = QStringLiteral("https://example.org/%1/%2").arg(i).arg(vocabulary()[i % vocabulary().size()]);
            entry.title = makeText(random, between(10, 60), false);
        } else if (kind < 20) {
            entry.kind = ClipboardContentType::Code;
            entry.text = makeText(random, length, false);
        } else {
            entry.text = makeText(random, length, random() % 10 == 0);
        }
        if (random() % 40 == 0)
            entry.note = makeText(random, between(10, 80), false);
        list.append(entry);
    }
    return list;
}

struct Fixture {
    ClipboardStore store {makeHistory()};
    PopupModel model {store, nullptr, nullptr};
};

Fixture& fixture()
{
    static Fixture shared;
    return shared;
}

// Spins the event loop until the rows for the text (under the filter) are what filteredEntries gives.
void awaitRows(PopupModel& model, const QString& text, ClipboardFilter filter)
{
    for (;;) {
        model.results().filteredEntries();
        const auto& key = model.results().filteredCacheKey();
        if (key && key->query == text && key->filter == filter)
            return;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void typeAndAwait(PopupModel& model, const QString& text)
{
    model.search().setQuery(text);
    model.queryDidChange();
    awaitRows(model, text, model.search().filter());
}

// Times one step per iteration after an untimed setup; reports the median and the worst step.
template<typename Setup, typename Step> void measure(benchmark::State& state, Setup setup, Step step)
{
    std::vector<double> milliseconds;
    for (auto _ : state) {
        setup();
        // Lists the setup let go of are destroyed on the pool; a keystroke does not usually meet that work.
        ConcurrentPool::shared().drain();
        QElapsedTimer timer;
        timer.start();
        step();
        const double elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        milliseconds.push_back(elapsed);
        state.SetIterationTime(elapsed / 1000.0);
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p95_ms"] = milliseconds[milliseconds.size() * 95 / 100];
    state.counters["max_ms"] = milliseconds.back();
}

void resetTo(PopupModel& model, const QString& shown, ClipboardFilter filter = ClipboardFilter::all())
{
    model.search().setFilter(filter);
    typeAndAwait(model, shown);
    model.results().clearResultLadder();
}

void BM_FirstCharacter(benchmark::State& state)
{
    PopupModel& model = fixture().model;
    measure(
        state, [&] { resetTo(model, QString()); }, [&] { typeAndAwait(model, kWord.left(1)); });
}

void BM_NextCharacter(benchmark::State& state)
{
    PopupModel& model = fixture().model;
    const auto length = static_cast<qsizetype>(state.range(0));
    measure(
        state, [&] { resetTo(model, kWord.left(length - 1)); }, [&] { typeAndAwait(model, kWord.left(length)); });
}

void BM_Backspace(benchmark::State& state)
{
    PopupModel& model = fixture().model;
    measure(
        state,
        [&] {
            typeAndAwait(model, kWord.left(7));
            typeAndAwait(model, kWord);
        },
        [&] { typeAndAwait(model, kWord.left(7)); });
}

void BM_KindFilterChange(benchmark::State& state)
{
    PopupModel& model = fixture().model;
    const ClipboardFilter text = ClipboardFilter::ofKind(ClipboardContentType::Text);
    measure(
        state, [&] { resetTo(model, QStringLiteral("d")); },
        [&] {
            model.search().setFilter(text);
            model.selection().resetSelectionToFirst();
            awaitRows(model, QStringLiteral("d"), text);
        });
}

void BM_NonASCIIQuery(benchmark::State& state)
{
    PopupModel& model = fixture().model;
    const QString query = state.range(0) == 0 ? QStringLiteral("zürich") : QString::fromUtf16(u"会議");
    measure(
        state, [&] { resetTo(model, QString()); }, [&] { typeAndAwait(model, query); });
}

void BM_FirstCharacterSingleThread(benchmark::State& state)
{
    const SharedEntryList& entries = fixture().store.entries();
    measure(
        state, [] {},
        [&] { benchmark::DoNotOptimize(ResultRanking::rankSynchronously(entries, kWord.left(1)).size()); });
}

} // namespace

BENCHMARK(BM_FirstCharacter)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_NextCharacter)->DenseRange(2, 8)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_Backspace)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_KindFilterChange)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_NonASCIIQuery)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_FirstCharacterSingleThread)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv)
{
    tovanel::keepLargeBuffersMapped(); // the allocator the application runs with
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    fixture();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
