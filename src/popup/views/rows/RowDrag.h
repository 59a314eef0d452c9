#pragma once

#include "clipboard/ClipboardEntry.h"
#include "clipboard/RichSnapshot.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QMimeData;
class QWidget;

namespace tovanel {

class BoundedFileProbe;

// What dragging an item out offers: a file item's files, the stored rich data type by type (while rich content is
// preserved), else the image's readable file, or the text. Built off the main thread when the drag starts (blobs
// are read, a file item's files tested on disk); every failure falls back quietly to the next offer.
struct RowDragOffer {
    // Rich representations as MIME types and their bytes, in order.
    QList<QPair<QString, QByteArray>> data;
    QList<QUrl> urls;
    std::optional<QString> text;

    bool operator==(const RowDragOffer&) const = default;

    // Where the offer reads blobs; the defaults use the shared blob folder and at-rest key. `readBlob` gives a
    // blob's opened bytes, `plaintextPath` a readable file for an image blob (a copy in the runtime stage folder
    // when sealed), `probe` tells which of a file item's files are still on disk (the shared probe).
    struct Sources {
        std::function<std::optional<QByteArray>(const QString& name)> readBlob;
        std::function<std::optional<QString>(const QString& name)> plaintextPath;
        const BoundedFileProbe* probe = nullptr;
        static Sources shared();
    };

    // Blocks on disk reads and file tests: never on the GUI thread.
    static RowDragOffer forEntry(const ClipboardEntry& entry, bool preserveRichContent, const Sources& sources);
    // A file item: each of its files still on disk, as a URI list (text/uri-list) byte for byte with their paths as
    // the text, or, when none is, every path as the text, one a line (FileGiveBack).
    static RowDragOffer forFiles(const ClipboardEntry& entry, const Sources& sources);

    QMimeData* makeMimeData() const;
};

// The rich snapshot's items merged: every type keeps the bytes of the first item that has it.
RichSnapshotItem mergeRichItems(const RichSnapshot& snapshot);

// The MIME types a pasteboard type is offered under in a drag: the MIME-shaped targets of the target table (plain
// text as text/plain;charset=utf-8 and text/plain), else the type's own name.
QStringList dragMimeTypesForType(const QString& type);

// When a press on a row becomes a drag: the left button went down on the row and the pointer then moved at least
// the desktop's start-drag distance.
class RowDragGesture {
public:
    void press(const QPoint& position, Qt::MouseButton button);
    // Whether the move starts the drag (once per press).
    bool moveStartsDrag(const QPoint& position);
    void release() { m_origin.reset(); }

private:
    std::optional<QPoint> m_origin;
};

// Starts the drag of an item from a row or tile: the offer is built off the GUI thread, and once it is in, while the
// left button is still held and the source still there, the hover arbiter is told and the drag runs (modal).
void startRowDrag(QWidget* source, const ClipboardEntry& entry, bool preserveRichContent);

} // namespace tovanel
