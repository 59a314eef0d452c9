// Matching one application context over a large history: the set lookups of its sources alone, and the same with a
// text extra rule that runs for every selected item.
#include "collections/CompiledRule.h"
#include "collections/ContextMatcher.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace tovanel;

namespace {

const QStringList kApps {QStringLiteral("org.example.Editor"), QStringLiteral("org.example.Mail"),
    QStringLiteral("org.example.Chat"), QStringLiteral("org.example.Terminal"), QStringLiteral("org.example.Browser")};

QList<ClipboardEntry> makeHistory(int count)
{
    QList<ClipboardEntry> items;
    items.reserve(count);
    for (int i = 0; i < count; ++i) {
        ClipboardEntry entry;
        entry.id = QUuid::createUuid();
        entry.kind = i % 10 == 0 ? ClipboardContentType::Link : ClipboardContentType::Text;
        entry.text = QStringLiteral("Order confirmation for customer %1, shipped to warehouse %2").arg(i).arg(i % 97);
        // Every 13th item has no source application. The others cycle through the five: item 7
        // comes from the Chat application, the plan's extra one, while item 13 is a text without a
        // source.
        if (i % 13 != 0)
            entry.sourceAppBundleID = kApps[i % kApps.size()];
        items.append(entry);
    }
    return items;
}

// Own items, one extra application, links, and a bound collection of every 50th item.
ContextResolvePlan sourcesPlan(const QList<ClipboardEntry>& items)
{
    ContextResolvePlan plan;
    plan.ownBundleID = kApps[0];
    plan.extraBundleIDs = {kApps[2]};
    plan.kinds = {ClipboardContentType::Link};
    QSet<QUuid> members;
    // For 100,000 items this gives 2,000 members: 0, 50, 100 and so on. These indexes are
    // multiples of ten, so each member is also a link and the two sources overlap.
    for (qsizetype i = 0; i < items.size(); i += 50)
        members.insert(items[i].id);
    plan.unionIDs = std::move(members);
    return plan;
}

// Items and plan arrive ready made, so the loop times matching alone. The items must number
// state.range(0), because the throughput below is computed from that argument and not from the
// list.
void runPlan(benchmark::State& state, const QList<ClipboardEntry>& items, const ContextResolvePlan& plan)
{
    qsizetype matched = 0;
    for (auto _ : state) {
        const auto matches = collectMatches(items, plan, 256);
        // -1 marks a run that returned no result, as distinct from an empty one.
        matched = matches ? matches->size() : -1;
        benchmark::DoNotOptimize(matched);
    }
    state.counters["matched"] = static_cast<double>(matched);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ContextSources(benchmark::State& state)
{
    const QList<ClipboardEntry> items = makeHistory(static_cast<int>(state.range(0)));
    runPlan(state, items, sourcesPlan(items));
}
BENCHMARK(BM_ContextSources)->Arg(100000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ContextSourcesWithTextRule(benchmark::State& state)
{
    const QList<ClipboardEntry> items = makeHistory(static_cast<int>(state.range(0)));
    ContextResolvePlan plan = sourcesPlan(items);
    // The rule is compiled once, ahead of the timed loop, so the gap between this figure and the
    // one for sources alone is the cost of applying it. The phrase occurs where the index modulo
    // 97 is 4 or 40 to 49, which is 11 of every 97 items.
    plan.rule = CompiledRule::compile(CollectionRule::simple(QStringLiteral("warehouse 4"))).value();
    runPlan(state, items, plan);
}
BENCHMARK(BM_ContextSourcesWithTextRule)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    // The application object is created first and stays alive until the benchmarks have finished
    // and the library has shut down.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
