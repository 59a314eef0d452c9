#include "clipboard/FileContentPreviewPolicy.h"

#include <QFileInfo>
#include <QMimeDatabase>

namespace tovanel::FileContentPreviewPolicy {

namespace {

bool conformsTo(const QMimeType& type, QLatin1StringView topLevel)
{
    if (type.name().startsWith(topLevel)) {
        return true;
    }
    const QStringList ancestors = type.allAncestors();
    return std::any_of(
        ancestors.cbegin(), ancestors.cend(), [topLevel](const QString& name) { return name.startsWith(topLevel); });
}

} // namespace

std::optional<QMimeType> utType(const QString& path)
{
    const QString fileName = QFileInfo(path).fileName();
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot <= 0 || dot == fileName.size() - 1) {
        return std::nullopt;
    }
    static const QMimeDatabase database;
    const QMimeType type = database.mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    if (!type.isValid()) {
        return std::nullopt;
    }
    return type;
}

bool isImageOrMovie(const QString& path)
{
    const auto type = utType(path);
    return type && (conformsTo(*type, QLatin1StringView("image/")) || conformsTo(*type, QLatin1StringView("video/")));
}

bool isMovie(const QString& path)
{
    const auto type = utType(path);
    return type && conformsTo(*type, QLatin1StringView("video/"));
}

} // namespace tovanel::FileContentPreviewPolicy
