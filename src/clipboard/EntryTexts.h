#pragma once

#include "clipboard/ClipboardEntry.h"

#include <QString>

namespace tovanel {

// Characters, words and lines of a text, counted in one pass.
struct TextMetrics {
    qint64 characters = 0;
    qint64 words = 0;
    qint64 lines = 0;
    bool operator==(const TextMetrics&) const = default;
};

// The texts an item shows and gives away, computed from its fields on each call: what a paste writes, what the
// collection rules match, and the lines of its row, tile and title. Share items are in clipboard/ShareItems.h.
namespace EntryTexts {

// Image: ocrText or empty; every other kind: text.
QString plainTextForPaste(const ClipboardEntry& entry);
// The base (ocrText or empty for images, else text), then "\n" and the note when both are non-empty.
QString ruleMatchText(const ClipboardEntry& entry);
// The first line of text that is not empty, trimmed of white space.
QString firstLine(const ClipboardEntry& entry);
// The title line by kind.
QString displayTitle(const ClipboardEntry& entry);
// How many files a file item holds (1 for an item of one file or of an older kind of record); 0 for other kinds.
qint64 fileCount(const ClipboardEntry& entry);
// The one-line text of a history row or tile; a file item of several files says how many after its first file's name.
QString rowLine(const ClipboardEntry& entry);
// The descriptive line by kind.
QString subLine(const ClipboardEntry& entry);
// The words of text (countWords): runs of characters between spaces, tabs and line breaks.
qint64 wordCount(const ClipboardEntry& entry);
// Characters, words and lines of text in one pass.
TextMetrics textMetrics(const ClipboardEntry& entry);

} // namespace EntryTexts

} // namespace tovanel
