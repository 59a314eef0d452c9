/*
 * Turns the bytes of a copied image into a blob, a thumbnail, a hash and a size, using Qt's image
 * readers and writers. makeImageArtifacts drives the rest: it makes the thumbnail first, reads the
 * size from the header, and re-encodes to PNG only when that size does not exceed the pixel bound.
 * It then stores the PNG or the copied bytes, depending on which fits the cap and which is
 * smaller. The helpers share no state: each opens its own buffer and reader over the same bytes
 * and reports failure as an empty optional.
 */
#include "storage/ImageArtefacts.h"

#include "storage/ContentHash.h"

#include <QBuffer>
#include <QImage>
#include <QImageIOHandler>
#include <QImageReader>
#include <QImageWriter>

#include <limits>

namespace tovanel {

namespace {

// Enough for kMaxDecodedPixels pixels at 8 bytes each (16-bit RGBA), in MiB. Qt's default limit would refuse
// large images that are still within our bound; anything beyond this is refused by the reader itself.
constexpr int kDecodeAllocationLimitMiB = static_cast<int>((kMaxDecodedPixels * 8 + (1 << 20) - 1) / (1 << 20));

// A reader over the bytes; the buffer must outlive it.
void prepareReader(QImageReader& reader, QBuffer& buffer)
{
    buffer.open(QIODevice::ReadOnly);
    reader.setDevice(&buffer);
    reader.setDecideFormatFromContent(true);
    // Works out at 763 MiB: 800,000,000 bytes divided by 1,048,576 is about 762.9, rounded up.
    reader.setAllocationLimit(kDecodeAllocationLimitMiB);
}

// Qt builds the 270-degree turn and both mirrored quarter turns from the Rotate90 bit plus others,
// so testing this one bit catches all four cases in which width and height swap.
bool quarterTurn(QImageIOHandler::Transformations transformation)
{
    return transformation.testFlag(QImageIOHandler::TransformationRotate90);
}

std::optional<qint64> pixelCount(const QSize& size)
{
    if (size.width() <= 0 || size.height() <= 0) {
        return std::nullopt;
    }
    // Widened before multiplying: 50,000 x 50,000 is 2,500,000,000, which overflows a 32-bit int.
    return static_cast<qint64>(size.width()) * static_cast<qint64>(size.height());
}

} // namespace

std::optional<PixelSize> imagePixelSize(const QByteArray& data)
{
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader;
    prepareReader(reader, buffer);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() <= 0 || size.height() <= 0) {
        return std::nullopt;
    }
    // size() reports the sides as stored, before orientation. A 4000 x 3000 photo tagged with a
    // quarter turn is therefore reported as 3000 x 4000, the way it is shown.
    if (quarterTurn(reader.transformation())) {
        return PixelSize {size.height(), size.width()};
    }
    return PixelSize {size.width(), size.height()};
}

std::optional<QByteArray> encodePNG(const QImage& image)
{
    if (image.isNull()) {
        return std::nullopt;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<CanonicalPNG> canonicalPNG(const QByteArray& data)
{
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader;
    prepareReader(reader, buffer);
    // Keeps the pixels in stored order, so the width and height returned below are those of the
    // PNG itself and can differ from imagePixelSize for a turned image.
    reader.setAutoTransform(false);
    // Never decode beyond the pixel bound; when the header tells no size, the allocation limit still holds.
    if (const auto count = pixelCount(reader.size()); count && *count > kMaxDecodedPixels) {
        return std::nullopt;
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        return std::nullopt;
    }
    auto png = encodePNG(image);
    if (!png) {
        return std::nullopt;
    }
    return CanonicalPNG {std::move(*png), image.width(), image.height()};
}

std::optional<QByteArray> makeImageThumbnail(const QByteArray& data, int maxPixelSize)
{
    if (maxPixelSize <= 0) {
        return std::nullopt;
    }
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader;
    prepareReader(reader, buffer);
    reader.setAutoTransform(true);

    const QSize size = reader.size();
    if (size.isValid() && size.width() > 0 && size.height() > 0) {
        // A handler that scales while decoding need not build the full image, so the pixel bound
        // applies only to the others, where the reader decodes at full size and scales afterwards.
        const bool scalesWhileDecoding = reader.supportsOption(QImageIOHandler::ScaledSize);
        if (!scalesWhileDecoding && *pixelCount(size) > kMaxDecodedPixels) {
            return std::nullopt;
        }
        if (size.width() > maxPixelSize || size.height() > maxPixelSize) {
            // The limits are equal on both sides, so the result still fits when the reader applies
            // a quarter turn after scaling. With a limit of 256, 4000 x 3000 becomes 256 x 192.
            QSize scaled = size.scaled(maxPixelSize, maxPixelSize, Qt::KeepAspectRatio);
            // Integer scaling can round the short side down to 0: 10000 x 10 gives 256 x 0, raised
            // here to 256 x 1.
            scaled = scaled.expandedTo(QSize(1, 1));
            reader.setScaledSize(scaled);
        }
    }
    QImage image = reader.read();
    if (image.isNull()) {
        return std::nullopt;
    }
    // Catches images whose header told no size, for which no scaled size was set above.
    if (image.width() > maxPixelSize || image.height() > maxPixelSize) {
        image = image.scaled(maxPixelSize, maxPixelSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return encodePNG(image);
}

ImageArtifacts makeImageArtifacts(const QByteArray& data, qint64 cap)
{
    ImageArtifacts result;
    // Made before the blob is chosen and independent of it, so a preview-only result can still
    // carry a thumbnail.
    result.thumbnail = makeImageThumbnail(data, kThumbnailMaxPixelSize);
    result.byteSize = data.size();

    const std::optional<PixelSize> readSize = imagePixelSize(data);
    const qint64 copiedBytes = data.size();
    const bool copiedFits = copiedBytes <= cap;

    // Falls back to the bytes as copied, or to no blob when they exceed the cap. It leaves hash
    // and size alone; each caller sets the hash, and the size where one is known.
    auto storeCopied = [&] {
        if (copiedFits) {
            result.canonicalData = data;
            result.isPreviewOnly = false;
        } else {
            result.canonicalData.reset();
            result.isPreviewOnly = true;
        }
        result.storedIsCanonicalPNG = false;
    };

    // Pixel sides are bounded by int, so their product always fits in 64 bits.
    if (readSize && readSize->width * readSize->height > kMaxDecodedPixels) {
        // Too many pixels to decode for a PNG, for example 12,000 x 9,000 = 108,000,000, so the
        // hash has to come from the copied bytes.
        storeCopied();
        result.contentHash = sha256Hex(data);
        result.width = readSize->width;
        result.height = readSize->height;
        return result;
    }
    // With no readable size and too many bytes to store, the PNG attempt is skipped, and width and
    // height stay 0.
    if (!readSize && !copiedFits) {
        storeCopied();
        result.contentHash = sha256Hex(data);
        return result;
    }

    const std::optional<CanonicalPNG> png = canonicalPNG(data);
    const bool pngFits = png && png->data.size() <= cap;
    // The PNG wins when it is within the cap and either the copied bytes are not or it is no
    // larger than they are; a tie goes to the PNG. With a 50 MiB cap, a 60 MiB bitmap whose PNG
    // takes 10 MiB is stored as PNG, while a 2 MiB JPEG whose PNG takes 9 MiB stays as copied.
    if (pngFits && (!copiedFits || png->data.size() <= copiedBytes)) {
        result.canonicalData = png->data;
        result.isPreviewOnly = false;
        result.storedIsCanonicalPNG = true;
        result.contentHash = sha256Hex(png->data);
        result.width = png->width;
        result.height = png->height;
        return result;
    }

    storeCopied();
    // The PNG is hashed even though the copied bytes are stored, so the hash does not depend on
    // which of the two was smaller or fitted the cap.
    result.contentHash = sha256Hex(png ? png->data : data);
    // The oriented size comes first because the copied bytes keep their orientation tag; the
    // decoded size serves only when the header gave none.
    if (readSize) {
        result.width = readSize->width;
        result.height = readSize->height;
    } else if (png) {
        result.width = png->width;
        result.height = png->height;
    }
    return result;
}

} // namespace tovanel
