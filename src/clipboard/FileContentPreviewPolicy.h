#pragma once

#include <QMimeType>
#include <QString>

#include <optional>

namespace tovanel::FileContentPreviewPolicy {

// The type a file path names by its extension (the shared MIME database); nothing for a path without an extension.
// An extension nobody knows gives the generic data type.
std::optional<QMimeType> utType(const QString& path);

// Whether the path's extension names an image or a movie (a type that is, or inherits from, image/* or video/*);
// false without an extension.
bool isImageOrMovie(const QString& path);

// Whether the path's extension names a movie.
bool isMovie(const QString& path);

} // namespace tovanel::FileContentPreviewPolicy
