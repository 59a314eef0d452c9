/*
 * Decides from a path's extension alone which preview a file gets, and works out the numbers
 * needed to make it: poster times, dark-frame tests, decode sizes and a stamp of the file's state.
 * The kind tests rest on utType, and isImageOrMovie and isMovie just read the answer of
 * previewKind, so the order of the tests lives in one place. Only fingerprint looks at the file
 * itself, and it blocks while it does.
 */
#include "clipboard/FileContentPreviewPolicy.h"

#include "clipboard/FilePathBytes.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

#include <algorithm>
#include <cmath>
#include <sys/stat.h>

namespace tovanel::FileContentPreviewPolicy {

namespace {

// Tests the type's own name, then everything it inherits from, so a format registered beneath
// another is still recognised. With prefix set, name is a family such as "image/"; otherwise the
// match is exact.
bool conformsTo(const QMimeType& type, QLatin1StringView name, bool prefix)
{
    const auto matches
        = [name, prefix](const QString& candidate) { return prefix ? candidate.startsWith(name) : candidate == name; };
    if (matches(type.name())) {
        return true;
    }
    const QStringList ancestors = type.allAncestors();
    return std::any_of(ancestors.cbegin(), ancestors.cend(), matches);
}

constexpr QLatin1StringView kImage("image/");
constexpr QLatin1StringView kVideo("video/");
constexpr QLatin1StringView kSvg("image/svg+xml");

} // namespace

std::optional<QMimeType> utType(const QString& path)
{
    const QString fileName = QFileInfo(path).fileName();
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // Turns away "README" (no dot, -1), ".bashrc" (only a leading dot, 0) and "name." (nothing
    // after the dot).
    if (dot <= 0 || dot == fileName.size() - 1) {
        return std::nullopt;
    }
    static const QMimeDatabase database;
    // MatchExtension keeps the database from opening the file, so a missing path gets the same
    // answer as an existing one.
    const QMimeType type = database.mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    if (!type.isValid()) {
        return std::nullopt;
    }
    return type;
}

bool isImageOrMovie(const QString& path)
{
    return previewKind(path).has_value();
}

bool isMovie(const QString& path)
{
    return previewKind(path) == FileContentPreviewKind::video;
}

bool isSvg(const QString& path)
{
    const auto type = utType(path);
    return type && conformsTo(*type, kSvg, false);
}

std::optional<FileContentPreviewKind> previewKind(const QString& path)
{
    const auto type = utType(path);
    if (!type) {
        return std::nullopt;
    }
    if (conformsTo(*type, kSvg, false)) {
        return FileContentPreviewKind::image;
    }
    if (conformsTo(*type, kVideo, true)) {
        return FileContentPreviewKind::video;
    }
    if (conformsTo(*type, kImage, true)) {
        return FileContentPreviewKind::image;
    }
    return std::nullopt;
}

double posterTime(double fraction, double durationSeconds)
{
    // The negated comparison also catches NaN, for which "> 0" is false.
    if (!(durationSeconds > 0) || !std::isfinite(durationSeconds)) {
        return kFallbackPosterTime;
    }
    const double t = std::clamp(fraction * durationSeconds, kEarliestPosterTime, kLatestPosterTime);
    // The cap comes last so that it beats the 1 s minimum: a 0.5 s clip at fraction 0.08 gives
    // 0.04, is clamped to 1, then cut to 0.45. A clip shorter than the margin gets 0, not a
    // negative time.
    const double cap = std::max(0.0, durationSeconds - kPosterEndMargin);
    return std::min(cap, t);
}

std::int64_t posterTicks(double seconds)
{
    return std::llround(seconds * kPosterTimescale);
}

double luminance(QRgb pixel)
{
    return (0.299 * qRed(pixel) + 0.587 * qGreen(pixel) + 0.114 * qBlue(pixel)) / 255.0;
}

bool isDarkFrame(QRgb averagedPixel)
{
    // A grey of 15 gives 0.0588 and is dark; 16 gives 0.0627 and is not.
    return luminance(averagedPixel) < darkFrameThreshold;
}

QSizeF svgRasterSize(const QSizeF& natural, int maxPixel)
{
    if (!(natural.width() > 0) || !(natural.height() > 0) || maxPixel <= 0) {
        return {};
    }
    const double scale = maxPixel / std::max(natural.width(), natural.height());
    return natural * scale;
}

QSize fittedSize(const QSize& natural, int maxPixel)
{
    if (natural.isEmpty() || maxPixel <= 0) {
        return {};
    }
    const int longest = std::max(natural.width(), natural.height());
    if (longest <= maxPixel) {
        return natural;
    }
    const double scale = static_cast<double>(maxPixel) / longest;
    // Each side is rounded by itself, and a very thin picture could lose one: 5000 × 2 into 100
    // scales by 0.02, the height rounds to 0 and is raised to 1.
    return QSize(std::max(1, static_cast<int>(std::lround(natural.width() * scale))),
        std::max(1, static_cast<int>(std::lround(natural.height() * scale))));
}

QString fingerprintText(std::uint64_t inode, std::int64_t size, std::int64_t modifiedSeconds,
    std::int64_t modifiedNanoseconds, std::int64_t changedSeconds, std::int64_t changedNanoseconds)
{
    // The nanoseconds are not zero-padded, so 900.5 means 900 s and 5 ns: compare stamps as text,
    // never as decimal fractions.
    return QStringLiteral("%1-%2-%3.%4-%5.%6")
        .arg(inode)
        .arg(size)
        .arg(modifiedSeconds)
        .arg(modifiedNanoseconds)
        .arg(changedSeconds)
        .arg(changedNanoseconds);
}

// stat follows symbolic links, so a link gets its target's stamp. The change time is part of it
// because a program can set the modification time back, which still moves the change time.
std::optional<QString> fingerprint(const QString& path)
{
    struct stat info { };
    // The path's own bytes: a name that is not UTF-8 comes in the escaped form of FilePathBytes.
    if (path.isEmpty() || ::stat(FilePathBytes::unescaped(path).constData(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    return fingerprintText(static_cast<std::uint64_t>(info.st_ino), static_cast<std::int64_t>(info.st_size),
        info.st_mtim.tv_sec, info.st_mtim.tv_nsec, info.st_ctim.tv_sec, info.st_ctim.tv_nsec);
}

} // namespace tovanel::FileContentPreviewPolicy
