#pragma once

#include "clipboard/ClipboardEntry.h"
#include "history/HistorySearchHighlights.h"

#include <QString>

#include <optional>

namespace tovanel {

// What the side preview card shows of one item, worked out once per card before anything is laid out: the title
// (links, colours and files), the main content by kind with its text window, the recognised-text line that matched,
// the note excerpt and the footer's two lines. Every text is bounded: windows of at most 14 lines and 2000
// characters, a note cut from its cached head.
struct SidePreviewCardContent {
    // Sizes in points before the interface scale, unless said otherwise.
    static constexpr double kCardWidth = 380;
    static constexpr double kContentPadding = 12;
    static constexpr double kBeakDepth = 8; // not scaled
    static constexpr double kBeakHalfHeight = 8; // not scaled
    static constexpr double kImageMinHeight = 150;
    static constexpr double kImageMaxHeight = 320;
    static constexpr double kSwatchHeight = 130;
    static constexpr double kMediaPreviewHeight = 200;
    // The transparent margin the shadows are drawn in, not scaled.
    static constexpr double kInsetTop = 16;
    static constexpr double kInsetLeading = 44;
    static constexpr double kInsetBottom = 72;
    static constexpr double kInsetTrailing = 44;
    static constexpr int kPictureMaxPixel = 960;

    enum class Body { text, code, link, image, colour, mediaFile, plainFile };

    struct Inputs {
        ClipboardEntry entry;
        QString query;
        bool maskSensitive = false;
        bool maskLinks = false;
    };

    Body body = Body::text;
    std::optional<QString> title;
    // The main text (text, code, plain files: the body; links: the address; media files: the path line), with
    // "… " in front when it starts inside the text, and its highlights (none for links).
    QString mainText;
    QList<HistorySearch::HighlightRange> mainHighlights;
    int mainLines = 14;
    bool monospaced = false;
    // The recognised-text line of an image whose recognised text holds the query.
    std::optional<QString> ocrLine;
    QList<HistorySearch::HighlightRange> ocrHighlights;
    std::optional<QString> note;
    QList<HistorySearch::HighlightRange> noteHighlights;
    QString meta;
    std::optional<QString> stats;
    // The counts of a text longer than kInlineStatsLimit are worked out off the GUI thread (every character of a
    // large paste is read): the card fills them in when they arrive, in a footer row whose height does not change.
    bool statsDeferred = false;
    static constexpr qsizetype kInlineStatsLimit = 64 * 1024;

    static SidePreviewCardContent make(const Inputs& inputs);

    // The picture's height for the item's pixel size (4:3 without one): the inner width over the aspect ratio,
    // kept between 150 and 320, times the scale.
    static double imageHeight(std::optional<qint64> pixelWidth, std::optional<qint64> pixelHeight, double uiScale);
    // A text window with "… " in front when it starts below the text's first line.
    static QString window(const QString& text, const QString& query, int lines, bool maskSensitive, bool maskLinks);
    static QString window(const CompactText& text, const QString& query, int lines, bool maskSensitive, bool maskLinks);
    // The part of the note the card shows: from the cached row value (its head with a query), cut to three lines
    // around the first hit.
    static std::optional<QString> noteExcerpt(
        const ClipboardEntry& entry, const QString& query, bool maskSensitive, bool maskLinks);
    // The hits of the query in a shown text; none for an empty query.
    static QList<HistorySearch::HighlightRange> highlights(const QString& text, const QString& query);
};

} // namespace tovanel
