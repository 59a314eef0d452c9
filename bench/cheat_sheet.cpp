// The keyboard cheat sheet's costs, each with its target and why:
// - the full groups and the essential rows from the built-in and from fully rebound bindings: under 0.2 ms each (they
//   are worked out at every layout of the card, chord liveness probes included);
// - building, laying out and painting the full card to its first frame: under 16 ms (the card appears in the frame
//   after the key press);
// - a show under an unchanged identity (panel and card kept, new inputs; its painting is the first frame's
//   figure): under 4 ms (Ctrl+? repeated, a binding changed while it shows);
// - 200 opens and closes that alternate the tiers grow the resident memory by under 1 MB (one panel kept, old cards
//   freed); reported as the counter rss_growth_kb.

#include "app/windows/CheatSheetController.h"
#include "onboarding/CheatSheetCard.h"
#include "popup/model/keys/CheatSheetContent.h"

#include <QApplication>
#include <QPixmap>

#include <benchmark/benchmark.h>
#include <fstream>
#include <string>

using namespace tovanel;

namespace {

// Every rebindable shortcut moved to another chord: Ctrl+Alt with a letter in turn.
CheatSheetInputs reboundInputs()
{
    CheatSheetInputs inputs;
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    int next = 0;
    for (PopupShortcut shortcut : allPopupShortcuts()) {
        PopupChord chord;
        chord.key = letters.at(next % letters.size());
        chord.command = true;
        chord.option = true;
        chord.shift = next >= letters.size();
        inputs.bindings.setOverride(chord, shortcut);
        ++next;
    }
    inputs.keepOpenCaps = {QStringLiteral("⌥⌘"), QStringLiteral("K")};
    return inputs;
}

CheatSheetInputs inputsFor(int rebound)
{
    return rebound ? reboundInputs() : CheatSheetInputs {};
}

void BM_FullGroups(benchmark::State& state)
{
    const CheatSheetInputs inputs = inputsFor(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(CheatSheetContent::fullGroups(inputs));
}

void BM_EssentialRows(benchmark::State& state)
{
    const CheatSheetInputs inputs = inputsFor(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(CheatSheetContent::essentialRows(inputs));
}

CheatSheetCardInputs fullCard()
{
    CheatSheetCardInputs inputs;
    inputs.tier = CheatSheetTier::Full;
    inputs.maxHeight = 900;
    return inputs;
}

void BM_FullCardToFirstFrame(benchmark::State& state)
{
    // The fonts and the shadows are made at the application's first card; every card after that is timed.
    CheatSheetCard warm(
        fullCard(), [] {}, [] {});
    warm.resize(warm.sizeHint());
    benchmark::DoNotOptimize(warm.grab());
    for (auto _ : state) {
        CheatSheetCard card(
            fullCard(), [] {}, [] {});
        card.resize(card.sizeHint());
        QPixmap frame = card.grab();
        benchmark::DoNotOptimize(frame);
    }
}

struct Popup {
    QWidget window;
    CheatSheetController controller {{[] { return true; }, {}}};
    Popup()
    {
        window.setGeometry(300, 150, 420, 560);
        window.show();
        QApplication::processEvents();
    }
    void show(CheatSheetTier tier)
    {
        CheatSheetCardInputs inputs = fullCard();
        inputs.tier = tier;
        controller.show(
            &window, inputs, [] {}, [] {});
    }
};

void BM_ShowUnchangedIdentity(benchmark::State& state)
{
    Popup popup;
    popup.show(CheatSheetTier::Full);
    for (auto _ : state) {
        popup.show(CheatSheetTier::Full);
        QApplication::processEvents();
    }
}

qint64 residentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stoll(line.substr(6));
    }
    return 0;
}

void BM_OpenAndCloseMemory(benchmark::State& state)
{
    Popup popup;
    // Warm: the panel, the fonts and the shadows exist before the count starts.
    for (int round = 0; round < 20; ++round) {
        popup.show(round % 2 ? CheatSheetTier::Full : CheatSheetTier::Essentials);
        popup.controller.hide(false);
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    qint64 growth = 0;
    for (auto _ : state) {
        const qint64 before = residentKilobytes();
        for (int round = 0; round < 200; ++round) {
            popup.show(round % 2 ? CheatSheetTier::Full : CheatSheetTier::Essentials);
            popup.controller.hide(false);
            // What the event loop does between two presses: the card left behind is freed.
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        growth = residentKilobytes() - before;
    }
    state.counters["rss_growth_kb"] = double(growth);
}

BENCHMARK(BM_FullGroups)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EssentialRows)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullCardToFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowUnchangedIdentity)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAndCloseMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
