/*
 * Draws a selectable card with a symbol over a title and keeps its look in step with a stored
 * window position. The stored value is not kept here: isSelected() asks the read callback and
 * compares the answer with the card's own position. A click passes that position to the write
 * callback and then runs selectionChanged(), which moves an eased flag between 0 and 1. The flag's
 * value drives fill, border, ink and lift in the paint callback, so a fade is a series of repaints
 * with changing values.
 */
#include "settings/ui/ShowAtCard.h"

#include "settings/RawValueEnum.h"
#include "settings/ui/SettingsInk.h"
#include "ui/EasedFlag.h"
#include "ui/PaintedView.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"

#include <QFontMetricsF>
#include <QPainter>

namespace tovanel {

namespace {

constexpr double kSymbolSize = 22;
constexpr double kTitleSize = 12;
constexpr double kSpacing = 8;
constexpr double kPadY = 18;
constexpr double kRadius = 10;

// Blends two colours at t from 0 to 1. Halfway from white at alpha 0.04 to a red-free opaque
// colour, alpha is 0.52 and red is 0.02 / 0.52, about 0.04; mixing plain channels would give 0.5,
// a bright flash.
QColor mix(const QColor& a, const QColor& b, double t)
{
    const auto m = [t](double x, double y) { return static_cast<float>(x + (y - x) * t); };
    // Mixed with premultiplied channels, so a fade between a faint and a strong colour does not flash.
    const double alpha = a.alphaF() + (b.alphaF() - a.alphaF()) * t;
    // The channels are divided by alpha below, so a fully transparent result has to leave here.
    if (alpha <= 0)
        return QColor(0, 0, 0, 0);
    const auto channel = [&](double x, double xa, double y, double ya) {
        return static_cast<float>((x * xa + (y * ya - x * xa) * t) / alpha);
    };
    return QColor::fromRgbF(channel(a.redF(), a.alphaF(), b.redF(), b.alphaF()),
        channel(a.greenF(), a.alphaF(), b.greenF(), b.alphaF()), channel(a.blueF(), a.alphaF(), b.blueF(), b.alphaF()),
        m(a.alphaF(), b.alphaF()));
}

} // namespace

// A value outside the enumeration falls through the switch and gives an empty name.
QString ShowAtCard::symbolName(WindowPosition position)
{
    switch (position) {
    case WindowPosition::lastPosition:
        return QStringLiteral("macwindow");
    case WindowPosition::centered:
        return QStringLiteral("rectangle.center.inset.filled");
    case WindowPosition::atCursor:
        return QStringLiteral("cursorarrow");
    }
    return {};
}

ShowAtCard::ShowAtCard(WindowPosition position, std::function<WindowPosition()> read,
    std::function<void(WindowPosition)> write, QWidget* parent, HoverArbiter* arbiter)
    : TovanelButton(ButtonStyle::bare(), parent, arbiter)
    , m_position(position)
    , m_read(std::move(read))
    , m_write(std::move(write))
    , m_selected(new EasedFlag(
          Motion::slide(),
          [this] {
              // The flag is built before setContent() runs, so the callback has to allow for a
              // card without content.
              if (content())
                  content()->update();
          },
          this))
{
    const QString title = windowPositionTitle(position);
    const QString symbol = symbolName(position);
    setObjectName(QStringLiteral("settings.showAt.") + rawValue(position));
    setText(title);
    setAccessibleName(title);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setContent(new PaintedView(
        [title](const ViewEnvironment&) {
            // The last point of the height is room for the lift, and the 16 points of width leave
            // the title 8 to spare inside its 4-point side margins.
            const QFontMetricsF metrics(uiFont(kTitleSize, QFont::Medium));
            return QSizeF(
                metrics.horizontalAdvance(title) + 16, kPadY + kSymbolSize + kSpacing + metrics.height() + kPadY + 1);
        },
        [this, title, symbol](QPainter& painter, const QRectF& bounds, const ViewEnvironment& environment) {
            const double t = m_selected->value();
            const bool dark = environment.colorScheme == ColorScheme::dark;
            // The selected card is raised by one point; the label's rectangle leaves that point free below.
            const QRectF rect = bounds.adjusted(0, 1 - t, 0, -t);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            const QColor restFill = colorAt(Qt::white, dark ? 0.04 : 0.40);
            painter.setBrush(mix(restFill, environment.resolve(environment.accent.soft), t));
            painter.drawRoundedRect(rect, kRadius, kRadius);
            const QColor accent = environment.resolve(environment.accent.base);
            const double lineWidth = 1 + 0.5 * t;
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(mix(environment.resolve(SettingsInk::controlBorder()), accent, t), lineWidth));
            // A pen is centred on its path, so the path moves in by half the line width to keep
            // the border within the card; at full selection that is 1.5 / 2 = 0.75.
            const double inset = lineWidth / 2;
            painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), kRadius - inset, kRadius - inset);
            const QColor ink = mix(environment.resolve(SettingsInk::muted()), accent, t);
            const QRectF symbolRect(rect.left(), rect.top() + kPadY, rect.width(), kSymbolSize);
            drawSymbol(painter, symbolRect, symbol, kSymbolSize, ink);
            painter.setFont(uiFont(kTitleSize, QFont::Medium));
            painter.setPen(ink);
            const QRectF titleRect(rect.left() + 4, symbolRect.bottom() + kSpacing, rect.width() - 8,
                rect.bottom() - kPadY - symbolRect.bottom() - kSpacing);
            painter.drawText(titleRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                QFontMetricsF(painter.font()).elidedText(title, Qt::ElideRight, titleRect.width()));
        }));
    // The first state is set without easing, so a new card does not fade in its selection.
    m_selected->set(isSelected(), false);
    setAccessibleSelected(isSelected());
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_write)
            m_write(m_position);
        // The stored value is read back after the write, so the card shows what was really stored,
        // even if the write had no effect.
        selectionChanged();
    });
}

bool ShowAtCard::isSelected() const
{
    return m_read && m_read() == m_position;
}

double ShowAtCard::selectionAmount() const
{
    return m_selected->value();
}

void ShowAtCard::selectionChanged()
{
    const bool selected = isSelected();
    setAccessibleSelected(selected);
    // A hidden card jumps straight to its end state; only a visible one eases, and only if the
    // environment animates.
    m_selected->set(selected, isVisible() && ViewEnvironment::of(this).animates());
}

} // namespace tovanel
