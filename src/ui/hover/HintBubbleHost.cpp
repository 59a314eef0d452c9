/*
 * Measures, places and paints a hint bubble over its parent's whole area. The hint centre's
 * payload changes drive it: each one either redraws the bubble in place or starts a fade, and the
 * fade's values set the opacity that painting uses. The shown payload outlives the centre's own
 * while the bubble fades out, and is dropped once the opacity reaches zero. Layout and position
 * are computed afresh from the payload and the current width whenever they are needed, so no
 * cached geometry has to be kept in step.
 */
#include "ui/hover/HintBubbleHost.h"

#include "settings/ThemePalette.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace tovanel {

namespace {

constexpr double kAnchorGap = 6;
constexpr double kEdgeInset = 6;
constexpr double kMaxBubbleWidth = 340;
constexpr double kMinTextWidth = 80;
constexpr double kHorizontalPadding = 9;
constexpr double kVerticalPadding = 5;
constexpr double kCornerRadius = 7;
constexpr double kFontSize = 12;
constexpr int kMaxLines = 8;
constexpr double kShadowBlur = 8;
constexpr double kShadowOffsetY = 3;

// Three box blurs approximate the Gaussian a shadow of radius r casts (sigma about r / 2).
void boxBlurAlpha(QImage& image, int radius)
{
    // A radius of zero would leave the alpha as it is, so the passes are skipped.
    if (radius <= 0) {
        return;
    }
    const int w = image.width();
    const int h = image.height();
    // Holds the untouched alphas of one row or column, since the sliding window still needs old
    // values after their pixels are overwritten. It is sized for the longer side to serve both
    // directions.
    std::vector<int> line(static_cast<size_t>(std::max(w, h)));
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < w; ++x) {
                line[static_cast<size_t>(x)] = qAlpha(row[x]);
            }
            // The first window is summed in full, with positions outside the image repeating the
            // edge pixel. After that each step adds the value entering on the right and takes off
            // the one leaving on the left, so the cost does not grow with the radius. With radius
            // 1, the alphas 0 0 255 0 0 become 0 85 85 85 0.
            int sum = 0;
            for (int x = -radius; x <= radius; ++x) {
                sum += line[static_cast<size_t>(std::clamp(x, 0, w - 1))];
            }
            for (int x = 0; x < w; ++x) {
                const int a = sum / (2 * radius + 1);
                row[x] = qRgba(0, 0, 0, a);
                sum += line[static_cast<size_t>(std::min(x + radius + 1, w - 1))];
                sum -= line[static_cast<size_t>(std::max(x - radius, 0))];
            }
        }
        // The same window run down the columns of the row result; the two directions together make
        // a square box.
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y) {
                line[static_cast<size_t>(y)] = qAlpha(reinterpret_cast<QRgb*>(image.scanLine(y))[x]);
            }
            int sum = 0;
            for (int y = -radius; y <= radius; ++y) {
                sum += line[static_cast<size_t>(std::clamp(y, 0, h - 1))];
            }
            for (int y = 0; y < h; ++y) {
                const int a = sum / (2 * radius + 1);
                reinterpret_cast<QRgb*>(image.scanLine(y))[x] = qRgba(0, 0, 0, a);
                sum += line[static_cast<size_t>(std::min(y + radius + 1, h - 1))];
                sum -= line[static_cast<size_t>(std::max(y - radius, 0))];
            }
        }
    }
}

QPainterPath bubblePath(const QRectF& rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

} // namespace

// The limit leaves room for the edge insets and for the horizontal padding (18 = 2 × 9). A host
// 300 wide gives 300 − 12 − 18 = 270 for the text and a bubble of 288, which leaves 6 on each
// side. A host 500 wide is capped at 340, and one 90 wide is raised to 80, so that its bubble of
// 98 is wider than the host.
HintBubbleLayout layoutHintBubble(const QString& text, double hostWidth)
{
    HintBubbleLayout layout;
    layout.maxTextWidth = std::max(std::min(hostWidth - 2 * kEdgeInset - 18, kMaxBubbleWidth), kMinTextWidth);
    const QFont font = uiFont(kFontSize);
    const QFontMetricsF metrics(font);
    layout.naturalWidth = metrics.horizontalAdvance(text);
    if (layout.naturalWidth <= layout.maxTextWidth) {
        layout.lines = {text};
        layout.textSize = QSizeF(layout.naturalWidth, metrics.height());
    } else {
        QTextLayout textLayout(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        textLayout.setTextOption(option);
        textLayout.beginLayout();
        int lineCount = 0;
        while (true) {
            QTextLine line = textLayout.createLine();
            if (!line.isValid()) {
                break;
            }
            // The line takes up text only once its width is set; textStart and textLength are read
            // after this.
            line.setLineWidth(layout.maxTextWidth);
            ++lineCount;
            QString piece = text.mid(line.textStart(), line.textLength());
            // The eighth line with text still to come: everything from its start on is elided into
            // one line. simplified() turns line breaks in that remainder into spaces first.
            if (lineCount == kMaxLines && line.textStart() + line.textLength() < text.size()) {
                piece
                    = metrics.elidedText(text.mid(line.textStart()).simplified(), Qt::ElideRight, layout.maxTextWidth);
                layout.lines.append(piece);
                break;
            }
            // A wrapped line's length counts the blanks and the line break at its end, which
            // should not become part of the drawn piece.
            while (piece.endsWith(QLatin1Char('\n')) || piece.endsWith(QLatin1Char(' '))) {
                piece.chop(1);
            }
            layout.lines.append(piece);
        }
        textLayout.endLayout();
        // Wrapped text takes the full limit as its width, even when each line is shorter.
        layout.textSize = QSizeF(layout.maxTextWidth, metrics.height() * layout.lines.size());
    }
    layout.outerSize
        = QSizeF(layout.textSize.width() + 2 * kHorizontalPadding, layout.textSize.height() + 2 * kVerticalPadding);
    return layout;
}

// Both rectangles come in window coordinates, and the result is relative to the host. In a host
// 200 high, a bubble 25 high under an anchor ending at 150 gets y = 156 and ends at 181, within
// the limit of 194. Under an anchor from 160 to 180 it would end at 211, so it goes above, to 160
// − 6 − 25 = 129.
QPointF hintBubbleOrigin(const QRectF& anchorInWindow, const QRectF& hostInWindow, const QSizeF& container,
    const QSizeF& bubbleSize, HintAlignment alignment)
{
    const QRectF a = anchorInWindow.translated(-hostInWindow.topLeft());
    double y = a.bottom() + kAnchorGap;
    if (y + bubbleSize.height() > container.height() - kEdgeInset) {
        y = a.top() - kAnchorGap - bubbleSize.height();
    }
    const double x = alignment == HintAlignment::leading ? a.left() : a.center().x() - bubbleSize.width() / 2;
    // The right-hand limit is itself held to at least 6, so in a host too narrow for the bubble
    // the left inset wins. Width 90 with a bubble of 98 gives a limit of −14, raised to 6.
    const double clampedX
        = std::min(std::max(container.width() - bubbleSize.width() - kEdgeInset, kEdgeInset), std::max(x, kEdgeInset));
    const double clampedY = std::max(y, kEdgeInset);
    return {clampedX, clampedY};
}

HintBubbleHost::HintBubbleHost(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    if (parent != nullptr) {
        setGeometry(parent->rect());
        // The parent's resizes and new children reach eventFilter through this, which keeps the
        // bubble's view fitted and on top.
        parent->installEventFilter(this);
    }
    connect(&m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_opacity = value.toDouble();
        // Both conditions are needed: a fade-in also starts at opacity 0, and without the look at
        // m_target its first value could drop the bubble that is about to appear.
        if (m_opacity <= 0 && m_target <= 0) {
            m_shown.reset();
        }
        update();
    });
    // Picks up the centre already in the environment, along with a hint that may be showing in it.
    attach();
}

bool HintBubbleHost::event(QEvent* e)
{
    if (e->type() == EnvironmentChangeEvent::eventType()) {
        attach();
    } else if (e->type() == QEvent::ParentChange && parentWidget() != nullptr) {
        setGeometry(parentWidget()->rect());
    }
    return QWidget::event(e);
}

bool HintBubbleHost::eventFilter(QObject* watched, QEvent* e)
{
    // Follows the content it lies over and stays above it.
    if (watched == parentWidget() && (e->type() == QEvent::Resize || e->type() == QEvent::ChildAdded)) {
        setGeometry(parentWidget()->rect());
        raise();
    }
    return QWidget::eventFilter(watched, e);
}

// Moves the subscription to the environment's present hint centre. With the same centre it returns
// early, so other environment changes do not restart a fade.
void HintBubbleHost::attach()
{
    HintCenter* center = ViewEnvironment::of(this).hintCenter.data();
    if (center == m_center) {
        return;
    }
    if (m_center != nullptr) {
        disconnect(m_center, nullptr, this, nullptr);
    }
    m_center = center;
    if (m_center != nullptr) {
        connect(m_center, &HintCenter::payloadChanged, this, &HintBubbleHost::payloadChanged);
    }
    // The new centre may already hold a hint, or hold none while the old one's bubble is still up;
    // either way the bubble is brought into line.
    payloadChanged();
}

// The target is set before the animation is touched, because the value handler reads it to tell a
// fade-out from a fade-in.
void HintBubbleHost::fadeTo(double target)
{
    const ViewEnvironment environment = ViewEnvironment::of(this);
    m_fade.stop();
    m_target = target;
    if (!environment.animates()) {
        // No animation runs here, so the handler's work is done directly: final opacity, and the
        // payload dropped when the bubble is gone.
        m_opacity = target;
        if (target <= 0) {
            m_shown.reset();
        }
        update();
        return;
    }
    const MotionCurve& curve = Motion::quick();
    m_fade.setDuration(curve.durationMilliseconds());
    m_fade.setEasingCurve(curve.easingCurve());
    // Starts from the present opacity, so a bubble that leaves while at 0.4 fades from 0.4 without
    // jumping to full first.
    m_fade.setStartValue(m_opacity);
    m_fade.setEndValue(target);
    m_fade.start();
}

// Without a payload the old one stays in m_shown, so there is still something to paint during the
// fade-out.
void HintBubbleHost::payloadChanged()
{
    const auto& payload = m_center != nullptr ? m_center->payload() : std::optional<HintCenter::Payload> {};
    if (!payload) {
        if (m_shown) {
            fadeTo(0);
        }
        return;
    }
    // Compared before m_shown is overwritten. A bubble already fading out does not count as the
    // same one, even with an equal id, so it fades in again instead of vanishing.
    const bool sameBubble = m_shown && m_shown->id == payload->id && m_target > 0;
    m_shown = payload;
    if (sameBubble) {
        update(); // a text change keeps the bubble and redraws it in place
        return;
    }
    m_opacity = 0;
    fadeTo(1);
}

// The anchor frame is in window coordinates, so the host's own rectangle is mapped to the window
// as well before the two are compared.
QRectF HintBubbleHost::bubbleRect() const
{
    if (!m_shown) {
        return {};
    }
    const HintBubbleLayout layout = layoutHintBubble(m_shown->text, width());
    const QRectF host(mapTo(window(), QPoint(0, 0)), QSizeF(size()));
    const QPointF origin = hintBubbleOrigin(m_shown->frame, host, size(), layout.outerSize, m_shown->alignment);
    return QRectF(origin, layout.outerSize);
}

void HintBubbleHost::paintEvent(QPaintEvent*)
{
    if (!m_shown || m_opacity <= 0) {
        return;
    }
    const ViewEnvironment environment = ViewEnvironment::of(this);
    const bool dark = environment.colorScheme == ColorScheme::dark;
    const HintBubbleLayout layout = layoutHintBubble(m_shown->text, width());
    const QRectF bubble = bubbleRect();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_opacity);

    // Shadow: black at 0.18 (light) or 0.45 (dark), blur 8, 3 pt down.
    const int margin = static_cast<int>(std::ceil(kShadowBlur * 2));
    const qreal dpr = devicePixelRatioF();
    // The shadow is drawn in device pixels with a margin of 16 points around the bubble. Three
    // passes of radius 4 spread it by at most 12 points, so it fades out before the image's edge.
    // At a ratio of 2, a bubble of 100 × 25 needs 264 × 114 pixels.
    QImage shadow((bubble.size().toSize() + QSize(2 * margin, 2 * margin)) * dpr, QImage::Format_ARGB32);
    shadow.setDevicePixelRatio(dpr);
    shadow.fill(Qt::transparent);
    {
        QPainter sp(&shadow);
        sp.setRenderHint(QPainter::Antialiasing);
        sp.fillPath(bubblePath(QRectF(QPointF(margin, margin), bubble.size()), kCornerRadius), QColor(0, 0, 0, 255));
    }
    boxBlurAlpha(shadow, static_cast<int>(std::round(kShadowBlur / 2 * dpr)));
    painter.save();
    painter.setOpacity(m_opacity * (dark ? 0.45 : 0.18));
    // The image starts one margin outside the bubble, so the margin is taken off again and the
    // downward shift added.
    painter.drawImage(bubble.topLeft() + QPointF(-margin, -margin + kShadowOffsetY), shadow);
    painter.restore();

    const QPainterPath path = bubblePath(bubble, kCornerRadius);
    painter.fillPath(path, environment.theme.panelBackground);
    QPen border(Palette::cardStroke().resolve(environment.colorScheme), 1);
    painter.setPen(border);
    // The pen is 1 wide and centred on its path; moving the path in by half keeps the stroke
    // inside the fill, and the smaller radius keeps the corners parallel.
    painter.drawPath(bubblePath(bubble.adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius - 0.5));

    painter.setFont(uiFont(kFontSize));
    painter.setPen(Palette::textPrimary().resolve(environment.colorScheme));
    const QFontMetricsF metrics(painter.font());
    double y = bubble.top() + kVerticalPadding;
    for (const QString& line : layout.lines) {
        // drawText clips to its rectangle, so one extra point of width guards the last glyph
        // against rounding.
        painter.drawText(QRectF(bubble.left() + kHorizontalPadding, y, layout.textSize.width() + 1, metrics.height()),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, line);
        y += metrics.height();
    }
}

} // namespace tovanel
