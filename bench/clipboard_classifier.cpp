// Classification, masking and rich payload coding on the sizes capture and display meet. A copy offered only as HTML
// is rendered whole by libxml2's HTML parser in the capture's job, off the GUI thread: classifyHtmlOnlyCopy times it
// for a page of 1 MB and of 8 MB of markup, target < 300 ms at either size (capture_large_copies has the larger ones).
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

// Paragraphs of a page as a browser copies them: inline styles, links and emphasis.
QByteArray pageMarkup(qsizetype bytes)
{
    const QByteArray paragraph = "<p style=\"margin:0 0 8px;font-family:Arial\">The <b>quick</b> brown fox <a "
                                 "href=\"https://example.org/fox\">jumps</a> over the <i>lazy</i> dog.</p>\n";
    QByteArray html = "<html><head><meta charset=\"utf-8\"></head><body>";
    while (html.size() < bytes)
        html += paragraph;
    return html + "</body></html>";
}

void classifyHtmlOnlyCopy(benchmark::State& state)
{
    const ClipboardClassifier classifier([](const QByteArray&) { return std::optional<std::pair<qint64, qint64>>(); });
    const PasteboardContents pasteboard = PasteboardContents::singleItem(
        {PasteboardRepresentation {QString(pasteboard_type::kHTML), pageMarkup(state.range(0))}});
    for (auto _ : state) {
        benchmark::DoNotOptimize(classifier.classify(pasteboard, true));
    }
}
BENCHMARK(classifyHtmlOnlyCopy)->Arg(1'000'000)->Arg(8'000'000)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
