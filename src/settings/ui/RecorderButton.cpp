/*
 * Draws the recorder's face and animates its armed look. The button owns the state: metrics, face,
 * and a progress from 0 at rest to 1 when armed. RecorderFaceView, set as the button's content,
 * reads that state through m_owner whenever it is painted or measured and keeps no copy, so
 * whoever changes the state must notify the content: setFace() renews geometry and paint, while
 * the animation only repaints. A face shows key caps or text, and caps win if both are set.
 */
#include "settings/ui/RecorderButton.h"

#include "core/keys/KeyDisplay.h"
#include "settings/ThemePalette.h"
#include "settings/ui/SettingsInk.h"
#include "ui/PopTransition.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/Keycap.h"

#include <QEasingCurve>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <cmath>

namespace tovanel {

namespace {

constexpr double kCornerRadius = 7;
constexpr double kCapSpacing = 3;
constexpr int kFadeMilliseconds = 120;
// The widest a text face is on one line: a longer one (an armed recorder's "Press shortcut · Backspace clears · Esc
// cancels" in French or German) goes on two lines, split at a " · ", rather than taking its row title's room.
constexpr double kOneLineTextWidth = 280;
constexpr double kLineGap = 1;

ButtonStyle recorderStyle()
{
    ButtonStyle style;
    // No surface and no padding, because RecorderFaceView paints the fill and border itself and
    // adds its own padding.
    style.surface = ButtonStyle::NoSurface {};
    style.labelPadding = 0;
    style.hoverScale = 1.02;
    style.pressScale = 0.97;
    style.hoverBrighten = 0.06;
    return style;
}

// Linear per channel, alpha included: t = 0 gives from, t = 1 gives to, and alpha 0.2 to 1 at t =
// 0.5 gives 0.6. t has to stay within 0 and 1 to keep the channels in range.
QColor blend(const QColor& from, const QColor& to, double t)
{
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * t),
        static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * t),
        static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * t),
        static_cast<float>(from.alphaF() + (to.alphaF() - from.alphaF()) * t));
}

} // namespace

// The label of the button: everything the recorder draws.
class RecorderFaceView final : public QWidget {
public:
    explicit RecorderFaceView(RecorderButton* owner)
        : QWidget(owner)
        , m_owner(owner)
    { }

    QSize sizeHint() const override
    {
        const RecorderMetrics& metrics = m_owner->m_metrics;
        const double width = std::max(metrics.minWidth, contentWidth() + 2 * metrics.horizontalPadding);
        double height = metrics.minHeight;
        if (m_owner->m_face.caps.isEmpty()) {
            const QFontMetricsF font(uiFont(m_owner->m_face.textSize, QFont::Medium));
            const auto lines = static_cast<double>(textLines().size());
            // Two lines of height 13 need 2 * 13 + 1 + 6 = 33, where the 6 is room above and
            // below. A face of caps keeps minHeight.
            height = std::max(height, lines * font.height() + (lines - 1) * kLineGap + 6);
        }
        return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
    }
    // The minimum equals the hint, so a layout that respects it does not squeeze the text or caps.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const ViewEnvironment environment = ViewEnvironment::of(this);
        const RecorderMetrics& metrics = m_owner->m_metrics;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF bounds = QRectF(rect());
        const double t = m_owner->m_progress;
        const double strokeWidth = 1 + t;
        // A pen is centred on its path, so the shape is inset by half the stroke to keep the
        // border inside the widget. Armed, the stroke is 2 and the inset 1, and the line covers 0
        // to 2.
        const QRectF shape = bounds.adjusted(strokeWidth / 2, strokeWidth / 2, -strokeWidth / 2, -strokeWidth / 2);
        QPainterPath path;
        path.addRoundedRect(shape, kCornerRadius, kCornerRadius);
        painter.fillPath(path, environment.resolve(Palette::subtleFill()));
        const QColor stroke
            = blend(environment.resolve(SettingsInk::controlBorder()), environment.resolve(environment.accent.base), t);
        painter.setPen(QPen(stroke, strokeWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);

        const RecorderFace& face = m_owner->m_face;
        if (!face.caps.isEmpty()) {
            const KeycapColors colors
                = keycapColors(environment.colorScheme, environment.theme.selection, environment.accent, false, false);
            // contentWidth() adds up the caps in stored order while the loop draws them in desktop
            // order. Centring holds because both measure the same labels with the same metrics;
            // change one and the other must follow.
            double x = bounds.center().x() - contentWidth() / 2;
            for (const QString& token : capsInDesktopOrder(face.caps)) {
                const QString label = displayKeyText(token);
                const QSizeF size = keycapSize(
                    label, metrics.capFontSize, metrics.capMinWidth, metrics.capHeight, environment.uiScale);
                const QRectF cap(x, bounds.center().y() - size.height() / 2, size.width(), size.height());
                paintKeycap(painter, cap, label, metrics.capFontSize, environment.uiScale, colors);
                x += size.width() + kCapSpacing;
            }
            return;
        }
        const QFont font = uiFont(face.textSize, QFont::Medium);
        painter.setFont(font);
        painter.setPen(inkColor(environment));
        const QStringList lines = textLines();
        const double lineHeight = QFontMetricsF(font).height();
        const auto count = static_cast<double>(lines.size());
        // Centres the lines as one block: two lines of height 13 with a gap of 1 start 13.5 above
        // the middle.
        double top = bounds.center().y() - (count * lineHeight + (count - 1) * kLineGap) / 2;
        for (const QString& line : lines) {
            painter.drawText(QRectF(bounds.left() + metrics.horizontalPadding, top,
                                 bounds.width() - 2 * metrics.horizontalPadding, lineHeight),
                Qt::AlignCenter | Qt::TextSingleLine, line);
            top += lineHeight + kLineGap;
        }
    }

private:
    QColor inkColor(const ViewEnvironment& environment) const
    {
        switch (m_owner->m_face.ink) {
        case RecorderFace::Ink::muted:
            return environment.resolve(SettingsInk::muted());
        case RecorderFace::Ink::faint:
            return environment.resolve(SettingsInk::faint());
        case RecorderFace::Ink::warning:
            return SettingsInk::warningAmber();
        }
        // Reached only if ink holds none of the listed values; without it the function could end
        // with no return value.
        return environment.resolve(SettingsInk::muted());
    }

    // The text face's lines: one, or two split at the " · " that balances them best when one is too wide.
    QStringList textLines() const
    {
        const RecorderFace& face = m_owner->m_face;
        const QString text = displayKeyText(face.text);
        const QFontMetricsF metrics(uiFont(face.textSize, QFont::Medium));
        static const QString separator = QStringLiteral(" · ");
        // Text without a separator stays on one line even when it is wider than the limit, as
        // there is no place to split it.
        if (metrics.horizontalAdvance(text) <= kOneLineTextWidth || !text.contains(separator))
            return {text};
        QStringList best;
        double bestWidth = 0;
        // Tries each separator and keeps the split whose wider line is narrowest; a tie keeps the
        // earlier one. With parts 100, 60 and 50 wide and a separator of 10, splitting after the
        // first gives max(100, 120) = 120, after the second max(170, 50) = 170, so the first is
        // used. The separator at the split is dropped.
        for (qsizetype at = text.indexOf(separator); at >= 0; at = text.indexOf(separator, at + 1)) {
            const QStringList lines {text.left(at), text.mid(at + separator.size())};
            const double width = std::max(metrics.horizontalAdvance(lines[0]), metrics.horizontalAdvance(lines[1]));
            if (best.isEmpty() || width < bestWidth) {
                best = lines;
                bestWidth = width;
            }
        }
        return best;
    }

    double contentWidth() const
    {
        const RecorderFace& face = m_owner->m_face;
        const RecorderMetrics& metrics = m_owner->m_metrics;
        const double scale = ViewEnvironment::of(this).uiScale;
        if (face.caps.isEmpty()) {
            const QFontMetricsF font(uiFont(face.textSize, QFont::Medium));
            double width = 0;
            for (const QString& line : textLines())
                width = std::max(width, font.horizontalAdvance(line));
            return width;
        }
        double width = 0;
        for (const QString& token : face.caps)
            width
                += keycapSize(displayKeyText(token), metrics.capFontSize, metrics.capMinWidth, metrics.capHeight, scale)
                       .width();
        // There is one gap fewer than caps: three caps add 2 * 3 = 6. The early return above
        // ensures at least one cap here.
        return width + kCapSpacing * static_cast<double>(face.caps.size() - 1);
    }

    RecorderButton* m_owner;
};

RecorderButton::RecorderButton(RecorderMetrics metrics, QWidget* parent)
    : TovanelButton(recorderStyle(), parent)
    , m_metrics(metrics)
    , m_animation(new QVariantAnimation(this))
{
    m_animation->setDuration(kFadeMilliseconds);
    m_animation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_progress = value.toDouble();
        if (content())
            content()->update();
    });
    setContent(new RecorderFaceView(this));
    // The ring follows the label's own corners.
    setFocusRingSurface(ButtonStyle::Rounded {kCornerRadius});
    // The size hint is the exact size, so layouts neither stretch nor shrink the button; it
    // changes size through updateGeometry() in setFace().
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void RecorderButton::setArmedLook(bool armed)
{
    // Callers may repeat the current state freely; without this check each repeat would restart
    // the animation.
    if (m_armed == armed)
        return;
    m_armed = armed;
    animateTo(armed ? 1 : 0);
}

void RecorderButton::animateTo(double target)
{
    // A running animation is stopped first, or its next step would overwrite a progress set
    // directly below.
    m_animation->stop();
    if (!isVisible() || !ViewEnvironment::of(this).animates()) {
        m_progress = target;
        if (content())
            content()->update();
        return;
    }
    // Starts from the current progress and not from the opposite end, so a reversal does not jump:
    // disarmed at 0.4, it runs from 0.4 to 0.
    m_animation->setStartValue(m_progress);
    m_animation->setEndValue(target);
    m_animation->start();
}

void RecorderButton::fadeToNextFace()
{
    // When hidden or with animations off, no transition is played and the next face simply
    // appears.
    if (content() && isVisible() && ViewEnvironment::of(this).animates())
        PopTransition::play(content(), PopTransition::Direction::exit, false, Motion::quick());
}

void RecorderButton::setFace(const RecorderFace& face)
{
    if (m_face == face)
        return;
    m_face = face;
    if (content()) {
        content()->updateGeometry();
        content()->update();
    }
    // The content's call above reports its new size to the button; this one tells the layout that
    // holds the button.
    updateGeometry();
}

QString RecorderButton::shownText() const
{
    if (m_face.caps.isEmpty())
        return displayKeyText(m_face.text);
    QStringList shown;
    // Uses the same order and labels as the painted caps, so the returned text reads as the button
    // looks.
    for (const QString& token : capsInDesktopOrder(m_face.caps))
        shown.append(displayKeyText(token));
    return shown.join(u' ');
}

} // namespace tovanel
