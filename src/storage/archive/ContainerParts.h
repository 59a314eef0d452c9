#pragma once

#include "storage/archive/ArchiveEnvelope.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>
#include <vector>

namespace tovanel::archive {

// A container handed to the envelope as the parts it is made of, read in turn: bytes in memory and whole files, each
// file at the length it was appended with. The export's snapshot and body are read from where they lie instead of
// being copied into a container file first.
class ContainerParts final : public ContainerSource {
public:
    void appendBytes(const QByteArray& bytes);
    // The file's bytes, which must number `length` when they are read; false when it cannot be opened.
    bool appendFile(const QString& path, qint64 length);

    qint64 size() const override { return m_size; }
    bool read(char* data, qint64 count) override;

private:
    struct Part {
        QByteArray bytes;
        std::unique_ptr<QFile> file; // or the bytes
        qint64 length = 0;
    };

    std::vector<Part> m_parts;
    size_t m_current = 0;
    qint64 m_offset = 0; // within the current part
    qint64 m_size = 0;
};

} // namespace tovanel::archive
