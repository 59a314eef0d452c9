#pragma once

#include "clipboard/ClipboardEntry.h"
#include "clipboard/RichSnapshot.h"
#include "core/ClipboardContentType.h"
#include "platform/Pasteboard.h"

#include <QImage>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>
#include <utility>
#include <variant>

namespace tovanel {

class BoundedFileProbe;

// One object of a bulk pasteboard write: a string, a picture, or a file URL.
using BulkPasteboardObject = std::variant<QString, QImage, QUrl>;

// A marked item with its picture, when the caller has it loaded, and a file item's list of files (the snapshot of a
// copy of several files), when it has one.
struct BulkItem {
    ClipboardEntry entry;
    std::optional<QImage> picture;
    std::optional<RichSnapshot> fileList;
};

struct BulkPasteboardPayload {
    QList<BulkPasteboardObject> objects; // one string of all texts first (when any), then pictures and file URLs
    int imagesReplacedByText = 0; // images without a picture that contributed their recognised text
    // The one clipboard item the objects make (pasteboardItemOf); empty when none of them is writable.
    PasteboardItemData item;
};

// The objects to write for several marked items at once, and the item they make. Text kinds contribute their text;
// an image its picture, else its recognised text; a file item each of its files (its list, else its one path) as
// its URL when the probe finds it in time, else its path as text. Every file of the set is tested in one pass; the
// work grows with the number of files and blocks on the tests: never on the GUI thread.
BulkPasteboardPayload bulkPasteboardObjects(const QList<BulkItem>& items, const BoundedFileProbe& probe);

// The one clipboard item that several objects make, of the writable ones (a string, a picture that is not null, a
// valid URL): its text is the first string, its files every URL (kFileURL), its picture the first one as PNG. File
// paths, byte for byte, stand in for the text only when no string was given. Empty when none is writable.
PasteboardItemData pasteboardItemOf(const QList<BulkPasteboardObject>& objects);

// The picture as PNG bytes; empty, with the failure logged, when it cannot be encoded.
QByteArray pngBytesOf(const QImage& image);

// The texts joined by "\n"; nothing when any item is an image or a file.
std::optional<QString> bulkPlainText(const QList<ClipboardContentType>& kinds, const QStringList& texts);

// True when at least one text is not empty.
bool containsNonEmptyText(const QStringList& texts);

// True when at least one kind is not a link (false for no kinds).
bool containsNonLinkKind(const QList<ClipboardContentType>& kinds);

// The name with a blank and n put before its extension: "report.pdf", 2 gives "report 2.pdf"; "Notes", 2 gives
// "Notes 2". A leading dot (".profile") or a trailing dot does not start an extension.
QString numberedFileName(const QString& name, int n);

// Names for the wanted files that clash neither with each other nor with the taken names (lower-cased), compared
// without regard to case; a clashing name gets the first free number from 2 up. Same order as the wanted names.
QStringList uniqueShareFileNames(const QStringList& wanted, const QSet<QString>& takenLowercased);

// How far the side-preview card slides in, in points.
inline constexpr double sidePreviewSlideDistance = 10.0;

} // namespace tovanel
