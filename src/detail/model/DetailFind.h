#pragma once

#include "clipboard/ClipboardEntry.h"
#include "core/ClipboardContentType.h"
#include "core/TextHelpers.h"
#include "history/HistorySearchHighlights.h"
#include "platform/Cancellation.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>

namespace tovanel {

// What find-in-item looks for: the find field's text as a phrase, or the popup's query as tokens.
struct DetailFindQuery {
    QString text;
    HistorySearch::HighlightMatchMode mode = HistorySearch::HighlightMatchMode::Tokens;
    bool operator==(const DetailFindQuery&) const = default;
};

// One step request: every next or previous command raises the nonce, so two steps the same way are two changes.
struct DetailFindNav {
    int nonce = 0;
    int direction = 1;
    bool operator==(const DetailFindNav&) const = default;
};

// The summary a producer reports upward: kept matches, the current one, and whether matches were dropped.
struct DetailFindStatus {
    qsizetype count = 0;
    std::optional<qsizetype> current;
    bool overflow = false;
    bool operator==(const DetailFindStatus&) const = default;
};

// The matches of a search as UTF-16 ranges of the searched text, ascending, without neighbouring duplicates.
struct DetailFindMatches {
    QList<TextRange> ranges;
    bool overflow = false;
    bool operator==(const DetailFindMatches&) const = default;
};

// At most this many matches are kept; one more only sets the overflow flag.
inline constexpr qsizetype kDetailFindMatchLimit = 2000;

// Text, code and links can be searched in place.
bool detailFindIsTextKind(ClipboardContentType kind);

// The detail page's find can search text, code and link clips, and images with recognised text.
bool detailFindIsAvailable(const ClipboardEntry& entry);
// Text, link, code and colour clips have text to edit; an image only its recognised text; a file never.
bool clipIsEditable(const ClipboardEntry& entry);

// The text the find field opens with: the last needle of this page when it is not empty, else the popup's search
// text trimmed of white space and line breaks at both ends.
QString detailFindInitialQuery(const std::optional<QString>& lastNeedle, const QString& popupQuery);

// The counter of the find bar and the footer: "current/total" with a current match, else the total; both stop at 999,
// and the total gains a "+" from 1000 matches on or when matches were dropped.
QString detailFindCounterText(qsizetype count, std::optional<qsizetype> current, bool overflow);
// The widest counter there is ("999/999+"): the counter's slot is as wide as this, so typing never moves the bar.
const QString& detailFindCounterSample();

// The matches of the query in the text (the history search's highlight ranges), sorted, de-duplicated and capped.
// Any thread.
DetailFindMatches detailFindComputeMatches(QStringView text, const DetailFindQuery& query);

// Texts longer than this are searched on the pool (the content editor's large mode begins there too); shorter ones
// while the view is built.
inline constexpr qsizetype kDetailFindBackgroundFrom = 64000;

// Searches on the pool's user-initiated lane; `done` runs on the main thread with the matches unless the token was
// cancelled by then. The text is shared, never copied.
void detailFindComputeInBackground(const QString& text, const DetailFindQuery& query,
    const CancellationToken& cancellation, std::function<void(DetailFindMatches)> done);

// A one-slot memo of the last search of one producer; main thread only, never shared.
class DetailFindCache {
public:
    const DetailFindMatches& matches(const QString& text, const DetailFindQuery& query);
    // The memo's matches when they are those of this text and query; nothing is searched.
    std::optional<DetailFindMatches> cached(const QString& text, const DetailFindQuery& query) const;
    // Keeps matches found elsewhere (on the pool) for this text and query, as one search.
    void store(const QString& text, const DetailFindQuery& query, DetailFindMatches matches);

    int computeCount() const { return m_computeCount; }
    const DetailFindMatches& cachedValue() const { return m_cachedValue; }

private:
    int m_computeCount = 0;
    std::optional<QString> m_cachedText;
    std::optional<DetailFindQuery> m_cachedQuery;
    DetailFindMatches m_cachedValue;
};

// The next current index: none without matches; from a missing or out-of-range index the last match for a step
// back and the first otherwise; else wrapping around in both directions.
std::optional<qsizetype> detailFindStepIndex(std::optional<qsizetype> current, int step, qsizetype count);

// The current match a producer shows for its stored index: none without matches, the stored index when it lies in
// range, else the first.
std::optional<qsizetype> detailFindCurrentMatch(std::optional<qsizetype> stored, qsizetype count);

// What a text editor paints for find: every match washed, the current one filled with its own text colour, kept clear
// of the find widget in the top-right corner (occlusion) when it is scrolled into view.
struct DetailFindHighlight {
    QList<TextRange> ranges;
    std::optional<qsizetype> current;
    QColor wash;
    QColor currentFill;
    QColor currentText;
    QSizeF occlusion {0, 0};
    int navToken = 0;

    // Sizes compare exactly (a NaN never equals anything).
    bool operator==(const DetailFindHighlight& other) const;

    // Whether the editor scrolls to the new current match. While editing, only a change of the current match or a
    // navigation does (typing moves ranges but never scrolls); while reading, also the first highlight and new ranges.
    static bool needsReveal(
        const std::optional<DetailFindHighlight>& previous, const DetailFindHighlight& next, bool editing);
};

// The text colour of the current match, in both schemes (the wash and the fill are the theme's match colours).
QColor detailFindCurrentTextColor();

// The rectangle to scroll into view so the current match shows clear of the find widget, or none when no scroll is
// needed. Both rectangles are in the text view's own top-down coordinates.
std::optional<QRectF> detailFindRevealRect(const QRectF& match, const QRectF& visible, const QSizeF& occlusion);

// The scroll offset that brings the rectangle (top and bottom, in the scrolled content's coordinates) into a
// viewport of that height now scrolled to `offset`, with a line's height (the rectangle's own) clear of the edge it
// came in at, so the match does not sit flush with the card's edge, half cut when a line's estimate was short; none
// when it shows already. Always at least 0.
std::optional<int> detailFindScrollOffset(double top, double bottom, double offset, double viewportHeight);

} // namespace tovanel
