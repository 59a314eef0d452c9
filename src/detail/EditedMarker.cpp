/*
 * Paints a small right-aligned note, a pencil followed by the edit's age, and leaves out the words
 * when there is too little room. Layout and painting share the same width helpers: sizeHint() asks
 * for the wide form, minimumSizeHint() permits the pencil alone, and paintEvent() chooses by the
 * width it got. Whatever changes the text or the scale must ask for both a new layout and a
 * repaint.
 */
#include "detail/EditedMarker.h"

#include "core/TextHelpers.h"
#include "detail/DetailStyle.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tovanel {

namespace {

constexpr double kSpacing = 3;

double labelScale(const QWidget* widget)
{
    // Scales below 1 count as 1, so the marker does not shrink under its base size: 0.8 gives 1,
    // while 1.5 stays 1.5.
    return std::max(ViewEnvironment::of(widget).uiScale, 1.0);
}

} // namespace

EditedMarker::EditedMarker(const QDateTime& editedAt, const QDateTime& now, QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setTimes(editedAt, now);
}

void EditedMarker::setTimes(const QDateTime& editedAt, const QDateTime& now)
{
    //: Detail: quiet marker that the clip's content was edited, with a relative time; %1 = e.g. 5m or Yesterday
    m_text = QCoreApplication::translate("EditableClipPreview", "Edited %1").arg(compactRowTimestamp(editedAt, now));
    updateGeometry();
    update();
}

double EditedMarker::narrowWidth() const
{
    return std::ceil(9 * labelScale(this));
}

double EditedMarker::wideWidth() const
{
    const double s = labelScale(this);
    // Each part is a whole number, so the cast in sizeHint() loses nothing and a marker given its
    // hinted width passes showsWide(). At scale 1.25 the pencil takes ceil(11.25) = 12.
    return narrowWidth() + kSpacing + std::ceil(QFontMetricsF(uiFont(10 * s, QFont::Medium)).horizontalAdvance(m_text));
}

bool EditedMarker::showsWide() const
{
    return width() >= wideWidth();
}

QSize EditedMarker::sizeHint() const
{
    return {static_cast<int>(wideWidth()), static_cast<int>(std::ceil(14 * labelScale(this)))};
}

QSize EditedMarker::minimumSizeHint() const
{
    return {static_cast<int>(narrowWidth()), static_cast<int>(std::ceil(14 * labelScale(this)))};
}

void EditedMarker::paintEvent(QPaintEvent*)
{
    const ViewEnvironment environment = ViewEnvironment::of(this);
    const double s = labelScale(this);
    const QColor colour = environment.resolve(DetailStyle::faintText());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool wide = showsWide();
    // Right-aligned, so the marker stays at the bar's trailing edge.
    const double content = wide ? wideWidth() : narrowWidth();
    double x = width() - content;
    drawSymbol(painter, QRectF(x, 0, narrowWidth(), height()), u"pencil", 9 * s, colour);
    if (!wide)
        return;
    x += narrowWidth() + kSpacing;
    painter.setFont(uiFont(10 * s, QFont::Medium));
    painter.setPen(colour);
    painter.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter, m_text);
}

bool EditedMarker::event(QEvent* event)
{
    // The environment carries the scale, which sets the size hints, and the colours, so both
    // layout and painting are renewed.
    if (event->type() == EnvironmentChangeEvent::eventType()) {
        updateGeometry();
        update();
    }
    return QWidget::event(event);
}

} // namespace tovanel
