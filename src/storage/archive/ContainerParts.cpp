/*
 * Joins buffers and files into one forward-only stream: appending records a part and adds its
 * length to the total, and read() moves a single cursor across the parts in the order they were
 * appended. A file is opened when appended, read only when the cursor reaches it, and closed once
 * its last byte is taken.
 */
#include "storage/archive/ContainerParts.h"

#include "storage/archive/ArchiveFiles.h"

#include <algorithm>
#include <cstring>

namespace tovanel::archive {

void ContainerParts::appendBytes(const QByteArray& bytes)
{
    m_parts.push_back(Part {bytes, nullptr, bytes.size()});
    m_size += bytes.size();
}

bool ContainerParts::appendFile(const QString& path, qint64 length)
{
    auto file = std::make_unique<QFile>(path);
    if (length < 0 || !file->open(QIODevice::ReadOnly)) {
        return false;
    }
    m_parts.push_back(Part {QByteArray(), std::move(file), length});
    m_size += length;
    return true;
}

bool ContainerParts::read(char* data, qint64 count)
{
    while (count > 0) {
        if (m_current >= m_parts.size()) {
            return false;
        }
        Part& part = m_parts[m_current];
        const qint64 take = std::min(count, part.length - m_offset);
        if (take > 0) {
            if (part.file) {
                if (readUpTo(*part.file, data, take) != take) {
                    return false;
                }
            } else {
                std::memcpy(data, part.bytes.constData() + m_offset, static_cast<size_t>(take));
            }
            data += take;
            count -= take;
            m_offset += take;
        }
        // A part of length 0 gives no bytes above and is stepped over here, so the loop still
        // moves on.
        if (m_offset == part.length) {
            part.file.reset(); // done with it
            ++m_current;
            m_offset = 0;
        }
    }
    return true;
}

} // namespace tovanel::archive
