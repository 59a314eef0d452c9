#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

namespace tovanel {

// The pictures of image and SVG files for their content previews. Every call is blocking and runs on the pool,
// never on the GUI thread; the file is hostile input: a damaged, truncated or lying file gives nothing, never a crash,
// and nothing larger than the requested size (or a bounded full decode where the format cannot scale) is made. A path
// may be in the escaped form of FilePathBytes: the file is opened by its bytes, whatever its name.
namespace FilePictureMaker {

// A picture whose longest side is at most maxPixel, decoded scaled where the format allows, turned upright by its
// orientation tag, made from the full image (never an embedded thumbnail). Nothing for SVG files and non-images.
std::optional<QImage> imageThumbnail(const QString& path, int maxPixel);

// The bytes of an SVG file of at most svgByteLimit bytes; nothing for a larger, unreadable or non-SVG file.
std::optional<QByteArray> svgData(const QString& path);

// The drawing rendered with its longest side at maxPixel (a small drawing is enlarged); nothing when it does not parse
// or has no positive size.
std::optional<QImage> rasterizeSVG(const QByteArray& data, int maxPixel);

} // namespace FilePictureMaker

} // namespace tovanel
