/*
 * Builds a small action button of fixed size around one PaintedView. Both callbacks hold their own
 * copy of the constructor's text, so a later setText() does not change what is drawn. Colours are
 * resolved at each paint and follow the environment.
 */
#include "settings/ui/SettingsSmallButton.h"

#include "settings/ui/SettingsInk.h"
#include "ui/PaintedView.h"
#include "ui/UiFont.h"

#include <QFontMetricsF>
#include <QPainter>

namespace tovanel {

namespace {

constexpr double kTextSize = 12;
constexpr double kPadX = 10;
constexpr double kPadY = 5;
constexpr double kRadius = 6;

} // namespace

SettingsSmallButton::SettingsSmallButton(const QString& text, QWidget* parent, HoverArbiter* arbiter)
    : TovanelButton(ButtonStyle::bare(), parent, arbiter)
{
    setText(text);
    setAccessibleName(text);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setContent(new PaintedView(
        [text](const ViewEnvironment&) {
            // Must be the same font as the painting below uses, or the text would no longer fit
            // its padding. A text 40 points wide gives a button content 60 points wide.
            const QFontMetricsF metrics(uiFont(kTextSize, QFont::Medium));
            return QSizeF(metrics.horizontalAdvance(text) + 2 * kPadX, metrics.height() + 2 * kPadY);
        },
        [text](QPainter& painter, const QRectF& rect, const ViewEnvironment& environment) {
            const bool dark = environment.colorScheme == ColorScheme::dark;
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(colorAt(environment.resolve(SettingsInk::primary()), dark ? 0.10 : 0.06));
            painter.drawRoundedRect(rect, kRadius, kRadius);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(environment.resolve(SettingsInk::controlBorder()), 1));
            // Inset by half the 1-point pen so that the border stays inside the filled shape; the
            // radius drops to 5.5 to match.
            painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), kRadius - 0.5, kRadius - 0.5);
            painter.setFont(uiFont(kTextSize, QFont::Medium));
            painter.setPen(environment.resolve(SettingsInk::primary()));
            painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, text);
        }));
}

} // namespace tovanel
