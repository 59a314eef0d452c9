/*
 * Shows an image entry in one reused panel and animates its opacity and frame. Showing picks the
 * screen from the source's frame, takes sizes from the geometry rules, then either updates a
 * visible panel, shows it at once or fades it in; hiding mirrors this. One animation object serves
 * both directions, so each fade first stops it and drops the handlers of the last. The generation
 * counter tells a fade-out's end whether it is still current.
 */
#include "app/windows/LightboxController.h"

#include "app/windows/CheatSheetController.h"
#include "app/windows/LightboxPanel.h"
#include "clipboard/ClipboardEntry.h"
#include "popup/views/QtScreenLayout.h"
#include "ui/ViewEnvironment.h"

#include <QEasingCurve>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <cmath>

namespace tovanel {

namespace {

// Turns a y-up frame into Qt's y-down whole-number rectangle. Origin and size are rounded
// separately, so the same size comes out the same wherever the frame lies.
QRect yDown(const UpRect& frame)
{
    const QPointF topLeft = QtScreenLayout::topLeftOf(frame);
    return QRect(int(std::lround(topLeft.x())), int(std::lround(topLeft.y())), int(std::lround(frame.width)),
        int(std::lround(frame.height)));
}

QSize whole(const QSizeF& size)
{
    return {int(std::lround(size.width())), int(std::lround(size.height()))};
}

// The fade-in's curve: a cubic with control points (0.2, 0.8) and (0.2, 1.0).
QEasingCurve fadeInCurve()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.2, 0.8), QPointF(0.2, 1.0), QPointF(1, 1));
    return curve;
}

} // namespace

LightboxController::LightboxController(Host host, QObject* parent)
    : QObject(parent)
    , m_host(std::move(host))
{ }

LightboxController::~LightboxController()
{
    m_fade.stop();
}

bool LightboxController::visible() const
{
    return m_panel && m_panel->isVisible();
}

QRect LightboxController::frame() const
{
    return m_panel ? m_panel->frameGeometry() : QRect();
}

bool LightboxController::animates() const
{
    // Asked afresh at each show and hide, so a change in compositing or in the reduced-motion
    // setting counts from the next one.
    return m_host.compositing && m_host.compositing() && !ViewEnvironment::application().reduceMotion;
}

void LightboxController::makePanel()
{
    m_panel = std::make_unique<LightboxPanel>();
    QPointer<LightboxController> self(this);
    // The handler reads m_onClose when the user closes, so the one panel serves whichever callback
    // the latest show stored.
    m_panel->onCancel = [self] {
        if (self && self->m_onClose)
            self->m_onClose();
    };
    m_panel->onZoom = [self] {
        if (self)
            self->toggleZoom();
    };
    // Asking for the id creates the native window while the panel is still hidden; the desktop
    // placement below needs that id, and show needs the window handle to set the transient parent.
    m_panel->winId();
    if (m_host.placeOnAllDesktops)
        m_host.placeOnAllDesktops(m_panel->winId());
}

void LightboxController::show(const ClipboardEntry& entry, QWidget* source, std::function<void()> onClose)
{
    if (!source || !source->isVisible()) {
        hide(false);
        return;
    }
    // The screen choice and the geometry rules work y-up, so the source's frame is flipped first;
    // only the finished target is turned back.
    const UpRect sourceFrame = QtScreenLayout::fromYDown(QRectF(source->frameGeometry()));
    QtScreenLayout layout;
    const std::optional<ScreenFrames> screen
        = CheatSheetController::screenFor(sourceFrame, layout.screens(), layout.mainScreen());
    if (!screen) {
        hide(false);
        return;
    }
    const UpRect visibleArea = screen->visibleFrame;
    m_onClose = std::move(onClose);
    m_imagePixels = LightboxGeometry::pixelSize(entry);
    const QSizeF initial = LightboxGeometry::initialSize(m_imagePixels, visibleArea.size());
    if (!m_panel)
        makePanel();
    m_panel->setWindowTitle(LightboxGeometry::title(entry));
    m_panel->setEntry(entry);
    const QRect target = yDown(LightboxGeometry::targetFrame(visibleArea, initial));
    const QSizeF zoom = LightboxGeometry::zoomSize(m_imagePixels, visibleArea.size());
    m_panel->setAspect(initial);
    m_panel->setMinimumSize(whole(LightboxGeometry::minimumSize(initial)));
    // The maximum is never below the opening size, or the limits would rule out the very frame the
    // window opens with.
    m_panel->setMaximumSize(whole(zoom).expandedTo(target.size()));
    // A frame remembered from zooming the previous entry must not be restored for this one.
    m_userFrame.reset();

    ++m_generation;
    m_fade.stop();
    // A fade-out leaves the panel deaf to clicks even after it has hidden it, so showing has to
    // undo that.
    m_panel->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    if (m_panel->isVisible()) {
        // A second item, or a show during a fade-out: everything at once, no reordering.
        m_panel->setWindowOpacity(1);
        m_panel->setFrameFromOwner(target);
        return;
    }
    // The window manager stacks a transient window above the window it belongs to.
    if (QWindow* window = m_panel->windowHandle(); window && source->windowHandle())
        window->setTransientParent(source->windowHandle());
    if (!animates()) {
        m_panel->setWindowOpacity(1);
        m_panel->setFrameFromOwner(target);
        m_panel->show();
        m_panel->raise();
        return;
    }
    // Half of the missing 1.5 % comes off each side, which keeps the centre in place: a 1000 × 600
    // target is inset by 7.5 and 4.5 and starts at 985 × 591.
    const QRectF start = QRectF(target).adjusted(target.width() * (1 - kFadeInStartScale) / 2,
        target.height() * (1 - kFadeInStartScale) / 2, -target.width() * (1 - kFadeInStartScale) / 2,
        -target.height() * (1 - kFadeInStartScale) / 2);
    // Opacity and start frame are set before the window is shown, so it does not flash up at full
    // strength and size.
    m_panel->setWindowOpacity(0);
    m_panel->setFrameFromOwner(start.toRect());
    m_panel->show();
    m_panel->raise();
    // Handlers left from an earlier fade would otherwise run beside the new one and pull the panel
    // towards their own target.
    m_fade.disconnect(this);
    m_fade.setStartValue(0.0);
    m_fade.setEndValue(1.0);
    m_fade.setDuration(kFadeInMs);
    m_fade.setEasingCurve(fadeInCurve());
    QPointer<LightboxController> self(this);
    connect(&m_fade, &QVariantAnimation::valueChanged, this, [self, start, target](const QVariant& value) {
        if (!self || !self->m_panel)
            return;
        const double t = value.toDouble();
        // The value is already eased, so a plain linear mix is enough: at 0.5 a width going from
        // 985 to 1000 is 992.5 before rounding.
        const auto mix = [t](double a, double b) { return a + (b - a) * t; };
        self->m_panel->setWindowOpacity(t);
        self->m_panel->setFrameFromOwner(QRectF(mix(start.x(), target.x()), mix(start.y(), target.y()),
            mix(start.width(), target.width()), mix(start.height(), target.height()))
                                             .toRect());
    });
    m_fade.start();
}

void LightboxController::hide(bool animated)
{
    // Advanced even without a panel; the copy is what the end of the fade-out compares against.
    const quint64 generation = ++m_generation;
    if (!m_panel)
        return;
    m_fade.stop();
    m_fade.disconnect(this);
    if (!m_panel->isVisible() || !animated || !animates()) {
        m_panel->hide();
        // The panel is reused, so a fade cut short must not leave it translucent.
        m_panel->setWindowOpacity(1);
        return;
    }
    // A fading window takes no more clicks.
    m_panel->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    // Starting from the current opacity lets a hide during the fade-in continue from there instead
    // of jumping to full strength first.
    m_fade.setStartValue(m_panel->windowOpacity());
    m_fade.setEndValue(0.0);
    m_fade.setDuration(kFadeOutMs);
    m_fade.setEasingCurve(QEasingCurve::InCubic);
    QPointer<LightboxController> self(this);
    connect(&m_fade, &QVariantAnimation::valueChanged, this, [self](const QVariant& value) {
        if (self && self->m_panel)
            self->m_panel->setWindowOpacity(value.toDouble());
    });
    connect(
        &m_fade, &QVariantAnimation::finished, this,
        [self, generation] {
            // Any later show or hide has moved the generation on, and this older ending must then
            // leave the panel alone.
            if (!self || !self->m_panel || self->m_generation != generation)
                return;
            self->m_panel->hide();
            self->m_panel->setWindowOpacity(1);
        },
        Qt::SingleShotConnection);
    m_fade.start();
}

std::optional<UpRect> LightboxController::visibleFrameForPanel() const
{
    if (!m_panel)
        return std::nullopt;
    QScreen* screen = m_panel->screen() ? m_panel->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    return QtScreenLayout::framesOf(*screen).visibleFrame;
}

void LightboxController::toggleZoom()
{
    const std::optional<UpRect> area = visibleFrameForPanel();
    if (!m_panel || !area)
        return;
    const QRect zoom = yDown(LightboxGeometry::zoomFrame(m_imagePixels, *area));
    // Going back needs both a remembered frame and a panel still exactly at the zoom frame. If the
    // user has moved or resized it since, the new frame is remembered instead and the panel zooms
    // again.
    if (m_userFrame && m_panel->geometry() == zoom) {
        m_panel->setFrameFromOwner(*m_userFrame);
        m_userFrame.reset();
        return;
    }
    m_userFrame = m_panel->geometry();
    m_panel->setFrameFromOwner(zoom);
}

} // namespace tovanel
