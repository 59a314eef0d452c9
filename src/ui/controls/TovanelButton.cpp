#include "ui/controls/TovanelButton.h"

#include "settings/AccentPalette.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/ButtonLookEffect.h"
#include "ui/hover/CursorOnHover.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace tovanel {

namespace {

// The accessible face of the button: by its role a push button that can press, a check box with its checked state, a
// radio button checked while selected, a page tab with its selected state, or a list item (a menu's row) focused while
// the menu's highlight is on it; it takes its name from the accessible name (else its text).
class TovanelButtonAccessible final : public QAccessibleWidget {
public:
    explicit TovanelButtonAccessible(TovanelButton* button)
        : QAccessibleWidget(button, QAccessible::Button)
    { }

    TovanelButton* button() const { return static_cast<TovanelButton*>(widget()); }

    QAccessible::Role role() const override { return button()->accessibleRole(); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString name = button()->accessibleName();
            return name.isEmpty() ? button()->text() : name;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = button()->isDown();
        if (button()->isAccessibleHighlighted() && button()->window()->isActiveWindow()) {
            s.focusable = true;
            s.focused = true;
        }
        const bool selected = button()->isAccessibleSelected();
        switch (role()) {
        case QAccessible::CheckBox:
            s.checkable = true;
            s.checked = button()->isChecked();
            break;
        case QAccessible::RadioButton:
            s.checkable = true;
            s.checked = selected;
            break;
        default:
            s.selectable = selected || role() == QAccessible::PageTab;
            s.selected = selected;
            break;
        }
        return s;
    }

    // The label is the button's face, not elements of its own (a key cap beside a title is not read out).
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QStringList actionNames() const override
    {
        return {role() == QAccessible::CheckBox ? toggleAction() : pressAction()};
    }
    void doAction(const QString& name) override
    {
        if ((name == pressAction() || name == toggleAction()) && button()->isEnabled()) {
            button()->click();
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* accessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("tovanel::TovanelButton") && object->isWidgetType()) {
        return new TovanelButtonAccessible(static_cast<TovanelButton*>(object));
    }
    return nullptr;
}

} // namespace

// Paints the focus ring over the button's label; never hit by the mouse, never focused.
class FocusRingView final : public QWidget {
public:
    explicit FocusRingView(std::function<void(QPainter&)> paint)
        : m_paint(std::move(paint))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_paint(painter);
    }

private:
    std::function<void(QPainter&)> m_paint;
};

namespace {

double largestScale(const ButtonStyle& style)
{
    return std::max({1.0, style.hoverScale, style.pressScale});
}

} // namespace

TovanelButton::TovanelButton(const ButtonStyle& style, QWidget* parent, HoverArbiter* arbiter)
    : QAbstractButton(parent)
    , m_style(style)
    , m_arbiter(arbiter)
    , m_animation(new QVariantAnimation(this))
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    (void)factoryInstalled;

    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover, false);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    applyPadding();
    setGraphicsEffect(new ButtonLookEffect(
        this, [this] { return m_current; }, largestScale(m_style)));
    // The ring is a child of its own over the label, drawn last: a painter of the button itself is clipped, once
    // its children are drawn, to the last of them, and the ring along the edge of a padded label showed nowhere.
    m_ring = new FocusRingView([this](QPainter& painter) {
        if (showsFocusRing())
            paintFocusRing(painter);
    });
    m_ring->setParent(this);
    m_ring->show();

    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_current = ButtonLook::interpolated(m_from, m_target, value.toDouble());
        update();
    });
    connect(this, &QAbstractButton::pressed, this, [this] { refreshLook(true); });
    connect(this, &QAbstractButton::released, this, [this] { refreshLook(true); });

    m_current = m_target = targetLook();
    syncProbe();
}

TovanelButton::~TovanelButton() = default;

void TovanelButton::setButtonStyle(const ButtonStyle& style)
{
    m_style = style;
    applyPadding();
    static_cast<ButtonLookEffect*>(graphicsEffect())->setLargestScale(largestScale(m_style));
    m_current = m_target = targetLook();
    m_animation->stop();
    update();
}

void TovanelButton::applyPadding()
{
    const int padding = static_cast<int>(std::lround(m_style.labelPadding));
    layout()->setContentsMargins(padding, padding, padding, padding);
}

void TovanelButton::setContent(QWidget* content)
{
    if (m_content != nullptr) {
        delete m_content;
    }
    m_content = content;
    if (content != nullptr) {
        content->setParent(this);
        content->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout()->addWidget(content);
        content->show();
    }
    m_ring->raise();
    updateGeometry();
}

void TovanelButton::resizeEvent(QResizeEvent* event)
{
    QAbstractButton::resizeEvent(event);
    m_ring->setGeometry(rect());
}

void TovanelButton::setAccessibleSelected(bool selected)
{
    if (m_accessibleSelected == selected) {
        return;
    }
    m_accessibleSelected = selected;
    QAccessible::State changed;
    changed.selected = true;
    changed.checked = m_accessibleRole == QAccessible::RadioButton;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

bool TovanelButton::isPressedForLook() const
{
    return isDown() && isEnabled();
}

ButtonLook TovanelButton::targetLook() const
{
    ButtonLook look = buttonLook(m_style, m_hovering, isDown(), isEnabled());
    look.opacity *= m_fade;
    return look;
}

void TovanelButton::setFade(double opacity)
{
    if (opacity == m_fade)
        return;
    m_fade = opacity;
    m_animation->stop();
    m_current = m_target = targetLook();
    update();
}

bool TovanelButton::isAnimating() const
{
    return m_animation->state() == QAbstractAnimation::Running;
}

void TovanelButton::hoverReported(bool hovering)
{
    const bool value = hovering && isEnabled();
    if (value == m_hovering) {
        return;
    }
    m_hovering = value;
    refreshLook(false);
}

void TovanelButton::setPressed(bool down)
{
    setDown(down);
    refreshLook(true);
}

void TovanelButton::refreshLook(bool pressChanged)
{
    const bool pressed = isPressedForLook();
    pressChanged = pressChanged && pressed != m_lastPressed;
    m_lastPressed = pressed;
    const ButtonLook target = targetLook();
    if (target == m_target && !isAnimating()) {
        m_current = target;
        update();
        return;
    }
    m_target = target;
    const bool animate = isVisible() && !ViewEnvironment::of(this).reduceMotion && target.opacity == m_current.opacity;
    if (!animate) {
        m_animation->stop();
        m_current = target;
        update();
        return;
    }
    // A press change takes the press curve, anything else the hover one; a change mid-way starts from what shows.
    const MotionCurve& motion = pressChanged ? buttonPressMotion() : buttonHoverMotion();
    m_from = m_current;
    m_animation->stop();
    m_animation->setEasingCurve(motion.easingCurve());
    m_animation->setDuration(motion.durationMilliseconds());
    m_animation->start();
}

void TovanelButton::syncProbe()
{
    if (isEnabled() && m_probe == nullptr) {
        m_probe = new PointerCursor(
            this, [this](bool hovering) { hoverReported(hovering); }, m_arbiter);
    } else if (!isEnabled() && m_probe != nullptr) {
        delete m_probe;
        m_probe = nullptr;
        unsetCursor();
        m_hovering = false;
    }
}

void TovanelButton::paintEvent(QPaintEvent*)
{
    const ViewEnvironment environment = ViewEnvironment::of(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = QRectF(rect());
    if (m_current.fillOpacity > 0) {
        const QPainterPath shape = buttonSurfacePath(m_style.surface, bounds);
        if (!shape.isEmpty()) {
            QColor fill = buttonFillColor(m_style, environment.colorScheme);
            fill.setAlphaF(static_cast<float>(fill.alphaF() * m_current.fillOpacity));
            painter.fillPath(shape, fill);
        }
    }
}

bool TovanelButton::showsFocusRing() const
{
    return hasFocus() && m_keyboardFocus;
}

QPainterPath TovanelButton::focusRingPath(double inset) const
{
    // Along the button's own edge, over its label: a widget draws nothing past its rectangle, and a label may fill
    // all of it (a switch's track, an accent-filled action, a selected segment).
    const QRectF outline = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    ButtonStyle::Surface surface = m_ringSurface.value_or(m_style.surface);
    if (std::holds_alternative<ButtonStyle::NoSurface>(surface)) {
        surface = ButtonStyle::Rounded {6};
    }
    if (const auto* rounded = std::get_if<ButtonStyle::Rounded>(&surface)) {
        surface = ButtonStyle::Rounded {std::max(0.0, rounded->radius - inset)};
    }
    return buttonSurfacePath(surface, outline);
}

void TovanelButton::paintFocusRing(QPainter& painter) const
{
    const ViewEnvironment environment = ViewEnvironment::of(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(environment.resolve(environment.accent.base), 2));
    painter.drawPath(focusRingPath(1));
    if (m_ringOnAccent) {
        // On an accent fill the accent ring only widens it: a line in the colour that reads on the accent shows
        // inside it.
        painter.setPen(QPen(environment.resolve(onAccentForegroundColor(environment.accent.base)), 1.5));
        painter.drawPath(focusRingPath(3.75));
    }
}

void TovanelButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        syncProbe();
        m_lastPressed = isPressedForLook();
        // The dimmed look is not animated, and neither is what it hides.
        m_animation->stop();
        m_current = m_target = targetLook();
        update();
    }
    QAbstractButton::changeEvent(event);
}

bool TovanelButton::event(QEvent* e)
{
    // A deferred deletion ends with the button gone: nothing of it may be read afterwards.
    if (e->type() == QEvent::DeferredDelete)
        return QAbstractButton::event(e);
    if (e->type() == EnvironmentChangeEvent::eventType()) {
        update();
    }
    const bool handled = QAbstractButton::event(e);
    // Qt lets go of the button without a signal when the pointer drags off it or focus leaves mid-press.
    if (isPressedForLook() != m_lastPressed) {
        refreshLook(true);
    }
    return handled;
}

void TovanelButton::focusInEvent(QFocusEvent* event)
{
    // A click never gives a button the keyboard; any other way to it (Tab, the window's first focus, focus coming
    // back to the window) does, and then the ring shows where the keyboard is.
    m_keyboardFocus = event->reason() != Qt::MouseFocusReason;
    QAbstractButton::focusInEvent(event);
    update();
    m_ring->update();
}

void TovanelButton::focusOutEvent(QFocusEvent* event)
{
    QAbstractButton::focusOutEvent(event);
    update();
    m_ring->update();
}

void TovanelButton::keyPressEvent(QKeyEvent* event)
{
    const bool returnKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
    if (returnKey && held == Qt::NoModifier && m_accessibleRole == QAccessible::Button && !isCheckable()) {
        event->accept();
        if (isEnabled()) {
            click();
        }
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace tovanel
