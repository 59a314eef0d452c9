// Painting one clip row of each kind into a list-sized image with warm caches (fonts, thumbnails, file icons and
// the row line cache already filled), as the list's delegate does for every visible row on a repaint. The figure to
// keep: a median under 200 µs per row, so a viewport of rows stays within the list's repaint budget.

#include "popup/views/rows/ClipRowPainter.h"
#include "popup/views/rows/RowThumbnailSource.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace tovanel;

namespace {

QByteArray samplePicture()
{
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(QColor(90, 150, 220));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

ClipRowRender rowOf(ClipboardContentType kind, const QString& text)
{
    ClipRowRender row;
    row.entry.id = QUuid::createUuidV5(QUuid(), text);
    row.entry.kind = kind;
    row.entry.text = text;
    row.entry.copiedAt = Timestamp::fromDateTime(QDateTime::currentDateTime().addSecs(-300));
    row.entry.sourceApp = QStringLiteral("Editor");
    row.index = 3;
    row.membershipColorIDs = {QStringLiteral("blue")};
    if (kind == ClipboardContentType::Image) {
        row.entry.thumbnailData = samplePicture();
        row.entry.pixelWidth = 320;
        row.entry.pixelHeight = 200;
    }
    return row;
}

// The device pixel ratio of the list's backing store: 1 on most X11 desktops, 2 on a doubled one.
void paintRow(benchmark::State& state, ClipboardContentType kind, const QString& text)
{
    const int ratio = static_cast<int>(state.range(0));
    ClipRowRender row = rowOf(kind, text);
    row.query = QStringLiteral("row");
    QImage image(QSize(520 * ratio, 40 * ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    ClipRowPaintContext context;
    context.now = QDateTime::currentDateTimeUtc();
    // Warm: the first paint fills the caches.
    ClipRowText texts = ClipRowText::fromCache(row.entry, false, false, row.query);
    ClipRowPainter::paint(painter, QRectF(0, 0, 520, 32), row, texts, context);
    for (auto _ : state) {
        texts = ClipRowText::fromCache(row.entry, false, false, row.query);
        ClipRowPainter::paint(painter, QRectF(0, 0, 520, 32), row, texts, context);
    }
}

const QString kLongLine
    = QStringLiteral("A row of text that is long enough to be cut off at the tail of the row, ").repeated(4);

void BM_PaintTextRow(benchmark::State& s)
{
    paintRow(s, ClipboardContentType::Text, kLongLine);
}
void BM_PaintLinkRow(benchmark::State& s)
{
    paintRow(s, ClipboardContentType::Link, QStringLiteral("https://example.org/a/row/of/links"));
}
void BM_PaintCodeRow(benchmark::State& s)
{
    paintRow(s, ClipboardContentType::Code, QStringLiteral("for (auto& row : rows) {\n    paint(row);\n}"));
}
void BM_PaintImageRow(benchmark::State& s)
{
    paintRow(s, ClipboardContentType::Image, QString());
}
void BM_PaintColorRow(benchmark::State& s)
{
    paintRow(s, ClipboardContentType::Color, QStringLiteral("#FF8000"));
}
void BM_PaintFileRow(benchmark::State& s)
{
    paintRow(s, ClipboardContentType::File, QStringLiteral("/home/user/Documents/row-report.pdf"));
}

BENCHMARK(BM_PaintTextRow)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PaintLinkRow)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PaintCodeRow)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PaintImageRow)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PaintColorRow)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PaintFileRow)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
