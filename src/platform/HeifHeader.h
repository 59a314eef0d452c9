#pragma once

#include <QByteArrayView>

namespace tovanel {

// How many leading bytes of a file isHeifHeader looks at, at most: its file-type box with a dozen brands.
inline constexpr qsizetype kHeifHeaderBytes = 64;

// Whether a file's leading bytes are the file-type box of a HEIF file of HEVC pictures, the kind phones and cameras
// write as .heic and .heif: a brand of HEVC among its major and compatible brands, or the generic HEIF brand with no
// brand of AV1 beside it (HEIF of AV1 pictures is an AVIF). Reads no further than the box, nor than kHeifHeaderBytes.
bool isHeifHeader(QByteArrayView leadingBytes);

} // namespace tovanel
