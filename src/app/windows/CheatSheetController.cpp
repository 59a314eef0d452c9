/*
 * Places the cheat sheet's panel over a source window and fades it in and out. A show picks the
 * screen, gives the card its height limits, lets the panel take the card's size and only then
 * places it, since centring needs the final size. Both fades share one animation that drives the
 * window's opacity, so each call stops it before setting its own.
 */
#include "app/windows/CheatSheetController.h"

#include "app/windows/CheatSheetPanel.h"
#include "popup/model/keys/CheatSheetSizing.h"
#include "popup/views/QtScreenLayout.h"
#include "ui/ViewEnvironment.h"

#include <QWindow>

#include <algorithm>

namespace tovanel {

namespace {

bool intersects(const UpRect& a, const UpRect& b)
{
    // Strict comparisons: frames that only share an edge do not meet.
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

} // namespace

CheatSheetController::CheatSheetController(Host host, QObject* parent)
    : QObject(parent)
    , m_host(std::move(host))
{
    connect(&m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        if (m_panel)
            m_panel->setWindowOpacity(value.toDouble());
    });
}

CheatSheetController::~CheatSheetController()
{
    m_fade.stop();
}

CheatSheetCard* CheatSheetController::card() const
{
    return m_panel ? m_panel->card() : nullptr;
}

bool CheatSheetController::visible() const
{
    return m_panel && m_panel->isVisible();
}

QRect CheatSheetController::visibleFrame() const
{
    return visible() ? m_panel->frameGeometry() : QRect();
}

bool CheatSheetController::reduceMotion() const
{
    return ViewEnvironment::application().reduceMotion;
}

QPointF CheatSheetController::placedOrigin(const UpRect& source, const QSizeF& size, const UpRect& visibleFrame)
{
    const auto clamp = [](double centred, double minimum, double maximum, double length) {
        const double low = minimum + kScreenInset;
        // The outer max keeps the upper bound from falling below the lower one. In a frame of 0 to
        // 1000, a length of 520 allows 8 to 472, so a centred -60 becomes 8 and 640 becomes 472; a
        // length of 1200 would give an upper bound of -208, which is raised to 8.
        return std::min(std::max(centred, low), std::max(low, maximum - length - kScreenInset));
    };
    const double x = source.midX() - size.width() / 2;
    const double y = source.y + source.height / 2 - size.height() / 2;
    return {clamp(x, visibleFrame.minX(), visibleFrame.maxX(), size.width()),
        clamp(y, visibleFrame.minY(), visibleFrame.maxY(), size.height())};
}

std::optional<ScreenFrames> CheatSheetController::screenFor(
    const UpRect& source, const QList<ScreenFrames>& screens, const std::optional<ScreenFrames>& main)
{
    // List order decides when the source spans two screens, not the larger overlap.
    for (const ScreenFrames& screen : screens) {
        if (intersects(screen.frame, source))
            return screen;
    }
    return main;
}

void CheatSheetController::makePanel()
{
    const bool translucent = m_host.compositing && m_host.compositing();
    m_panel = std::make_unique<CheatSheetPanel>(translucent);
    m_panel->setWindowOpacity(0);
    // Asking for the id creates the native window before the first show; the transient parent set
    // in show needs its handle.
    m_panel->winId();
    if (m_host.placeOnAllDesktops)
        m_host.placeOnAllDesktops(m_panel->winId());
}

void CheatSheetController::show(
    QWidget* source, CheatSheetCardInputs inputs, std::function<void()> onDismiss, std::function<void()> onExpand)
{
    if (!source || !source->isVisible()) {
        hide(false);
        return;
    }
    const UpRect sourceFrame = QtScreenLayout::fromYDown(QRectF(source->frameGeometry()));
    QtScreenLayout layout;
    const std::optional<ScreenFrames> screen = screenFor(sourceFrame, layout.screens(), layout.mainScreen());
    if (!screen) {
        hide(false);
        return;
    }
    const UpRect visibleArea = screen->visibleFrame;
    if (!m_panel)
        makePanel();
    const bool wasVisible = m_panel->isVisible();

    // A visible height of 900 leaves 784 for the rows and 884 for the whole card.
    inputs.maxHeight = visibleArea.height - kHeightReserve;
    inputs.maxCardHeight = visibleArea.height - 2 * kScreenInset;
    CheatSheetCard* current = m_panel->card();
    // Worked out before the inputs are moved away below.
    const QString identity = CheatSheetSizing::identity(inputs.tier, inputs.context, inputs.activeIsImage);
    if (current && current->identity() == identity)
        current->setInputs(std::move(inputs), std::move(onDismiss), std::move(onExpand));
    else
        m_panel->setCard(new CheatSheetCard(std::move(inputs), std::move(onDismiss), std::move(onExpand)));

    const QSize maximum(int(visibleArea.width - 2 * kScreenInset), int(visibleArea.height - 2 * kScreenInset));
    m_panel->fitCard(maximum);
    const QSizeF size = m_panel->size();
    const QPointF origin = placedOrigin(sourceFrame, size, visibleArea);
    m_panel->move(QtScreenLayout::topLeftOf(UpRect {origin.x(), origin.y(), size.width(), size.height()}).toPoint());
    ++m_generation;

    // The window manager stacks a transient window above the window it belongs to.
    if (QWindow* window = m_panel->windowHandle(); window && source->windowHandle())
        window->setTransientParent(source->windowHandle());
    // A fade-out may be under way: it is stopped, and the mouse block that hide set is lifted.
    m_fade.stop();
    m_panel->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    m_panel->show();
    m_panel->raise();
    // A panel caught in mid fade-out still counts as visible, so it returns to full opacity at
    // once.
    if (!wasVisible && m_panel->translucent() && !reduceMotion()) {
        m_panel->setWindowOpacity(0);
        m_fade.setStartValue(0.0);
        m_fade.setEndValue(1.0);
        m_fade.setDuration(kFadeInMs);
        m_fade.setEasingCurve(QEasingCurve::OutCubic);
        m_fade.start();
    } else {
        m_panel->setWindowOpacity(1);
    }
}

void CheatSheetController::hide(bool animated)
{
    const quint64 generation = ++m_generation;
    if (!m_panel)
        return;
    m_fade.stop();
    if (!m_panel->isVisible() || !animated || !m_panel->translucent() || reduceMotion()) {
        m_panel->hide();
        return;
    }
    // A fading card takes no more clicks.
    m_panel->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    // Starts from the present opacity, so hiding during a fade-in does not jump to full first.
    m_fade.setStartValue(m_panel->windowOpacity());
    m_fade.setEndValue(0.0);
    m_fade.setDuration(kFadeOutMs);
    m_fade.setEasingCurve(QEasingCurve::InCubic);
    QPointer<CheatSheetController> self(this);
    // A fade stopped early does not emit finished, so this connection can outlive its own fade and
    // fire at the end of a later one. The generation then differs and the panel stays: a hide at 5
    // followed by a show at 6 leaves a handler holding 5.
    connect(
        &m_fade, &QVariantAnimation::finished, this,
        [self, generation] {
            if (self && self->m_panel && self->m_generation == generation)
                self->m_panel->hide();
        },
        Qt::SingleShotConnection);
    m_fade.start();
}

} // namespace tovanel
