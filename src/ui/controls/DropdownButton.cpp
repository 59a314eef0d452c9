/*
 * Paints a filter pill from a stored face and runs its action on the mouse press instead of the
 * click. setFace is the one way in for new state: it feeds the painting, the size, the open
 * animation, the accessible name and the tooltip. A press raises a flag that makes the click of
 * the same press do nothing, while clicks without a mouse press still run the action. The flag is
 * lowered after the release, on hiding, or when the window's animations are disarmed, and the
 * tooltip stays away while it is up.
 */
#include "ui/controls/DropdownButton.h"

#include "settings/ThemePalette.h"
#include "ui/EasedFlag.h"
#include "ui/PaintedView.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/controls/ButtonStyle.h"
#include "ui/hover/OptionalHoverHint.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace tovanel {

namespace {

constexpr double kSpacing = 5;
constexpr double kLabelSize = 12;
constexpr double kSymbolSize = 10.5;
constexpr double kAppIconSize = 14;
constexpr double kChevronSize = 7.5;
constexpr double kHeight = 24;

// Without a label the icon is shown even when inactive, so the pill is never left empty.
bool showsIcon(const DropdownButtonFace& face)
{
    return face.active || !face.showLabel;
}

// The symbol grows with the scale but never shrinks below its base size, while an application icon
// follows the scale both ways: at 0.8 they are 10.5 and 11.2 wide, at 1.5 they are 15.75 and 21.
double iconWidth(const DropdownButtonFace& face, double s)
{
    return face.appIcon.isNull() ? kSymbolSize * std::max(1.0, s) : kAppIconSize * s;
}

double horizontalPadding(const DropdownButtonFace& face)
{
    return face.active ? 10 : 8;
}

// Moves x from left to right through icon, label and chevron. The parts, their order and the gaps
// must match naturalSize, or the content runs past the pill or sits off balance in it.
void paintFace(
    QPainter& painter, const QRectF& rect, const DropdownButtonFace& face, double open, const ViewEnvironment& env)
{
    const double s = env.uiScale;
    const QColor accent = env.resolve(env.accent.base);
    QColor foreground;
    if (face.active) {
        foreground = env.resolve(onAccentForegroundColor(env.accent.base));
        QPainterPath capsule;
        capsule.addRoundedRect(rect, rect.height() / 2, rect.height() / 2);
        painter.fillPath(capsule, accent);
    } else {
        foreground = env.resolve(Palette::textTertiary());
        // Only an inactive pill gets the open fill, and it fades in with the animation: half open
        // gives an alpha of 0.035.
        if (open > 0) {
            QPainterPath capsule;
            capsule.addRoundedRect(rect, rect.height() / 2, rect.height() / 2);
            painter.fillPath(capsule, colorAt(env.resolve(Palette::textPrimary()), 0.07 * open));
        }
    }
    double x = rect.left() + horizontalPadding(face);
    const double midY = rect.center().y();
    if (showsIcon(face)) {
        const double w = iconWidth(face, s);
        const QRectF iconRect(x, midY - w / 2, w, w);
        if (!face.appIcon.isNull()) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
            // Requests twice the device pixels, so a 14-wide icon at ratio 2 asks for 56 and is
            // scaled down smoothly. The empty source rectangle below means the whole pixmap.
            const int side = int(std::ceil(w * ratio * 2));
            painter.drawPixmap(iconRect, face.appIcon.pixmap(QSize(side, side)), QRectF());
        } else {
            drawSymbol(painter, iconRect, face.systemImage, kSymbolSize * std::max(1.0, s), foreground);
        }
        x += w + kSpacing;
    }
    if (face.showLabel) {
        const QFont font = uiFont(kLabelSize * s, QFont::Medium);
        const double textWidth = QFontMetricsF(font).horizontalAdvance(face.label);
        painter.setFont(font);
        painter.setPen(foreground);
        painter.drawText(
            QRectF(x, rect.top(), textWidth + 1, rect.height()), Qt::AlignLeft | Qt::AlignVCenter, face.label);
        x += textWidth + kSpacing;
        const double chevron = kChevronSize * std::max(1.0, s);
        const QRectF chevronRect(x, midY - chevron / 2, chevron, chevron);
        painter.save();
        if (open > 0) {
            // Turns the chevron about its own centre, ending upside down at 180 degrees when fully
            // open; the surrounding save and restore keep the turn out of later painting.
            painter.translate(chevronRect.center());
            painter.rotate(180 * open);
            painter.translate(-chevronRect.center());
        }
        // The icon font has one weight: the chevron is drawn at its regular one.
        drawSymbol(painter, chevronRect.adjusted(-2, -2, 2, 2), u"chevron.down", chevron,
            colorAt(foreground, foreground.alphaF() * 0.55));
        painter.restore();
    }
}

} // namespace

DropdownButton::DropdownButton(const QString& id, std::function<void()> action, QWidget* parent)
    : TovanelButton(ButtonStyle::chip(), parent)
    , m_action(std::move(action))
{
    setObjectName(QStringLiteral("filter.dropdown.") + id);
    m_view = new PaintedView([this](const ViewEnvironment& env) { return naturalSize(m_face, env.uiScale); },
        [this](QPainter& painter, const QRectF& rect, const ViewEnvironment& env) {
            paintFace(painter, rect, m_face, m_openEase->value(), env);
        });
    // The two objects refer to each other: the view's painting reads the eased value, and each
    // change of that value repaints the view. Both must exist before the first paint.
    m_openEase = new EasedFlag(
        buttonHoverMotion(), [this] { m_view->update(); }, this);
    setContent(m_view);
    m_hint = new OptionalHoverHint(this);
    connect(this, &QAbstractButton::clicked, this, &DropdownButton::clickedByButton);
}

QString DropdownButton::accessibleLabel(const QString& label)
{
    //: Screen reader label for a filter dropdown button: '<name> filter'.
    return QCoreApplication::translate("DropdownButton", "%1 filter").arg(label);
}

// Gaps go only between parts, which is why the first one adds none. At scale 1 an inactive
// icon-only pill is 16 + 10.5 = 26.5 wide; an active one with a label of width w is 20 + 10.5 + 5
// + w + 5 + 7.5 = w + 48.
QSizeF DropdownButton::naturalSize(const DropdownButtonFace& face, double s)
{
    double width = 2 * horizontalPadding(face);
    bool first = true;
    auto add = [&](double part) {
        width += part + (first ? 0 : kSpacing);
        first = false;
    };
    if (showsIcon(face))
        add(iconWidth(face, s));
    if (face.showLabel) {
        add(QFontMetricsF(uiFont(kLabelSize * s, QFont::Medium)).horizontalAdvance(face.label));
        add(kChevronSize * std::max(1.0, s));
    }
    return {width, kHeight * s};
}

double DropdownButton::openProgress() const
{
    return m_openEase->value();
}

// The face is stored first because the view and syncHint read it from the member.
void DropdownButton::setFace(const DropdownButtonFace& face)
{
    m_face = face;
    m_openEase->set(face.open, ViewEnvironment::of(this).animates());
    setAccessibleName(accessibleLabel(face.label));
    setAccessibleSelected(face.active);
    m_view->invalidate();
    updateGeometry();
    syncHint();
}

void DropdownButton::syncHint()
{
    m_hint->setText(m_face.open || m_firedOnDown ? std::nullopt : m_face.tooltip);
}

// The flag goes up before the action runs, so whatever the action triggers already sees this press
// as handled and the tooltip is gone by then.
void DropdownButton::mousePressEvent(QMouseEvent* event)
{
    TovanelButton::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && !m_firedOnDown) {
        m_firedOnDown = true;
        syncHint();
        if (m_action)
            m_action();
    }
}

void DropdownButton::mouseReleaseEvent(QMouseEvent* event)
{
    // The click this release may make still finds the press's flag set; the flag goes once the release is handled.
    TovanelButton::mouseReleaseEvent(event);
    // Does not depend on a click: a release outside the button makes none, yet must still rearm
    // it.
    if (event->button() == Qt::LeftButton)
        QTimer::singleShot(0, this, &DropdownButton::resetFiredOnDown);
}

// Reached with the flag down only when no mouse press came first, as with Space or an accessible
// press.
void DropdownButton::clickedByButton()
{
    if (m_firedOnDown)
        return;
    if (m_action)
        m_action();
}

void DropdownButton::resetFiredOnDown()
{
    m_firedOnDown = false;
    syncHint();
}

// A button hidden in mid-press may not receive the release, and a flag left up would swallow the
// next press.
void DropdownButton::hideEvent(QHideEvent* event)
{
    resetFiredOnDown();
    TovanelButton::hideEvent(event);
}

bool DropdownButton::event(QEvent* e)
{
    // A widget built before it joined its window reads the window's environment once it is attached.
    if (e->type() == EnvironmentChangeEvent::eventType() || e->type() == QEvent::ParentChange
        || e->type() == QEvent::Polish) {
        // The popup hid during a press: the next press fires normally.
        const bool armed = ViewEnvironment::of(this).animationsArmed;
        // Only the change from armed to disarmed resets; repeated environment changes in the same
        // state leave a press in progress alone.
        if (m_wasArmed && !armed)
            resetFiredOnDown();
        m_wasArmed = armed;
        updateGeometry();
    }
    return TovanelButton::event(e);
}

} // namespace tovanel
