#pragma once

// Pictures of random pixels for the tests: no encoder can squeeze them, so the size of an encoding follows from the
// picture's size (a large one really is large), and a JPEG of one is smaller than its PNG, as a photograph's is.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>

namespace tovanel::testing {

inline QImage noiseImage(int width, int height, quint32 seed = 7)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            line[x] = random.generate() | 0xFF000000u;
        }
    }
    return image;
}

// The noise encoded in a format Qt writes ("png", "jpeg", "tiff", ...) at the given quality; empty when it cannot.
inline QByteArray encodedNoise(const char* format, int width, int height, int quality = 95)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    return writer.write(noiseImage(width, height, quint32(width) * 7919u + quint32(height))) ? bytes : QByteArray();
}

} // namespace tovanel::testing
