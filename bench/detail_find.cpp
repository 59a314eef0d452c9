// Find in an item and the full-size image window. The figures to keep, each a median:
// - one keystroke in the find field on a 1 MB text (the search, the counter and the highlights painted) under 16 ms,
//   and on 5 MB under 50 ms: typing stays fluid without a delay before searching, which the find field does not
//   have;
// - a step to the next match under 2 ms: only the two changed matches' look changes, and only they are repainted;
// - the full-size window's first frame after Space under 16 ms when the 2048-pixel picture is cached; the 4096-pixel
//   decode is counted and must never run on the GUI thread.

#include "app/windows/LightboxController.h"
#include "app/windows/LightboxPanel.h"
#include "clipboard/ClipboardEntry.h"
#include "detail/DetailFindWidget.h"
#include "detail/EditableClipPreview.h"
#include "ui/images/ImageCache.h"

#include <QApplication>
#include <QPixmap>

#include <atomic>
#include <benchmark/benchmark.h>

using namespace tovanel;

namespace {

QString prose(qsizetype size)
{
    const QString line = QStringLiteral("The quick brown fox jumps over the lazy dog, again and again.\n");
    return line.repeated(size / line.size() + 1).left(size);
}

struct FindScene {
    explicit FindScene(qsizetype size)
    {
        inputs.entry.id = QUuid::createUuid();
        inputs.entry.kind = ClipboardContentType::Text;
        inputs.entry.text = prose(size);
        inputs.find = {QStringLiteral("th"), HistorySearch::HighlightMatchMode::Phrase};
        inputs.findOcclusion = QSizeF(260, 30);
        EditableClipPreviewCallbacks callbacks;
        callbacks.findStatusChange = [this](const std::optional<DetailFindStatus>& status) { bar.setStatus(status); };
        preview = std::make_unique<EditableClipPreview>(inputs, std::move(callbacks));
        preview->resize(600, 500);
        preview->show();
        bar.resize(300, 40);
        bar.show();
        QApplication::processEvents();
    }

    // One keystroke: the new text searched, reported and painted.
    void type(const QString& text)
    {
        inputs.find.text = text;
        bar.setQuery(text);
        preview->update(inputs);
        preview->grab();
        bar.grab();
    }

    EditableClipPreviewInputs inputs;
    DetailFindWidget bar {{}};
    std::unique_ptr<EditableClipPreview> preview;
};

void typing(benchmark::State& state, qsizetype size)
{
    FindScene scene(size);
    bool longer = false;
    for (auto _ : state) {
        scene.type(longer ? QStringLiteral("the") : QStringLiteral("th"));
        longer = !longer;
    }
}

void BM_KeystrokeIn1MB(benchmark::State& state)
{
    typing(state, 1'000'000);
}
BENCHMARK(BM_KeystrokeIn1MB)->Unit(benchmark::kMillisecond);

void BM_KeystrokeIn5MB(benchmark::State& state)
{
    typing(state, 5'000'000);
}
BENCHMARK(BM_KeystrokeIn5MB)->Unit(benchmark::kMillisecond);

void BM_StepToTheNextMatch(benchmark::State& state)
{
    FindScene scene(1'000'000);
    scene.type(QStringLiteral("fox"));
    int nonce = 0;
    for (auto _ : state) {
        scene.inputs.findNav = {++nonce, 1};
        scene.preview->update(scene.inputs);
        // What the window paints next: the regions the step marked, as on screen (a grab would paint everything).
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
}
BENCHMARK(BM_StepToTheNextMatch)->Unit(benchmark::kMillisecond);

void BM_LightboxFirstFrameWithTheCachedPicture(benchmark::State& state)
{
    const QString name = QStringLiteral("bench-lightbox.png");
    QImage cached(2048, 1365, QImage::Format_RGB32);
    cached.fill(QColor(0x2E, 0x5E, 0x8C));
    ImageCache::shared().fullCache().insert(
        ImageCache::thumbnailKey(name, 2048), cached, ImageCache::imageCost(cached));
    static std::atomic<int> decodesOnMain {0};
    ImageCache::setDecodeObserverForTesting([](bool onMain) {
        if (onMain)
            ++decodesOnMain;
    });
    QWidget popup;
    popup.setGeometry(100, 100, 400, 500);
    popup.show();
    ClipboardEntry entry;
    entry.kind = ClipboardContentType::Image;
    entry.blobFilename = name;
    entry.pixelWidth = 6000;
    entry.pixelHeight = 4000;
    entry.imageFormat = QStringLiteral("png");
    LightboxController controller {{[] { return false; }}};
    for (auto _ : state) {
        controller.show(entry, &popup, [] {});
        controller.panel()->grab();
        state.PauseTiming();
        controller.hide(false);
        state.ResumeTiming();
    }
    state.counters["decodesOnGuiThread"] = decodesOnMain.load();
    ImageCache::setDecodeObserverForTesting({});
}
BENCHMARK(BM_LightboxFirstFrameWithTheCachedPicture)->Unit(benchmark::kMillisecond);

} // namespace
