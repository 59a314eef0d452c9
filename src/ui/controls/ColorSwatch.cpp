/*
 * Paints a colour swatch in layers: a light ground, a checkerboard, the colour, an optional sample
 * text and a border. paintColorSwatch does this on a painter it is given, and the widget only
 * keeps the values and passes its own rectangle. The hex stays text until painting, where the fill
 * and the sample each read it, so text that is not a colour just leaves those two layers out.
 */
#include "ui/controls/ColorSwatch.h"

#include "core/ColorHelpers.h"
#include "settings/SchemeColor.h"
#include "ui/UiFont.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <limits>

namespace tovanel {

namespace {

constexpr double kCell = 8;
constexpr double kSampleInset = 8;
constexpr double kSampleSize = 13;

} // namespace

QPainterPath checkerboardPath(const QRectF& rect, double cell)
{
    QPainterPath path;
    // Written as a negated comparison so that a NaN cell is refused too.
    if (!(cell > 0) || !std::isfinite(rect.width()) || !std::isfinite(rect.height()) || rect.width() <= 0
        || rect.height() <= 0) {
        return path;
    }
    // The counts stay doubles until the limit below has passed, since converting a double too
    // large for int is undefined. A 20 by 12 rectangle with cell 8 gives 3 columns and 2 rows, of
    // which three squares are filled.
    const double columnsValue = std::ceil(rect.width() / cell);
    const double rowsValue = std::ceil(rect.height() / cell);
    // A tiny cell over a huge rectangle would be a path of millions of squares; no caller comes near this.
    if (columnsValue * rowsValue > 1e6) {
        return path;
    }
    const int columns = static_cast<int>(columnsValue);
    const int rows = static_cast<int>(rowsValue);
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            if ((i + j) % 2 == 0) {
                path.addRect(QRectF(j * cell, i * cell, cell, cell));
            }
        }
    }
    return path;
}

bool swatchSampleIsWhite(double luminance)
{
    // The switch lies between 0.17 and 0.18: at 0.17 white wins with 4.77 against 4.4, at 0.18
    // black wins with 4.6 against 4.57.
    const double againstWhite = 1.05 / (luminance + 0.05);
    const double againstBlack = (luminance + 0.05) / 0.05;
    return againstWhite >= againstBlack;
}

std::optional<QColor> swatchSampleColor(const QString& hex)
{
    const std::optional<double> luminance = hexRelativeLuminance(hex);
    if (!luminance) {
        return std::nullopt;
    }
    return swatchSampleIsWhite(*luminance) ? QColor(Qt::white) : QColor(Qt::black);
}

QString swatchSampleText()
{
    //: Colour swatch: sample letters drawn on the colour to show how text reads on it
    return QCoreApplication::translate("ColorSwatch", "Aa");
}

void paintColorSwatch(QPainter& painter, const QRectF& rect, const QString& hex, double cornerRadius, bool showSample)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(rect, cornerRadius, cornerRadius);
    // Confines the layers below the border to the rounded shape. Intersecting narrows a clip the
    // caller has set instead of replacing it.
    painter.setClipPath(shape, Qt::IntersectClip);
    painter.fillRect(rect, QColor::fromRgbF(0.96F, 0.96F, 0.96F));
    {
        // The squares start at the swatch's own origin, as the shape's coordinates do.
        painter.save();
        painter.translate(rect.topLeft());
        // Keeps the squares' edges hard where they fall between pixels; the inner restore turns
        // antialiasing on again for the border.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillPath(checkerboardPath(QRectF(QPointF(0, 0), rect.size()), kCell), colorAt(Qt::black, 0.1));
        painter.restore();
    }
    // Only red, green and blue are used, so a valid colour is laid on opaque and hides the
    // checkerboard.
    if (const auto rgb = parseHexRGB(hex)) {
        painter.fillRect(rect, QColor(rgb->red, rgb->green, rgb->blue));
    }
    if (showSample) {
        if (const auto sample = swatchSampleColor(hex)) {
            const QFont font = uiFont(kSampleSize, QFont::DemiBold);
            const QFontMetricsF metrics(font);
            painter.setFont(font);
            painter.setPen(*sample);
            // The text's line box sits 8 pt in from the bottom-left corner.
            const QPointF baseline(rect.left() + kSampleInset, rect.bottom() - kSampleInset - metrics.descent());
            // This overload takes the baseline, not the top of the text, hence the descent
            // subtracted above: with the bottom at 60 and a descent of 3 the baseline is at 49.
            painter.drawText(baseline, swatchSampleText());
        }
    }
    painter.setClipping(false);
    // The border lies wholly inside: the shape inset by half the line width.
    painter.setPen(QPen(colorAt(Qt::black, 0.1), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    const QRectF inset = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    // The radius shrinks with the inset so that the border's corners stay concentric with the
    // shape; the floor keeps a square-cornered swatch at 0.
    const double radius = std::max(0.0, cornerRadius - 0.5);
    painter.drawRoundedRect(inset, radius, radius);
    painter.restore();
}

ColorSwatch::ColorSwatch(const QString& hex, double height, double cornerRadius, bool showSample, QWidget* parent)
    : QWidget(parent)
    , m_hex(hex)
    , m_height(height)
    , m_cornerRadius(cornerRadius)
    , m_showSample(showSample)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(static_cast<int>(std::lround(height)));
}

void ColorSwatch::setHex(const QString& hex)
{
    // Stored unchecked, as painting copes with text that is not a colour. The size does not depend
    // on it, so a repaint is enough.
    m_hex = hex;
    update();
}

QSize ColorSwatch::sizeHint() const
{
    // The height serves as the width too; it is only a starting width, since the horizontal policy
    // expands.
    return {static_cast<int>(std::lround(m_height)), static_cast<int>(std::lround(m_height))};
}

void ColorSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintColorSwatch(painter, QRectF(rect()), m_hex, m_cornerRadius, m_showSample);
}

} // namespace tovanel
