// The detail page's content views on large items. The figures to keep, each a median:
// - counting 5 MB of ASCII under 10 ms and of mixed scripts under 40 ms: the facts of a huge item without a pause;
//   50 MB of ASCII prose (8 million words) under 40 ms, on the pool, so that its page's facts follow at once;
// - an alternate of 65,536 bytes under 5 ms: the synchronous path stays inside one frame;
// - a 64,000-unit field built and painted under 25 ms, one keystroke in it under 8 ms (half a 60 Hz frame);
// - a large-mode field of 5 MB (one line of compact JSON, and 100,000 short lines) built and painted under 40 ms and
//   a page scroll under 8 ms;
// - the matches in 5 MB, capped at 2,000, under 30 ms.

#include "detail/ContentEditorField.h"
#include "detail/EditorTextView.h"
#include "detail/LargeTextView.h"
#include "detail/model/DetailFind.h"
#include "detail/model/FormattedAlternate.h"
#include "detail/model/TextMetricsCache.h"
#include "ui/UiFont.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPixmap>

#include <benchmark/benchmark.h>

using namespace tovanel;

namespace {

QString asciiText(qsizetype size)
{
    const QString line = QStringLiteral("The quick brown fox jumps over the lazy dog, again and again.\n");
    return line.repeated(size / line.size() + 1).left(size);
}

QString mixedText(qsizetype size)
{
    const QString line = QStringLiteral("Grüße, 世界! Привет мир 👋🏽 e\u0301 مرحبا — done.\n");
    return line.repeated(size / line.size() + 1).left(size);
}

QString compactJSON(qsizetype size)
{
    QString text = QStringLiteral("[");
    const QString element = QStringLiteral("{\"id\":12345,\"name\":\"value\",\"on\":true},");
    text.reserve(size + element.size());
    while (text.size() < size - 3)
        text += element;
    text += QStringLiteral("{}]");
    return text;
}

ClipboardEntry item(const QString& text)
{
    ClipboardEntry entry;
    entry.id = QUuid::createUuid();
    entry.text = text;
    return entry;
}

ContentEditorInputs inputs(const QString& text, bool editing)
{
    ContentEditorInputs value;
    value.text = text;
    value.readText = text;
    value.editing = editing;
    value.font = uiFont(13.5);
    value.textColor = Qt::black;
    value.lineSpacing = 4;
    return value;
}

void countMetrics(benchmark::State& state, const QString& text)
{
    // The item made once, as the history holds it (a text below U+0100 one byte a character): the count alone.
    const ClipboardEntry entry = item(text);
    for (auto _ : state) {
        TextMetricsCache::resetForTesting();
        benchmark::DoNotOptimize(TextMetricsCache::metrics(entry));
    }
}

void BM_CountAscii(benchmark::State& state)
{
    countMetrics(state, asciiText(5'000'000));
}
BENCHMARK(BM_CountAscii)->Unit(benchmark::kMillisecond);

void BM_CountMixed(benchmark::State& state)
{
    countMetrics(state, mixedText(5'000'000));
}
BENCHMARK(BM_CountMixed)->Unit(benchmark::kMillisecond);

void BM_CountAscii50MB(benchmark::State& state)
{
    const QString line = QStringLiteral("It was the best of times, it was the worst of times; words ran on.\n");
    const QString text = line.repeated(50'000'000 / line.size() + 1).left(50'000'000);
    countMetrics(state, text);
}
BENCHMARK(BM_CountAscii50MB)->Unit(benchmark::kMillisecond);

void BM_SynchronousAlternate(benchmark::State& state)
{
    const QString json = compactJSON(65536);
    for (auto _ : state)
        benchmark::DoNotOptimize(formattedAlternateText(ClipboardContentType::Text, json));
}
BENCHMARK(BM_SynchronousAlternate)->Unit(benchmark::kMillisecond);

void BM_NormalFieldBuildAndPaint(benchmark::State& state)
{
    const QString text = asciiText(64000);
    QPixmap target(440, 900);
    for (auto _ : state) {
        ContentEditorField field(inputs(text, false), {});
        field.resize(440, field.textView()->heightForWidth(440));
        // What the detail page's scroll area shows of it: its first screenful.
        field.render(&target, QPoint(), QRegion(0, 0, 440, 900));
    }
}
BENCHMARK(BM_NormalFieldBuildAndPaint)->Unit(benchmark::kMillisecond);

void BM_NormalFieldKeystroke(benchmark::State& state)
{
    ContentEditorField field(inputs(asciiText(64000), true), {});
    field.resize(440, 600);
    field.show();
    QApplication::processEvents();
    EditorTextView* view = field.textView();
    QTextCursor cursor = view->textCursor();
    cursor.setPosition(32000);
    view->setTextCursor(cursor);
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(view, &press);
        benchmark::DoNotOptimize(view->heightForWidth(440));
    }
}
BENCHMARK(BM_NormalFieldKeystroke)->Unit(benchmark::kMillisecond);

void largeBuildAndPaint(benchmark::State& state, const QString& text)
{
    QPixmap target(440, 360);
    for (auto _ : state) {
        ContentEditorField field(inputs(text, false), {});
        field.resize(440, 360);
        field.render(&target);
    }
}

void BM_LargeCompactJSON(benchmark::State& state)
{
    largeBuildAndPaint(state, compactJSON(5'000'000));
}
BENCHMARK(BM_LargeCompactJSON)->Unit(benchmark::kMillisecond);

void BM_LargeShortLines(benchmark::State& state)
{
    largeBuildAndPaint(state, QStringLiteral("short line of text %1\n").repeated(100000));
}
BENCHMARK(BM_LargeShortLines)->Unit(benchmark::kMillisecond);

void BM_LargePageScroll(benchmark::State& state)
{
    ContentEditorField field(inputs(asciiText(5'000'000), false), {});
    field.resize(440, 360);
    QPixmap target(440, 360);
    field.render(&target);
    for (auto _ : state) {
        field.largeView()->scrollByPage(1);
        field.render(&target);
    }
}
BENCHMARK(BM_LargePageScroll)->Unit(benchmark::kMillisecond);

void BM_MatchesCapped(benchmark::State& state)
{
    const QString text = asciiText(5'000'000);
    const DetailFindQuery query {QStringLiteral("fox"), HistorySearch::HighlightMatchMode::Phrase};
    for (auto _ : state)
        benchmark::DoNotOptimize(detailFindComputeMatches(text, query));
}
BENCHMARK(BM_MatchesCapped)->Unit(benchmark::kMillisecond);

} // namespace
