#pragma once

// HEIC pictures for the tests, made by libheif's own HEVC encoder (x265, in Debian's libheif1).

#include <QByteArray>
#include <QImage>

namespace tovanel::testing {

// The picture as a HEIC file whose rotation and mirroring are the EXIF-numbered `orientation` (1 as it is, 6 a
// quarter turn clockwise, ...): a reader shows it turned so. A picture with an alpha channel keeps it. Empty when
// the encoder fails.
QByteArray encodedHeic(const QImage& picture, int quality = 90, int orientation = 1);

// The same file under another major brand ("mif1": the generic HEIF brand many cameras write), its compatible
// brands unchanged.
QByteArray withMajorBrand(QByteArray heif, const char* brand);

} // namespace tovanel::testing
