/*
 * Builds small HEIF files in memory for tests. The encoding path copies a QImage row by row into a
 * libheif image, compresses it as HEVC and lets the context write the file into a QByteArray
 * through a callback. A libheif call whose result is checked ends the function with an empty array
 * when it fails. Rebranding works on the finished bytes alone and needs no libheif.
 */
#include "support/HeifFixture.h"

#include <cstring>
#include <libheif/heif.h>
#include <memory>

namespace tovanel::testing {

namespace {

// Passed to heif_context_write as its sink, with the target QByteArray as user data. It appends,
// so output delivered in several pieces still ends up in order.
heif_error appendTo(heif_context*, const void* data, size_t size, void* bytes)
{
    static_cast<QByteArray*>(bytes)->append(static_cast<const char*>(data), qsizetype(size));
    return {heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

} // namespace

QByteArray encodedHeic(const QImage& picture, int quality, int orientation)
{
    const bool alpha = picture.hasAlphaChannel();
    // These formats fix the byte order in memory as R, G, B and optionally A, which is what the
    // interleaved chroma chosen below expects.
    const QImage pixels = picture.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const std::unique_ptr<heif_context, void (*)(heif_context*)> context(heif_context_alloc(), heif_context_free);
    heif_encoder* encoder = nullptr;
    if (heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC, &encoder).code != heif_error_Ok) {
        return {};
    }
    // Declared after the context, so the encoder is released before the context is freed.
    const std::unique_ptr<heif_encoder, void (*)(heif_encoder*)> heldEncoder(encoder, heif_encoder_release);
    heif_encoder_set_lossy_quality(encoder, quality);
    heif_encoder_set_logging_level(encoder, 0);
    heif_encoder_set_parameter(encoder, "preset", "ultrafast"); // large fixtures in a fraction of a second

    heif_image* image = nullptr;
    if (heif_image_create(pixels.width(), pixels.height(), heif_colorspace_RGB,
            alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, &image)
            .code
        != heif_error_Ok) {
        return {};
    }
    const std::unique_ptr<heif_image, void (*)(const heif_image*)> heldImage(image, heif_image_release);
    if (heif_image_add_plane(image, heif_channel_interleaved, pixels.width(), pixels.height(), 8).code
        != heif_error_Ok) {
        return {};
    }
    int stride = 0;
    uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    // Only pixel bytes are copied, because the two row lengths may differ: an RGB picture 5 pixels
    // wide has 15 bytes of pixels in a 16-byte QImage row, while libheif reports its own stride.
    const size_t rowBytes = size_t(pixels.width()) * (alpha ? 4 : 3);
    for (int y = 0; y < pixels.height(); ++y) {
        std::memcpy(plane + qsizetype(y) * stride, pixels.constScanLine(y), rowBytes);
    }

    const std::unique_ptr<heif_encoding_options, void (*)(heif_encoding_options*)> options(
        heif_encoding_options_alloc(), heif_encoding_options_free);
    options->image_orientation = heif_orientation(orientation);
    if (heif_context_encode_image(context.get(), image, encoder, options.get(), nullptr).code != heif_error_Ok) {
        return {};
    }
    QByteArray bytes;
    heif_writer writer {1, appendTo};
    if (heif_context_write(context.get(), &writer, &bytes).code != heif_error_Ok) {
        return {};
    }
    return bytes;
}

QByteArray withMajorBrand(QByteArray heif, const char* brand)
{
    // Bytes 8 to 11 hold the major brand, after the 4-byte box size and "ftyp". Swapping four
    // bytes for four keeps the box sizes and offsets valid; a shorter file or a brand of another
    // length comes back unchanged.
    if (heif.size() >= 12 && std::strlen(brand) == 4) {
        heif.replace(8, 4, brand, 4);
    }
    return heif;
}

} // namespace tovanel::testing
