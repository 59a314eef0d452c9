/*
 * Shows a recognition confidence as a dot in a tinted square with words beside it. confidenceColor
 * and confidenceText turn the value into colour and words, and the widget calls them afresh
 * whenever it sizes, paints or names itself, so the confidence is the only state it keeps.
 * sizeHint and paintEvent rely on the same constants and font; changing one without the other can
 * cut the words off.
 */
#include "ui/controls/ConfidenceDot.h"

#include "settings/ThemePalette.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace tovanel {

namespace {

constexpr double kDot = 7;
constexpr double kDotPadding = 2;
// 7 + 2 * 2 = 11, so with the gap the words start 17 from the left edge.
constexpr double kSquare = kDot + 2 * kDotPadding;
constexpr double kGap = 6;
constexpr double kFontSize = 11;

QFont wordFont()
{
    return uiFont(kFontSize, QFont::Medium);
}

} // namespace

QColor confidenceColor(OCRConfidence confidence)
{
    switch (confidence) {
    case OCRConfidence::High:
        return Palette::success();
    case OCRConfidence::Med:
        return Palette::warning();
    case OCRConfidence::Low:
        return Palette::danger();
    }
    // Reached only by a value outside the enumerators, which takes the colour of low confidence;
    // confidenceText gives such a value no words.
    return Palette::danger();
}

QString confidenceText(OCRConfidence confidence)
{
    switch (confidence) {
    case OCRConfidence::High:
        //: OCR confidence indicator
        return QCoreApplication::translate("ConfidenceDot", "High confidence");
    case OCRConfidence::Med:
        //: OCR confidence indicator
        return QCoreApplication::translate("ConfidenceDot", "Medium confidence");
    case OCRConfidence::Low:
        //: OCR confidence indicator
        return QCoreApplication::translate("ConfidenceDot", "Low confidence");
    }
    return {};
}

ConfidenceDot::ConfidenceDot(OCRConfidence confidence, QWidget* parent)
    : QWidget(parent)
    , m_confidence(confidence)
{
    // Fixed both ways, so a layout holds the widget at its size hint.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(confidenceText(confidence));
}

void ConfidenceDot::setConfidence(OCRConfidence confidence)
{
    m_confidence = confidence;
    setAccessibleName(confidenceText(confidence));
    // The words differ in length, so the layout has to ask for the hint again; the repaint is
    // requested separately because the size may come out the same.
    updateGeometry();
    update();
}

QSize ConfidenceDot::sizeHint() const
{
    const QFontMetricsF metrics(wordFont());
    const double width = kSquare + kGap + metrics.horizontalAdvance(confidenceText(m_confidence));
    const double height = std::max(kSquare, metrics.height());
    // Rounded up, so that a fractional text width does not lose its last pixel.
    return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
}

void ConfidenceDot::paintEvent(QPaintEvent*)
{
    const ViewEnvironment environment = ViewEnvironment::of(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = confidenceColor(m_confidence);
    // Centred in the height: at a height of 16 the square starts at 2.5.
    const QRectF square(0, (height() - kSquare) / 2, kSquare, kSquare);
    painter.fillRect(square, colorAt(colour, 0.18));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(square.adjusted(kDotPadding, kDotPadding, -kDotPadding, -kDotPadding));
    painter.setFont(wordFont());
    // Resolved on each paint, so the ink follows the environment the widget has at that moment.
    painter.setPen(environment.resolve(Palette::textTertiary()));
    painter.drawText(QRectF(kSquare + kGap, 0, width() - kSquare - kGap, height()), Qt::AlignLeft | Qt::AlignVCenter,
        confidenceText(m_confidence));
}

} // namespace tovanel
