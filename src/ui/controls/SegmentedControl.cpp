/*
 * Lays a row or a column of buttons over a painted track and marks the one whose value equals what
 * the binding reads. A click writes its value and then goes through selectionChanged, which reads
 * the binding back, so the pill follows the stored value and not the click itself. The pill has
 * two painters: at rest the chosen segment draws it and the control adds only the shadow beneath;
 * during a slide the control draws both and the segments leave it out. Sizing, stacking and
 * placement share one measure, the widest label in the selected weight.
 */
#include "ui/controls/SegmentedControl.h"

#include "settings/ThemePalette.h"
#include "ui/AccessibleTree.h"
#include "ui/PaintedView.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/ButtonStyle.h"
#include "ui/controls/TovanelButton.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <cmath>

namespace tovanel {

namespace {

constexpr double kLabelSize = 12;
constexpr double kLabelVerticalPadding = 5;
constexpr double kLabelSidePadding = 6;
constexpr double kLabelTightPadding = 2;
constexpr int kTrackPadding = 2;
constexpr int kSegmentGap = 2;
constexpr double kTrackRadius = 8;
constexpr double kPillRadius = 6;

QFont labelFont(bool selected)
{
    return uiFont(kLabelSize, selected ? QFont::DemiBold : QFont::Normal);
}

QColor pillFill(ColorScheme scheme)
{
    return scheme == ColorScheme::dark ? colorAt(Qt::white, 0.18) : QColor(Qt::white);
}

// The pill's shadow: black at 0.12, blurred by 1 pt and lowered by 0.5 pt, drawn as two soft layers. A shadow
// follows the opacity of what casts it, so the dark scheme's faint pill casts a faint one.
void drawPillShadow(QPainter& painter, const QRectF& pill, ColorScheme scheme, double castOpacity)
{
    painter.setPen(Qt::NoPen);
    // In the light scheme the opaque pill gives 0.12, so 0.06 for each of the two layers; in the
    // dark one 0.12 × 0.18 is about 0.022, so about 0.011 each. The layers overlap, which makes
    // the edge fade outwards.
    const double opacity = 0.12 * pillFill(scheme).alphaF() * castOpacity;
    for (const double spread : {1.0, 0.5}) {
        painter.setBrush(colorAt(Qt::black, opacity / 2));
        const QRectF r = pill.translated(0, 0.5).adjusted(-spread, -spread, spread, spread);
        painter.drawRoundedRect(r, kPillRadius + spread, kPillRadius + spread);
    }
}

void drawPill(QPainter& painter, const QRectF& pill, ColorScheme scheme)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(pillFill(scheme));
    painter.drawRoundedRect(pill, kPillRadius, kPillRadius);
}

} // namespace

QString segmentedAccessibleName(const std::optional<QString>& label, const std::optional<QString>& rowLabel)
{
    if (label && !label->isEmpty()) {
        return *label;
    }
    return rowLabel.value_or(QString());
}

SegmentedControl::SegmentedControl(
    QList<SegmentOption> options, SegmentBinding binding, QWidget* parent, HoverArbiter* arbiter)
    : QWidget(parent)
    , m_options(std::move(options))
    , m_binding(std::move(binding))
    , m_slide(new QVariantAnimation(this))
{
    // A group of radio buttons, named by the control's label.
    setAccessibleContainerRole(this, QAccessible::Grouping);
    // Without a preferred width it fills its row as any widget does; with one it takes that (setPreferredWidth).
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    for (int index = 0; index < m_options.size(); ++index) {
        const QString text = m_options[index].label;
        auto* button = new TovanelButton(ButtonStyle::segment(), this, arbiter);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        button->setAccessibleRole(QAccessible::RadioButton);
        button->setAccessibleName(text);
        button->setText(text);
        button->setContent(new PaintedView(
            [text](const ViewEnvironment&) {
                // Measured in the selected weight even when unselected, so a choice that becomes
                // bold needs no more room than was asked for.
                const QFontMetricsF metrics(labelFont(true));
                return QSizeF(metrics.horizontalAdvance(text), metrics.height() + 2 * kLabelVerticalPadding);
            },
            [this, index, text](QPainter& painter, const QRectF& rect, const ViewEnvironment& environment) {
                // Looked up at paint time, so a change of selection needs only a repaint of the
                // segments, not new content. While the pill slides the control draws it; drawing
                // it here too would show two.
                const bool selected = index == m_selected;
                if (selected && !isSliding()) {
                    drawPill(painter, rect, environment.colorScheme);
                }
                const QFont font = labelFont(selected);
                painter.setFont(font);
                painter.setPen(environment.resolve(selected ? Palette::textPrimary() : Palette::textTertiary()));
                const QString shown
                    = QFontMetricsF(font).elidedText(text, Qt::ElideRight, rect.width(), Qt::TextSingleLine);
                painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, shown);
            }));
        // The write comes first because selectionChanged reads the binding again. If the caller's
        // write keeps the old value, the pill stays where it was.
        connect(button, &QAbstractButton::clicked, this, [this, index] {
            if (m_binding.write) {
                m_binding.write(m_options[index].value);
            }
            selectionChanged();
        });
        m_segments.append(button);
    }

    const MotionCurve& slide = Motion::slide();
    m_slide->setStartValue(0.0);
    m_slide->setEndValue(1.0);
    m_slide->setEasingCurve(slide.easingCurve());
    m_slide->setDuration(slide.durationMilliseconds());
    connect(m_slide, &QVariantAnimation::valueChanged, this, [this] { update(); });
    // By the time this signal arrives isSliding is false, so the repaint hands the pill from the
    // control back to the chosen segment. A slide that is stopped midway does not finish, and
    // selectionChanged asks for its own repaints.
    connect(m_slide, &QVariantAnimation::finished, this, [this] {
        update();
        if (m_selected >= 0) {
            m_segments[m_selected]->update();
        }
    });

    // The first selection is set directly, without selectionChanged, as there is no earlier pill
    // to slide from. When several options hold the same value, the first one wins, here and in
    // selectionChanged.
    m_selected = -1;
    const QVariant value = m_binding.read ? m_binding.read() : QVariant();
    for (int index = 0; index < m_options.size(); ++index) {
        if (m_options[index].value == value) {
            m_selected = index;
            break;
        }
    }
    for (int index = 0; index < m_segments.size(); ++index) {
        m_segments[index]->setAccessibleSelected(index == m_selected);
    }
    updateAccessibleName();
}

void SegmentedControl::setAccessibilityLabel(const std::optional<QString>& label)
{
    m_accessibilityLabel = label;
    updateAccessibleName();
}

void SegmentedControl::updateAccessibleName()
{
    setAccessibleName(segmentedAccessibleName(m_accessibilityLabel, ViewEnvironment::of(this).controlLabel));
}

void SegmentedControl::selectionChanged()
{
    const QVariant value = m_binding.read ? m_binding.read() : QVariant();
    int selected = -1;
    for (int index = 0; index < m_options.size(); ++index) {
        if (m_options[index].value == value) {
            selected = index;
            break;
        }
    }
    const int previous = m_selected;
    // Clicking the choice already made ends here: a slide under way to it goes on undisturbed.
    if (selected == previous) {
        return;
    }
    // Taken before m_selected changes and before the slide stops, since pillRect depends on both.
    // A change during a slide thus starts from where the pill shows now, not from a segment's
    // edge; with no pill before, the rectangle is empty.
    const QRectF from = isSliding() ? pillRect() : (previous >= 0 ? segmentRect(previous) : QRectF());
    m_selected = selected;
    for (int index = 0; index < m_segments.size(); ++index) {
        m_segments[index]->setAccessibleSelected(index == m_selected);
        m_segments[index]->update();
    }
    // Starting an animation that is already running does nothing, so it is stopped first to run
    // again from 0. The stop also ends a slide when the new value matches no option.
    m_slide->stop();
    // Otherwise the pill appears at its new place at once, or disappears when nothing is selected.
    const bool slides = selected >= 0 && !from.isEmpty() && isVisible() && !ViewEnvironment::of(this).reduceMotion;
    if (slides) {
        m_slideFrom = from;
        m_slideTo = segmentRect(selected);
        m_slide->start();
    }
    update();
}

// Segments are direct children, so their geometry is already in the control's coordinates. The
// index must be a valid one; callers rule out -1 first.
QRectF SegmentedControl::segmentRect(int index) const
{
    return QRectF(m_segments.at(index)->geometry());
}

bool SegmentedControl::isSliding() const
{
    return m_slide->state() == QAbstractAnimation::Running;
}

QRectF SegmentedControl::pillRect() const
{
    if (m_selected < 0) {
        return {};
    }
    if (!isSliding()) {
        return segmentRect(m_selected);
    }
    // The value has the easing applied already, so a plain linear mix suffices: from x = 2 to x =
    // 102, a value of 0.25 puts the pill at 27.
    const double t = m_slide->currentValue().toDouble();
    const auto mix = [t](double a, double b) { return a + (b - a) * t; };
    // The target is read again, so a resize mid-slide still ends on the segment.
    const QRectF to = segmentRect(m_selected);
    return {mix(m_slideFrom.x(), to.x()), mix(m_slideFrom.y(), to.y()), mix(m_slideFrom.width(), to.width()),
        mix(m_slideFrom.height(), to.height())};
}

void SegmentedControl::setPreferredWidth(int width)
{
    m_preferredWidth = width;
    QSizePolicy policy = sizePolicy();
    // Maximum makes the size hint an upper bound, so a layout may narrow the control but not
    // stretch it. Zero or less goes back to Preferred, which may grow.
    policy.setHorizontalPolicy(width > 0 ? QSizePolicy::Maximum : QSizePolicy::Preferred);
    setSizePolicy(policy);
    updateGeometry();
}

QSize SegmentedControl::segmentSize(double sidePadding) const
{
    const QFontMetricsF metrics(labelFont(true));
    double widest = 0;
    for (const SegmentOption& option : m_options)
        widest = std::max(widest, metrics.horizontalAdvance(option.label));
    // Rounded up so that no label loses a fraction of a pixel: a widest label of 40.3 with 6 on
    // each side gives 53.
    return {static_cast<int>(std::ceil(widest + 2 * sidePadding)),
        static_cast<int>(std::ceil(metrics.height() + 2 * kLabelVerticalPadding))};
}

int SegmentedControl::rowWidth(double sidePadding) const
{
    const qsizetype count = m_options.size();
    // Three segments 50 wide take 4 for the track, 150 for themselves and 4 for the two gaps: 158.
    // The lower bound of 0 keeps an empty control from counting a negative gap.
    return 2 * kTrackPadding + static_cast<int>(count) * segmentSize(sidePadding).width()
        + kSegmentGap * static_cast<int>(std::max<qsizetype>(0, count - 1));
}

int SegmentedControl::sideBySideWidth() const
{
    return rowWidth(kLabelTightPadding);
}

int SegmentedControl::heightForWidth(int width) const
{
    const int segment = segmentSize(kLabelTightPadding).height();
    // The same test as in placeSegments; the two must agree, or the height asked for would not
    // suit the arrangement. With segments 25 high, three take 29 in a row and 83 stacked.
    if (width >= sideBySideWidth() || m_options.size() < 2)
        return segment + 2 * kTrackPadding;
    const int count = static_cast<int>(m_options.size());
    return count * segment + (count - 1) * kSegmentGap + 2 * kTrackPadding;
}

QSize SegmentedControl::sizeHint() const
{
    // The height follows the stacking, so a layout that holds the control to its hint lets a stacked one grow. It
    // asks for a little air on each side of its longest choice, and stacks only when even a sliver is missing.
    const int width = std::max(m_preferredWidth, rowWidth(kLabelSidePadding));
    // Once stacked, the height comes from the real width, because the wider hint would give the
    // height of a single row.
    return {width, heightForWidth(m_stacked ? this->width() : width)};
}

QSize SegmentedControl::minimumSizeHint() const
{
    // Stacked, each choice whole.
    const int width = 2 * kTrackPadding + segmentSize(kLabelTightPadding).width();
    return {width, heightForWidth(width)};
}

void SegmentedControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeSegments();
}

void SegmentedControl::placeSegments()
{
    const int count = static_cast<int>(m_segments.size());
    if (count == 0)
        return;
    const bool stacked = count > 1 && width() < sideBySideWidth();
    // The size hint depends on this flag, so layouts are told to ask again, but only when the
    // arrangement flips and not on every resize.
    if (stacked != m_stacked) {
        m_stacked = stacked;
        updateGeometry();
    }
    const int inner = width() - 2 * kTrackPadding;
    const int segmentHeight = segmentSize(kLabelTightPadding).height();
    if (m_stacked) {
        for (int index = 0; index < count; ++index)
            m_segments[index]->setGeometry(
                kTrackPadding, kTrackPadding + index * (segmentHeight + kSegmentGap), inner, segmentHeight);
        return;
    }
    // Equal widths; the pixels the division leaves go to the first segments.
    const int room = inner - (count - 1) * kSegmentGap;
    int x = kTrackPadding;
    for (int index = 0; index < count; ++index) {
        // A room of 100 for three segments gives 34, 33 and 33, which fills the track exactly.
        const int segmentWidth = room / count + (index < room % count ? 1 : 0);
        m_segments[index]->setGeometry(x, kTrackPadding, segmentWidth, height() - 2 * kTrackPadding);
        x += segmentWidth + kSegmentGap;
    }
}

// Child widgets paint after their parent, so the track, the shadow and a sliding pill all lie
// beneath the labels.
void SegmentedControl::paintEvent(QPaintEvent*)
{
    const ViewEnvironment environment = ViewEnvironment::of(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double trackOpacity = environment.colorScheme == ColorScheme::dark ? 0.10 : 0.07;
    painter.setBrush(colorAt(environment.resolve(Palette::textPrimary()), trackOpacity));
    painter.drawRoundedRect(QRectF(rect()), kTrackRadius, kTrackRadius);
    const QRectF pill = pillRect();
    // Also guards the lookup of the chosen segment further down, which would fail with a selection
    // of -1.
    if (pill.isEmpty()) {
        return;
    }
    if (isSliding()) {
        drawPillShadow(painter, pill, environment.colorScheme, 1);
        drawPill(painter, pill, environment.colorScheme);
        return;
    }
    // At rest the pill is part of its segment, which may be pressed (smaller) or dimmed: its shadow follows.
    const ButtonLook& look = m_segments[m_selected]->currentLook();
    // Scaled about the centre: a pill of 100 × 25 at a scale of 0.96 casts from 96 × 24, with 2
    // less at each side.
    const QPointF centre = pill.center();
    const QRectF cast(centre.x() - pill.width() * look.scale / 2, centre.y() - pill.height() * look.scale / 2,
        pill.width() * look.scale, pill.height() * look.scale);
    drawPillShadow(painter, cast, environment.colorScheme, look.opacity);
}

bool SegmentedControl::event(QEvent* e)
{
    // The settings row's label comes from the environment, so a name that falls back on it has to
    // be worked out again.
    if (e->type() == EnvironmentChangeEvent::eventType()) {
        updateAccessibleName();
    }
    return QWidget::event(e);
}

} // namespace tovanel
