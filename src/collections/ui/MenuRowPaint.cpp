/*
 * Paints the parts that rows of the collections menu have in common onto the caller's painter: the
 * rounded fill behind a row, the dot in its lead column and the count near its trailing edge. A
 * count is measured and painted from the same text runs, so a row's natural width agrees with what
 * is drawn. The fill and the dot save and restore the painter, so their pen, brush and
 * antialiasing don't reach the text a row draws next.
 */
#include "collections/ui/MenuRowPaint.h"

#include "settings/ThemePalette.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/DropdownRow.h"
#include "ui/controls/Keycap.h"

#include <QPainter>
#include <QPainterPath>

namespace tovanel::MenuRowPaint {

namespace {

QList<TextRun> countRuns(qint64 count)
{
    return {TextRun {QString::number(count), 11, QFont::Normal, true}};
}

} // namespace

void paintFill(QPainter& painter, const QRectF& rect, CollectionMenuRules::RowFill fill, const ViewEnvironment& env)
{
    using CollectionMenuRules::RowFill;
    QColor colour;
    switch (fill) {
    case RowFill::clear:
        // Nothing is drawn, so what lies behind the row shows through.
        return;
    case RowFill::hover:
        colour = env.resolve(DropdownRow::hoverFill());
        break;
    case RowFill::selected:
    case RowFill::selectedHighlighted:
        colour = env.resolve(env.accent.base);
        colour.setAlphaF(float(CollectionMenuRules::accentOpacity(fill)));
        break;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(rect, 6, 6);
    painter.fillPath(path, colour);
    painter.restore();
}

double countWidth(const std::optional<qint64>& count)
{
    // Tests for presence, not value: a count of 0 is as wide as its digit, and a missing one takes
    // no room.
    return count ? textRunsWidth(countRuns(*count)) : 0;
}

double paintCount(
    QPainter& painter, double right, const QRectF& row, const std::optional<qint64>& count, const ViewEnvironment& env)
{
    if (!count)
        return 0;
    const QList<TextRun> runs = countRuns(*count);
    const double width = textRunsWidth(runs);
    drawTextRuns(painter, runs, QRectF(right - width, row.top(), width, row.height()),
        env.resolve(Palette::textQuaternary()), Qt::AlignLeft);
    // Without any gap: the caller adds its own spacing before it places the next part to the left.
    return width;
}

void paintColourDot(
    QPainter& painter, const QPointF& centre, const std::optional<QString>& colorID, const ViewEnvironment& env)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(centre.x() - 4.5, centre.y() - 4.5, 9, 9);
    if (const std::optional<QColor> colour = CollectionColor::color(colorID)) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(*colour);
        painter.drawEllipse(frame);
    } else {
        // The ring ink: the light primary at 0.12, white at 0.16.
        painter.setPen(QPen(env.resolve(Palette::controlStroke()), 1));
        painter.setBrush(Qt::NoBrush);
        // Inset by half the pen, so the stroke stays within the frame: a path 8 across with a
        // 1-point pen reaches 9, the disc's size.
        painter.drawEllipse(frame.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    painter.restore();
}

QFont titleFont(double uiScale, bool selected)
{
    return uiFont(13 * uiScale, selected ? QFont::Medium : QFont::Normal);
}

} // namespace tovanel::MenuRowPaint
