/*
 * Draws the find bar and lays its row out by hand: a glyph, the text field with the counter over
 * its right end, two step buttons and a close button. It searches nothing itself: typed text goes
 * out through the callbacks, and the status handed back fills the counter and refreshes the steps.
 * The widget is larger than the visible bar by a margin for the shadow, and the geometry calls
 * convert between the two. The field's focus is watched through an event filter and remembered, so
 * the bar can report that it went away while focused.
 */
#include "detail/DetailFindWidget.h"

#include "detail/DetailFindCounter.h"
#include "detail/DetailStyle.h"
#include "ui/PaintedView.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/DropdownPanelChrome.h"
#include "ui/controls/TovanelButton.h"
#include "ui/hover/HoverHint.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>

#include <cmath>

namespace tovanel {

namespace {

constexpr double kCornerRadius = 8; // not scaled
// Lengths and font sizes from here on are for interface scale 1 and are multiplied where they are
// used, except kButtonPadding, which barWidth adds unscaled.
constexpr double kLeadingPadding = 10;
constexpr double kTrailingPadding = 5;
constexpr double kSpacing = 4;
constexpr double kGlyphSize = 12;
constexpr double kFieldFontSize = 12.5;
constexpr double kCounterFontSize = 11;
constexpr double kButtonSquare = 18;
constexpr double kButtonGlyphSize = 10;
constexpr double kButtonPadding = 5;
constexpr double kDisabledStepOpacity = 0.35;

SchemeColor firstShadow()
{
    return {QColor::fromRgbF(0, 0, 0, 0.14), QColor::fromRgbF(0, 0, 0, 0.38)};
}

SchemeColor secondShadow()
{
    return {QColor::fromRgbF(0, 0, 0, 0.06), QColor::fromRgbF(0, 0, 0, 0.2)};
}

// A soft shadow of the rounded shape: rings of falling opacity over the blur radius, moved down by the offset.
void paintShadow(QPainter& painter, const QRectF& shape, double radius, const QColor& color, double blur, double dy)
{
    const int rings = std::max(1, int(std::ceil(blur)));
    const QRectF moved = shape.translated(0, dy);
    painter.setPen(Qt::NoPen);
    // Drawn from the widest ring inwards, so the fills overlap and the shadow grows denser towards
    // the middle. With a blur of 9 the rings run from 4.5 outside the shape to 3.5 inside it.
    for (int i = rings; i >= 1; --i) {
        const double t = double(i) / rings;
        QColor ring = color;
        ring.setAlphaF(color.alphaF() * std::exp(-4.0 * t * t) * 2.2 / rings);
        painter.setBrush(ring);
        const double grow = blur * t - blur / 2;
        const double r = std::max(0.0, radius + grow);
        painter.drawRoundedRect(moved.adjusted(-grow, -grow, grow, grow), r, r);
    }
}

// The close button uses this style too. barWidth counts the label padding on both sides of the
// square, 18 + 2 × 5 = 28 at scale 1, so the two have to change together.
ButtonStyle stepButtonStyle()
{
    ButtonStyle style;
    style.surface = ButtonStyle::Rounded {6};
    style.labelPadding = kButtonPadding;
    style.hoverScale = 1.06;
    style.pressScale = 0.9;
    style.hoverBrighten = 0;
    style.hoverFill = SchemeColor {Qt::transparent, Qt::transparent};
    return style;
}

// With dimsWhenDisabled the glyph's alpha is multiplied by 0.35 / 0.4 = 0.875, which the button's
// own fade to 0.4 then brings down to 0.35. The painter holds the button through a guarded pointer
// and draws undimmed once it is gone.
TovanelButton* makeButton(const QString& symbol, const QString& label, const QString& tooltip, const QString& id,
    bool dimsWhenDisabled, QWidget* parent)
{
    auto* button = new TovanelButton(stepButtonStyle(), parent);
    QPointer<TovanelButton> guard(button);
    button->setContent(new PaintedView(
        [](const ViewEnvironment& env) { return QSizeF(kButtonSquare * env.uiScale, kButtonSquare * env.uiScale); },
        [symbol, guard, dimsWhenDisabled](QPainter& painter, const QRectF& rect, const ViewEnvironment& env) {
            QColor color = env.resolve(DetailStyle::secondaryText());
            // The button fades itself to 0.4 while disabled; the steps show at 0.35 overall.
            if (dimsWhenDisabled && guard && !guard->isEnabled())
                color.setAlphaF(color.alphaF() * kDisabledStepOpacity / kDisabledOpacity);
            drawSymbol(painter, rect, symbol, kButtonGlyphSize * env.uiScale, color);
        }));
    button->setObjectName(id);
    button->setAccessibleName(label);
    new HoverHint(button, tooltip);
    return button;
}

} // namespace

DetailFindWidget::DetailFindWidget(DetailFindWidgetCallbacks callbacks, QWidget* parent)
    : QWidget(parent)
    , m_callbacks(std::move(callbacks))
{
    setObjectName(QStringLiteral("detail.find.bar"));
    // The margin around the bar has to stay see-through, since only the shadow is painted there.
    setAttribute(Qt::WA_TranslucentBackground);
    m_glyph = new PaintedView(
        [](const ViewEnvironment& env) { return QSizeF(kGlyphSize * env.uiScale + 2, kGlyphSize * env.uiScale + 2); },
        [](QPainter& painter, const QRectF& rect, const ViewEnvironment& env) {
            drawSymbol(painter, rect, u"text.magnifyingglass", kGlyphSize * env.uiScale,
                env.resolve(DetailStyle::secondaryText()));
        },
        this);
    m_glyph->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("detail.find.field"));
    m_field->setFrame(false);
    m_field->setPlaceholderText(QCoreApplication::translate("DetailFindWidget", "Find in clip…"));
    m_field->setAccessibleName(QCoreApplication::translate("DetailFindWidget", "Find in clip"));
    m_field->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_field->installEventFilter(this);
    // textEdited fires for the user's typing but not for setText, so a query set by the host is
    // not sent back to it and does not count as an edit.
    connect(m_field, &QLineEdit::textEdited, this, [this](const QString& text) {
        ++m_edits;
        m_counter->setText(counterText());
        if (m_callbacks.queryChange)
            m_callbacks.queryChange(text);
    });

    m_counter = new DetailFindCounter(kCounterFontSize, Qt::AlignRight, this);
    m_counter->setObjectName(QStringLiteral("detail.find.counter"));

    m_previous
        = makeButton(QStringLiteral("chevron.up"), QCoreApplication::translate("DetailFindWidget", "Previous match"),
            QCoreApplication::translate("DetailFindWidget", "Previous match"), QStringLiteral("detail.find.previous"),
            true, this);
    m_next = makeButton(QStringLiteral("chevron.down"), QCoreApplication::translate("DetailFindWidget", "Next match"),
        QCoreApplication::translate("DetailFindWidget", "Next match"), QStringLiteral("detail.find.next"), true, this);
    m_close = makeButton(QStringLiteral("xmark"), QCoreApplication::translate("DetailFindWidget", "Close find"),
        QCoreApplication::translate("DetailFindWidget", "Close find (Esc)"), QStringLiteral("detail.find.close"), false,
        this);
    connect(m_previous, &QAbstractButton::clicked, this, [this] {
        if (m_callbacks.previous)
            m_callbacks.previous();
    });
    connect(m_next, &QAbstractButton::clicked, this, [this] {
        if (m_callbacks.next)
            m_callbacks.next();
    });
    connect(m_close, &QAbstractButton::clicked, this, [this] {
        if (m_callbacks.close)
            m_callbacks.close();
    });
    refreshButtons();
    layoutRow();
}

DetailFindWidget::~DetailFindWidget()
{
    // The host learns once that a focused bar went away, whether it was hidden first or deleted at once.
    if (m_hadFocus && !m_unmountReported && m_callbacks.focusedUnmount)
        m_callbacks.focusedUnmount();
}

double DetailFindWidget::scale() const
{
    return ViewEnvironment::of(this).uiScale;
}

double DetailFindWidget::counterWidth(double scale)
{
    return DetailFindCounter::slotWidth(kCounterFontSize * scale);
}

// The sum of the parts that layoutRow places, so a gap or padding changed in one must change in
// the other. At scale 1 everything but the field takes 10 + 14 + 4 + 3 × (4 + 28) + 5 = 129. The
// field's limits are scaled before the clamp, so the width passed in is a scaled one.
double DetailFindWidget::barWidth(double s, double fieldWidth)
{
    const double field = std::clamp(fieldWidth, kFieldMinWidth * s, kFieldMaxWidth * s);
    const double glyph = kGlyphSize * s + 2;
    const double button = kButtonSquare * s + 2 * kButtonPadding;
    return kLeadingPadding * s + glyph + kSpacing * s + field + 3 * (kSpacing * s + button) + kTrailingPadding * s;
}

// Room for the larger shadow in paintEvent: half its blur of 9 on each side, its drop of 3 at the
// bottom, and 1 to spare. At scale 1 that is 6 at the sides and top and 9 below. A larger blur or
// offset there needs larger margins here, or the shadow is cut off.
QMargins DetailFindWidget::shadowMargins(double s)
{
    const int side = int(std::ceil(9 * s / 2 + 1));
    const int bottom = int(std::ceil(9 * s / 2 + 3 * s + 1));
    return {side, side, side, bottom};
}

void DetailFindWidget::setBarGeometry(const QRect& bar)
{
    // The row is laid out here as well, because a hidden widget gets its resize event only when it
    // is shown.
    setGeometry(bar.marginsAdded(shadowMargins(scale())));
    layoutRow();
}

// The inverse of setBarGeometry as long as the scale is the one the geometry was set at.
QRect DetailFindWidget::barGeometry() const
{
    return geometry().marginsRemoved(shadowMargins(scale()));
}

void DetailFindWidget::layoutRow()
{
    const double s = scale();
    const QMargins m = shadowMargins(s);
    const QRectF bar = QRectF(rect()).marginsRemoved(QMarginsF(m));
    const double cy = bar.center().y();
    double x = bar.left() + kLeadingPadding * s;
    const QSize glyph = m_glyph->sizeHint();
    m_glyph->setGeometry(
        int(std::lround(x)), int(std::lround(cy - glyph.height() / 2.0)), glyph.width(), glyph.height());
    x += glyph.width() + kSpacing * s;
    const double button = m_close->sizeHint().width();
    // Three buttons and three gaps: before the previous, the next and the close button. The close
    // button's width stands for all three, which share one style and square.
    const double fieldRight = bar.right() - kTrailingPadding * s - 3 * button - 3 * kSpacing * s;
    // A bar too narrow for its fixed parts gives the field no width instead of a negative one.
    const double fieldWidth = std::max(0.0, fieldRight - x);
    m_field->setFont(uiFont(kFieldFontSize * s));
    const int fieldHeight = int(std::ceil(QFontMetricsF(m_field->font()).height() + 4));
    m_field->setGeometry(
        int(std::lround(x)), int(std::lround(cy - fieldHeight / 2.0)), int(std::lround(fieldWidth)), fieldHeight);
    // Keeps typed text clear of the counter, which lies over the field's right end; the extra 6 is
    // the gap between them.
    m_field->setTextMargins(0, 0, int(std::ceil(counterWidth(s) + 6 * s)), 0);
    const QSize counter = m_counter->sizeHint();
    m_counter->setGeometry(int(std::lround(x + fieldWidth - counter.width())),
        int(std::lround(cy - counter.height() / 2.0)), counter.width(), counter.height());
    // The counter is a sibling of the field and must stay above it to be seen. It lets the mouse
    // through, so a press on it still reaches the field.
    m_counter->raise();
    x += fieldWidth + kSpacing * s;
    for (TovanelButton* b : {m_previous, m_next, m_close}) {
        const QSize size = b->sizeHint();
        b->setGeometry(int(std::lround(x)), int(std::lround(cy - size.height() / 2.0)), size.width(), size.height());
        x += size.width() + kSpacing * s;
    }
    // The field's colours: the primary ink, the faint placeholder, no fill of its own.
    const ViewEnvironment env = ViewEnvironment::of(this);
    // Set on every layout, so the colours follow a change of environment, which event() answers
    // with a new layout.
    QPalette palette = m_field->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, env.resolve(DetailStyle::primaryText()));
    palette.setColor(QPalette::PlaceholderText, env.resolve(DetailStyle::faintText()));
    m_field->setPalette(palette);
}

void DetailFindWidget::setQuery(const QString& query)
{
    // Setting the same text again would drop the selection and move the cursor to the end while
    // the user types.
    if (m_field->text() != query)
        m_field->setText(query);
    m_counter->setText(counterText());
}

QString DetailFindWidget::query() const
{
    return m_field->text();
}

QString DetailFindWidget::counterText() const
{
    // A status left from the previous text never shows once the field is cleared.
    if (!m_status || m_field->text().isEmpty())
        return {};
    return detailFindCounterText(m_status->count, m_status->current, m_status->overflow);
}

void DetailFindWidget::setStatus(const std::optional<DetailFindStatus>& status)
{
    if (status == m_status)
        return;
    m_status = status;
    refreshButtons();
    // Passing the field its own text leaves it untouched and only works the counter out again from
    // the new status.
    setQuery(m_field->text());
}

void DetailFindWidget::refreshButtons()
{
    m_previous->setEnabled(hasMatches());
    m_next->setEnabled(hasMatches());
    m_previous->update();
    m_next->update();
}

// Moves the focus only when it differs from the request, and never into a hidden bar. The focus
// events that follow pass through eventFilter, so the host hears of these moves through
// focusChange as well.
void DetailFindWidget::setFocusState(bool focused)
{
    if (focused && !m_field->hasFocus() && isVisible())
        m_field->setFocus(Qt::OtherFocusReason);
    else if (!focused && m_field->hasFocus())
        m_field->clearFocus();
}

// Arms on the change from false to true only: a repeated true does nothing until a false came
// between. For a hidden bar the flag waits, and showEvent arms it.
void DetailFindWidget::setArmOnAppear(bool request)
{
    const bool rose = request && !m_armOnAppear;
    m_armOnAppear = request;
    if (rose && isVisible())
        arm();
}

// The armed callback runs at once, while the focus moves on a later turn of the event loop. By
// then the bar may be gone, hence the guarded pointer.
void DetailFindWidget::arm()
{
    if (m_callbacks.armed)
        m_callbacks.armed();
    QPointer<DetailFindWidget> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self)
            return;
        self->m_field->setFocus(Qt::OtherFocusReason);
        // Selected at once as well: keys typed before the next turn (queued while a step kept the loop busy) replace
        // the text, and that turn leaves what they typed alone instead of selecting it for the next key to replace.
        self->m_field->selectAll();
        // Only typing raises this count. If it goes from 4 to 5 before the next turn, the second
        // selection is skipped; a text set by setQuery leaves it at 4 and is selected again.
        const int edits = self->m_edits;
        QTimer::singleShot(0, self, [self, edits] {
            if (self && self->m_field->hasFocus() && self->m_edits == edits)
                self->m_field->selectAll();
        });
    });
}

// Passes on changes only. A new focus also clears the unmount mark, so a bar that is focused again
// after being hidden can report again.
void DetailFindWidget::noteFocus(bool focused)
{
    if (m_hadFocus == focused)
        return;
    m_hadFocus = focused;
    if (focused)
        m_unmountReported = false;
    if (m_callbacks.focusChange)
        m_callbacks.focusChange(focused);
}

void DetailFindWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Taken straight from the field and not through noteFocus, so being shown reports no focus
    // change by itself.
    m_hadFocus = m_field->hasFocus();
    layoutRow();
    if (m_armOnAppear)
        arm();
}

void DetailFindWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (m_hadFocus && !m_unmountReported) {
        // Marked before the callback runs, so a bar deleted from within it does not report a
        // second time in its destructor.
        m_unmountReported = true;
        if (m_callbacks.focusedUnmount)
            m_callbacks.focusedUnmount();
    }
}

bool DetailFindWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_field) {
        switch (event->type()) {
        case QEvent::FocusIn:
            // When the window becomes active again after a switch that was ignored below, the
            // remembered focus is still true and noteFocus drops the repeat.
            noteFocus(true);
            break;
        case QEvent::FocusOut:
            // A focus move to another window (a menu, the lightbox) leaves the field the keyboard of its window.
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
                noteFocus(false);
            break;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                if (m_callbacks.close)
                    m_callbacks.close();
                // Escape is consumed even without a close callback, so neither the field nor its
                // parents see it.
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DetailFindWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutRow();
}

bool DetailFindWidget::event(QEvent* event)
{
    if (event->type() == EnvironmentChangeEvent::eventType())
        layoutRow();
    return QWidget::event(event);
}

void DetailFindWidget::paintEvent(QPaintEvent*)
{
    const ViewEnvironment env = ViewEnvironment::of(this);
    const double s = env.uiScale;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bar = QRectF(rect()).marginsRemoved(QMarginsF(shadowMargins(s)));
    // Offset and blur match shadowMargins. The shadows go first because they also cover the bar's
    // inside, which the panel fill then paints over.
    paintShadow(painter, bar, kCornerRadius, env.resolve(firstShadow()), 9 * s, 3 * s);
    paintShadow(painter, bar, kCornerRadius, env.resolve(secondShadow()), 2 * s, 1 * s);
    QPainterPath shape;
    shape.addRoundedRect(bar, kCornerRadius, kCornerRadius);
    painter.fillPath(shape, env.theme.panelBackground);
    QLinearGradient gradient(bar.topLeft(), bar.bottomLeft());
    gradient.setColorAt(0, env.resolve(DropdownPanelChrome::borderTop()));
    gradient.setColorAt(1, env.resolve(DropdownPanelChrome::borderBottom()));
    QPainterPath border;
    // A pen 1 wide is centred on its path, so an inset of 0.5 keeps the whole line inside the bar;
    // the radius shrinks to 7.5 to follow the same corner.
    border.addRoundedRect(bar.adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius - 0.5, kCornerRadius - 0.5);
    painter.setPen(QPen(QBrush(gradient), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(border);
}

} // namespace tovanel
