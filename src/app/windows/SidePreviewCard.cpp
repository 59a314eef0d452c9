/*
 * Turns one clipboard entry into a sized, painted card. setInputs derives the content, rebuilds
 * the child widgets, starts a count in the background when the stats are deferred, and measures
 * the natural height; setCardHeight then fixes the final size and places the children. Both
 * placeChildren and paintEvent ask layout() for the geometry at m_cardHeight, so the child widgets
 * and the painted parts agree without a stored layout. Painting goes from back to front: shadows,
 * surface, clipped content, footer, stroke. Members are touched on the main thread; the pool works
 * on a copy of the entry.
 */
#include "app/windows/SidePreviewCard.h"

#include "core/keys/KeyDisplay.h"
#include "onboarding/CardShadow.h"
#include "onboarding/CheatSheetInk.h"
#include "platform/ConcurrentPool.h"
#include "platform/MainThread.h"
#include "settings/ThemePalette.h"
#include "settings/ThemeTokens.h"
#include "ui/SidePreviewText.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/controls/ColorSwatch.h"
#include "ui/controls/Keycap.h"
#include "ui/images/BlobImage.h"
#include "ui/images/FileContentPreview.h"
#include "ui/images/FileContentTile.h"
#include "ui/images/FileIconCache.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace tovanel {

namespace {

using Content = SidePreviewCardContent;
using Ranges = QList<HistorySearch::HighlightRange>;

constexpr double kSectionSpacing = 10; // not scaled
constexpr double kCornerRadius = 12;
constexpr double kInnerRadius = 8;

// Replaces the colour's alpha instead of multiplying it, so a caller that wants to keep an
// existing transparency has to multiply it in first, as paintSurface does.
QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

QColor subtleFill(ColorScheme scheme)
{
    return scheme == ColorScheme::dark ? QColor::fromRgbF(1, 1, 1, 0.05f)
                                       : QColor::fromRgbF(0.102f, 0.102f, 0.1216f, 0.04f);
}

QColor wellBorder(ColorScheme scheme)
{
    return QColor::fromRgbF(0, 0, 0, scheme == ColorScheme::dark ? 0.22f : 0.07f);
}

// The two shadows, the outer one drawn first.
CardShadow& wideShadow()
{
    // Built on first use and then shared by all cards, so nothing that belongs to a single card
    // may be stored in it.
    static CardShadow shadow(QColor::fromRgbF(0, 0, 0, 0.09f), 24, QPointF(0, 11));
    return shadow;
}

CardShadow& nearShadow()
{
    static CardShadow shadow(QColor::fromRgbF(0, 0, 0, 0.18f), 10, QPointF(0, 4));
    return shadow;
}

// A text wrapped into at most `maxLines` lines of `width`, its last line cut with "…" when more would follow.
struct TextBlock {
    QString text;
    QFont font;
    // Character positions in `text`, with the end exclusive. They stay valid in the layout because
    // wrapText swaps characters one for one.
    Ranges ranges;
    // Shared because QTextLayout cannot be copied, while a TextBlock is moved into optionals and
    // returned by value.
    std::shared_ptr<QTextLayout> layout;
    int lines = 0;
    bool truncated = false;
    double spacing = 0;
    // The kept lines and the spacing between them, without spacing after the last one.
    double height = 0;
    // Distance from the block's top to the first line's baseline; paintEvent sets the symbols
    // beside the recognised text and the note by it.
    double firstBaseline = 0;
};

// Lays lines out until the text runs out or one line more than `maxLines` turns up. That extra
// line is the proof that text is left over: with `maxLines` 2 and text for three lines, the third
// sets `truncated`, while `lines` stays 2 and `height` covers two. The ellipsis is not part of the
// layout; drawText adds it.
TextBlock wrapText(const QString& text, const QFont& font, double width, int maxLines, double spacing, Ranges ranges)
{
    TextBlock block;
    block.text = text;
    block.font = font;
    block.ranges = std::move(ranges);
    block.spacing = spacing;
    QString shown = text;
    // Forced breaks without changing positions, so the highlight ranges still hold.
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    block.layout = std::make_shared<QTextLayout>(shown, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    block.layout->setTextOption(option);
    block.layout->beginLayout();
    double y = 0;
    while (true) {
        QTextLine line = block.layout->createLine();
        if (!line.isValid())
            break;
        if (block.lines == maxLines) {
            block.truncated = true;
            // This line stays in the layout but is not drawn, as drawText stops at `lines`.
            line.setLineWidth(width);
            break;
        }
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        // The ascent is known once setLineWidth has filled the line, so this has to come after it.
        if (block.lines == 0)
            block.firstBaseline = line.ascent();
        y += line.height() + spacing;
        ++block.lines;
    }
    block.layout->endLayout();
    // Takes off the spacing added after the last line: three lines of 15 with spacing 3 bring y to
    // 54 and give a height of 51. With no line kept the height is 0, not minus the spacing.
    block.height = block.lines > 0 ? y - spacing : 0;
    return block;
}

// The text cut in its middle with "…" so that it fits in `maxLines` lines.
QString middleTruncated(const QString& text, const QFont& font, double width, int maxLines)
{
    // Finds by binary search the largest number of characters that can stay around the ellipsis,
    // wrapping the text again for each guess. Text that fits is returned unchanged, which also
    // settles empty text before `high` could become -1.
    if (!wrapText(text, font, width, maxLines, 0, {}).truncated)
        return text;
    // An odd character goes to the front: keeping 5 of "abcdefgh" gives "abc…gh".
    const auto candidate
        = [&text](qsizetype keep) { return text.left((keep + 1) / 2) + QChar(0x2026) + text.right(keep / 2); };
    qsizetype low = 0;
    qsizetype high = text.size() - 1;
    while (low < high) {
        // Rounds up so that the range shrinks at each step: with low 4 and high 5 it tries 5,
        // whereas rounding down would try 4 again and loop for ever once 4 fits.
        const qsizetype middle = (low + high + 1) / 2;
        if (!wrapText(candidate(middle), font, width, maxLines, 0, {}).truncated)
            low = middle;
        else
            high = middle - 1;
    }
    // If no guess fitted, `low` is still 0 and the result is the ellipsis alone.
    return candidate(low);
}

// Paints line by line, first the highlight boxes, then the glyphs over them. `width` has to be the
// width the block was wrapped with, because the ellipsis is placed from it.
void drawText(QPainter& painter, const TextBlock& block, const QPointF& origin, double width, const QColor& color,
    const QColor& highlight)
{
    if (!block.layout)
        return;
    const QFontMetricsF metrics(block.font);
    const QString ellipsis(QChar(0x2026));
    const double ellipsisWidth = metrics.horizontalAdvance(ellipsis);
    painter.save();
    painter.setFont(block.font);
    for (int i = 0; i < block.lines; ++i) {
        const QTextLine line = block.layout->lineAt(i);
        // Used for the boxes and the ellipsis. QTextLine::draw adds the line's position itself, so
        // it gets `origin` instead; passing `at` would count the offset twice.
        const QPointF at = origin + line.position();
        const qsizetype start = line.textStart();
        const qsizetype end = start + line.textLength();
        for (const HistorySearch::HighlightRange& range : block.ranges) {
            // Cuts the range to this line, so a match that wraps is painted in parts: for a line
            // covering 10 to 20, a range of 18 to 25 gives 18 to 20 here and the rest on the next
            // line.
            const qsizetype a = std::max(range.start, start);
            const qsizetype b = std::min(range.end, end);
            if (a >= b)
                continue;
            const double x1 = line.cursorToX(int(a));
            const double x2 = line.cursorToX(int(b));
            // In right-to-left text the later position lies further left, hence the minimum and
            // the absolute width.
            painter.fillRect(QRectF(at.x() + std::min(x1, x2), at.y(), std::abs(x2 - x1), line.height()), highlight);
        }
        painter.setPen(color);
        const bool last = i == block.lines - 1 && block.truncated;
        if (last) {
            painter.save();
            // Keeps the glyphs out of the strip the ellipsis needs. Intersecting preserves the
            // card's own clip, which a plain replacement would drop.
            painter.setClipRect(QRectF(at.x(), at.y(), width - ellipsisWidth, line.height()), Qt::IntersectClip);
            line.draw(&painter, origin);
            painter.restore();
            // The ellipsis follows the text directly but stays inside the width: with width 200
            // and an ellipsis of 10, a line of 150 puts it at 150 and a line of 196 at 190.
            const double x = std::min(line.naturalTextWidth(), width - ellipsisWidth);
            painter.drawText(QPointF(at.x() + x, at.y() + line.ascent()), ellipsis);
        } else {
            line.draw(&painter, origin);
        }
    }
    painter.restore();
}

// A media file's icon, 44 points square in the middle of the well, while no preview can be made.
class FileIconView final : public QWidget {
public:
    explicit FileIconView(QString path)
        : m_path(std::move(path))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRectF square(width() / 2.0 - 22, height() / 2.0 - 22, 44, 44);
        FileIconCache::shared().icon(m_path).paint(&painter, square.toRect());
    }

private:
    QString m_path;
};

// The one-point border inside a picture's or a media file's rounded well, over the child that draws the picture.
class WellBorder final : public QWidget {
public:
    explicit WellBorder(QWidget* parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }
    // A plain field that triggers no repaint; placeChildren writes it each time it positions the
    // border.
    QColor color;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(color, 1));
        painter.setBrush(Qt::NoBrush);
        // The half-point inset puts the whole stroke inside the widget, where it would otherwise
        // be cut in half. The radius shrinks by the same amount, so the stroke's outer edge has
        // the full radius: 7.5 + 0.5 = 8.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kInnerRadius - 0.5, kInnerRadius - 0.5);
    }
};

QFont titleFont(const SidePreviewCardInputs& in)
{
    return uiFont(13.5 * in.uiScale, in.titleWeight);
}

QFont bodyFont(const SidePreviewCardInputs& in, bool monospaced)
{
    return monospaced ? monospacedFont(11.5 * in.uiScale) : uiFont(12.5 * in.uiScale);
}

QString detailsText()
{
    //: Side preview footer: what the key cap beside it opens
    return QCoreApplication::translate("SidePreview", "Details");
}

} // namespace

// The result of one layout() pass, in the widget's coordinates. An empty optional means that the
// content has no such section and that no space was spent on it.
struct SidePreviewCard::Layout {
    QRectF card;
    QRectF column;
    std::optional<TextBlock> title;
    double titleY = 0;
    // Text, code, plain files and links: the text; media files: the path line under the well.
    std::optional<TextBlock> main;
    double mainY = 0;
    // Pictures, swatches and media wells.
    std::optional<QRectF> visual;
    std::optional<TextBlock> ocr;
    double ocrY = 0;
    std::optional<TextBlock> note;
    // The top of the note section, where its rule is drawn; the text starts 9 points lower.
    double noteY = 0;
    TextBlock meta;
    std::optional<TextBlock> stats;
    QSizeF keycap;
    double footerY = 0;
    double footerHeight = 0;
    // Content above this line is drawn; below it only the footer.
    double contentBottom = 0;
    // The card's height with nothing cut, without the shadow margin.
    double natural = 0;
};

SidePreviewCard::SidePreviewCard(bool translucent, QWidget* parent)
    : QWidget(parent)
    , m_translucent(translucent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground, translucent);
    setFocusPolicy(Qt::NoFocus);
}

SidePreviewCard::~SidePreviewCard() = default;

BlobImage* SidePreviewCard::picture() const
{
    return m_picture;
}

FileContentPreview* SidePreviewCard::mediaPreview() const
{
    return m_media;
}

double SidePreviewCard::cardWidth() const
{
    // The body grows with uiScale while the beak's depth does not. SidePreviewController::show
    // works out the same sum before the card has its inputs, so the two have to change together.
    return Content::kCardWidth * m_inputs.uiScale + (m_inputs.beakSide ? Content::kBeakDepth : 0);
}

QRectF SidePreviewCard::cardRect() const
{
    return QRectF(Content::kInsetLeading, Content::kInsetTop, cardWidth(), m_cardHeight);
}

QPainterPath SidePreviewCard::outline() const
{
    // Built anew from the inputs and m_cardHeight on each call, which is why a moved beak needs no
    // more than a repaint.
    const QRectF card = cardRect();
    if (!m_inputs.beakSide) {
        QPainterPath path;
        path.addRoundedRect(card, kCornerRadius, kCornerRadius);
        return path;
    }
    CalloutShape shape;
    shape.beakSide = *m_inputs.beakSide;
    shape.beakDepth = Content::kBeakDepth;
    shape.beakHalfHeight = Content::kBeakHalfHeight;
    shape.cornerRadius = kCornerRadius;
    shape.beakCenterFromTop = m_inputs.beakCenterFromTop;
    return shape.path(card);
}

void SidePreviewCard::setInputs(SidePreviewCardInputs inputs)
{
    // Copied before m_inputs is replaced, as rebuildChildren compares the old entry with the new
    // one to decide what it can keep.
    const ClipboardEntry before = m_inputs.entry;
    m_inputs = std::move(inputs);
    m_content = Content::make({m_inputs.entry, m_inputs.query, m_inputs.maskSensitive, m_inputs.maskLinks});
    rebuildChildren(before);
    // Raised even when nothing is deferred, so that a count still running for the previous item is
    // dropped when it arrives.
    ++m_statsRequest;
    if (m_content.statsDeferred)
        countLater();
    // Has to come before setCardHeight, which limits the height to m_fittingHeight and would
    // otherwise use the previous item's value.
    m_fittingHeight = naturalHeight();
    setCardHeight(m_fittingHeight);
}

void SidePreviewCard::countLater()
{
    // The card can be destroyed while the count runs. The pool thread merely carries this pointer
    // along; it is tested and used back on the main thread.
    QPointer<SidePreviewCard> self(this);
    const quint64 request = m_statsRequest;
    // The entry is captured as a copy, so the worker reads nothing that a later setInputs could be
    // changing.
    ConcurrentPool::shared().post(Priority::UserInitiated, [self, request, entry = m_inputs.entry] {
        std::optional<QString> stats = sidePreviewFooterStats(entry);
        postToMain([self, request, stats = std::move(stats)] {
            // If request 4 is still counting when a new item raises the number to 5, its result
            // arrives with 4 and is ignored instead of showing under the wrong item.
            if (!self || self->m_statsRequest != request)
                return;
            // The footer row keeps its height: the counts only fill the space left of the details hint.
            self->m_content.stats = stats;
            self->update();
        });
    });
}

void SidePreviewCard::setBeakCenterFromTop(std::optional<double> fromTop)
{
    if (m_inputs.beakCenterFromTop == fromTop)
        return;
    m_inputs.beakCenterFromTop = fromTop;
    update();
}

void SidePreviewCard::setCardHeight(double height)
{
    // Callers may ask for more than the content needs; the card does not grow past its natural
    // height, so no empty space opens above the footer.
    m_cardHeight = std::min(height, m_fittingHeight);
    // Rounded up because widgets have whole sizes: 412.3 becomes 413, and rounding down would cut
    // the margin's last row.
    const QSize size(int(std::ceil(Content::kInsetLeading + cardWidth() + Content::kInsetTrailing)),
        int(std::ceil(Content::kInsetTop + m_cardHeight + Content::kInsetBottom)));
    if (this->size() != size)
        resize(size);
    // Needed besides the call in resizeEvent: with an unchanged size no resize event comes, and a
    // hidden widget gets its event later, yet the new content may have put the picture elsewhere.
    placeChildren();
    update();
}

double SidePreviewCard::naturalHeight() const
{
    // A limit beyond any real card. The natural height is summed up before the limit is applied,
    // so it does not depend on this number.
    return layout(1e9).natural;
}

// Stacks the sections from the top at their full heights, which gives the natural height, then
// fits the footer into the height asked for. It changes no member, so measuring, placing and
// painting can each call it.
SidePreviewCard::Layout SidePreviewCard::layout(double height) const
{
    const SidePreviewCardInputs& in = m_inputs;
    const double s = in.uiScale;
    Layout l;
    // A leading beak takes up the card's left strip and pushes the column right; a trailing one
    // lies beyond the column and shifts nothing.
    const double frameX
        = Content::kInsetLeading + (in.beakSide == CalloutShape::BeakSide::leading ? Content::kBeakDepth : 0);
    const double padding = Content::kContentPadding * s;
    const double width = Content::kCardWidth * s - 2 * padding;
    l.column = QRectF(frameX + padding, Content::kInsetTop + padding, width, 0);
    const QColor none;

    double y = l.column.top();
    bool first = true;
    // Reserves the next section and returns its top, with the gap placed before all but the first.
    // From y 20, a section of 18 returns 20 and leaves y at 38; the next one returns 48. Calls
    // therefore have to follow the visual order.
    const auto section = [&y, &first](double sectionHeight) {
        if (!first)
            y += kSectionSpacing;
        first = false;
        const double top = y;
        y += sectionHeight;
        return top;
    };
    if (m_content.title) {
        TextBlock title = wrapText(*m_content.title, titleFont(in), width, 1, 0, {});
        l.titleY = section(title.height);
        l.title = std::move(title);
    }
    switch (m_content.body) {
    case Content::Body::text:
    case Content::Body::code:
    case Content::Body::plainFile: {
        TextBlock body = wrapText(m_content.mainText, bodyFont(in, m_content.monospaced), width, m_content.mainLines, 3,
            m_content.mainHighlights);
        l.mainY = section(body.height);
        l.main = std::move(body);
        break;
    }
    case Content::Body::link: {
        const QFont font = monospacedFont(11.5 * s);
        // The middle cut already brings the text down to two lines, so this second wrap adds no
        // ellipsis at the end.
        TextBlock link = wrapText(middleTruncated(m_content.mainText, font, width, 2), font, width, 2, 0, {});
        l.mainY = section(link.height);
        l.main = std::move(link);
        break;
    }
    case Content::Body::image: {
        // Comes from the size recorded in the entry, so the height is settled before the picture
        // has loaded.
        const double h = Content::imageHeight(in.entry.pixelWidth.optional(), in.entry.pixelHeight.optional(), s);
        l.visual = QRectF(l.column.left(), section(h), width, h);
        break;
    }
    case Content::Body::colour: {
        const double h = Content::kSwatchHeight * s;
        l.visual = QRectF(l.column.left(), section(h), width, h);
        break;
    }
    case Content::Body::mediaFile: {
        const double h = Content::kMediaPreviewHeight * s;
        const QFont font = monospacedFont(11.5 * s);
        const QString path = middleTruncated(m_content.mainText, font, width, 2);
        // Searched in the shortened path, because positions found in the full path would be off
        // after the cut.
        TextBlock line = wrapText(path, font, width, 2, 0, Content::highlights(path, in.query));
        // The well, the gap of 8 and the path count as one section, which keeps the section
        // spacing out from between them. With top 60 and a well of 150, the path starts at 218.
        const double top = section(h + 8 + line.height);
        l.visual = QRectF(l.column.left(), top, width, h);
        l.mainY = top + h + 8;
        l.main = std::move(line);
        break;
    }
    }
    // The side of the square kept free for a symbol, followed by a gap of 6. paintEvent repeats
    // this formula, and text and symbol would drift apart if one of them changed alone.
    const double symbolWidth = QFontMetricsF(symbolFont(9.5 * s)).height();
    if (m_content.ocrLine) {
        TextBlock ocr
            = wrapText(*m_content.ocrLine, uiFont(11 * s), width - symbolWidth - 6, 2, 0, m_content.ocrHighlights);
        l.ocrY = section(ocr.height);
        l.ocr = std::move(ocr);
    }
    if (m_content.note) {
        TextBlock note
            = wrapText(*m_content.note, uiFont(11.5 * s), width - symbolWidth - 6, 3, 0, m_content.noteHighlights);
        // One point for the rule and 8 below it, then the text; paintEvent adds the same 9 to find
        // the first row.
        l.noteY = section(1 + 8 + note.height);
        l.note = std::move(note);
    }
    l.meta = wrapText(m_content.meta, uiFont(10.5 * s), width, 1, 0, {});
    const QFont statsFont = TextRun {QString(), 10.5 * s, QFont::Normal, true}.font();
    if (m_content.stats)
        l.stats = wrapText(*m_content.stats, statsFont, width, 1, 0, {});
    l.keycap = keycapSize(displayKeyText(in.openDetailKeyLabel), 11, 16, 16, s);
    const double detailsHeight = QFontMetricsF(uiFont(11 * s)).height();
    // Not the stats' own height: counts that arrive later leave the row as it is.
    const double rowHeight = std::max({QFontMetricsF(statsFont).height(), l.keycap.height(), detailsHeight});
    l.footerHeight = l.meta.height + 4 + rowHeight;
    const double naturalFooterY = section(l.footerHeight);
    // Here y is the footer's bottom, measured from the widget's top. With y 300, padding 16 and a
    // top inset of 20 the natural height is 296.
    l.natural = y + padding - Content::kInsetTop;

    const double cardHeight = std::min(height, l.natural);
    l.card = QRectF(Content::kInsetLeading, Content::kInsetTop, cardWidth(), cardHeight);
    // A shorter card pulls the footer up over the content. With top inset 20, padding 16 and a
    // footer of 40, a card 200 high has its bottom at 220, the footer at 164 and the content
    // ending at 154. At natural height both values are the same.
    l.footerY = std::min(naturalFooterY, l.card.bottom() - padding - l.footerHeight);
    l.contentBottom = l.footerY - kSectionSpacing;
    l.column.setHeight(l.card.bottom() - padding - l.column.top());
    return l;
}

void SidePreviewCard::rebuildChildren(const ClipboardEntry& before)
{
    // Changed settings, such as another colour scheme or query, do not make a new item, so a
    // picture already set stays as it is.
    const bool sameItem = before.id == m_inputs.entry.id && before.kind == m_inputs.entry.kind
        && before.text == m_inputs.entry.text && before.blobFilename == m_inputs.entry.blobFilename;
    const ColorScheme scheme = m_inputs.scheme;
    if (m_content.body == Content::Body::image) {
        if (!m_picture) {
            m_picture = new BlobImage(this);
            m_picture->setAttribute(Qt::WA_TransparentForMouseEvents);
            m_picture->setContentMode(BlobImage::ContentMode::fill);
            m_picture->setImageAlignment(Qt::AlignTop | Qt::AlignHCenter);
            m_picture->setNearestNeighborMaxSide(32);
            m_picture->setThumbnailMaxPixel(Content::kPictureMaxPixel);
        }
        // Set again on each call, since the function holds the scheme by value and would keep
        // painting the old one.
        m_picture->setPlaceholder(
            [scheme](QPainter& painter, const QRectF& rect) { painter.fillRect(rect, subtleFill(scheme)); });
        if (!sameItem) {
            m_picture->setName(m_inputs.entry.blobFilename.optional());
            m_picture->setFallbackData(m_inputs.entry.thumbnailData.optional());
        }
        m_picture->show();
    } else if (m_picture) {
        // Deleting also clears the QPointer, and the tests for m_picture in placeChildren rely on
        // that.
        delete m_picture;
    }
    if (m_content.body == Content::Body::mediaFile) {
        // The preview gets its path when it is constructed, so another file needs another widget.
        // Deleting the old one clears m_media, which leads into the creation below.
        if (m_media && m_media->path() != m_inputs.entry.text)
            delete m_media;
        if (!m_media) {
            const auto success = [](const FilePreview& preview) -> QWidget* {
                auto* tile = new FileContentTile(preview, {0, Qt::AlignTop | Qt::AlignHCenter, 44});
                tile->setAttribute(Qt::WA_TransparentForMouseEvents);
                return tile;
            };
            // A copy for the fallback, which must not read m_inputs, as the next setInputs
            // replaces it.
            const QString path = m_inputs.entry.text;
            const auto fallback = [path]() -> QWidget* { return new FileIconView(path); };
            m_media = new FileContentPreview(path, Content::kPictureMaxPixel, success, fallback, this);
            m_media->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        m_media->show();
    } else if (m_media) {
        delete m_media;
    }
}

void SidePreviewCard::placeChildren()
{
    // Text, links and swatches have no child. The border is hidden rather than deleted, ready for
    // the next picture.
    if (!m_picture && !m_media) {
        if (m_border)
            m_border->hide();
        return;
    }
    const Layout l = layout(m_cardHeight);
    if (!l.visual)
        return;
    // A picture cut by a short card ends at the footer.
    QRectF visual = *l.visual;
    visual.setBottom(std::min(visual.bottom(), l.contentBottom));
    // Widget geometry is whole, so this takes the smallest whole rectangle around the well;
    // rounding inwards could leave a gap at the edges.
    const QRect placed = visual.toAlignedRect();
    QWidget* child = m_picture ? static_cast<QWidget*>(m_picture.data()) : m_media.data();
    child->setGeometry(placed);
    // The uncut well moved into the child's coordinates. When a short card cuts the picture, the
    // lower rounded corners fall outside the child and the clip leaves a straight edge at the
    // bottom.
    if (m_picture)
        m_picture->setRoundedClip(QRectF(*l.visual).translated(-placed.topLeft()), kInnerRadius);
    if (!m_border)
        m_border = new WellBorder(this);
    // The cast holds because m_border is assigned just above and nowhere else in this class.
    static_cast<WellBorder*>(m_border)->color = wellBorder(m_inputs.scheme);
    m_border->setGeometry(placed);
    // A picture created after the border would otherwise be stacked on top of it and hide it.
    m_border->raise();
    m_border->show();
    if (m_media) {
        QPainterPath clip;
        clip.addRoundedRect(QRectF(0, 0, placed.width(), placed.height()), kInnerRadius, kInnerRadius);
        // A mask also cuts the widgets inside the preview, which draw its content; clipping a
        // painter would reach a single widget.
        m_media->setMask(QRegion(clip.toFillPolygon().toPolygon()));
    }
}

void SidePreviewCard::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeChildren();
}

void SidePreviewCard::paintSurface(QPainter& painter) const
{
    const ColorScheme scheme = m_inputs.scheme;
    const bool dark = scheme == ColorScheme::dark;
    const QPainterPath path = outline();
    const QRectF card = cardRect();
    QColor panel = ThemeTokens::resolve(m_inputs.themeID, scheme).panelBackground;
    // Without a translucent window there is nothing behind the card to show through, so the
    // setting no longer matters.
    const bool opaque = m_inputs.reduceTransparency || !m_translucent;
    painter.save();
    // The Source mode set next replaces pixels, including the shadow already painted beneath the
    // card, so the shadow does not darken a translucent surface.
    painter.setClipPath(path);
    // Over a cleared window: what lies behind shows through the translucent surface.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (opaque) {
        panel.setAlphaF(1);
        painter.fillPath(path, panel);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else {
        // Scales the theme's own alpha: a panel at 0.9 comes to 0.63 in the dark scheme.
        painter.fillPath(path, withAlpha(panel, panel.alphaF() * (dark ? 0.70 : 0.62)));
        // Back to normal blending before the sheen; in Source mode its transparent end would erase
        // the panel.
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // Fades out at half the card's height. Below that the gradient goes on with its last,
        // fully transparent colour.
        QLinearGradient sheen(card.topLeft(), QPointF(card.left(), card.center().y()));
        sheen.setColorAt(0, withAlpha(Qt::white, dark ? 0.08 : 0.20));
        sheen.setColorAt(1, withAlpha(Qt::white, 0));
        painter.fillPath(path, sheen);
    }
    if (dark)
        painter.fillPath(path, withAlpha(Qt::white, 0.045));
    painter.restore();
}

void SidePreviewCard::paintEvent(QPaintEvent*)
{
    const SidePreviewCardInputs& in = m_inputs;
    const double s = in.uiScale;
    const CheatSheetInk ink = CheatSheetInk::of(in.scheme);
    const QColor highlight = matchHighlightColor(in.scheme);
    // Has to use the same height as placeChildren, or the painted parts would not line up with the
    // child widgets.
    const Layout l = layout(m_cardHeight);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (m_translucent) {
        // The shadows of the card's body; the beak's small triangle casts none of its own.
        QRectF body = l.card;
        if (in.beakSide == CalloutShape::BeakSide::leading)
            body.setLeft(body.left() + Content::kBeakDepth);
        else if (in.beakSide == CalloutShape::BeakSide::trailing)
            body.setRight(body.right() - Content::kBeakDepth);
        const double ratio = devicePixelRatioF();
        wideShadow().paint(painter, body, kCornerRadius, ratio);
        nearShadow().paint(painter, body, kCornerRadius, ratio);
    }
    paintSurface(painter);

    painter.save();
    painter.setClipPath(outline());
    // Narrows the outline to the part above the footer, so a tall section in a short card is cut
    // there and does not run under the footer's text.
    painter.setClipRect(
        QRectF(l.card.left(), l.card.top(), l.card.width(), l.contentBottom - l.card.top()), Qt::IntersectClip);
    const double width = l.column.width();
    const double x = l.column.left();
    if (l.title)
        drawText(painter, *l.title, QPointF(x, l.titleY), width, ink.primary, highlight);
    if (l.visual) {
        QPainterPath well;
        well.addRoundedRect(*l.visual, kInnerRadius, kInnerRadius);
        if (m_content.body == Content::Body::colour) {
            paintColorSwatch(painter, *l.visual, in.entry.text, 10, true);
        } else {
            // The well under the child that draws the picture; its border lies over the child.
            if (m_content.body == Content::Body::mediaFile)
                painter.fillPath(well, subtleFill(in.scheme));
        }
    }
    if (l.main) {
        const QColor color = m_content.body == Content::Body::link || m_content.body == Content::Body::mediaFile
            ? ink.secondary
            : ink.primary;
        drawText(painter, *l.main, QPointF(x, l.mainY), width, color, highlight);
    }
    const double symbolSize = 9.5 * s;
    const double symbolWidth = QFontMetricsF(symbolFont(symbolSize)).height();
    if (l.ocr) {
        // Puts four fifths of the symbol's box above the text's first baseline: with a baseline at
        // 12 and a box of 10, the box spans 4 to 14 from the row's top.
        const QRectF symbol(x, l.ocrY + l.ocr->firstBaseline - symbolWidth * 0.8, symbolWidth, symbolWidth);
        drawSymbol(painter, symbol, u"text.viewfinder", symbolSize, ink.faint);
        drawText(
            painter, *l.ocr, QPointF(x + symbolWidth + 6, l.ocrY), width - symbolWidth - 6, ink.secondary, highlight);
    }
    if (l.note) {
        painter.fillRect(QRectF(x, l.noteY, width, 1), ink.rule);
        const double rowY = l.noteY + 1 + 8;
        const QRectF symbol(x, rowY + l.note->firstBaseline - symbolWidth * 0.8, symbolWidth, symbolWidth);
        drawSymbol(painter, symbol, u"text.quote", symbolSize, ThemeTokens::resolve(in.themeID, in.scheme).noteAccent);
        drawText(painter, *l.note, QPointF(x + symbolWidth + 6, rowY), width - symbolWidth - 6,
            withAlpha(ink.primary, 0.82), highlight);
    }
    // Drops the content clip, which would otherwise hide the whole footer.
    painter.restore();

    // The footer: the meta line, then the stats and the details hint on one row.
    painter.save();
    painter.setClipPath(outline());
    drawText(painter, l.meta, QPointF(x, l.footerY), width, ink.faint, highlight);
    const double rowTop = l.footerY + l.meta.height + 4;
    const QFont detailsFont = uiFont(11 * s);
    const double rowHeight = l.footerY + l.footerHeight - rowTop;
    if (l.stats)
        drawText(
            painter, *l.stats, QPointF(x, rowTop + (rowHeight - l.stats->height) / 2), width, ink.faint, highlight);
    const QString details = detailsText();
    const double detailsWidth = QFontMetricsF(detailsFont).horizontalAdvance(details);
    const double right = x + width;
    // The hint is built from the right edge inwards: with right 380 and a word 40 wide, the word
    // starts at 340 and a cap 16 wide at 320.
    const QRectF detailsRect(right - detailsWidth, rowTop, detailsWidth, rowHeight);
    painter.setFont(detailsFont);
    painter.setPen(ink.faint);
    painter.drawText(detailsRect, Qt::AlignVCenter | Qt::AlignLeft, details);
    if (!l.keycap.isEmpty()) {
        const QRectF cap(detailsRect.left() - 4 - l.keycap.width(), rowTop + (rowHeight - l.keycap.height()) / 2,
            l.keycap.width(), l.keycap.height());
        const KeycapColors colors
            = keycapColors(in.scheme, ThemeTokens::resolve(in.themeID, in.scheme).selection, in.accent, false, false);
        paintKeycap(painter, cap, displayKeyText(in.openDetailKeyLabel), 11, s, colors);
    }
    painter.restore();

    // The one-point stroke, centred on the outline.
    painter.setPen(QPen(ink.hairline, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline());
}

} // namespace tovanel
