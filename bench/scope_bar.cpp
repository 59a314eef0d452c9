// The scope bar's costs on the GUI thread, each with its target:
// - building the state from the popup model and choosing the tier: under 20 µs, since it runs on every redraw of the
//   popup (a context scope with every kind of source, so the pills, the budget and both estimates all run);
// - cutting a 10,000-character name: under 1 ms, and a 40-character one: under 50 µs (text is measured, on the GUI
//   thread; the strip remembers a cut, so these are the first redraw's costs);
// - one resize step of the strip (relayout, tier decision and paint): under 2 ms, so dragging the popup's edge stays
//   smooth.

#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "history/ClipboardStore.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "popup/model/PopupModel.h"
#include "popup/model/header/ScopeBarMeasure.h"
#include "popup/views/header/ScopeBar.h"
#include "popup/views/header/ScopeBarInputs.h"
#include "popup/views/header/ScopeBarLabels.h"
#include "settings/AppSettings.h"
#include "ui/UiFont.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPixmap>

#include <benchmark/benchmark.h>

using namespace tovanel;

namespace {

const PasteTargetApp kEditor {"org.example.Editor", "Editor"};

struct Popup {
    ClipboardStore history;
    testing::InMemoryUserDefaults defaults;
    AppSettings settings {defaults, {}};
    CollectionStore collections {&history, {}, nullptr};
    ContextStore contexts {&history, &collections, {}, nullptr};
    PopupModel model {history, &collections, &contexts};

    Popup()
    {
        SmartCollection work;
        work.id = QUuid::createUuid();
        work.name = QStringLiteral("Work");
        work.kind = CollectionKind::manual;
        collections.add(work);
        AppContext context;
        context.id = QUuid::createUuid();
        context.appBundleID = kEditor.bundleID;
        context.appName = kEditor.name;
        context.name = QStringLiteral("Writing");
        context.includesAllClips = true;
        context.extraApps = {{"org.example.Mail", "Mail"}, {"org.example.Notes", "Notes"}};
        context.kinds = {ClipboardContentType::Link, ClipboardContentType::Code};
        context.collectionIDs = {work.id};
        context.extraRule = CollectionRule::simple(QStringLiteral("todo"));
        contexts.upsert(context);
        model.search().setSourceScope(PopupSourceScope::forContext(context.id, kEditor));
    }
};

void BM_ScopeBarStateAndTier(benchmark::State& state)
{
    Popup popup;
    for (auto _ : state) {
        const ScopeBarState bar = scopeBarStateFromModel(popup.model);
        benchmark::DoNotOptimize(ScopeBarMeasure::tierFor(bar, 300, 1.0));
    }
}
BENCHMARK(BM_ScopeBarStateAndTier)->Unit(benchmark::kMicrosecond);

void cutName(benchmark::State& state, qsizetype length)
{
    QString name;
    while (name.size() < length)
        name.append(QStringLiteral("Quarterly planning notes "));
    name.truncate(length);
    const QFontMetricsF metrics(uiFont(10));
    for (auto _ : state) {
        const QString cut = ScopeBarLabels::truncatedLabel(
            name, 1.0, [&metrics](const QString& text) { return metrics.horizontalAdvance(text); });
        benchmark::DoNotOptimize(cut);
    }
}
void BM_ScopeBarCutLongName(benchmark::State& state)
{
    cutName(state, 10000);
}
BENCHMARK(BM_ScopeBarCutLongName)->Unit(benchmark::kMicrosecond);
void BM_ScopeBarCutShortName(benchmark::State& state)
{
    cutName(state, 40);
}
BENCHMARK(BM_ScopeBarCutShortName)->Unit(benchmark::kMicrosecond);

void BM_ScopeBarResizeStep(benchmark::State& state)
{
    Popup popup;
    ScopeBar bar({});
    bar.setInputs(scopeBarInputsFromModel(popup.model, popup.settings));
    bar.resize(480, bar.sizeHint().height());
    bar.show();
    QApplication::processEvents();
    QPixmap canvas(bar.size());
    // Steps across the tier boundaries, as a drag of the popup's edge does.
    int width = 480;
    int step = -7;
    for (auto _ : state) {
        width += step;
        if (width < 160 || width > 480)
            step = -step;
        bar.resize(width, bar.height());
        bar.render(&canvas);
    }
}
BENCHMARK(BM_ScopeBarResizeStep)->Unit(benchmark::kMicrosecond);

} // namespace
