#pragma once

#include "clipboard/BulkActions.h"
#include "clipboard/RichSnapshot.h"

#include <QImage>
#include <QList>
#include <QString>

#include <optional>

namespace tovanel {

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

    // One history item onto the clipboard. A file item writes what it gives back (`fileItem`: its files, or in
    // plain-text mode its paths, built off the GUI thread by FileGiveBack), else its one path as text. Otherwise
    // plain-text mode writes the item's plain text untouched; a rich snapshot that yields items is written as stored;
    // else by kind: an image as PNG when its picture is given (else its recognised text, normalised), any other kind
    // as its normalised text.
    void write(const ClipboardEntry& entry, const std::optional<QImage>& image,
        const std::optional<RichSnapshot>& richSnapshot, const std::optional<PasteboardItemData>& fileItem,
        bool trimWhitespace, bool straightenQuotes, bool plainText);
    // Several objects in one write: the item they make (pasteboardItemOf). When none is writable, nothing is written
    // and the clipboard keeps what it had; false then.
    bool writeObjects(const QList<BulkPasteboardObject>& objects);
    // One prepared item; false, with nothing written, for an empty one.
    bool writeItem(const PasteboardItemData& item);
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
