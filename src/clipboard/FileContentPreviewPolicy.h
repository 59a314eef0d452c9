#pragma once

#include <QMimeType>
#include <QRgb>
#include <QSizeF>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace tovanel {

// What a file's content preview shows: a picture of the file itself, or a poster frame of a movie.
enum class FileContentPreviewKind { image, video };

namespace FileContentPreviewPolicy {

// The type a file path names by its extension (the shared MIME database); nothing for a path without an extension.
// An extension nobody knows gives the generic data type.
std::optional<QMimeType> utType(const QString& path);

// Whether the path's extension names an image or a movie (a type that is, or inherits from, image/* or video/*);
// false without an extension.
bool isImageOrMovie(const QString& path);

// Whether the path's extension names a movie.
bool isMovie(const QString& path);

// Whether the path's extension names an SVG drawing (a type that is, or inherits from, image/svg+xml).
bool isSvg(const QString& path);

// The kind of preview a path gets by its extension, the types tested in the order SVG, movie, image (a type that is
// both a movie and an image is a movie); nothing for any other type. Nothing on disk is read.
std::optional<FileContentPreviewKind> previewKind(const QString& path);

// Poster frames: the fractions of the duration tried in order, their clamps, the margin kept before the end, the time
// used when the duration is unknown, the timescale of a requested time, and the mean luminance under which a frame
// counts as nearly black (a fade-in).
inline constexpr std::array<double, 3> posterFractions {0.08, 0.25, 0.5};
inline constexpr double kEarliestPosterTime = 1.0;
inline constexpr double kLatestPosterTime = 20.0;
inline constexpr double kPosterEndMargin = 0.05;
inline constexpr double kFallbackPosterTime = 0.3;
inline constexpr int kPosterTimescale = 600;
inline constexpr double darkFrameThreshold = 0.06;

// SVG drawings above this many bytes get no preview: rasterising is the one decode whose cost the file's author
// chooses freely.
inline constexpr qint64 svgByteLimit = 131072;

// The time of a poster candidate: fraction × duration clamped to 1…20 s, never closer than 0.05 s to the end; 0.3 s
// when the duration is not a positive finite number.
double posterTime(double fraction, double durationSeconds);
// The candidate time as a count of 1/600 s, the unit frames are asked for in.
std::int64_t posterTicks(double seconds);

// The luminance of one pixel (its red, green and blue; alpha ignored), 0…1.
double luminance(QRgb pixel);
// Whether a frame whose averaged pixel is this one counts as nearly black.
bool isDarkFrame(QRgb averagedPixel);

// The size an SVG drawing of that natural size is drawn at: its longest side becomes maxPixel, enlarged when it is
// smaller. An empty size for a drawing without a positive width and height.
QSizeF svgRasterSize(const QSizeF& natural, int maxPixel);

// The size a picture of that size is decoded at: fitted into maxPixel × maxPixel, never enlarged, at least 1 × 1.
QSize fittedSize(const QSize& natural, int maxPixel);

// The validity stamp of a file's preview, from one stat(2): "inode-size-mtime_s.mtime_ns-ctime_s.ctime_ns" in plain
// decimal (42-512-900.5-901.250). Nothing for a path that is missing, unreadable or not a regular file. The path may
// be in the escaped form of FilePathBytes (a name that is not UTF-8), as every path of the previews may. Blocking:
// never on the GUI thread.
std::optional<QString> fingerprint(const QString& path);
QString fingerprintText(std::uint64_t inode, std::int64_t size, std::int64_t modifiedSeconds,
    std::int64_t modifiedNanoseconds, std::int64_t changedSeconds, std::int64_t changedNanoseconds);

} // namespace FileContentPreviewPolicy

} // namespace tovanel
