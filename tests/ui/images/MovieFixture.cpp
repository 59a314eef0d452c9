/*
 * Encodes a movie of flat-coloured frames into a file: the container follows from the path's
 * suffix, the encoder is opened, the header written, and each frame is filled, sent and drained
 * into the muxer before the next. A flush and the trailer finish the file. Once the container
 * context exists, a single `ok` flag carries failure forward, so later steps are skipped but the
 * clean-up at the end still runs.
 */
#include "MovieFixture.h"

#include <QFile>

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace tovanel::testing {

namespace {

// Empties the encoder after each send. Needing more input (EAGAIN) and being fully flushed (EOF)
// both count as success. The one packet can be reused without an unref because
// av_interleaved_write_frame takes over its reference and leaves it blank.
bool drain(AVCodecContext* codec, AVFormatContext* format, AVStream* stream, AVPacket* packet)
{
    for (;;) {
        const int received = avcodec_receive_packet(codec, packet);
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
            return true;
        if (received < 0)
            return false;
        // Writing the header may have given the stream another time base than the encoder's. At 5
        // fps, pts 5 means one second; in a 1/10240 time base it must become 10240.
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        if (av_interleaved_write_frame(format, packet) < 0)
            return false;
    }
}

} // namespace

bool writeMovie(const QString& path, QSize size, int fps, int frames, const std::function<QColor(double)>& colorAt,
    const char* encoder)
{
    const QByteArray file = QFile::encodeName(path);
    AVFormatContext* format = nullptr;
    if (avformat_alloc_output_context2(&format, nullptr, nullptr, file.constData()) < 0 || !format)
        return false;
    const AVCodec* codec = avcodec_find_encoder_by_name(encoder);
    if (!codec)
        codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    AVStream* stream = avformat_new_stream(format, nullptr);
    AVCodecContext* context = avcodec_alloc_context3(codec);
    bool ok = stream && context;
    if (ok) {
        context->width = size.width();
        context->height = size.height();
        context->time_base = AVRational {1, fps};
        context->framerate = AVRational {fps, 1};
        context->pix_fmt = AV_PIX_FMT_YUV420P;
        context->gop_size = fps;
        // Without B-frames the packets leave the encoder in presentation order.
        context->max_b_frames = 0;
        context->bit_rate = 2'000'000;
        // Such containers keep the codec's headers in the file header, not in the packets, so the
        // flag must be set before the encoder is opened.
        if (format->oformat->flags & AVFMT_GLOBALHEADER)
            context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        ok = avcodec_open2(context, codec, nullptr) >= 0
            && avcodec_parameters_from_context(stream->codecpar, context) >= 0;
    }
    if (ok) {
        stream->time_base = context->time_base;
        ok = avio_open(&format->pb, file.constData(), AVIO_FLAG_WRITE) >= 0
            && avformat_write_header(format, nullptr) >= 0;
    }
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    if (ok) {
        frame->format = AV_PIX_FMT_YUV420P;
        frame->width = size.width();
        frame->height = size.height();
        ok = av_frame_get_buffer(frame, 0) >= 0;
    }
    for (int i = 0; ok && i < frames; ++i) {
        // The encoder may still hold a reference to the previous picture's buffer; this call then
        // gives the frame a buffer of its own before it is overwritten.
        ok = av_frame_make_writable(frame) >= 0;
        const QColor color = colorAt(static_cast<double>(i) / fps);
        const double r = color.red(), g = color.green(), b = color.blue();
        const auto clamp = [](double v) { return static_cast<uint8_t>(std::clamp(v, 0.0, 255.0)); };
        // RGB to limited-range YUV. Black gives 16, 128, 128; pure red (255, 0, 0) gives 81, 90,
        // 239 after truncation.
        const uint8_t y = clamp(16 + 0.257 * r + 0.504 * g + 0.098 * b);
        const uint8_t u = clamp(128 - 0.148 * r - 0.291 * g + 0.439 * b);
        const uint8_t v = clamp(128 + 0.439 * r - 0.368 * g - 0.071 * b);
        for (int row = 0; row < size.height(); ++row)
            memset(frame->data[0] + row * frame->linesize[0], y, size.width());
        // 4:2:0 chroma planes have half the width and height: 32 by 24 for a 64 by 48 picture.
        for (int row = 0; row < size.height() / 2; ++row) {
            memset(frame->data[1] + row * frame->linesize[1], u, size.width() / 2);
            memset(frame->data[2] + row * frame->linesize[2], v, size.width() / 2);
        }
        frame->pts = i;
        ok = ok && avcodec_send_frame(context, frame) >= 0 && drain(context, format, stream, packet);
    }
    // A null frame tells the encoder that no more input follows, so this drain runs to EOF and
    // collects packets still held back.
    if (ok)
        ok = avcodec_send_frame(context, nullptr) >= 0 && drain(context, format, stream, packet)
            && av_write_trailer(format) >= 0;
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&context);
    if (format->pb)
        avio_closep(&format->pb);
    avformat_free_context(format);
    return ok;
}

} // namespace tovanel::testing
