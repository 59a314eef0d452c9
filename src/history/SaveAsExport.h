#pragma once

#include "clipboard/ClipboardEntry.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace tovanel {

class SyncBatch;

// How one history item becomes a file: the name to propose and what to write. The plan is a pure function of the
// item; the writing and the copy run on any thread (the popup runs them on the pool, never on the GUI thread).
//
// Names come from outside: a file item's name is its path's last component and an image's extension is its stored
// format, both written by other clients or restored from an archive. A name is used only when it is one safe path
// component (`isSafeFileName`), so nothing a clip holds can make a save write beside or above the chosen folder.
namespace SaveAsExport {

struct Payload {
    enum class Kind { Text, ImageBlob, CopyFile };
    Kind kind = Kind::Text;
    QString value; // the text, the blob's file name, or the path of the file to copy (as shown)
    // A file to copy named by its bytes on disk (a file of a several-file copy, whose name need not be UTF-8); empty
    // when `value` names it.
    QByteArray localPath;

    static Payload text(QString text) { return {Kind::Text, std::move(text), {}}; }
    static Payload imageBlob(QString name) { return {Kind::ImageBlob, std::move(name), {}}; }
    static Payload copyFile(QString path) { return {Kind::CopyFile, std::move(path), {}}; }
    static Payload copyLocalFile(QByteArray path) { return {Kind::CopyFile, QString::fromUtf8(path), std::move(path)}; }
    bool operator==(const Payload&) const = default;
};

struct Plan {
    // A bare file name, not yet checked by isSafeFileName. A file of a several-file copy suggests its own name in
    // the lossless form of FilePathBytes::escaped (its plain name when that is UTF-8).
    QString suggestedName;
    Payload payload;
    bool operator==(const Plan&) const = default;
};

// Text kinds save their text as .txt; an image its blob under its format's extension (png when it has none), else
// its recognised text as .txt, else nothing; a file a copy of itself under its last path component.
std::optional<Plan> plan(const ClipboardEntry& item);

// One file of a several-file item, by the bytes of its path: a copy of it under its own name.
Plan filePlan(const QByteArray& path);

// "<name base> yyyy-MM-dd at HH.mm.ss.<extension>", the item's last copy in local time.
QString datedFileName(const ClipboardEntry& item, const QString& extension);

// The application's name without ".app", ":" and "/" made "-", trimmed; "Tovanel" when nothing is left.
QString fileNameBase(const std::optional<QString>& sourceApp);

// The last component of a path as the desktop's path rules have it: trailing slashes ignored, "/" for the root.
QString lastPathComponent(const QString& path);

// One path component that names an entry inside a folder: not empty, not "." or "..", without "/" or NUL.
bool isSafeFileName(const QString& name);

// The lower-cased names of the folder's entries (in the lossless form of FilePathBytes::escaped), hidden ones and
// dangling links included; empty when the folder cannot be listed. Reads the disk.
QSet<QString> takenNames(const QString& folder);

// The final names of a folder save, in order: each safe name made unique against the taken names and the names
// before it (letter case ignored); nothing for an unsafe name, whose job then fails.
QList<std::optional<QString>> folderNames(const QStringList& suggested, const QSet<QString>& takenLowercased);

// Where a write's syncs go: each file synced as it is written (no batch), or the new files and the folders they were
// made in handed to a batch under the tag, which syncs many at once (a folder save of many files). A file that
// replaces another is synced before it does, batch or not, so that a crash leaves the old item whole.
struct SyncTo {
    SyncBatch* batch = nullptr;
    qsizetype tag = 0;
};

// Copies the file, folder or link at `source` to `destination`. Nothing there: a plain copy that never replaces what
// appears meanwhile. Something there: a copy to a hidden ".tovanel-saveas-<UUID>" sibling that then replaces it, so
// a failed copy leaves the old item whole. Folders copy recursively, links as links; a folder is never copied into
// itself. Never throws and logs nothing.
bool copyFileReplacing(const QString& source, const QString& destination);
// The same for paths given as their bytes on disk.
bool copyFileReplacing(const QByteArray& source, const QByteArray& destination, SyncTo sync = {});

// The blob store's bytes of an image (unsealed); nothing when they cannot be read.
using BlobReader = std::function<std::optional<QByteArray>(const QString& name)>;

// Writes a payload to the destination: text and image bytes through writeFileAtomically (a new file gets 0666 less
// the umask, a replaced one keeps its mode), a file by copyFileReplacing. False on any failure.
bool writePayload(const Payload& payload, const QString& destination, const BlobReader& readBlob);
// The same for a destination given as its bytes on disk. With a batch, a write that returns true has its bytes on the
// disk only once the batch synced them: the batch's outcome names the tags whose sync failed.
bool writePayload(const Payload& payload, const QByteArray& destination, const BlobReader& readBlob, SyncTo sync = {});

} // namespace SaveAsExport

} // namespace tovanel
