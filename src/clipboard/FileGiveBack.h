#pragma once

#include "clipboard/FilePathBytes.h"
#include "clipboard/RichSnapshot.h"
#include "platform/Pasteboard.h"

#include <QByteArray>
#include <QList>

namespace tovanel {

class BoundedFileProbe;
struct ClipboardEntry;

// What a file item gives back to the clipboard, a paste or a drag: every one of its files still on disk, as its URI,
// with their paths as the text; when none is, every path as the text. Both byte for byte, a name that is not UTF-8
// included. The list of a copy of thousands of files is decoded, tested on disk and written out here, in time linear
// in its length: callers build it off the GUI thread, which then only writes the finished bytes.
struct FileGiveBack {
    // How a file item goes back: as its files (those on disk, else the paths), or as the text of every path.
    enum class Form { files, pathsAsText };

    // The files on disk as a URI list, each URI as the item keeps it; empty when none is.
    QByteArray uriList;
    // Their paths, one a line; when none is on disk (or the form is the paths' text), every path of the item.
    QByteArray text;

    // The clipboard item: the URI list (kFileURL) and the text (kString), or the text alone when no file is on disk;
    // nothing for an item without a path.
    PasteboardItemData item() const;

    // The files of a file item: those of its list (the snapshot of a copy of several files), else its one path, which
    // is trimmed (a trailing newline is not part of a file's name).
    static QList<FilePathBytes::LocalFile> filesOf(const ClipboardEntry& entry, const RichSnapshot& fileList);
    // The give-back of the files in the form; the files form tests every file with the probe (blocking: never on
    // the GUI thread).
    static FileGiveBack of(const QList<FilePathBytes::LocalFile>& files, Form form, const BoundedFileProbe& probe);
};

} // namespace tovanel
