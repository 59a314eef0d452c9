/*
 * Derives the SHA-256 keys by which equal clipboard items are recognised, and converts between
 * bytes and hexadecimal text. Text is hashed as a kind prefix, a U+0001 separator and the text
 * with its line breaks unified, so the same words under two kinds get different keys. Images with
 * data and certain file lists take their own route over raw bytes; the rest ends in the text hash.
 * The functions keep no state, but the exact key layout matters: hashes made under another layout
 * no longer match.
 */
#include "storage/ContentHash.h"

#include "clipboard/ClassifiedContent.h"
#include "clipboard/RichPasteboardPayload.h"
#include "storage/Sha256.h"

#include <algorithm>

namespace tovanel {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

// Returns 0 to 15, or -1 for anything but an ASCII hexadecimal digit; dataFromHex tests for the
// negative value.
int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (u >= u'a' && u <= u'f') {
        return u - u'a' + 10;
    }
    if (u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    return -1;
}

// The letter case is part of the hashed key in editedContentHash, so changing it would change the
// hash.
QString uuidText(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

} // namespace

QString hexEncodedString(const QByteArray& bytes)
{
    QString text(bytes.size() * 2, Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        // Where char is signed, a byte from 0x80 up would be negative and index outside the digit
        // table. As unsigned, 0xAB is 171: 171 >> 4 is 10, giving 'a', and 171 & 0x0f is 11,
        // giving 'b'.
        const auto value = static_cast<unsigned char>(byte);
        *out++ = QLatin1Char(kHexDigits[value >> 4]);
        *out++ = QLatin1Char(kHexDigits[value & 0x0f]);
    }
    return text;
}

QStringList hexDigestString(const QByteArray& digest)
{
    QStringList pairs;
    pairs.reserve(digest.size());
    for (const char byte : digest) {
        pairs.append(hexEncodedString(QByteArray(1, byte)));
    }
    return pairs;
}

QByteArray sha256Digest(const QByteArray& data)
{
    return Sha256::of(data);
}

QString sha256Hex(const QByteArray& data)
{
    return hexEncodedString(sha256Digest(data));
}

std::optional<QByteArray> dataFromHex(const QString& text)
{
    if (text.size() % 2 != 0) {
        return std::nullopt;
    }
    // Empty text passes the parity test and yields an empty array, which is a success and not the
    // same as nullopt.
    QByteArray bytes(text.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const int high = hexValue(text.at(2 * i));
        const int low = hexValue(text.at(2 * i + 1));
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // For "4f", high is 4 and low is 15, so the byte is 64 | 15 = 79.
        bytes[i] = static_cast<char>((high << 4) | low);
    }
    return bytes;
}

QString normalizedLineBreaks(const QString& text)
{
    if (!text.contains(QLatin1Char('\r'))) {
        return text;
    }
    QString result = text;
    // CR LF has to go first: replacing single CRs before it would turn each pair into two line
    // feeds.
    result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

QString textContentHash(const QString& text, ClipboardContentType kind)
{
    const QString key = contentTypeRawValue(kind) + QChar(0x0001) + normalizedLineBreaks(text);
    return sha256Hex(key.toUtf8());
}

QString editedContentHash(const QString& text, ClipboardContentType kind, const QUuid& id)
{
    const QChar separator(0x0001);
    const QString key = contentTypeRawValue(kind) + separator + uuidText(id) + separator + QStringLiteral("edited")
        + separator + normalizedLineBreaks(text);
    return sha256Hex(key.toUtf8());
}

QString clipContentHash(const ClassifiedContent& content)
{
    // An image without data falls through to the hash of its text.
    if (content.kind == ClipboardContentType::Image && content.imageData) {
        return sha256Hex(*content.imageData);
    }
    // A copy of several files is a different item from a copy of its first file alone: the whole list counts, as the
    // bytes of its paths (the UTF-8 of their text when every name is UTF-8), so that names that are not UTF-8 stay
    // apart. Linear in the length of the list.
    if (content.kind == ClipboardContentType::File && content.richSnapshot) {
        const QList<FilePathBytes::LocalFile> files = RichPasteboardPayload::localFiles(*content.richSnapshot);
        const bool allUtf8 = std::all_of(
            files.cbegin(), files.cend(), [](const FilePathBytes::LocalFile& file) { return file.path.isValidUtf8(); });
        // A single file with a UTF-8 path, or an empty list, uses the text hash at the end
        // instead.
        if (files.size() > 1 || (!files.isEmpty() && !allUtf8)) {
            QByteArray key = contentTypeRawValue(content.kind).toUtf8() + "\x01" + FilePathBytes::pathLines(files);
            // The same line break rule as normalizedLineBreaks, applied to bytes, because decoding
            // a path that is not UTF-8 would replace its invalid bytes and could make different
            // names equal.
            if (key.contains('\r')) {
                key.replace("\r\n", "\n");
                key.replace('\r', '\n');
            }
            return sha256Hex(key);
        }
    }
    return textContentHash(content.text, content.kind);
}

} // namespace tovanel
