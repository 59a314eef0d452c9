// One layout pass of the popup's filter bar while the active collection's name is 100,000 characters long: the
// label is cut to 130 points, measured a bounded number of times. Both the pass the widget runs on a resize (labels,
// faces, geometry, anchors) and the decision alone (truncation and fitting) are timed. Target: under 1 ms.

#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "history/ClipboardStore.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "popup/model/PopupModel.h"
#include "popup/model/header/FilterMenuSession.h"
#include "popup/views/header/FilterBarLayout.h"
#include "popup/views/header/FilterControlsBar.h"
#include "settings/AppSettings.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <memory>

using namespace tovanel;

namespace {

QString longName()
{
    QString name;
    name.reserve(100000);
    const QString words = QStringLiteral("Quarterly planning notes ");
    while (name.size() < 100000)
        name.append(words);
    name.truncate(100000);
    return name;
}

struct Popup {
    ClipboardStore history;
    testing::InMemoryUserDefaults defaults;
    AppSettings settings {defaults, {}};
    CollectionStore collections {&history, {}, nullptr};
    ContextStore contexts {&history, &collections, {}, nullptr};
    PopupModel model {history, &collections, &contexts};
    FilterMenuSession session;

    Popup()
    {
        SmartCollection collection;
        collection.id = QUuid::createUuid();
        collection.name = longName();
        collection.kind = CollectionKind::manual;
        collections.add(collection);
        model.search().activateCollection(collection.id);
    }
};

void BM_FilterBarLayoutPass(benchmark::State& state)
{
    Popup popup;
    FilterControlsBar bar(popup.model, popup.settings, popup.session, {});
    bar.resize(480, 46);
    bar.show();
    QApplication::processEvents();
    int width = 480;
    for (auto _ : state) {
        width = width == 480 ? 479 : 480; // every resize is a real one, so the bar lays out again
        bar.resize(width, 46);
    }
    if (!bar.collectionsButton() || !bar.lastLayout().collections.truncates)
        state.SkipWithError("the long name was not cut");
}
BENCHMARK(BM_FilterBarLayoutPass)->Unit(benchmark::kMicrosecond);

void BM_FilterBarLabelDecision(benchmark::State& state)
{
    CollectionsNarrowing narrowing;
    narrowing.hasActiveCollection = true;
    narrowing.collectionName = longName();
    const PopupBindings bindings;
    for (auto _ : state) {
        FilterBarLayout layout
            = layoutFilterBar(narrowing, ClipboardFilter::all(), false, 480, 1.0, bindings, dropdownLabelWidth(1.0));
        benchmark::DoNotOptimize(layout);
    }
}
BENCHMARK(BM_FilterBarLabelDecision)->Unit(benchmark::kMicrosecond);

} // namespace
