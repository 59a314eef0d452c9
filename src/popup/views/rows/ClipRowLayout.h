#pragma once

#include "popup/views/rows/ClipRowRender.h"

#include <QFont>
#include <QRectF>
#include <QString>

#include <array>
#include <optional>

namespace tovanel {

// The row's constants, in points; "× scale" ones are multiplied by the interface scale where they are used.
namespace ClipRowMetrics {
inline constexpr double cornerRadius = 7; // every row background, the same as the list's wash
inline constexpr double outerInset = 5; // outside the row box, the same as the list's wash
inline constexpr double innerPadding = 6; // inside the row box; the divider's inset
inline constexpr double contentSpacing = 12; // × scale, between the children of the row
inline constexpr double spacerMinimum = 4;
inline constexpr double hoverActionBox = 22; // × scale
inline constexpr double hoverActionSpacing = 6;
inline constexpr double wedgeSide = 11; // × scale
inline constexpr double wedgeTipRadius = 1.75;
inline constexpr double lineFontSize = 13; // × scale
inline constexpr double noteMaxTextWidth = 150;
inline constexpr double noteEditingMaxWidth = 210;
inline constexpr double keycapFontSize = 10.5;
inline constexpr double keycapHeight = 16;

// The row height (already × scale) and the thumbnail size (not scaled) of an item.
struct Sizes {
    double rowHeight = 0;
    double thumbnailSize = 0;
    bool operator==(const Sizes&) const = default;
};
// 32 × scale with a 24 thumbnail; 56 × scale with 44 for images, and for files naming an image or a movie, while
// large thumbnails are on.
Sizes metrics(const ClipboardEntry& entry, bool largeImageThumbnail, double uiScale);

// The width the trailing zone keeps at least: the three hover actions and their gaps, 12 + 66 × scale.
double trailingMinWidth(double uiScale);
} // namespace ClipRowMetrics

// The three hover actions, in their order.
enum class RowHoverAction { details, copy, pin };

// The note line's pieces: the rule, then the quote glyph and the text (or, while editing, the editor box, whose
// field the list places at `field`).
struct ClipRowNoteLayout {
    QRectF whole;
    QRectF rail;
    QRectF glyph;
    QRectF text;
    std::optional<QRectF> editorBox;
    std::optional<QRectF> field;
};

// What the layout needs beyond the render value.
struct ClipRowFrame {
    QRectF rect; // the row's whole rectangle in the painter's coordinates, outer inset included
    double uiScale = 1.0;
    QString timeText; // the compact age shown in the markers
    bool copiedShowing = false; // the copied badge replaces the actions or markers
    bool hasSourceIcon = false; // a source application icon was found (else it takes no space)
    bool offersDetails = true; // the Details hover action is offered (else its place stays empty)
};

// Each element's rectangle for one row at one width and scale. Pure: the same inputs give the same rectangles.
struct ClipRowLayout {
    QRectF rect; // outer inset included: takes hover, clicks and drags
    QRectF box; // the row box: what the backgrounds paint
    double thumbnailSize = 24; // not scaled
    std::optional<QRectF> leading; // the thumbnail or the kind glyph column
    bool leadingIsThumbnail = false;
    QString glyphSymbol; // the kind glyph's symbol when the leading visual is a glyph
    QRectF line; // the displayed line
    double lineNaturalWidth = 0; // the line's width without truncation
    QFont lineFont;
    std::optional<ClipRowNoteLayout> note;
    QRectF trailingZone;

    // Front layer: exactly one of markers, hover actions or the copied badge is shown.
    enum class Front { markers, actions, copied };
    Front front = Front::markers;

    // Markers (laid out in every case; drawn only when the front layer is the markers).
    std::optional<QRectF> check;
    QList<QRectF> dots;
    std::optional<QRectF> dotsPlus;
    QString dotsPlusText;
    std::optional<QRectF> dotsGroup; // the dots and "+k": the hint's area
    std::optional<QRectF> sourceIcon;
    QRectF time;
    QString timeText;
    std::optional<QRectF> keycap;
    QString keycapLabel; // "⌘1" … "⌘9", "⌃1" … "⌃9" (the token form; drawn as users read it)
    std::optional<QRectF> pin;

    std::array<QRectF, 3> actions; // Details (empty when not offered), Copy, Pin, when the front layer is the actions
    QRectF copiedBadge;

    std::optional<QRectF> wedge;
    std::optional<QString> wedgeColorID;
    std::optional<QRectF> divider;

    // The hover action under a point, when the actions show.
    std::optional<RowHoverAction> actionAt(const QPointF& point) const;

    static ClipRowLayout compute(const ClipRowRender& row, const ClipRowText& text, const ClipRowFrame& frame);
};

// The first collection colour identifier that names a palette colour: the wedge's colour.
std::optional<QString> wedgeColorID(const QList<std::optional<QString>>& membershipColorIDs);

// The line is cut off when its natural width exceeds the displayed width by more than 0.5.
bool truncationReading(double fullWidth, double displayedWidth);

// The quick-paste key cap of a row: ⌘n for unpinned rows and ⌃n for pinned ones (n = index + 1) while index ≤ 8.
std::optional<QString> quickPasteKeycapLabel(int index, bool pinned);

} // namespace tovanel
