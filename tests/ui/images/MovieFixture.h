#pragma once

#include <QColor>
#include <QSize>
#include <QString>

#include <functional>

namespace tovanel::testing {

// Writes a small movie with libavcodec and libavformat: `frames` frames at `fps`, each filled with the colour
// `colorAt` gives for its time in seconds. The codec is "mpeg4" (always built in) unless another encoder is named
// and present. False when it could not be written.
bool writeMovie(const QString& path, QSize size, int fps, int frames, const std::function<QColor(double)>& colorAt,
    const char* encoder = "mpeg4");

} // namespace tovanel::testing
