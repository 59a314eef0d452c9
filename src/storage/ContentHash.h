#pragma once

#include "core/ClipboardContentType.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

namespace tovanel {

struct ClassifiedContent;

// Content hashes: the de-duplication key of the history database (one row per value), always 64 lower-case
// hexadecimal digits of a SHA-256, plus the small hexadecimal routines shared by the storage and the backup code.

// Lower-case hexadecimal text of the bytes, two digits per byte in order ("%02x"), no separators; empty for empty.
QString hexEncodedString(const QByteArray& bytes);
// The same digits as a list of two-character texts, one per byte (callers join it without separator).
QStringList hexDigestString(const QByteArray& digest);
// SHA-256 of the bytes as 64 lower-case hexadecimal digits.
QString sha256Hex(const QByteArray& data);
inline QString sha256HexString(const QByteArray& data)
{
    return sha256Hex(data);
}
// The raw 32-byte SHA-256 digest.
QByteArray sha256Digest(const QByteArray& data);

// The bytes that hexadecimal text spells (either letter case), or nothing for odd length or a pair that is not hex.
std::optional<QByteArray> dataFromHex(const QString& text);

// The text with every CR LF, then every remaining CR, turned into LF.
QString normalizedLineBreaks(const QString& text);

// SHA-256 hex of kind raw value, U+0001, normalised text: the hash a fresh copy of the text gets.
QString textContentHash(const QString& text, ClipboardContentType kind);
// SHA-256 hex of kind, U+0001, the upper-case id, U+0001, "edited", U+0001, normalised text: an edited item's hash,
// distinct for every item, so an edited item never shares its row with another.
QString editedContentHash(const QString& text, ClipboardContentType kind, const QUuid& id);

// The hash of classified content: an image with data hashes its bytes as copied (no kind prefix); anything else
// hashes its text under its kind, a file item of several files the paths of them all, one a line.
QString clipContentHash(const ClassifiedContent& content);

} // namespace tovanel
