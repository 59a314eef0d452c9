/*
 * Shows the preview card in its own window beside the popup, slides it into place and fades it
 * out. show() finds the popup's screen, picks a side, fills the card, turns its natural height
 * into a frame and starts the slide; hide() stops the slide and fades or hides at once. The panel
 * is created on the first show that has room and then reused. Frames are worked out with y growing
 * upwards and converted by QtScreenLayout where they meet Qt's widgets. Both calls raise
 * m_generation, so the end of an animation that has been overtaken does nothing.
 */
#include "app/windows/SidePreviewController.h"

#include "app/windows/CheatSheetController.h"
#include "app/windows/SidePreviewPanel.h"
#include "platform/Diagnostics.h"
#include "platform/Log.h"
#include "popup/views/PaintedEdgeProbe.h"
#include "popup/views/QtScreenLayout.h"
#include "ui/SidePreviewText.h"
#include "ui/ViewEnvironment.h"

#include <QWindow>

#include <algorithm>
#include <cmath>

namespace tovanel {

namespace {

using Content = SidePreviewCardContent;

log::Logger sidePreviewLog()
{
    return log::Logger(QStringLiteral("sidepreview"));
}

QString number(double value)
{
    return QString::number(value, 'f', 2);
}

// The popup's painted left and right x. A measurement that does not lie inside the popup's frame was taken at another
// place of the window (X11 reports moves late): the frame's own edges then, as without a measurement.
std::pair<double, double> paintedSpan(const UpRect& popupFrame)
{
    const std::optional<UpRect> painted = PopupPaintedEdge::paintedRect();
    // Tolerance for rounding: for a popup from 100 to 500, a measured left edge of 99.5 is
    // accepted, while a span of 300 to 700 is rejected and gives 100 and 500.
    constexpr double slack = 1;
    if (!painted || painted->minX() < popupFrame.minX() - slack || painted->maxX() > popupFrame.maxX() + slack
        || painted->minY() < popupFrame.minY() - slack || painted->maxY() > popupFrame.maxY() + slack)
        return {popupFrame.minX(), popupFrame.maxX()};
    return PopupPaintedEdge::horizontalSpan(popupFrame);
}

} // namespace

SidePreviewController::SidePreviewController(Host host, QObject* parent)
    : QObject(parent)
    , m_host(std::move(host))
{
    m_slide.setDuration(kSlideMs);
    m_slide.setEasingCurve(QEasingCurve::OutCubic);
    // The animations outlive any single show, and the panel may not exist yet, hence the test at
    // each step.
    connect(&m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        if (m_panel)
            m_panel->move(value.toPoint());
    });
    m_fade.setDuration(kFadeMs);
    m_fade.setEasingCurve(QEasingCurve::InCubic);
    connect(&m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        if (m_panel)
            m_panel->setWindowOpacity(value.toDouble());
    });
}

SidePreviewController::~SidePreviewController()
{
    // Stopped first, so that no step reaches the panel while the members are being destroyed.
    m_slide.stop();
    m_fade.stop();
}

bool SidePreviewController::visible() const
{
    return m_panel && m_panel->isVisible();
}

bool SidePreviewController::reduceMotion() const
{
    return m_host.reduceMotion ? m_host.reduceMotion() : ViewEnvironment::application().reduceMotion;
}

// Works from its arguments alone and returns nothing when neither side has room. Y grows upwards
// here, so originY is the window's lower edge and maxY() a top edge.
std::optional<SidePreviewFrame> SidePreviewController::frameFor(const UpRect& popup, std::pair<double, double> span,
    const UpRect& visibleArea, double cardWidth, double fittingHeight, std::optional<double> anchorY, bool grid)
{
    const std::optional<SidePreviewPlacement> placement = sidePreviewPlacement(
        grid, span.first, span.second, visibleArea.minX(), visibleArea.maxX(), cardWidth, Content::kInsetLeading);
    if (!placement)
        return std::nullopt;
    SidePreviewFrame frame;
    frame.onRight = placement->onRight;
    frame.finalX = placement->x;
    frame.startX = placement->startX;
    const double cap = std::min(popup.height - kPopupHeightReserve, kMaxCardHeight);
    frame.cardHeight = std::min(cap, fittingHeight);
    frame.windowSize = QSizeF(Content::kInsetLeading + cardWidth + Content::kInsetTrailing,
        Content::kInsetTop + frame.cardHeight + Content::kInsetBottom);
    // The anchor is given downwards from the popup's top: with the popup from 200 to 800, an
    // anchor of 150 lies at 650. The grid, or a missing anchor, uses the popup's middle.
    frame.anchorY = grid || !anchorY ? popup.y + popup.height / 2 : popup.maxY() - *anchorY;
    // Centres the card, not the window, on the anchor: the card's bottom lies kInsetBottom above
    // the window's.
    const double wanted = frame.anchorY - frame.cardHeight / 2 - Content::kInsetBottom;
    // Both limits hold the visible card inside the screen inset; the transparent margin may reach
    // past it.
    const double lowest = visibleArea.minY() + kScreenInset - Content::kInsetBottom;
    const double highest = visibleArea.maxY() - kScreenInset - frame.cardHeight - Content::kInsetBottom;
    // The upper limit is applied last, so a card too tall for the area keeps its top on the screen
    // and runs out at the bottom.
    frame.originY = std::min(highest, std::max(wanted, lowest));
    if (!grid) {
        // The distance from the card's top down to the anchor. A card 300 high whose top was
        // pushed down to 760, with the anchor at 650, gets 110 instead of the central 150, so the
        // beak still points at the row. Within half a point of the middle the value stays empty,
        // which centres the beak.
        const double fromTop = Content::kInsetBottom + frame.originY + frame.cardHeight - frame.anchorY;
        if (std::abs(fromTop - frame.cardHeight / 2) > 0.5)
            frame.beakCenterFromTop = fromTop;
    }
    return frame;
}

void SidePreviewController::makePanel()
{
    // Decided once for the panel's lifetime; without the callback the panel is opaque.
    const bool translucent = m_host.compositing && m_host.compositing();
    m_panel = std::make_unique<SidePreviewPanel>(translucent);
    m_panel->setWindowOpacity(0);
    // Asking for the id creates the native window, so the host can put it on all desktops before
    // it is first shown.
    m_panel->winId();
    if (m_host.placeOnAllDesktops)
        m_host.placeOnAllDesktops(m_panel->winId());
}

void SidePreviewController::show(QWidget* popup, std::optional<double> anchorY, bool grid, SidePreviewCardInputs inputs)
{
    if (!popup || !popup->isVisible()) {
        hide(false);
        return;
    }
    const UpRect popupFrame = QtScreenLayout::fromYDown(QRectF(popup->geometry()));
    QtScreenLayout layout;
    const std::optional<ScreenFrames> screen
        = CheatSheetController::screenFor(popupFrame, layout.screens(), layout.mainScreen());
    if (!screen) {
        hide(false);
        return;
    }
    // The card cannot be asked yet, as it gets its inputs further down; this has to match
    // SidePreviewCard::cardWidth().
    const double cardWidth = Content::kCardWidth * inputs.uiScale + (grid ? 0 : Content::kBeakDepth);
    const std::pair<double, double> span = paintedSpan(popupFrame);
    // The card's natural height does not depend on its side: measure it with the side the placement will give.
    const std::optional<SidePreviewPlacement> side = sidePreviewPlacement(grid, span.first, span.second,
        screen->visibleFrame.minX(), screen->visibleFrame.maxX(), cardWidth, Content::kInsetLeading);
    if (!side) {
        if (m_panel)
            m_panel->hide();
        return;
    }
    if (!m_panel)
        makePanel();
    inputs.beakSide = grid
        ? std::nullopt
        : std::optional(side->onRight ? CalloutShape::BeakSide::leading : CalloutShape::BeakSide::trailing);
    // Unknown until the height and the position are; set below from the frame.
    inputs.beakCenterFromTop.reset();
    SidePreviewCard& card = m_panel->card();
    // The order matters: setInputs measures the natural height, frameFor limits it and places the
    // window, and setCardHeight then applies the result.
    card.setInputs(std::move(inputs));
    const std::optional<SidePreviewFrame> frame
        = frameFor(popupFrame, span, screen->visibleFrame, cardWidth, card.fittingHeight(), anchorY, grid);
    if (!frame) {
        m_panel->hide();
        return;
    }
    card.setCardHeight(frame->cardHeight);
    card.setBeakCenterFromTop(frame->beakCenterFromTop);
    m_panel->fitCard();
    m_popup = popup;
    m_frame = frame;
    m_grid = grid;
    const quint64 generation = ++m_generation;

    const auto topLeft = [&frame](double x) {
        return QtScreenLayout::topLeftOf(
            UpRect {x, frame->originY, frame->windowSize.width(), frame->windowSize.height()})
            .toPoint();
    };
    // Read before show() changes it. A hidden panel begins at startX, while a visible one slides
    // on from where it stands.
    const bool wasVisible = m_panel->isVisible();
    m_fade.stop();
    m_slide.stop();
    if (!wasVisible)
        m_panel->move(topLeft(frame->startX));
    // The window manager stacks a transient window above the window it belongs to.
    if (QWindow* window = m_panel->windowHandle(); window && popup->windowHandle())
        window->setTransientParent(popup->windowHandle());
    m_panel->show();
    m_panel->raise();
    // A fade stopped halfway leaves the window partly transparent, and a new panel starts at 0.
    m_panel->setWindowOpacity(1);
    const QPoint target = topLeft(frame->finalX);
    // With nothing to animate, the end of the slide is called directly, so the final position and
    // the log entry still happen.
    if (reduceMotion() || m_panel->pos() == target) {
        m_panel->move(target);
        slideEnded(generation);
        return;
    }
    m_slide.setStartValue(m_panel->pos());
    m_slide.setEndValue(target);
    QPointer<SidePreviewController> self(this);
    // A slide stopped midway does not emit finished, so its connection remains and fires with the
    // next slide that ends. The generation it carries makes slideEnded ignore it.
    connect(
        &m_slide, &QVariantAnimation::finished, this,
        [self, generation] {
            if (self)
                self->slideEnded(generation);
        },
        Qt::SingleShotConnection);
    m_slide.start();
}

void SidePreviewController::slideEnded(quint64 generation)
{
    if (m_generation != generation || !m_panel || !m_panel->isVisible() || !m_frame)
        return;
    // Sets the position once more from the stored frame, whatever the last animation step left.
    m_panel->move(QtScreenLayout::topLeftOf(
        UpRect {m_frame->finalX, m_frame->originY, m_frame->windowSize.width(), m_frame->windowSize.height()})
                      .toPoint());
    logRest();
}

void SidePreviewController::logRest() const
{
    const bool diagnostics = m_host.diagnostics ? m_host.diagnostics() : diagnosticsEnabled();
    if (!diagnostics || !m_popup || !m_frame)
        return;
    const UpRect popupFrame = QtScreenLayout::fromYDown(QRectF(m_popup->geometry()));
    const std::pair<double, double> painted = paintedSpan(popupFrame);
    const UpRect panelFrame = QtScreenLayout::fromYDown(QRectF(m_panel->geometry()));
    const double cardLeft = panelFrame.minX() + Content::kInsetLeading;
    const double cardRight = cardLeft + m_panel->card().cardWidth();
    const bool right = m_frame->onRight;
    // Measured from the card's edge, without the shadow margin, to the popup's frame and then to
    // what the popup paints. With the card at 510, a frame ending at 500 and paint ending at 496,
    // the gaps are 10 and 14.
    const double gap = right ? cardLeft - popupFrame.maxX() : popupFrame.minX() - cardRight;
    const double paintedGap = right ? cardLeft - painted.second : painted.first - cardRight;
    sidePreviewLog().info(
        QStringLiteral("SIDEPREVIEW rest gap=%1 paintedGap=%2 frame=[%3\u2026%4] painted=[%5\u2026%6] "
                       "side=%7 beakless=%8 beakFromTop=%9 cardH=%10 actual=true translucent=%11")
            .arg(number(gap), number(paintedGap), number(popupFrame.minX()), number(popupFrame.maxX()),
                number(painted.first), number(painted.second), right ? QStringLiteral("right") : QStringLiteral("left"),
                m_grid ? QStringLiteral("true") : QStringLiteral("false"),
                number(m_frame->beakCenterFromTop.value_or(-1)), number(m_frame->cardHeight))
            .arg(m_panel->translucent() ? QStringLiteral("true") : QStringLiteral("false")));
}

void SidePreviewController::hide(bool animated)
{
    // Raised before the early returns, so a slide or fade still pending loses its effect even when
    // there is nothing to hide.
    const quint64 generation = ++m_generation;
    if (!m_panel)
        return;
    m_slide.stop();
    if (!m_panel->isVisible()) {
        m_fade.stop();
        m_panel->hide();
        return;
    }
    // Without a compositing manager the window cannot fade: it goes at once.
    if (!animated || !m_panel->translucent() || reduceMotion()) {
        m_fade.stop();
        m_panel->hide();
        return;
    }
    // A fade already running goes on from where it is, ending under this generation.
    m_fade.stop();
    // Starting at the current opacity avoids a jump back to full when a second hide interrupts a
    // fade.
    m_fade.setStartValue(m_panel->windowOpacity());
    m_fade.setEndValue(0.0);
    QPointer<SidePreviewController> self(this);
    connect(
        &m_fade, &QVariantAnimation::finished, this,
        [self, generation] {
            // A show() during the fade raises the generation, so this late end does not hide the
            // panel that was just brought back.
            if (self && self->m_panel && self->m_generation == generation)
                self->m_panel->hide();
        },
        Qt::SingleShotConnection);
    m_fade.start();
}

} // namespace tovanel
