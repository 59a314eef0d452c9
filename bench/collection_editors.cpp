// The collection and context editors at scale. Targets, and why:
// - An auto collection with 20 conditions, from appearing to its first frame: under 50 ms, so the card feels
//   immediate.
// - One keystroke in a pattern field holding a 1,000-character pattern, the compile and the row's message included:
//   under 4 ms, so typing never lags.
// - The may-save test over 20 conditions, 10 of them patterns: under 2 ms; it runs on every change of the card.
// - The "Add…" menu model from 100,000 items of 300 source applications, the history's tally included: under 40 ms; it
//   is built once per opening, before the menu shows.

#include "collections/editors/AddSourceMenu.h"
#include "collections/editors/CollectionEditorState.h"
#include "collections/ui/CollectionEditor.h"
#include "collections/ui/ConditionRow.h"
#include "collections/ui/RuleBuilderSection.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "popup/views/root/SourceAppTallies.h"
#include "settings/AppSettings.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

using namespace tovanel;

namespace {

QList<EditCondition> twentyConditions()
{
    QList<EditCondition> conditions;
    for (int i = 0; i < 20; ++i)
        conditions.append(EditCondition::blank(i % 2 ? CondKind::contentRegex : CondKind::contentContains,
            i % 2 ? QStringLiteral("inv(oice|o)\\s+#?\\d{%1,}").arg(i) : QStringLiteral("word %1").arg(i)));
    return conditions;
}

SmartCollection twentyConditionCollection()
{
    SmartCollection collection;
    collection.id = QUuid::createUuid();
    collection.name = QStringLiteral("Large");
    collection.kind = CollectionKind::smart;
    QList<RuleCondition> rules;
    for (const EditCondition& condition : twentyConditions())
        rules.append(condition.asRuleCondition());
    collection.rule = CollectionRule::advanced(GroupOperator::all, rules);
    return collection;
}

void BM_AdvancedCollectionEditorToFirstFrame(benchmark::State& state)
{
    testing::InMemoryUserDefaults defaults;
    AppSettings settings {defaults, {}};
    const SmartCollection collection = twentyConditionCollection();
    for (auto _ : state) {
        CollectionEditor editor(false, collection, {}, settings, {});
        editor.resize(480, 600);
        editor.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(editor.grab());
        state.PauseTiming();
        editor.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AdvancedCollectionEditorToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_PatternKeystroke(benchmark::State& state)
{
    EditCondition condition = EditCondition::blank(CondKind::contentRegex);
    QString pattern;
    while (pattern.size() < 1000)
        pattern += QStringLiteral("(ab|c[d-f])+x?");
    pattern.truncate(1000);
    condition.text = pattern;
    ConditionRow row(condition, {}, {});
    row.resize(420, 60);
    row.show();
    QApplication::processEvents();
    bool flip = false;
    for (auto _ : state) {
        QLineEdit* field = row.valueField();
        field->setText(flip ? pattern : pattern.left(999) + QLatin1Char('('));
        Q_EMIT field->textEdited(field->text());
        flip = !flip;
        benchmark::DoNotOptimize(row.regexMessage());
    }
}
BENCHMARK(BM_PatternKeystroke)->Unit(benchmark::kMillisecond);

void BM_CanSaveTwentyConditions(benchmark::State& state)
{
    CollectionEditorState editor;
    editor.name = QStringLiteral("Large");
    editor.kind = CollectionKind::smart;
    editor.isAdvanced = true;
    editor.conditions = twentyConditions();
    for (auto _ : state)
        benchmark::DoNotOptimize(editor.canSave());
}
BENCHMARK(BM_CanSaveTwentyConditions)->Unit(benchmark::kMillisecond);

void BM_AddMenuFromLargeHistory(benchmark::State& state)
{
    QList<ClipboardEntry> entries;
    entries.reserve(100000);
    for (int i = 0; i < 100000; ++i) {
        ClipboardEntry entry;
        entry.id = QUuid::createUuid();
        entry.kind = ClipboardContentType::Text;
        entry.text = QStringLiteral("item %1").arg(i);
        entry.sourceAppBundleID = QStringLiteral("org.example.App%1").arg(i % 300);
        entry.sourceApp = QStringLiteral("App %1").arg(i % 300);
        entries.append(entry);
    }
    AddSourceMenu::Inputs inputs;
    inputs.ownBundleID = QStringLiteral("org.example.App7");
    inputs.ownName = QStringLiteral("App 7");
    for (auto _ : state) {
        inputs.tallies = tallySourceApps(entries);
        benchmark::DoNotOptimize(AddSourceMenu::build(inputs));
    }
}
BENCHMARK(BM_AddMenuFromLargeHistory)->Unit(benchmark::kMillisecond);

} // namespace
