/*
 * Builds a button of fixed height that shows an optional symbol and a title, centred together on a
 * rounded fill. The constructor hands PaintedView two lambdas, one for the natural size and one
 * for painting; both use symbolWidth and the same caption font, so the space asked for matches
 * what is drawn.
 */
#include "ui/controls/SecondaryActionButton.h"

#include "settings/ThemePalette.h"
#include "ui/PaintedView.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"

#include <QFontMetricsF>
#include <QPainter>

namespace tovanel {

namespace {

constexpr double kFontSize = 12;
constexpr double kHorizontalPadding = 14;
constexpr double kGap = 6;
constexpr double kHeight = 30;
constexpr double kRadius = 7;

QFont captionFont()
{
    return uiFont(kFontSize, QFont::Medium);
}

// A symbol drawn in text of 12 pt takes about the em's width.
double symbolWidth(const std::optional<QString>& systemImage)
{
    // Includes the gap to the title, so without a symbol neither takes any room.
    return systemImage ? kFontSize + kGap : 0;
}

} // namespace

SecondaryActionButton::SecondaryActionButton(
    const QString& title, const std::optional<QString>& systemImage, QWidget* parent, HoverArbiter* arbiter)
    : TovanelButton(ButtonStyle::bare(), parent, arbiter)
    , m_title(title)
    , m_systemImage(systemImage)
{
    setAccessibleName(title);
    setText(title);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setContent(new PaintedView([this](const ViewEnvironment&) { return QSizeF(naturalWidth(), kHeight); },
        [this](QPainter& painter, const QRectF& rect, const ViewEnvironment& environment) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(environment.resolve(Palette::subtleFill()));
            painter.drawRoundedRect(rect, kRadius, kRadius);
            const QColor ink = environment.resolve(Palette::textPrimary());
            const QFont font = captionFont();
            const double textWidth = QFontMetricsF(font).horizontalAdvance(m_title);
            // The button may be stretched beyond its natural width, so symbol and title are
            // centred as one group: with a title 60 wide in a rectangle 200 wide starting at 0, x
            // is 100 - (18 + 60) / 2 = 61.
            double x = rect.center().x() - (symbolWidth(m_systemImage) + textWidth) / 2;
            if (m_systemImage) {
                drawSymbol(painter, QRectF(x, rect.top(), kFontSize, rect.height()), *m_systemImage, kFontSize, ink);
                x += kFontSize + kGap;
            }
            painter.setFont(font);
            painter.setPen(ink);
            painter.drawText(
                QRectF(x, rect.top(), textWidth + 1, rect.height()), Qt::AlignLeft | Qt::AlignVCenter, m_title);
        }));
    setFixedHeight(static_cast<int>(kHeight));
}

// For a title 60 wide with a symbol this is 28 + 18 + 60 = 106.
double SecondaryActionButton::naturalWidth() const
{
    return 2 * kHorizontalPadding + symbolWidth(m_systemImage)
        + QFontMetricsF(captionFont()).horizontalAdvance(m_title);
}

} // namespace tovanel
