/*
 * Makes a still picture of a movie file through libav. posterFrame opens the file, picks the video
 * stream and its decoder, then tries several positions in turn: Decoder seeks and decodes a frame,
 * toImage scales and turns it, and isNearlyBlack decides whether to go on. One Interrupt, holding
 * the cancellation and the time limit, is shared by the demuxer's callback, the decode loop and
 * posterFrame, which restarts it for each position. Every library call goes through av(), so
 * LibavFunctions::get must have been tested for null first.
 */
#include "ui/images/PosterFrameReader.h"

#include "clipboard/FileContentPreviewPolicy.h"
#include "clipboard/FilePathBytes.h"
#include "ui/images/LibavFunctions.h"

#include <QFile>
#include <QTransform>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <span>

namespace tovanel {

namespace {

using Clock = std::chrono::steady_clock;
namespace Policy = FileContentPreviewPolicy;

// The libraries' functions; posterFrame has found them before anything here runs.
const LibavFunctions& av()
{
    return *LibavFunctions::get();
}

// What the demuxer's blocking reads check: the caller's cancellation and the current candidate's time limit.
struct Interrupt {
    CancellationToken cancel;
    Clock::time_point deadline;

    bool expired() const { return cancel.isCancelled() || Clock::now() > deadline; }
    void restart() { deadline = Clock::now() + std::chrono::milliseconds(PosterFrameReader::kCandidateTimeLimitMs); }
};

int interruptCallback(void* opaque)
{
    // A nonzero answer makes libav abandon the blocking operation it is in.
    return static_cast<const Interrupt*>(opaque)->expired() ? 1 : 0;
}

// These deleters let unique_ptr release libav objects on every early return. Functions that take
// the address of a pointer null only the deleter's own copy.
struct FormatCloser {
    void operator()(AVFormatContext* context) const { av().avformat_close_input(&context); }
};
struct CodecCloser {
    void operator()(AVCodecContext* context) const { av().avcodec_free_context(&context); }
};
struct FrameCloser {
    void operator()(AVFrame* frame) const { av().av_frame_free(&frame); }
};
struct PacketCloser {
    void operator()(AVPacket* packet) const { av().av_packet_free(&packet); }
};
struct ScalerCloser {
    void operator()(SwsContext* context) const { av().sws_freeContext(context); }
};

// Prefers the stream's own length, counted in its time base: 900,000 ticks of 1/90000 are 10
// seconds. Otherwise it uses the container's length, which counts in AV_TIME_BASE units, and 0
// stands for unknown.
double durationSeconds(const AVFormatContext& format, const AVStream& stream)
{
    if (stream.duration != AV_NOPTS_VALUE && stream.duration > 0 && stream.time_base.den > 0) {
        return static_cast<double>(stream.duration) * av_q2d(stream.time_base);
    }
    if (format.duration != AV_NOPTS_VALUE && format.duration > 0) {
        return static_cast<double>(format.duration) / AV_TIME_BASE;
    }
    return 0;
}

// Degrees the picture turns clockwise to stand as it is meant to be seen.
double displayRotation(const AVStream& stream)
{
    const uint8_t* matrix = av().av_stream_get_side_data(&stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr);
    if (matrix == nullptr) {
        return 0;
    }
    const double counterClockwise = av().av_display_rotation_get(reinterpret_cast<const int32_t*>(matrix));
    // libav reports counterclockwise degrees, and NaN for a matrix it cannot use. A reported -90
    // becomes 90, a clockwise quarter turn; NaN becomes no turn.
    return std::isfinite(counterClockwise) ? -counterClockwise : 0;
}

std::optional<QImage> toImage(const AVFrame& frame, int maxPixel, double rotation)
{
    if (frame.width <= 0 || frame.height <= 0 || frame.format < 0) {
        return std::nullopt;
    }
    double displayWidth = frame.width;
    if (frame.sample_aspect_ratio.num > 0 && frame.sample_aspect_ratio.den > 0) {
        // Pixels need not be square: 720 wide with a 16:15 aspect is shown 768 wide. The clamp
        // keeps an absurd ratio in the file from stretching the picture beyond eight times its
        // width.
        displayWidth = std::clamp(frame.width * av_q2d(frame.sample_aspect_ratio), 1.0, 8.0 * frame.width);
    }
    const QSize target = Policy::fittedSize(QSize(static_cast<int>(std::lround(displayWidth)), frame.height), maxPixel);
    if (target.isEmpty()) {
        return std::nullopt;
    }
    // One pass converts the pixel format, corrects the aspect and scales to the target, so no
    // full-size RGB copy is made.
    std::unique_ptr<SwsContext, ScalerCloser> scaler(
        av().sws_getContext(frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), target.width(),
            target.height(), AV_PIX_FMT_RGB0, SWS_AREA, nullptr, nullptr, nullptr));
    if (!scaler) {
        return std::nullopt;
    }
    // RGBX8888 has the same byte order in memory as the scaler's RGB0 output; the two must be
    // changed together.
    QImage image(target, QImage::Format_RGBX8888);
    if (image.isNull()) {
        return std::nullopt;
    }
    // The output is packed into a single plane, so the other entries stay empty.
    uint8_t* planes[4] = {image.bits(), nullptr, nullptr, nullptr};
    int strides[4] = {static_cast<int>(image.bytesPerLine()), 0, 0, 0};
    // The scaler returns the number of rows it wrote; anything but the full height would leave
    // part of the image unset.
    if (av().sws_scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides) != target.height()) {
        return std::nullopt;
    }
    image = image.convertToFormat(QImage::Format_RGB32);
    // Angles within one degree of a quarter turn snap to it: 90.4 turns by exactly 90, and 359.6
    // counts as four quarters and is left alone. Others, such as 45, take the second branch and
    // are smoothed.
    const double quarterTurns = std::round(rotation / 90.0);
    if (std::abs(rotation - quarterTurns * 90.0) < 1.0 && static_cast<long>(quarterTurns) % 4 != 0) {
        image = image.transformed(QTransform().rotate(quarterTurns * 90.0));
    } else if (std::abs(rotation) >= 1.0 && std::abs(rotation - quarterTurns * 90.0) >= 1.0) {
        image = image.transformed(QTransform().rotate(rotation), Qt::SmoothTransformation);
    }
    return image;
}

// The dark test measures one averaged pixel, as cheap as the test can be.
bool isNearlyBlack(const QImage& image)
{
    const QImage pixel = image.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // If the averaging fails, the picture counts as bright enough and is kept.
    if (pixel.isNull()) {
        return false;
    }
    return Policy::isDarkFrame(pixel.pixel(0, 0));
}

// Holds references only, so the format, codec and interrupt must outlive it. One instance serves
// all the positions in turn.
class Decoder {
public:
    Decoder(AVFormatContext& format, AVCodecContext& codec, int stream, Interrupt& interrupt)
        : m_format(format)
        , m_codec(codec)
        , m_stream(stream)
        , m_interrupt(interrupt)
    { }

    // The first frame at or after the target (in the stream's time base), or the last one before the end.
    std::unique_ptr<AVFrame, FrameCloser> frameAt(int64_t target)
    {
        // Seeks to a key frame at or before the target, since decoding has to start from one, and
        // the loop then decodes forward. If that fails, it tries from timestamp 0.
        if (av().av_seek_frame(&m_format, m_stream, target, AVSEEK_FLAG_BACKWARD) < 0) {
            av().av_seek_frame(&m_format, m_stream, 0, AVSEEK_FLAG_BACKWARD);
        }
        // Drops frames left from the previous position and ends draining; without it, a decoder
        // that had reached its end would keep reporting the end.
        av().avcodec_flush_buffers(&m_codec);
        std::unique_ptr<AVPacket, PacketCloser> packet(av().av_packet_alloc());
        std::unique_ptr<AVFrame, FrameCloser> frame(av().av_frame_alloc());
        std::unique_ptr<AVFrame, FrameCloser> last;
        if (!packet || !frame) {
            return nullptr;
        }
        bool draining = false;
        while (!m_interrupt.expired()) {
            const int received = av().avcodec_receive_frame(&m_codec, frame.get());
            if (received == 0) {
                const int64_t time
                    = frame->best_effort_timestamp != AV_NOPTS_VALUE ? frame->best_effort_timestamp : frame->pts;
                // With target 100 and frames at 80, 90 and 110, the first two are held in last by
                // turns and 110 is returned. A frame without any timestamp cannot be compared, so
                // it is accepted.
                if (time == AV_NOPTS_VALUE || time >= target) {
                    return frame;
                }
                // The clone keeps its own reference to the picture, so frame can be emptied and
                // reused.
                last.reset(av().av_frame_clone(frame.get()));
                av().av_frame_unref(frame.get());
                continue;
            }
            if (received == AVERROR_EOF) {
                return last;
            }
            // EAGAIN means the decoder wants more input, which is only possible before draining.
            // Any other error ends the search with the best frame so far.
            if (received != AVERROR(EAGAIN) || draining) {
                return last;
            }
            const int read = av().av_read_frame(&m_format, packet.get());
            if (read < 0) {
                // The end of the file, a read error or an interrupted read. The null packet tells
                // the decoder to hand out the frames it still holds back.
                draining = true;
                av().avcodec_send_packet(&m_codec, nullptr);
                continue;
            }
            if (packet->stream_index == m_stream) {
                const int sent = av().avcodec_send_packet(&m_codec, packet.get());
                // A damaged packet is passed over, so one bad spot does not end the search.
                if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_INVALIDDATA) {
                    av().av_packet_unref(packet.get());
                    return last;
                }
            }
            av().av_packet_unref(packet.get());
        }
        // Time ran out or the request was cancelled; a frame held in last is given up too.
        return nullptr;
    }

private:
    AVFormatContext& m_format;
    AVCodecContext& m_codec;
    int m_stream;
    Interrupt& m_interrupt;
};

} // namespace

std::optional<QImage> PosterFrameReader::posterFrame(const QString& path, int maxPixel, const CancellationToken& cancel)
{
    // The library test comes last, so the libraries are loaded only for an uncancelled request for
    // a movie.
    if (maxPixel <= 0 || !Policy::isMovie(path) || cancel.isCancelled() || LibavFunctions::get() == nullptr) {
        return std::nullopt;
    }
    av().av_log_set_level(AV_LOG_QUIET);
    Interrupt interrupt {cancel, {}};
    // This first limit covers opening and probing the file.
    interrupt.restart();
    // Allocated by hand because the interrupt callback must be in place before opening, which can
    // already block.
    AVFormatContext* raw = av().avformat_alloc_context();
    if (raw == nullptr) {
        return std::nullopt;
    }
    raw->interrupt_callback.callback = interruptCallback;
    raw->interrupt_callback.opaque = &interrupt;
    AVDictionary* options = nullptr;
    av().av_dict_set_int(&options, "probesize", kProbeBytes, 0);
    av().av_dict_set_int(&options, "analyzeduration", kAnalyzeMicroseconds, 0);
    // A local file only: a playlist inside it may not reach out to other files or the network.
    av().av_dict_set(&options, "protocol_whitelist", "file", 0);
    // The path's own bytes: a name that is not UTF-8 comes escaped (FilePathBytes).
    const QByteArray encoded = FilePathBytes::unescaped(path);
    const int opened = av().avformat_open_input(&raw, encoded.constData(), nullptr, &options);
    // Opening leaves the options it did not use in the dictionary, so it is freed on success and
    // failure alike.
    av().av_dict_free(&options);
    if (opened < 0) {
        return std::nullopt; // avformat_open_input frees the context on failure
    }
    std::unique_ptr<AVFormatContext, FormatCloser> format(raw);
    if (av().avformat_find_stream_info(format.get(), nullptr) < 0) {
        return std::nullopt;
    }
    const AVCodec* decoder = nullptr;
    const int stream = av().av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (stream < 0 || decoder == nullptr) {
        return std::nullopt;
    }
    AVStream& videoStream = *format->streams[stream];
    // Checks the size the file declares before a decoder is set up, multiplying in 64 bits to
    // avoid overflow. max_pixels below applies the same limit to sizes met while decoding.
    if (static_cast<qint64>(videoStream.codecpar->width) * videoStream.codecpar->height > kMaxFramePixels) {
        return std::nullopt;
    }
    std::unique_ptr<AVCodecContext, CodecCloser> codec(av().avcodec_alloc_context3(decoder));
    if (!codec || av().avcodec_parameters_to_context(codec.get(), videoStream.codecpar) < 0) {
        return std::nullopt;
    }
    codec->max_pixels = kMaxFramePixels;
    // Frame threading would start more threads and delay output, with little gain for a few single
    // frames.
    codec->thread_count = 1;
    if (av().avcodec_open2(codec.get(), decoder, nullptr) < 0) {
        return std::nullopt;
    }
    for (AVStream* other : std::span(format->streams, format->nb_streams)) {
        if (other->index != stream) {
            // The demuxer can then skip audio and other packets that frameAt would throw away.
            other->discard = AVDISCARD_ALL;
        }
    }
    const double duration = durationSeconds(*format, videoStream);
    const double rotation = displayRotation(videoStream);
    const int64_t start = videoStream.start_time != AV_NOPTS_VALUE ? videoStream.start_time : 0;
    Decoder frames(*format, *codec, stream, interrupt);
    std::optional<QImage> darkFallback;
    for (const double fraction : Policy::posterFractions) {
        if (cancel.isCancelled()) {
            return std::nullopt;
        }
        interrupt.restart();
        const int64_t ticks = Policy::posterTicks(Policy::posterTime(fraction, duration));
        // Converts to the stream's time base and adds its start, as timestamps need not begin at
        // 0. Two seconds in a 1/90000 stream that starts at 9,000 gives 189,000.
        const int64_t target
            = start + av().av_rescale_q(ticks, AVRational {1, Policy::kPosterTimescale}, videoStream.time_base);
        const std::unique_ptr<AVFrame, FrameCloser> frame = frames.frameAt(target);
        // Tested again because frameAt also returns null when cancelled, which must not lead on to
        // the next position.
        if (cancel.isCancelled()) {
            return std::nullopt;
        }
        if (!frame) {
            continue;
        }
        std::optional<QImage> image = toImage(*frame, maxPixel, rotation);
        if (!image) {
            continue;
        }
        if (!isNearlyBlack(*image)) {
            return image;
        }
        // A later dark picture replaces an earlier one, so a movie that is dark at every position
        // still gets the last picture made. The result is empty only if no position gave one.
        darkFallback = std::move(image);
    }
    return darkFallback;
}

} // namespace tovanel
