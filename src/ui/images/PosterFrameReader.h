#pragma once

#include "platform/Cancellation.h"

#include <QImage>
#include <QString>

#include <optional>

namespace tovanel {

// The poster frame of a movie file, read with libavformat and libavcodec: the frames at the candidate times
// (FileContentPreviewPolicy::posterFractions of the duration) are tried in order and the first that is not nearly
// black is the poster; when all are dark, the last one decoded. Each frame is scaled into maxPixel × maxPixel (never
// enlarged) and turned by the stream's display matrix.
//
// Blocking: run it on the pool. The file is hostile input: what probing may read is bounded, a frame may claim no
// more than kMaxFramePixels, and each candidate is given up after kCandidateTimeLimitMs. A cancelled token stops the
// work between candidates and inside reads, and then nothing is returned.
class PosterFrameReader {
public:
    static constexpr int kCandidateTimeLimitMs = 2000;
    static constexpr qint64 kMaxFramePixels = 8192LL * 8192;
    static constexpr int kProbeBytes = 5'000'000;
    static constexpr int kAnalyzeMicroseconds = 5'000'000;

    static std::optional<QImage> posterFrame(
        const QString& path, int maxPixel, const CancellationToken& cancel = CancellationToken());
};

} // namespace tovanel
