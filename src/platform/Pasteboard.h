#pragma once

#include "platform/DisplayTime.h"
#include "platform/Result.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

namespace tovanel {

// One representation of a pasteboard item: a type name (see PasteboardTypes.h) and its bytes.
struct PasteboardTypeData {
    QString type;
    QByteArray data;

    bool operator==(const PasteboardTypeData&) const = default;
};

// One pasteboard item: its representations in the order the item lists them. A type occurs at most once.
using PasteboardItemData = QList<PasteboardTypeData>;

// The system's general pasteboard (the clipboard).
//
// Every change of its contents moves the change count, a number that only grows: a copy in another application and
// each write of our own. A caller that remembers the count can tell whether anything changed since; the pasteboard
// monitor polls it and adopts the count after the application's own writes, so they never come back as copies.
//
// The contents are a list of items, each with its types and the bytes of each type. Reading never blocks the caller
// for long: data that the copying application has not handed over yet reads as Unreadable, and a later read (after
// `changed`, or on the next poll) may succeed.
//
// Main thread only: every call, and every signal.
class Pasteboard : public QObject {
    Q_OBJECT

public:
    enum class ReadError {
        // The item does not offer the type, or its owner refused to give data for it.
        NoData,
        // The data could not be read yet: still being transferred, timed out, or the owner failed. Worth a retry.
        Unreadable,
    };
    using ReadResult = Result<QByteArray, ReadError>;

    using QObject::QObject;
    ~Pasteboard() override = default;

    // The number that moves with every change of the contents.
    virtual qint64 changeCount() const = 0;
    // The change count as the capture poll reads it. A pasteboard whose copies are gone once the next one takes over
    // (X11: the data leaves with its owner) may keep copies that came faster than they were polled, and shows the
    // next of them here once the poll has had the shown one in full; the others simply return the change count.
    virtual qint64 pollChangeCount() { return changeCount(); }
    // The capture poll runs from now on (capture switched on), or no longer does. While it runs, copies that come
    // faster than it reads them are kept for it, however long one poll takes (storing a copy can hold it up); a
    // pasteboard that keeps no copies has nothing to do.
    virtual void setPollRunning(bool running) { Q_UNUSED(running); }
    // Forgets copies kept for the poll but not shown yet, so that the change count stands for what is on the
    // pasteboard now: for callers that adopt the current count (capture switched on, own writes, a wipe).
    virtual void dropQueuedChanges() { }
    // The next pollChangeCount shows a copy kept for the poll: the poll should come at once rather than at its
    // interval, or kept copies pile up while they come faster than the interval.
    virtual bool hasCopyWaitingForPoll() const { return false; }
    // When the contents shown now were put on the pasteboard, on the display server's clock (X11: the time their
    // owner took the selection); absent when not known (our own writes, an empty pasteboard, no display server).
    virtual std::optional<DisplayTime> changeTime() const { return std::nullopt; }
    // How many copies were given up since start because they came while the copies kept for the poll filled its
    // queue (for diagnostics); a pasteboard that keeps none gives up none.
    virtual qint64 copiesGivenUp() const { return 0; }
    // How many copies were lost since start because the next copy replaced them on the pasteboard (or their owner
    // left) before they could be read in full (for diagnostics); a pasteboard that keeps every copy loses none.
    virtual qint64 copiesReplacedWhileRead() const { return 0; }

    // The items, in the pasteboard's order.
    virtual int itemCount() const = 0;
    // The types of one item, in the order the item lists them; empty for an index out of range.
    virtual QStringList itemTypes(int item) const = 0;
    // The bytes of one type of one item.
    virtual ReadResult itemData(int item, const QString& type) = 0;

    // Replaces the whole contents with the given items (none: an empty pasteboard) and moves the change count. The
    // written contents read back at once. Writes do not emit `changed`: the writer adopts the new change count
    // itself (see the monitor's own-write hook).
    virtual void writeItems(const QList<PasteboardItemData>& items) = 0;

    // A copy of every item with the bytes of each of its types, for putting back later. Read without holding up the
    // caller's thread; a type whose bytes do not come within the time limit (counted over the whole copy) is left
    // out like a type without data, and so is an item left with no type. `done` runs on the main thread, later,
    // never inside the call. This reads what is there now, synchronously; X11 reads on its own thread.
    virtual void snapshotItems(int timeLimitMs, std::function<void(QList<PasteboardItemData>)> done);

    // The types of all items, each once, in order of first appearance (none when the pasteboard is empty).
    QStringList types() const;
    // The bytes of a type from the first item that lists it.
    ReadResult data(const QString& type);
    // The plain text (kString) decoded as UTF-8, when the pasteboard has it.
    std::optional<QString> string();
    // The file URLs on the pasteboard (kFileURL), in order; non-file URIs are left out.
    QList<QUrl> fileUrls();

    // Convenience writers: one item holding the text as kString; one item holding the URLs as kFileURL plus their
    // paths as plain text (what file managers offer).
    void writeString(const QString& text);
    void writeFileUrls(const QList<QUrl>& urls);

    // Parses URI-list bytes (RFC 2483: lines separated by CR LF or LF, "#" lines are comments) into URLs.
    static QList<QUrl> parseUriList(const QByteArray& bytes);
    // The URI-list bytes of the URLs: each encoded URL followed by CR LF.
    static QByteArray uriListBytes(const QList<QUrl>& urls);

Q_SIGNALS:
    // The contents changed in another application, or became readable: poll now instead of at the next interval.
    // Not emitted for the application's own writes.
    void changed();
    // Another application asked for the bytes of our latest own write and has been answered (a paste reading what
    // we wrote). Not emitted for the list of types alone.
    void ownDataServed();
};

} // namespace tovanel
