#pragma once

// File helpers shared by the archive envelope, container and export; not part of any interface.

#include "storage/StorageError.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstdint>
#include <cstring>

namespace tovanel::archive {

// A failure of the file system, reported with what the file layer said; a write the disk had no room for as the disk
// of the file's folder being full (the file layer reports no other failure of a write as a lack of resources).
inline StorageError fileError(const QFile& file, const char* operation)
{
    if (file.error() == QFileDevice::ResourceError) {
        return StorageError::diskFull(QFileInfo(file.fileName()).absolutePath());
    }
    return StorageError::importFailed(
        QStringLiteral("%1 %2: %3").arg(QLatin1String(operation), file.fileName(), file.errorString()));
}

// Reads up to `count` bytes, looping over short reads; fewer only at the end of the file. -1 on a read error.
inline qint64 readUpTo(QFile& file, char* data, qint64 count)
{
    qint64 done = 0;
    while (done < count) {
        const qint64 got = file.read(data + done, count - done);
        if (got < 0) {
            return -1;
        }
        if (got == 0) {
            break;
        }
        done += got;
    }
    return done;
}

// Writes all bytes or fails.
inline bool writeAll(QFile& file, const char* data, qint64 count)
{
    qint64 done = 0;
    while (done < count) {
        const qint64 wrote = file.write(data + done, count - done);
        if (wrote <= 0) {
            return false;
        }
        done += wrote;
    }
    return true;
}
inline bool writeAll(QFile& file, const QByteArray& bytes)
{
    return writeAll(file, bytes.constData(), bytes.size());
}

template<typename T> void appendLittleEndian(QByteArray& out, T value)
{
    for (size_t i = 0; i < sizeof(T); ++i) {
        out.append(static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xff));
    }
}

template<typename T> T readLittleEndian(const char* bytes)
{
    std::uint64_t value = 0;
    for (size_t i = 0; i < sizeof(T); ++i) {
        value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    }
    return static_cast<T>(value);
}

} // namespace tovanel::archive
