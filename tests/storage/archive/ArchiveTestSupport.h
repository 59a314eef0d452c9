/*
 * Builds and reads small archive files for tests, holding all bytes in memory. The little-endian
 * helpers feed a hand-built container entry, so a test can compose container bytes without the
 * production writer. In the other direction, an archive is first unpacked with its key into a
 * plain container file in a scratch folder, then walked entry by entry into an ordered list that
 * tests query by name.
 */
#pragma once

// Files for the archive format tests.

#include "storage/archive/ArchiveContainer.h"
#include "storage/archive/ArchiveEnvelope.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <cstdint>

namespace tovanel::testing {

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// An empty result can mean either an empty file or one that could not be opened.
inline QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArray le32(std::uint32_t value)
{
    QByteArray out;
    for (int i = 0; i < 4; ++i) {
        // Lowest byte goes first: 0x01020304 is appended as 04 03 02 01.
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
    // Name "a" with data "xyz" gives 4 + 1 + 8 + 3 = 16 bytes.
    return le32(static_cast<std::uint32_t>(name.size())) + name + le64(static_cast<std::uint64_t>(data.size())) + data;
}

// Every entry of an archive, in order, with its bytes (the snapshot too).
struct OpenedArchive {
    QList<QPair<QString, QByteArray>> entries;
    QStringList names() const
    {
        QStringList list;
        for (const auto& entry : entries) {
            list.append(entry.first);
        }
        return list;
    }
    // With duplicate names the first entry wins; an unknown name gives the same empty array as an
    // entry without data.
    QByteArray bytes(const QString& name) const
    {
        for (const auto& entry : entries) {
            if (entry.first == name) {
                return entry.second;
            }
        }
        return {};
    }
};

inline StorageResult<OpenedArchive> openArchive(
    const QString& archivePath, const ArchiveKey& key, const QString& scratch)
{
    const QString container = scratch + QStringLiteral("/opened-container.bin");
    if (auto read = archive::readArchive(archivePath, container, key); !read) {
        return read.error();
    }
    auto reader = archive::ContainerReader::open(container);
    if (!reader) {
        return reader.error();
    }
    OpenedArchive opened;
    for (;;) {
        auto entry = reader.value()->nextEntry();
        if (!entry) {
            return entry.error();
        }
        // A successful result holding null marks the end of the container, unlike a failed result,
        // which is returned as an error above.
        if (!entry.value()) {
            break;
        }
        auto data = reader.value()->readData(entry.value()->length);
        if (!data) {
            return data.error();
        }
        opened.entries.append({entry.value()->name, data.value()});
    }
    QFile::remove(container);
    return opened;
}

} // namespace tovanel::testing
