/*
 * Turns the primary picture of a HEIF file into a QImage in two stages: parse() takes the device's
 * bytes into memory and opens them with libheif, and read() decodes the picture and copies its
 * rows. option() and read() both start parse() themselves, so the size can be asked before or
 * after the pixels. m_state ties the calls together: it leaves unread once, for parsed or failed,
 * and goes from parsed to done at the first read(). The libheif calls go through the function
 * table kept in HeifFile.
 */
#include "platform/linux/HeifImageHandler.h"

#include "platform/HeifHeader.h"
#include "platform/Log.h"
#include "platform/linux/HeifFunctions.h"

#include <QSize>
#include <QVariant>

#include <cstring>

namespace tovanel {

namespace {

// libheif reads a file from memory, so the whole file is read first: a file larger than any photograph is refused
// before it is read rather than held in memory for a preview.
constexpr qint64 kLargestFileBytes = qint64(256) << 20;

void noteFailure(const QString& reason)
{
    log::Logger(QStringLiteral("images")).debug(QStringLiteral("reading a HEIF picture failed: ") + reason);
}

// Logs the reason itself, so that callers can chain libheif calls and simply give up at the first
// false.
bool succeeded(const heif_error& error)
{
    if (error.code == heif_error_Ok) {
        return true;
    }
    noteFailure(QString::fromUtf8(error.message));
    return false;
}

} // namespace

// An open file and its primary picture.
struct HeifFile {
    const HeifFunctions* heif = nullptr;
    heif_context* context = nullptr;
    heif_image_handle* primary = nullptr;

    // The picture as shown: libheif gives the size after the file's rotation.
    QSize shownSize() const
    {
        return QSize(heif->heif_image_handle_get_width(primary), heif->heif_image_handle_get_height(primary));
    }

    // Also runs when parse() stops half way, hence the null checks: the context may exist without
    // a picture. The picture is released before the context it came from.
    ~HeifFile()
    {
        if (primary != nullptr) {
            heif->heif_image_handle_release(primary);
        }
        if (context != nullptr) {
            heif->heif_context_free(context);
        }
    }
};

HeifImageHandler::HeifImageHandler() = default;

// Defined here because deleting m_file needs the whole HeifFile type. Members are destroyed in
// reverse order of declaration, so the context is freed before m_bytes, which it reads in place.
HeifImageHandler::~HeifImageHandler() = default;

bool HeifImageHandler::canRead(QIODevice* device)
{
    return device != nullptr && device->isReadable() && isHeifHeader(device->peek(kHeifHeaderBytes));
}

bool HeifImageHandler::canRead() const
{
    // After parse() the device has been read past the header, so the state answers instead of
    // another look at the bytes. Once the picture is read the answer is no, as there is no second
    // one.
    const bool readable = m_state == State::parsed || (m_state == State::unread && canRead(device()));
    if (readable) {
        setFormat("heic");
    }
    return readable;
}

bool HeifImageHandler::parse() const
{
    // A picture already read still counts as parsed here, so option() can give its size
    // afterwards; read() checks for done itself.
    if (m_state != State::unread) {
        return m_state == State::parsed || m_state == State::done;
    }
    // Set before anything can go wrong: each early return below leaves the handler failed, and the
    // consumed device is not tried again.
    m_state = State::failed;
    QIODevice* source = device();
    if (!canRead(source)) {
        return false;
    }
    // A device that tells its size is not read at all when it is too large; another is read one byte past the bound.
    const bool tooLarge = !source->isSequential() && source->size() - source->pos() > kLargestFileBytes;
    if (!tooLarge) {
        m_bytes = source->read(kLargestFileBytes + 1);
    }
    if (tooLarge || m_bytes.size() > kLargestFileBytes) {
        m_bytes.clear();
        noteFailure(QStringLiteral("the file is larger than %1 bytes").arg(kLargestFileBytes));
        return false;
    }
    const HeifFunctions* heif = HeifFunctions::get();
    if (heif == nullptr) {
        return false;
    }
    auto file = std::make_unique<HeifFile>();
    file->heif = heif;
    file->context = heif->heif_context_alloc();
    // Each step needs the one before it, and the chain stops at the first failure; `file` then
    // frees what was opened. From here on m_bytes must not change while the context lives.
    if (file->context == nullptr
        || !succeeded(heif->heif_context_read_from_memory_without_copy(
            file->context, m_bytes.constData(), size_t(m_bytes.size()), nullptr))
        || !succeeded(heif->heif_context_get_primary_image_handle(file->context, &file->primary))) {
        return false;
    }
    m_file = std::move(file);
    m_state = State::parsed;
    return true;
}

QVariant HeifImageHandler::option(ImageOption option) const
{
    if (option != Size || !parse()) {
        return {};
    }
    return m_file->shownSize();
}

bool HeifImageHandler::supportsOption(ImageOption option) const
{
    return option == Size;
}

bool HeifImageHandler::read(QImage* image)
{
    if (m_state == State::done || !parse()) {
        return false;
    }
    // Set before decoding, so a failed decode is not repeated by another call.
    m_state = State::done;
    const HeifFunctions& heif = *m_file->heif;
    const bool alpha = heif.heif_image_handle_has_alpha_channel(m_file->primary) != 0;
    const bool premultiplied = alpha && heif.heif_image_handle_is_premultiplied_alpha(m_file->primary) != 0;
    // These formats have the byte order of the interleaved RGB and RGBA asked of libheif below,
    // which lets rows be copied as they are.
    const QImage::Format format = premultiplied ? QImage::Format_RGBA8888_Premultiplied
        : alpha                                 ? QImage::Format_RGBA8888
                                                : QImage::Format_RGB888;
    // Refused before decoding when the reader's allocation limit does not allow the picture.
    QImage result;
    const QSize shown = m_file->shownSize();
    if (!QImageIOHandler::allocateImage(shown, format, &result)) {
        noteFailure(QStringLiteral("no room for a picture of %1 × %2").arg(shown.width()).arg(shown.height()));
        return false;
    }

    heif_decoding_options* options = heif.heif_decoding_options_alloc();
    // The options carry the version of the library found at run time; the field exists from
    // version 2 on, and writing it in an older, shorter structure would go past its end.
    if (options != nullptr && options->version >= 2) {
        options->convert_hdr_to_8bit = 1; // 10- and 12-bit pictures come as 8 bits a channel, as Qt shows them
    }
    heif_image* decoded = nullptr;
    const heif_error error = heif.heif_decode_image(m_file->primary, &decoded, heif_colorspace_RGB,
        alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, options);
    if (options != nullptr) {
        heif.heif_decoding_options_free(options);
    }
    if (!succeeded(error)) {
        return false;
    }
    // Frees the decoded picture on every return below; `pixels` points into it and is valid only
    // as long.
    const std::unique_ptr<const heif_image, void (*)(const heif_image*)> held(decoded, heif.heif_image_release);
    int stride = 0;
    const uint8_t* pixels = heif.heif_image_get_plane_readonly(decoded, heif_channel_interleaved, &stride);
    const QSize size(heif.heif_image_get_width(decoded, heif_channel_interleaved),
        heif.heif_image_get_height(decoded, heif_channel_interleaved));
    // The decoded size decides how much is copied, so a result made for another size is allocated
    // anew.
    if (pixels == nullptr || (size != shown && !QImageIOHandler::allocateImage(size, format, &result))) {
        noteFailure(QStringLiteral("libheif gave no picture"));
        return false;
    }
    // Copied row by row because the two sides may pad rows differently: 5 RGB pixels take 15
    // bytes, while QImage starts each row at a multiple of 4 and uses 16.
    const qsizetype rowBytes = qsizetype(size.width()) * (alpha ? 4 : 3);
    for (int y = 0; y < size.height(); ++y) {
        std::memcpy(result.scanLine(y), pixels + qsizetype(y) * stride, size_t(rowBytes));
    }
    *image = std::move(result);
    return true;
}

} // namespace tovanel
