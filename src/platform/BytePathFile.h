#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>

#include <memory>
#include <optional>

namespace tovanel {

// A file named by the bytes of its path, as the disk names it. Qt's file classes take a QString path, which cannot
// hold a byte that is not UTF-8 (QFile::encodeName turns such a name into another): these open and look at the file
// by its bytes, and hand Qt's readers (QImageReader, QMimeDatabase, a PDF reader) an open device instead of a name.
// Blocking disk calls: never on the GUI thread.
namespace BytePathFile {

// Whether something is at the path (links followed, as QFileInfo::exists).
bool exists(const QByteArray& path);

// What stat(2) says of the path, links followed.
struct Facts {
    bool isFolder = false;
    bool isFile = false; // a regular file
    qint64 size = 0;
    std::optional<QDateTime> modified;
};
std::optional<Facts> facts(const QByteArray& path);

// The file opened for reading (never a folder), or none.
std::unique_ptr<QFile> openForReading(const QByteArray& path);

// The names in a folder, up to `limit` of them ("." and ".." left out), and whether more were left; none when it
// cannot be listed.
struct Listing {
    int count = 0;
    bool capped = false;
};
std::optional<Listing> countEntries(const QByteArray& folder, int limit);

} // namespace BytePathFile

} // namespace tovanel
