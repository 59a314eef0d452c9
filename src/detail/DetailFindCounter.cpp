/*
 * Paints a short counter text character by character, each digit centred in a cell of one common
 * width. Measuring and painting share the same two helpers, so the width a text is measured at is
 * the width it is drawn at. The widget's size depends on the font size and the interface scale but
 * not on the text, which is why a new text asks for a repaint alone, while a change of environment
 * asks for a new layout.
 */
#include "detail/DetailFindCounter.h"

#include "detail/DetailStyle.h"
#include "detail/model/DetailFind.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace tovanel {

namespace {

// The interface font's own digits are proportional: each digit gets a cell as wide as the widest one.
double digitCell(const QFontMetricsF& metrics)
{
    double cell = 0;
    for (char c = '0'; c <= '9'; ++c)
        cell = std::max(cell, metrics.horizontalAdvance(QChar::fromLatin1(c)));
    return cell;
}

double tabularWidth(const QString& text, const QFontMetricsF& metrics)
{
    const double cell = digitCell(metrics);
    double width = 0;
    for (QChar c : text)
        width += c.isDigit() ? cell : metrics.horizontalAdvance(c);
    return width;
}

} // namespace

DetailFindCounter::DetailFindCounter(double fontSize, Qt::Alignment alignment, QWidget* parent)
    : QWidget(parent)
    , m_fontSize(fontSize)
    , m_alignment(alignment)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

double DetailFindCounter::slotWidth(double scaledFontSize)
{
    return std::ceil(tabularWidth(detailFindCounterSample(), QFontMetricsF(uiFont(scaledFontSize)))) + 1;
}

void DetailFindCounter::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    setAccessibleName(
        text.isEmpty() ? QString() : QCoreApplication::translate("DetailFindCounter", "Search matches: %1").arg(text));
    update();
}

QSize DetailFindCounter::sizeHint() const
{
    const double size = m_fontSize * ViewEnvironment::of(this).uiScale;
    return {int(std::ceil(slotWidth(size))), int(std::ceil(QFontMetricsF(uiFont(size)).height()))};
}

void DetailFindCounter::paintEvent(QPaintEvent*)
{
    if (m_text.isEmpty())
        return;
    const ViewEnvironment env = ViewEnvironment::of(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(uiFont(m_fontSize * env.uiScale));
    painter.setPen(env.resolve(DetailStyle::faintText()));
    const QFontMetricsF metrics(painter.font());
    const double cell = digitCell(metrics);
    const double width = tabularWidth(m_text, metrics);
    double x = (m_alignment & Qt::AlignRight) ? rect().width() - width : 0;
    // Centres ascent plus descent in the height: at height 20, ascent 11 and descent 3 the
    // baseline is 10 + 4 = 14, so the line runs from 3 to 17.
    const double baseline = rect().height() / 2.0 + (metrics.ascent() - metrics.descent()) / 2;
    for (QChar c : m_text) {
        const double advance = metrics.horizontalAdvance(c);
        // A digit 5 wide in a cell of 7 is drawn 1 further right and still moves x on by 7; other
        // characters take their own advance and are not shifted.
        const double slot = c.isDigit() ? cell : advance;
        painter.drawText(QPointF(x + (slot - advance) / 2, baseline), QString(c));
        x += slot;
    }
}

bool DetailFindCounter::event(QEvent* event)
{
    if (event->type() == EnvironmentChangeEvent::eventType())
        updateGeometry();
    return QWidget::event(event);
}

} // namespace tovanel
