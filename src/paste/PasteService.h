#pragma once

#include "clipboard/BulkActions.h"
#include "clipboard/RichSnapshot.h"

#include <QImage>
#include <QList>
#include <QString>

#include <optional>

namespace tovanel {

class BoundedFileProbe;
class FrontmostApplication;
class KeyStrokeSink;
class Pasteboard;
struct ClipboardEntry;
struct KeyStroke;

// The lowest layer of pasting: puts what is to be pasted on the clipboard in the form that fits the item, and types
// the paste stroke into the application in front. It decides nothing else; the orchestrator chooses when, what and
// with which options.
//
// No write tells the pasteboard monitor: the caller runs the own-write hook after each write, so that the
// application never captures what it wrote itself.
//
// Main thread only. Holds no state of its own.
class PasteService {
public:
    // The stored virtual key code of V (by position, whatever the layout).
    static constexpr quint32 kVKeyCode = 9;
    // The stored virtual key code of the key where Insert is on a PC keyboard.
    static constexpr quint32 kInsertKeyCode = 114;

    PasteService(Pasteboard& pasteboard, KeyStrokeSink& keys, FrontmostApplication& frontmost);

    // Straightening (curly quotes, dashes, the ellipsis to their plain forms) when asked, then trimming of white
    // space and line breaks at both ends when asked. Neither: the text unchanged.
    static QString normalized(const QString& text, bool trimWhitespace, bool straightenQuotes);

    // One history item onto the clipboard. Plain-text mode writes the item's plain text untouched (a file item's
    // paths, one a line); otherwise a rich snapshot that yields items is written as stored; otherwise by kind: a file
    // item as its files (writeFiles), an image as PNG when its picture is given (else its recognised text,
    // normalised), any other kind as its normalised text.
    void write(const ClipboardEntry& entry, const std::optional<QImage>& image,
        const std::optional<RichSnapshot>& richSnapshot, bool trimWhitespace, bool straightenQuotes, bool plainText,
        const BoundedFileProbe& probe);
    // Every file of a file item: the paths of its list (the snapshot of a copy of several files), else its one path.
    static QStringList filePaths(const ClipboardEntry& entry, const std::optional<RichSnapshot>& fileList);
    // A file item's files: every file of its list (the snapshot of a copy of several files) or its one path; those
    // still reachable as file URLs, or, when none is, the trimmed paths as text, one a line.
    void writeFiles(
        const ClipboardEntry& entry, const std::optional<RichSnapshot>& fileList, const BoundedFileProbe& probe);
    // Several objects in one write: the writable ones (a string, a picture that is not null, a valid URL), in order.
    // When none is writable, nothing is written and the clipboard keeps what it had; false then.
    bool writeObjects(const QList<BulkPasteboardObject>& objects);
    // The text as plain text, nothing else.
    void writeString(const QString& text);

    // Types the paste stroke into the application in front: with `control`, a literal Ctrl+V (the control
    // character a terminal program reads); otherwise the application's own paste key: its family's for a terminal
    // (Ctrl+Shift+V, or Shift+Insert for those that paste PRIMARY, which the caller fills first) and Ctrl+V
    // elsewhere. False, with nothing typed, when strokes cannot be posted in this session; else the stroke typed goes
    // to `posted` when given.
    bool sendPaste(bool control, KeyStroke* posted = nullptr);

    // The stroke sendPaste types for the application.
    static KeyStroke pasteStroke(bool control, const std::optional<QString>& frontmostIdentifier);

private:
    Pasteboard& m_pasteboard;
    KeyStrokeSink& m_keys;
    FrontmostApplication& m_frontmost;
};

} // namespace tovanel
