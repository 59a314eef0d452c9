// The capture of copies of any size and shape, as the capture's job does it off the GUI thread: a file manager's
// "select all" of 10,000 to 100,000 files (classification, content hash, rich payload), pages offered only as HTML
// (8 MB and 50 MB of markup with an id on every paragraph, a table of 40,000 rows), markup nested 5,000 to 200,000
// deep (also with as many end tags that close nothing), a tag of 200,000 attributes, and a 48 MB document offered only
// as RTF. captureRead times what stays on the GUI thread: reading the copy's data from the pasteboard into the value
// the job takes (target < 1 ms at any size). Targets: linear in the copy, 100,000 files < 500 ms, 50 MB of markup
// < 5 s, hostile markup < 2 s (the end-tag limit; the rendering's time limit is 10 s).
#include "clipboard/ClipboardClassifier.h"
#include "clipboard/PasteboardContents.h"
#include "clipboard/PasteboardCopy.h"
#include "clipboard/RichPasteboardPayload.h"
#include "platform/PasteboardTypes.h"
#include "platform/testing/FakePasteboard.h"
#include "storage/ContentHash.h"

#include <benchmark/benchmark.h>

using namespace tovanel;

namespace {

const ClipboardClassifier& classifier()
{
    static const ClipboardClassifier instance(
        [](const QByteArray&) { return std::optional<std::pair<qint64, qint64>>(); });
    return instance;
}

// A URI list of files as a file manager offers it, with their paths as the plain text.
QList<PasteboardRepresentation> fileCopy(qsizetype files)
{
    QByteArray uris;
    QByteArray paths;
    for (qsizetype index = 0; index < files; ++index) {
        const QByteArray path = "/home/user/Pictures/holiday 2024/IMG_" + QByteArray::number(100000 + index) + ".jpg";
        uris += "file://" + path.toPercentEncoding("/") + "\r\n";
        paths += path + '\n';
    }
    return {PasteboardRepresentation {QStringLiteral("x-special/gnome-copied-files"), "copy\n" + uris},
        PasteboardRepresentation {QString(pasteboard_type::kFileURL), uris},
        PasteboardRepresentation {QString(pasteboard_type::kString), paths}};
}

void classifyFileCopy(benchmark::State& state)
{
    const PasteboardContents pasteboard = PasteboardContents::singleItem(fileCopy(state.range(0)));
    for (auto _ : state) {
        const std::optional<ClassifiedContent> content = classifier().classify(pasteboard, true);
        benchmark::DoNotOptimize(clipContentHash(*content));
        benchmark::DoNotOptimize(RichPasteboardPayload::encode(*content->richSnapshot));
    }
}
BENCHMARK(classifyFileCopy)->Arg(10'000)->Arg(30'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// Paragraphs of a page as a browser copies them: ids, inline styles, links and emphasis.
QByteArray pageMarkup(qsizetype bytes)
{
    QByteArray html = "<html><head><meta charset=\"utf-8\"></head><body>";
    for (int index = 0; html.size() < bytes; ++index) {
        html += "<p id=\"p" + QByteArray::number(index)
            + "\" style=\"margin:0 0 8px;font-family:Arial\">The <b>quick</b> brown fox <a "
              "href=\"https://example.org/fox\">jumps</a> over the <i>lazy</i> dog.</p>\n";
    }
    return html + "</body></html>";
}

QByteArray tableMarkup(int rows)
{
    QByteArray html = "<table>";
    for (int row = 0; row < rows; ++row)
        html += "<tr id=\"r" + QByteArray::number(row) + "\"><td>row " + QByteArray::number(row)
            + "</td><td>cell</td></tr>";
    return html + "</table>";
}

QByteArray nestedMarkup(int levels)
{
    return QByteArray("<div>").repeated(levels) + "deep words" + QByteArray("</div>").repeated(levels);
}

QByteArray rtfDocument(qsizetype bytes)
{
    QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl\\f0\\fswiss Helvetica;}\\f0\\fs24 ";
    while (rtf.size() < bytes)
        rtf += "The {\\b quick} brown fox jumps over the lazy dog caf\\'e9 \\u26085?.\\par\n";
    return rtf + "}";
}

void classifyFormatted(benchmark::State& state, const QString& type, const QByteArray& markup)
{
    const PasteboardContents pasteboard = PasteboardContents::singleItem({PasteboardRepresentation {type, markup}});
    for (auto _ : state) {
        benchmark::DoNotOptimize(classifier().classify(pasteboard, true));
    }
    state.counters["MB"] = double(markup.size()) / 1e6;
}

void classifyHtmlPage(benchmark::State& state)
{
    classifyFormatted(state, QString(pasteboard_type::kHTML), pageMarkup(state.range(0)));
}
BENCHMARK(classifyHtmlPage)->Arg(8'000'000)->Arg(50'000'000)->Unit(benchmark::kMillisecond)->Iterations(2);

void classifyHtmlTable(benchmark::State& state)
{
    classifyFormatted(state, QString(pasteboard_type::kHTML), tableMarkup(int(state.range(0))));
}
BENCHMARK(classifyHtmlTable)->Arg(40'000)->Unit(benchmark::kMillisecond)->Iterations(2);

void classifyHtmlNesting(benchmark::State& state)
{
    classifyFormatted(state, QString(pasteboard_type::kHTML), nestedMarkup(int(state.range(0))));
}
BENCHMARK(classifyHtmlNesting)->Arg(5'000)->Arg(20'000)->Arg(200'000)->Unit(benchmark::kMillisecond)->Iterations(2);

// Markup nested deep with as many end tags that close nothing: each makes the parser look through every open element,
// until the rendering's end-tag limit stops it.
void classifyHtmlUnmatchedEnds(benchmark::State& state)
{
    const int levels = int(state.range(0));
    classifyFormatted(state, QString(pasteboard_type::kHTML),
        QByteArray("<div>").repeated(levels) + "deep words" + QByteArray("</span>").repeated(levels));
}
BENCHMARK(classifyHtmlUnmatchedEnds)->Arg(20'000)->Arg(200'000)->Unit(benchmark::kMillisecond)->Iterations(2);

// One tag of 200,000 attributes: the parser is never handed them.
void classifyHtmlAttributes(benchmark::State& state)
{
    classifyFormatted(
        state, QString(pasteboard_type::kHTML), "<p " + QByteArray("a=1 ").repeated(state.range(0)) + ">words</p>");
}
BENCHMARK(classifyHtmlAttributes)->Arg(200'000)->Unit(benchmark::kMillisecond)->Iterations(2);

void classifyRtfDocument(benchmark::State& state)
{
    classifyFormatted(state, QString(pasteboard_type::kRTF), rtfDocument(state.range(0)));
}
BENCHMARK(classifyRtfDocument)->Arg(48'000'000)->Unit(benchmark::kMillisecond)->Iterations(2);

// What the GUI thread does with a copy of files or a page before the job takes it.
void captureRead(benchmark::State& state)
{
    FakePasteboard pasteboard;
    QList<PasteboardRepresentation> representations = state.range(1) == 0
        ? fileCopy(state.range(0))
        : QList<PasteboardRepresentation> {{QString(pasteboard_type::kHTML), pageMarkup(state.range(0))}};
    PasteboardItemData item;
    for (const PasteboardRepresentation& representation : representations)
        item.append(PasteboardTypeData {representation.type, *representation.data});
    pasteboard.simulateCopy(item);
    for (auto _ : state) {
        benchmark::DoNotOptimize(PasteboardCopy::read(pasteboard, true));
    }
}
BENCHMARK(captureRead)->Args({100'000, 0})->Args({50'000'000, 1})->Unit(benchmark::kMicrosecond);

} // namespace
