#pragma once

#include "clipboard/ClipboardEntry.h"
#include "history/HistorySearchHighlights.h"
#include "platform/Timestamp.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <QUuid>

#include <optional>

namespace tovanel {

// The longest prefix of whole Unicode scalars whose UTF-8 form fits the byte budget (a lone surrogate counts as the
// three bytes of U+FFFD). It may split a character made of several scalars. Walks only the prefix, so it costs the
// budget, never the text. Pure; any thread.
QString utf8Prefix(QStringView text, qsizetype budget);

// The UTF-8 length of a text, and whether it exceeds a limit (which reads at most limit + 1 units).
qsizetype utf8Length(QStringView text);
bool utf8LengthExceeds(QStringView text, qsizetype limit);

// The texts the popup draws for an item, built once per version of the item and served to every redraw: the display
// line, the display note, the longer note head of the side-preview card, and one-query memos (the note excerpt
// around the first hit, the recognised-text evidence of an image, the hit ranges of the line). Display texts are
// capped in UTF-8 bytes; a cut text ends with "…". Ranges are UTF-16 offsets into the one text they were computed
// for, the same positions the search highlighter and the row painter use.
//
// Process-wide state on the GUI thread only: at most 2,048 values, evicted in insertion order (not by use). A value
// carries a stamp of what it was built from and is rebuilt in place when the item no longer matches; everything
// else (a note set, a copy mirrored into the item, a removal, a bulk update) reaches it through `invalidate`, which
// the history store calls through its hooks.
namespace RowLineCache {

inline constexpr qsizetype capacity = 2048;
inline constexpr qsizetype lineCap = 2400;
inline constexpr qsizetype noteCap = 8192;
inline constexpr qsizetype noteHeadCap = 65536;
inline constexpr qsizetype ocrHeadCap = 8192;
inline constexpr qsizetype evidenceCap = 2400;

using Ranges = QList<HistorySearch::HighlightRange>;

// What a value was built from. The item's text is seen through its length and its edit time only.
struct Stamp {
    qsizetype textCount = 0; // UTF-16 length of the text
    std::optional<Timestamp> editedAt;
    qsizetype ocrCount = -1; // UTF-16 length of the recognised text; -1 when absent
    std::optional<QString> ocrPrefix; // the whole recognised text when at most 8,192 bytes
    std::optional<QByteArray> ocrCapBytes; // its first 8,192 bytes when longer
    std::optional<QString> notePrefix;
    std::optional<QByteArray> noteCapBytes;
    qsizetype noteCount = -1;
    bool maskSensitive = false;
    bool maskLinks = false;
    bool operator==(const Stamp&) const = default;
};

struct NoteMatchExcerpt {
    QString text;
    bool clippedAtStart = false;
    bool operator==(const NoteMatchExcerpt&) const = default;
};

struct RowExcerptMemo {
    QString query;
    NoteMatchExcerpt excerpt;
    QString display; // the excerpt as shown, "…" in front when clipped at the start
    Ranges highlightRanges; // in `display`
    bool operator==(const RowExcerptMemo&) const = default;
};

struct LineHighlightMemo {
    QString query;
    Ranges ranges;
    bool operator==(const LineHighlightMemo&) const = default;
};

struct OCRRowEvidence {
    QString display;
    Ranges highlightRanges;
    bool operator==(const OCRRowEvidence&) const = default;
};

struct OCRRowEvidenceMemo {
    QString query;
    std::optional<OCRRowEvidence> evidence;
    bool operator==(const OCRRowEvidenceMemo&) const = default;
};

struct Value {
    Stamp stamp;
    QString line;
    std::optional<QString> note;
    std::optional<QString> cardNoteHead; // only when the display note had to be cut
    bool cardNoteHeadTruncated = false;
    // Memos, filled by later calls and written back.
    std::optional<RowExcerptMemo> rowExcerpt;
    std::optional<QString> ocrHead;
    bool ocrHeadComputed = false;
    std::optional<OCRRowEvidenceMemo> ocrEvidence;
    std::optional<LineHighlightMemo> lineHighlight;
    bool operator==(const Value&) const = default;
};

struct LineHighlight {
    QString line;
    Ranges ranges;
    bool operator==(const LineHighlight&) const = default;
};

// The item's current value, from the cache or rebuilt.
Value value(const ClipboardEntry& entry, bool maskSensitive, bool maskLinks);
QString line(const ClipboardEntry& entry, bool maskSensitive, bool maskLinks);
std::optional<QString> note(const ClipboardEntry& entry, bool maskSensitive, bool maskLinks);
// The note head when the display note was cut, else the display note.
std::optional<QString> cardNote(const ClipboardEntry& entry, bool maskSensitive, bool maskLinks);
// The display line and every hit of the query in it; an empty query gives no ranges and stores nothing.
LineHighlight lineHighlight(const ClipboardEntry& entry, bool maskSensitive, bool maskLinks, const QString& query);
// The note excerpt around the first hit with its ranges; none for an empty query or an empty note.
std::optional<RowExcerptMemo> rowExcerpt(
    const ClipboardEntry& entry, bool maskSensitive, bool maskLinks, const QString& query);
// The recognised-text excerpt an image row shows in place of its line when only the recognised text holds a hit.
std::optional<OCRRowEvidence> ocrEvidence(
    const ClipboardEntry& entry, bool maskSensitive, bool maskLinks, const QString& query);

void invalidate(const QUuid& id);
// Drops everything (the history was cleared).
void removeAll();

// The part of a text from a little before its first hit to the end of that hit's line; the whole text when the hit
// lies within the first 7 characters of the first line or there is no hit. Pure.
NoteMatchExcerpt noteMatchExcerpt(const QString& text, const QString& query);
// The part of a note the side-preview card shows in `lineCount` lines so that the first hit is visible. Pure.
QString cardNoteText(const QString& note, const QString& query, int lineCount, bool noteIsHead);

// For tests: the cached identifiers oldest first, the cached value without building one, and the number of
// highlighter calls made so far.
QList<QUuid> orderForTesting();
std::optional<Value> peekForTesting(const QUuid& id);
qint64 searchCountForTesting();

} // namespace RowLineCache

} // namespace tovanel
