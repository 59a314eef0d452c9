// Classification, masking and rich payload coding on the sizes capture and display meet.
#include "clipboard/ClipboardClassifier.h"
#include "clipboard/PasteboardContents.h"
#include "clipboard/RichPasteboardPayload.h"
#include "clipboard/SensitiveMask.h"
#include "platform/PasteboardTypes.h"

#include <benchmark/benchmark.h>

using namespace tovanel;

namespace {

QString codeText(qsizetype bytes)
{
    QString text;
    while (text.size() < bytes) {
        text += QStringLiteral("    if (value == other) { return compute(value); }\n");
    }
    return text.left(bytes);
}

void classifyLargeText(benchmark::State& state)
{
    const ClipboardClassifier classifier([](const QByteArray&) { return std::optional<std::pair<qint64, qint64>>(); });
    const PasteboardContents pasteboard = PasteboardContents::singleItem(
        {PasteboardRepresentation {QString(pasteboard_type::kString), codeText(state.range(0)).toUtf8()}});
    for (auto _ : state) {
        benchmark::DoNotOptimize(classifier.classify(pasteboard, false));
    }
}
BENCHMARK(classifyLargeText)->Arg(1'000)->Arg(70'000)->Arg(1'000'000);

void maskPreviewText(benchmark::State& state)
{
    QString text;
    while (text.size() < state.range(0)) {
        text += QStringLiteral("card 4111 1111 1111 1111 at https://example.com/?t=abcdefghijklmnopqrstuvw1 ok. ");
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(SensitiveMask::mask(text, false));
    }
}
BENCHMARK(maskPreviewText)->Arg(200)->Arg(20'000);

void encodeAndDecodeRichPayload(benchmark::State& state)
{
    RichSnapshot snapshot;
    for (int i = 0; i < 8; ++i) {
        snapshot.append(RichSnapshotItem {{QStringLiteral("public.html"), QByteArray(state.range(0) / 8, 'h')},
            {QString(pasteboard_type::kString), QByteArray(1000, 's')}});
    }
    for (auto _ : state) {
        const std::optional<QByteArray> blob = RichPasteboardPayload::encode(snapshot);
        benchmark::DoNotOptimize(RichPasteboardPayload::decode(*blob));
    }
}
BENCHMARK(encodeAndDecodeRichPayload)->Arg(64 * 1024)->Arg(8 * 1024 * 1024);

} // namespace

BENCHMARK_MAIN();
