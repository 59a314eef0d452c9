#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace tovanel {

// What the file preview window needs to know of a file before it shows anything: which view shows it, and for the
// text, folder and summary views their content. Gathered on the pool by `examine`; the file is hostile input, so
// every read is bounded (the first 512 KiB of a text, at most 10,000 folder entries counted).
struct FilePreviewFacts {
    enum class View {
        picture, // an image or an SVG drawing
        movie, // a poster frame with the play badge
        text,
        pdf,
        folder,
        summary, // the icon, name, type, size and modification date
    };

    static constexpr qint64 kTextReadLimit = 512 * 1024;
    static constexpr int kFolderCountLimit = 10000;

    View view = View::summary;
    QString name;
    QString typeName; // the type's description, as the file manager shows it
    QString mimeName;
    qint64 size = 0;
    std::optional<QDateTime> modified;
    // text: the first 512 KiB read as UTF-8, invalid sequences replaced; whether the file is longer.
    QString text;
    bool textTruncated = false;
    // folder: its entries, counted up to the limit.
    int entryCount = 0;
    bool entriesCapped = false;

    // Nothing when nothing exists at the path, given in the escaped form of FilePathBytes (its plain text when it is
    // UTF-8): its bytes reach the disk, whatever they are, and the name is shown with U+FFFD for a byte that is not
    // UTF-8. Blocking: never on the GUI thread.
    static std::optional<FilePreviewFacts> examine(const QString& path);
};

} // namespace tovanel
