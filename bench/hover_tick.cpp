// The hover arbiter's tick over 300 registered probes (a long list of rows with a hover button each, in a scroll
// area): the tick whose inputs did not change (it returns at the signature check), and the full pick when the
// pointer moves to another row.

#include "ui/hover/HoverArbiter.h"
#include "ui/hover/HoverPlatform.h"
#include "ui/hover/HoverProbe.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

using namespace tovanel;

namespace {

// Times HoverArbiter::tick() against a fake desktop whose answers are fixed or read from two
// fields, so no real window system is asked. Setup hands the desktop to the arbiter, registers the
// probes and ticks twice before any timing starts. After that, one benchmark changes nothing
// between ticks and the other moves the fake pointer before each one. The desktop and the probes
// share this window id, which nothing here dereferences.
const HoverWindowId kWindow = reinterpret_cast<HoverWindowId>(0x1000);

class StillDesktop final : public HoverPlatform {
public:
    QPointF pointer {150, 150};
    double clock = 100;
    QPointF pointerLocation() const override { return pointer; }
    int pressedButtons() const override { return 0; }
    double now() const override { return clock; }
    bool windowVisible(HoverWindowId) const override { return true; }
    QRectF windowFrame(HoverWindowId) const override { return {100, 100, 480, 600}; }
    bool windowInLiveResize(HoverWindowId) const override { return false; }
    // Subtracts the origin that windowFrame() reports, so the starting pointer (150, 150) is (50,
    // 50) in the window, inside row 0, which spans y 40 to 76.
    QPointF mapFromScreen(HoverWindowId, const QPointF& p) const override { return p - QPointF(100, 100); }
    HoverWindowId topmostWindowAt(const QPointF&) const override { return kWindow; }
    std::optional<FocusedEditor> focusedEditor(HoverWindowId) const override { return std::nullopt; }
    CursorKind currentCursor() const override { return CursorKind::arrow; }
    void setCursor(CursorKind) override { }
    std::optional<HoverCurrentEvent> currentEvent() const override { return std::nullopt; }
};

class RowProbe final : public HoverProbe {
public:
    explicit RowProbe(QRectF bounds)
        : bounds(bounds)
    { }
    QRectF bounds;
    HoverWindowId window() const override { return kWindow; }
    QRectF boundsInWindow() const override { return bounds; }
    // The clip spans y 40 to 560, so only rows 0 to 14 reach into it; the probes of the other 135
    // rows lie wholly outside.
    std::optional<QRectF> clipRectInWindow() const override { return QRectF(0, 40, 480, 520); }
    bool showsHandCursor() const override { return false; }
    void hoverChanged(bool) override { }
};

struct Setup {
    StillDesktop* desktop = nullptr;
    std::unique_ptr<HoverArbiter> arbiter;
    std::vector<std::unique_ptr<RowProbe>> probes;

    Setup()
    {
        auto owned = std::make_unique<StillDesktop>();
        // Taken before the move: the arbiter owns the desktop afterwards, and this pointer is
        // usable only as long as the arbiter lives.
        desktop = owned.get();
        arbiter = std::make_unique<HoverArbiter>(std::move(owned));
        for (int row = 0; row < 150; ++row) {
            probes.push_back(std::make_unique<RowProbe>(QRectF(0, 40 + row * 36, 480, 36)));
            probes.push_back(std::make_unique<RowProbe>(QRectF(440, 44 + row * 36, 28, 28)));
        }
        for (auto& probe : probes) {
            arbiter->registerProbe(probe.get());
        }
        arbiter->tick();
        desktop->clock += 1;
        arbiter->tick();
    }
};

void BM_HoverTickUnchanged(benchmark::State& state)
{
    Setup setup;
    for (auto _ : state) {
        setup.arbiter->tick();
    }
}
BENCHMARK(BM_HoverTickUnchanged)->Unit(benchmark::kMicrosecond);

void BM_HoverTickFullPick(benchmark::State& state)
{
    Setup setup;
    int step = 0;
    for (auto _ : state) {
        // The pointer goes down one pixel per iteration and wraps after 400, so window y runs from
        // 50 to 449, which is rows 0 to 11. Window x stays at 50, clear of the buttons, which
        // begin at 440.
        setup.desktop->pointer = QPointF(150, 150 + (step++ % 400));
        setup.arbiter->tick();
    }
}
BENCHMARK(BM_HoverTickFullPick)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
