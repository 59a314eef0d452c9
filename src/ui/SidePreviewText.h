#pragma once

#include "clipboard/ClipboardEntry.h"
#include "platform/Timestamp.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace tovanel {

// The pure rules behind the side-preview card: whether a row is cut off, where the card goes, which part of the
// text it shows (around the first line matching the query, bounded, masked, never ending in a piece of a secret)
// and the two footer lines.

// Whether a preview would show more than the row: every kind but text, a note, a line break, or (when the row did
// not say) more than 60 characters.
bool sidePreviewIsTruncated(const ClipboardEntry& entry, std::optional<bool> rowReportedTruncation);

struct SidePreviewPlacement {
    bool onRight = true;
    double x = 0; // final x of the card window
    double startX = 0; // where its slide-in starts
    bool operator==(const SidePreviewPlacement&) const = default;
};

// Right of the popup when the screen has room there, else left, else nowhere.
std::optional<SidePreviewPlacement> sidePreviewPlacement(bool extraGap, double popupLeft, double popupRight,
    double screenLeft, double screenRight, double cardWidth, double inset);

// The first line that holds a term of the query (the whole query, then its words), preferring one whose term
// survives masking; nothing when no line holds any term.
std::optional<int> firstMatchingLineIndex(
    const QStringList& lines, const QString& trimmedQuery, bool maskSensitive, bool maskLinks);

struct LeadingLines {
    QString text;
    bool complete = false;
};
// At most `mostLines` lines of the text's first `byteLimit` UTF-8 bytes.
LeadingLines leadingLines(const QString& text, int mostLines, qsizetype byteLimit);

// The card's text: at most `mostLines` lines (split at "\n") and 2000 characters, from the line above the first
// line matching the query (the top without a match), masked when asked; `startsInside` when it begins below the
// text's first line, where the card writes "… " in front.
struct SidePreviewTextWindow {
    QString text;
    bool startsInside = false;
    bool operator==(const SidePreviewTextWindow&) const = default;
};
SidePreviewTextWindow sidePreviewTextWindow(
    const QString& text, const QString& query, int mostLines, bool maskSensitive, bool maskLinks);
// The same for an item's text as the history holds it: without a query only its head is widened, as far as the
// window can reach.
SidePreviewTextWindow sidePreviewTextWindow(
    const CompactText& text, const QString& query, int mostLines, bool maskSensitive, bool maskLinks);
// The window's text alone.
QString sidePreviewTextBody(
    const QString& text, const QString& query, int mostLines, bool maskSensitive, bool maskLinks);

// "12 chars", "1 word", "3 lines": the count with its unit, plural-aware through the translations.
enum class CountUnit { chars, words, lines };
QString localizedCountLabel(qint64 count, CountUnit unit);

// The statistics line: characters and words, lines and language, pixel size and file size, or colour values.
std::optional<QString> sidePreviewFooterStats(const ClipboardEntry& entry);
// The source application (when known) and the date.
QString sidePreviewFooterMeta(const std::optional<QString>& appName, Timestamp date);

// A character whose first scalar is U+000A to U+000D, U+0085, U+2028 or U+2029.
bool containsLineBreak(QStringView text);
// Lines split at "\n" only (a carriage return and line feed pair is one character and not a split point), empty
// lines kept; at most maxSplits splits when given.
QStringList splitAtLineFeeds(const QString& text, int maxSplits = -1);

} // namespace tovanel
