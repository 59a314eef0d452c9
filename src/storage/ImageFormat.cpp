/*
 * Names an image format by comparing the leading bytes with known signatures in turn, the first
 * match deciding.
 */
#include "storage/ImageFormat.h"

#include "platform/HeifHeader.h"

namespace tovanel {

bool bytesMatchAt(const QByteArray& pattern, qsizetype offset, const QByteArray& bytes)
{
    // Subtracting the offset from the size avoids overflow in a sum. An offset past the end gives
    // a negative remainder and so no match.
    if (offset < 0 || bytes.size() - offset < pattern.size()) {
        return false;
    }
    return QByteArrayView(bytes).sliced(offset, pattern.size()) == pattern;
}

std::optional<QString> imageFormatFromMagic(const QByteArray& data)
{
    const QByteArray head = data.left(16);

    if (bytesMatchAt(QByteArray::fromHex("89504E470D0A1A0A"), 0, head)) {
        return QStringLiteral("png");
    }
    if (bytesMatchAt(QByteArray::fromHex("FFD8FF"), 0, head)) {
        return QStringLiteral("jpg");
    }
    if (bytesMatchAt(QByteArrayLiteral("GIF8"), 0, head)) {
        return QStringLiteral("gif");
    }
    if (bytesMatchAt(QByteArrayLiteral("BM"), 0, head)) {
        return QStringLiteral("bmp");
    }
    if (bytesMatchAt(QByteArray::fromHex("49492A00"), 0, head)
        || bytesMatchAt(QByteArray::fromHex("4D4D002A"), 0, head)) {
        return QStringLiteral("tiff");
    }
    // RIFF also opens other kinds of file, such as WAV audio, so the tag at byte 8 has to match
    // too.
    if (bytesMatchAt(QByteArrayLiteral("RIFF"), 0, head) && bytesMatchAt(QByteArrayLiteral("WEBP"), 8, head)) {
        return QStringLiteral("webp");
    }
    // The brand fills bytes 8 to 11, hence the minimum of 12. The two AVIF brands are tested
    // first, so they give "avif" whatever isHeifHeader makes of the head.
    if (head.size() >= 12 && bytesMatchAt(QByteArrayLiteral("ftyp"), 4, head)) {
        const QByteArray brand = head.mid(8, 4);
        if (brand == "avif" || brand == "avis") {
            return QStringLiteral("avif");
        }
        if (isHeifHeader(head)) {
            return QStringLiteral("heic");
        }
    }
    return std::nullopt;
}

} // namespace tovanel
