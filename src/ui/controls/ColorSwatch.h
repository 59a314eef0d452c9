#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <optional>

class QPainter;

namespace tovanel {

// The checkerboard's squares for a rectangle: columns and rows enough to cover its size, every square whose row and
// column add up to an even number, laid from the origin of the shape's own coordinates (the rectangle's origin is
// not added), so the top-left square is always filled and the last row and column may reach past the rectangle.
// A cell that is not positive, or a size that is not finite, gives no squares.
QPainterPath checkerboardPath(const QRectF& rect, double cell);

// Whether the sample text on a colour of relative luminance L is white: its contrast against white, 1.05 / (L +
// 0.05), is at least its contrast against black, (L + 0.05) / 0.05. A tie gives white.
bool swatchSampleIsWhite(double luminance);

// The sample's colour for a hex colour; nothing when the text is not a colour (then there is no sample).
std::optional<QColor> swatchSampleColor(const QString& hex);

// The sample text "Aa", translated.
QString swatchSampleText();

// Draws a swatch filling `rect`: the colour over a checkerboard of 8 pt cells (black at 0.1 on white 0.96), clipped
// to the rounded rectangle, the sample 8 pt in from the bottom-left corner when asked for, and a 1 pt border of
// black at 0.1 along the inside. A hex that is not a colour shows the bare checkerboard.
void paintColorSwatch(QPainter& painter, const QRectF& rect, const QString& hex, double cornerRadius, bool showSample);

// The colour of a colour item: as wide as its container offers, `height` high. It looks the same in both schemes.
class ColorSwatch final : public QWidget {
    Q_OBJECT
public:
    ColorSwatch(const QString& hex, double height, double cornerRadius, bool showSample, QWidget* parent = nullptr);

    void setHex(const QString& hex);
    const QString& hex() const { return m_hex; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_hex;
    double m_height;
    double m_cornerRadius;
    bool m_showSample;
};

} // namespace tovanel
