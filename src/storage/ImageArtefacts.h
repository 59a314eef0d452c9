#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QImage;

namespace tovanel {

// What the image pipeline makes of one captured or migrated image: the bytes to keep as its blob, its thumbnail,
// the content hash its row is keyed by and its pixel size.
struct ImageArtifacts {
    // The bytes to store as the image blob: the PNG re-encoding or the bytes as copied; none when only the thumbnail
    // stands for the image.
    std::optional<QByteArray> canonicalData;
    // PNG thumbnail, longest side at most 256 pixels; none when it could not be made.
    std::optional<QByteArray> thumbnail;
    // 64 lower-case hexadecimal digits: SHA-256 of the PNG re-encoding when one was made, else of the copied bytes.
    QString contentHash;
    qint64 width = 0;
    qint64 height = 0;
    // True when no image blob is stored.
    bool isPreviewOnly = false;
    // Number of bytes of the copied image data, whatever is stored.
    qint64 byteSize = 0;
    // True when canonicalData is the PNG re-encoding.
    bool storedIsCanonicalPNG = false;

    bool operator==(const ImageArtifacts&) const = default;
};

// The largest stored image blob: 50 MiB.
inline constexpr qint64 kImageBlobCap = 52'428'800;
// Images with more pixels than this are never decoded in full.
inline constexpr qint64 kMaxDecodedPixels = 100'000'000;
// The longest side of a stored thumbnail.
inline constexpr int kThumbnailMaxPixelSize = 256;

struct PixelSize {
    qint64 width = 0;
    qint64 height = 0;
    bool operator==(const PixelSize&) const = default;
};

struct CanonicalPNG {
    QByteArray data;
    qint64 width = 0; // of the decoded image, orientation not applied
    qint64 height = 0;
};

// Turns copied image bytes into the artefacts to store. Never fails: unreadable images give the copied bytes, or a
// preview-only result, with the hash of the copied bytes.
ImageArtifacts makeImageArtifacts(const QByteArray& data, qint64 cap = kImageBlobCap);

// Pixel width and height of the first image without decoding it; swapped for an orientation with a quarter turn
// (EXIF 5 to 8). Nothing when the data cannot be read or a side is not above 0.
std::optional<PixelSize> imagePixelSize(const QByteArray& data);

// Decodes the first image (orientation not applied) and re-encodes it as PNG. Nothing when the data cannot be
// decoded, holds more than kMaxDecodedPixels pixels, or the encoding fails.
std::optional<CanonicalPNG> canonicalPNG(const QByteArray& data);

// A PNG thumbnail of the first image, orientation applied, longest side at most maxPixelSize. Nothing when it cannot
// be made without decoding more than kMaxDecodedPixels pixels at full size.
std::optional<QByteArray> makeImageThumbnail(const QByteArray& data, int maxPixelSize = kThumbnailMaxPixelSize);

// The image as PNG bytes; nothing when it is null or the encoder fails.
std::optional<QByteArray> encodePNG(const QImage& image);

} // namespace tovanel
