#include "ui/images/FilePictureMaker.h"

#include "clipboard/FileContentPreviewPolicy.h"
#include "clipboard/FilePathBytes.h"
#include "platform/BytePathFile.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace tovanel::FilePictureMaker {

namespace {

// A picture whose full decode would exceed this many pixels is refused before any decoding: a header may claim any
// size, and formats that cannot decode scaled would allocate it whole.
constexpr qint64 kMaxSourcePixels = 100'000'000;

} // namespace

std::optional<QImage> imageThumbnail(const QString& path, int maxPixel)
{
    using namespace FileContentPreviewPolicy;
    if (maxPixel <= 0 || previewKind(path) != FileContentPreviewKind::image || isSvg(path)) {
        return std::nullopt;
    }
    // The file opened by its bytes (a name that is not UTF-8 comes escaped, FilePathBytes), its decoder chosen by the
    // extension first as a named reader would.
    const std::unique_ptr<QFile> file = BytePathFile::openForReading(FilePathBytes::unescaped(path));
    if (!file) {
        return std::nullopt;
    }
    const qsizetype dot = path.lastIndexOf(u'.');
    QImageReader reader(file.get(), dot > 0 ? path.mid(dot + 1).toLower().toLatin1() : QByteArray());
    reader.setAutoTransform(true);
    const QSize natural = reader.size();
    if (natural.isValid()) {
        if (natural.isEmpty() || static_cast<qint64>(natural.width()) * natural.height() > kMaxSourcePixels) {
            return std::nullopt;
        }
        reader.setScaledSize(fittedSize(natural, maxPixel));
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        return std::nullopt;
    }
    if (std::max(image.width(), image.height()) > maxPixel) {
        // A format that ignored the scaled size: bring it into the bound before it leaves.
        image = image.scaled(QSize(maxPixel, maxPixel), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

std::optional<QByteArray> svgData(const QString& path)
{
    using namespace FileContentPreviewPolicy;
    if (!isSvg(path)) {
        return std::nullopt;
    }
    const std::unique_ptr<QFile> file = BytePathFile::openForReading(FilePathBytes::unescaped(path));
    if (!file || file->size() > svgByteLimit) {
        return std::nullopt;
    }
    // Read one byte past the limit: a file that grew after the size was read is refused too.
    QByteArray data = file->read(svgByteLimit + 1);
    if (file->error() != QFileDevice::NoError || data.size() > svgByteLimit) {
        return std::nullopt;
    }
    return data;
}

std::optional<QImage> rasterizeSVG(const QByteArray& data, int maxPixel)
{
    QSvgRenderer renderer(data);
    if (!renderer.isValid()) {
        return std::nullopt;
    }
    QSizeF natural = renderer.defaultSize();
    if (natural.isEmpty()) {
        natural = renderer.viewBoxF().size();
    }
    const QSizeF size = FileContentPreviewPolicy::svgRasterSize(natural, maxPixel);
    if (size.isEmpty()) {
        return std::nullopt;
    }
    const QSize pixels(std::max(1, static_cast<int>(std::ceil(size.width() - 1e-6))),
        std::max(1, static_cast<int>(std::ceil(size.height() - 1e-6))));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        return std::nullopt;
    }
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    painter.end();
    return image;
}

} // namespace tovanel::FilePictureMaker
