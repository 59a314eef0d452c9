// The detail page. The figures to keep, each a median:
// - opening the page on a 5 MB text item, built and painted, under 50 ms: the large mode lays out only what shows;
// - a keyboard line scroll of the content column, moved and painted, under 8 ms (half a 60 Hz frame);
// - opening and closing the page 100 times grows resident memory by under 2 MB (the "rss_growth_kb" counter): the
//   sub-views go with the page.
// Not measured here yet: the image page's first frame and the way back to the list, which need the popup's window.

#include "detail/DetailBody.h"
#include "detail/DetailScroller.h"

#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>

#include <benchmark/benchmark.h>

using namespace tovanel;

namespace {

QString asciiText(qsizetype size)
{
    const QString line = QStringLiteral("The quick brown fox jumps over the lazy dog, again and again.\n");
    return line.repeated(size / line.size() + 1).left(size);
}

DetailBodyInputs inputsFor(const QString& text)
{
    DetailBodyInputs inputs;
    inputs.entry.id = QUuid::createUuid();
    inputs.entry.text = text;
    return inputs;
}

long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

void render(QWidget& widget)
{
    QPixmap pixmap(widget.size());
    widget.render(&pixmap);
}

void BM_OpenLargeTextPage(benchmark::State& state)
{
    const QString text = asciiText(5'000'000);
    DetailScrollTarget target;
    for (auto _ : state) {
        DetailBody body({}, &target);
        body.resize(720, 480);
        body.setInputs(inputsFor(text));
        body.show();
        QCoreApplication::sendPostedEvents();
        render(body);
        state.PauseTiming();
        body.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenLargeTextPage)->Unit(benchmark::kMillisecond);

void BM_LineScroll(benchmark::State& state)
{
    DetailScrollTarget target;
    DetailBody body({}, &target);
    body.resize(720, 480);
    body.setInputs(inputsFor(asciiText(200'000).left(60'000)));
    body.show();
    QCoreApplication::sendPostedEvents();
    DetailScroller scroller(target);
    int direction = 1;
    for (auto _ : state) {
        if (scroller.scroll(DetailScrollStep::lines(direction), false, true, 1.0) == DetailScrollOutcome::none) {
            direction = -direction;
            scroller.scroll(DetailScrollStep::lines(direction), false, true, 1.0);
        }
        render(*body.contentScroll()->viewport());
    }
}
BENCHMARK(BM_LineScroll)->Unit(benchmark::kMillisecond);

void BM_OpenAndClose100Times(benchmark::State& state)
{
    DetailScrollTarget target;
    DetailBody body({}, &target);
    body.resize(720, 480);
    body.show();
    const QString text = asciiText(20'000);
    // One round first, so what is made once (fonts, caches) is not counted as growth.
    body.setInputs(inputsFor(text));
    body.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const long before = residentKilobytes();
    for (auto _ : state) {
        for (int round = 0; round < 100; ++round) {
            body.setInputs(inputsFor(text));
            render(body);
            body.clear();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    state.counters["rss_growth_kb"] = double(residentKilobytes() - before);
}
BENCHMARK(BM_OpenAndClose100Times)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
