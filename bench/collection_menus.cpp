// The collections menus at scale. Targets, and why:
// - Opening the collections menu over 500 collections, to its first frame: under 16 ms, one frame at 60 Hz. The rows
//   are made once; an opening re-applies them (only those whose inputs changed repaint) and draws.
// - One filter keystroke over 500 collections: under 8 ms, half a frame, so typing keeps up.
// - Opening the add-to-collection picker over 500 manual collections, to its first frame: under 16 ms; one keystroke
//   in its field: under 8 ms.
// - A closed menu while the results of 1,000 collections change: no row is evaluated again (the counter must stay
//   0), so its cost is the signal alone.

#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "collections/ui/AddToCollectionPicker.h"
#include "collections/ui/CollectionMenu.h"
#include "collections/ui/SmartFolderRow.h"
#include "history/ClipboardStore.h"
#include "platform/MainThread.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "popup/model/PopupModel.h"
#include "popup/model/layers/PopupLayers.h"
#include "settings/AppSettings.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <memory>

using namespace tovanel;

namespace {

// Declaration order matters here: the collection store is handed a pointer to the history, and the
// context store pointers to both. Members are destroyed in reverse order, so the model goes first
// and the stores it was built on outlive it.
struct Popup {
    ClipboardStore history;
    testing::InMemoryUserDefaults defaults;
    AppSettings settings {defaults, {}};
    CollectionStore collections {&history, {}, nullptr};
    ContextStore contexts {&history, &collections, {}, nullptr};
    std::unique_ptr<PopupModel> model;
    QList<ClipboardEntry> items;

    explicit Popup(int count)
    {
        for (int i = 0; i < 20; ++i) {
            ClipboardEntry entry;
            entry.id = QUuid::createUuid();
            entry.kind = ClipboardContentType::Text;
            entry.text = QStringLiteral("clip %1").arg(i);
            items.append(entry);
        }
        // The history is filled before the collections are added, so each member ID they hold
        // already belongs to a stored entry.
        history.setEntries(items);
        for (int i = 0; i < count; ++i) {
            SmartCollection collection;
            collection.id = QUuid::createUuid();
            collection.name = QStringLiteral("Collection %1 of the project").arg(i);
            collection.kind = CollectionKind::manual;
            // Each collection holds one item, dealt out in turn: with 20 items, collections 0, 20,
            // 40 and so on hold item 0. Of 500 collections, 25 therefore contain the item that the
            // picker benchmarks open with.
            collection.members = {items[i % items.size()].id};
            collections.add(collection);
        }
        model = std::make_unique<PopupModel>(history, &collections, &contexts);
    }
};

CollectionsPanelInputs inputs(bool open, const QString& filter = QString())
{
    CollectionsPanelInputs in;
    in.isOpen = open;
    // An open panel starts with its first row highlighted; -1 stands for no highlight while it is
    // closed.
    in.highlight = open ? 0 : -1;
    in.filterText = filter;
    in.maxHeight = 560;
    return in;
}

void BM_CollectionMenuOpenToFirstFrame(benchmark::State& state)
{
    Popup popup(500);
    CollectionMenu menu(*popup.model, popup.settings, {});
    // The menu is built, placed and shown closed, and its events are drained, before timing
    // starts. The loop then measures an opening of existing rows, not their construction.
    menu.update(inputs(false));
    menu.setPanelGeometry(QPoint(0, 0), 560);
    menu.show();
    QApplication::processEvents();
    for (auto _ : state) {
        menu.update(inputs(true));
        // A repaint draws before it returns, so the frame falls inside the timed part. A scheduled
        // paint would wait for the event loop and escape the measurement.
        menu.repaint();
        // Closing is not part of the figure. The events it leaves behind are handled while the
        // clock is stopped, so they don't spill into the next opening.
        state.PauseTiming();
        menu.update(inputs(false));
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CollectionMenuOpenToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_CollectionMenuFilterKeystroke(benchmark::State& state)
{
    Popup popup(500);
    CollectionMenu menu(*popup.model, popup.settings, {});
    menu.setPanelGeometry(QPoint(0, 0), 560);
    menu.show();
    menu.update(inputs(true));
    QApplication::processEvents();
    bool narrow = false;
    for (auto _ : state) {
        narrow = !narrow;
        // The text alternates between "1" and "12", so no pass repeats the filter of the one
        // before. Of the names numbered 0 to 499, 176 contain "1" and 15 contain "12" (12, 112,
        // 120 to 129, 212, 312, 412), so the two differ widely in how many names hold the text.
        menu.update(inputs(true, narrow ? QStringLiteral("1") : QStringLiteral("12")));
        menu.repaint();
    }
}
BENCHMARK(BM_CollectionMenuFilterKeystroke)->Unit(benchmark::kMillisecond);

void BM_AddPickerOpenToFirstFrame(benchmark::State& state)
{
    Popup popup(500);
    // The host is made and shown once, outside the loop; only the picker itself is built anew in
    // each pass.
    QWidget host;
    host.resize(460, 640);
    host.show();
    for (auto _ : state) {
        // The model is told which item is being added before the picker is constructed from that
        // model. Both steps are timed, as is the construction.
        popup.model->collectionEditing().openAddPicker(popup.items[0].id);
        auto* picker = new AddToCollectionPicker(*popup.model, &host);
        picker->setGeometry(host.rect());
        picker->show();
        picker->repaint();
        state.PauseTiming();
        popup.model->collectionEditing().closeAddToCollectionPicker();
        // The host would otherwise keep the picker as a child until the benchmark ends, and
        // pickers would pile up from pass to pass. Deleting it directly also needs no turn of the
        // event loop.
        delete picker;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddPickerOpenToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_AddPickerKeystroke(benchmark::State& state)
{
    Popup popup(500);
    popup.model->collectionEditing().openAddPicker(popup.items[0].id);
    AddToCollectionPicker picker(*popup.model);
    picker.resize(460, 640);
    picker.show();
    QApplication::processEvents();
    bool narrow = false;
    for (auto _ : state) {
        narrow = !narrow;
        // The query is set on the model, so delivering a key event is not in the figure.
        // "Collection 1" begins 111 of the 500 names (1, 10 to 19, 100 to 199) and "Collection 12"
        // begins 11 (12, 120 to 129).
        popup.model->collectionEditing().setAddPickerQuery(
            narrow ? QStringLiteral("Collection 1") : QStringLiteral("Collection 12"));
        picker.repaint();
    }
}
BENCHMARK(BM_AddPickerKeystroke)->Unit(benchmark::kMillisecond);

void BM_ClosedMenuWhileResultsChange(benchmark::State& state)
{
    Popup popup(1000);
    CollectionMenu menu(*popup.model, popup.settings, {});
    // One opening and closing comes before the first count, so updates made by that opening belong
    // to the baseline and not to the result.
    menu.update(inputs(true));
    menu.update(inputs(false));
    int applied = 0;
    for (SmartFolderRow* row : menu.collectionRows())
        applied += row->appliedUpdates();
    for (auto _ : state)
        Q_EMIT popup.collections.resultsChanged();
    // No events are processed between the loop and this second count, so the difference covers
    // what ran during the emissions themselves.
    int after = 0;
    for (SmartFolderRow* row : menu.collectionRows())
        after += row->appliedUpdates();
    state.counters["rows re-evaluated"] = after - applied;
    if (after != applied)
        state.SkipWithError("a closed menu re-evaluated its rows");
}
BENCHMARK(BM_ClosedMenuWhileResultsChange)->Unit(benchmark::kMicrosecond);

} // namespace
