#pragma once

#include <QByteArray>
#include <QImageIOHandler>

#include <memory>

namespace tovanel {

struct HeifFile;

// Reads the primary picture of a HEIF file of HEVC pictures (a .heic or .heif photograph) for QImageReader, through
// libheif: its size before any decoding, and its pixels as they are shown, the file's rotation and mirroring applied
// (a HEIF file keeps them as part of the picture, so none is left for the reader to apply). The file is read whole
// at the first question about it; one picture, no writing.
class HeifImageHandler final : public QImageIOHandler {
public:
    HeifImageHandler();
    ~HeifImageHandler() override;

    bool canRead() const override;
    bool read(QImage* image) override;
    QVariant option(ImageOption option) const override;
    bool supportsOption(ImageOption option) const override;

    // Whether the device's next bytes begin a HEIF file of HEVC pictures; reads nothing from it.
    static bool canRead(QIODevice* device);

private:
    enum class State { unread, parsed, done, failed };

    // Reads and parses the file once; false when it is not a HEIF file libheif can read.
    bool parse() const;

    mutable State m_state = State::unread;
    // The file's bytes, which libheif reads in place while the file is open.
    mutable QByteArray m_bytes;
    mutable std::unique_ptr<HeifFile> m_file;
};

} // namespace tovanel
