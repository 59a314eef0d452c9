// Evaluating a smart collection's rule over a large history: three conditions, one of them a guarded regular
// expression that runs for nearly every item.
#include "collections/BatchMatching.h"
#include "collections/CompiledRule.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace tovanel;

namespace {

// The fields depend on the index alone, so every run sees the same kinds, texts and notes; only
// the IDs are random. One item in ten is a link, which leaves 90,000 texts among 100,000.
QList<ClipboardEntry> makeHistory(int count)
{
    QList<ClipboardEntry> items;
    items.reserve(count);
    for (int i = 0; i < count; ++i) {
        ClipboardEntry entry;
        entry.id = QUuid::createUuid();
        entry.kind = i % 10 == 0 ? ClipboardContentType::Link : ClipboardContentType::Text;
        // The pallet number is padded to four digits, so item 47 ends in "#0047". The pattern
        // below needs exactly that: three digits, then a 7 at the end. Of 100,000 items 9,997 end
        // so, and 9,000 of those are texts.
        entry.text = QStringLiteral("Order confirmation for customer %1, shipped to warehouse %2 on pallet #%3")
                         .arg(i)
                         .arg(i % 97)
                         .arg(i % 9973, 4, 10, QLatin1Char('0'));
        if (i % 7 == 0)
            entry.note = QStringLiteral("follow up");
        items.append(entry);
    }
    return items;
}

std::shared_ptr<CompiledRule> threeConditionRule()
{
    auto condition = [](ConditionTest test) { return RuleCondition {QUuid::createUuid(), std::move(test), false}; };
    const CollectionRule rule = CollectionRule::advanced(GroupOperator::all,
        {condition(ConditionTest::typeIs(ClipboardContentType::Text)),
            condition(ConditionTest::contentContains("order")),
            condition(ConditionTest::contentRegex(QStringLiteral("#\\d{3}7\\b")))});
    return CompiledRule::compile(rule).value();
}

void BM_SmartCollectionThreeConditions(benchmark::State& state)
{
    const QList<ClipboardEntry> items = makeHistory(static_cast<int>(state.range(0)));
    qsizetype matched = 0;
    for (auto _ : state) {
        // The rule is built and compiled again in every pass, so the reported time includes
        // compilation as well as matching.
        const auto rule = threeConditionRule();
        const auto matches = matchingEntries(items, *rule, 256, CancellationToken());
        // An absent result is reported as -1, which keeps it apart from a run that matched nothing
        // and reports 0.
        matched = matches ? matches->size() : -1;
        benchmark::DoNotOptimize(matched);
    }
    state.counters["matched"] = static_cast<double>(matched);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SmartCollectionThreeConditions)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    // The application object exists before any benchmark runs and outlives them all. The library's
    // own main would not create one, hence this one.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
