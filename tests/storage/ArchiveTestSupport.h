/*
 * Small file helpers plus little-endian builders, so that a test can compose archive bytes by hand
 * and compare or corrupt them without the archive writer.
 */
#pragma once

// Files for the archive format tests.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>

namespace tovanel::testing {

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lowest byte goes first whatever the host's byte order: 0x01020304 becomes 04 03 02 01.
inline QByteArray le32(std::uint32_t value)
{
    QByteArray out;
    for (int i = 0; i < 4; ++i) {
        out.append(static_cast<char>((value >> (8 * i)) & 0xff));
    }
    return out;
}

inline QByteArray le64(std::uint64_t value)
{
    QByteArray out;
    for (int i = 0; i < 8; ++i) {
        out.append(static_cast<char>((value >> (8 * i)) & 0xff));
    }
    return out;
}

// Container bytes with one entry written by hand.
inline QByteArray rawEntry(const QByteArray& name, const QByteArray& data)
{
    // Name length in 4 bytes, name, data length in 8, data: "a" with "xyz" takes 4 + 1 + 8 + 3 =
    // 16 bytes.
    return le32(static_cast<std::uint32_t>(name.size())) + name + le64(static_cast<std::uint64_t>(data.size())) + data;
}

} // namespace tovanel::testing
