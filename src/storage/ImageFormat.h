#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tovanel {

// True when `bytes` is long enough to hold `pattern` at `offset` and holds it there.
bool bytesMatchAt(const QByteArray& pattern, qsizetype offset, const QByteArray& bytes);

// The image format that the leading bytes announce ("png", "jpg", "gif", "bmp", "tiff", "webp", "avif", "heic"),
// judged from the first 16 bytes only; nothing for anything else. Used to give a readable copy of a blob the
// extension of what it really holds.
std::optional<QString> imageFormatFromMagic(const QByteArray& data);

} // namespace tovanel
