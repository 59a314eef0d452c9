/*
 * Draws the collections a clip belongs to as a wrapping set of capsules. CollectionChips creates
 * one CollectionChip per collection and hands it to a ChipFlowLayout, which asks each chip for its
 * size hint and gives it a frame. The chip paints its capsule, dot and name itself, while the
 * badge is a child widget that it positions on resize. Sizes are worked out from the current
 * interface scale on each call, so nothing cached has to be refreshed when the scale changes.
 */
#include "detail/CollectionChips.h"

#include "detail/ChipFlowLayout.h"
#include "detail/CollectionAutoBadge.h"
#include "detail/DetailStyle.h"
#include "settings/ThemePalette.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tovanel {

namespace {

// The capsule's insets and the gaps inside it do not follow the interface scale; the dot and the name do.
constexpr double kHorizontalInset = 8;
constexpr double kVerticalInset = 3;
constexpr double kGap = 5;

} // namespace

// Keeps its own copy of the collection and decides on the badge once. A chip has no way to take
// another collection, which is why setCollections() builds new ones.
CollectionChip::CollectionChip(const SmartCollection& collection, QWidget* parent)
    : QWidget(parent)
    , m_collection(collection)
{
    setAccessibleName(collection.name);
    if (collection.kind == CollectionKind::smart)
        m_badge = new CollectionAutoBadge(this);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QFont CollectionChip::nameFont() const
{
    return uiFont(11 * ViewEnvironment::of(this).uiScale);
}

double CollectionChip::dotSize() const
{
    return 7 * ViewEnvironment::of(this).uiScale;
}

double CollectionChip::nameWidth() const
{
    // Rounded up so that a chip given its full hint has room for the whole name and does not cut
    // it.
    return std::ceil(QFontMetricsF(nameFont()).horizontalAdvance(m_collection.name));
}

QColor CollectionChip::dotColor() const
{
    // Empty when there is no palette colour to show; the faint ink then stands in, so the dot is
    // always drawn.
    if (const auto colour = CollectionColor::color(m_collection.colorID))
        return *colour;
    return ViewEnvironment::of(this).resolve(DetailStyle::faintText());
}

QSize CollectionChip::sizeHint() const
{
    // At scale 1 a name 40 wide gives 8 + 7 + 5 + 40 + 8 = 68. A badge 35 wide adds its gap as
    // well, 5 + 35, for 108.
    double width = kHorizontalInset + dotSize() + kGap + nameWidth() + kHorizontalInset;
    double content = std::max(dotSize(), QFontMetricsF(nameFont()).height());
    if (m_badge) {
        width += kGap + m_badge->sizeHint().width();
        content = std::max<double>(content, m_badge->sizeHint().height());
    }
    return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(content + 2 * kVerticalInset))};
}

QSize CollectionChip::minimumSizeHint() const
{
    // Room for the dot and its insets only, 23 at scale 1; the name may be cut away entirely.
    return {static_cast<int>(std::ceil(2 * kHorizontalInset + dotSize())), sizeHint().height()};
}

int CollectionChip::heightForWidth(int) const
{
    // The name stays on one line whatever the width.
    return sizeHint().height();
}

QString CollectionChip::shownName() const
{
    // Mirrors the sum in sizeHint() and must change with it. At scale 1 and without a badge, a
    // chip 50 wide leaves 50 - 16 - 7 - 5 = 22 for the name; a negative rest counts as 0.
    double available = width() - 2 * kHorizontalInset - dotSize() - kGap;
    if (m_badge)
        available -= kGap + m_badge->sizeHint().width();
    return QFontMetricsF(nameFont()).elidedText(m_collection.name, Qt::ElideRight, std::max(0.0, available));
}

void CollectionChip::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The chip has no layout, so the badge is placed by hand: against the right inset and centred
    // in the height.
    if (m_badge) {
        const QSize badge = m_badge->sizeHint();
        m_badge->setGeometry(width() - static_cast<int>(kHorizontalInset) - badge.width(),
            (height() - badge.height()) / 2, badge.width(), badge.height());
    }
}

void CollectionChip::paintEvent(QPaintEvent*)
{
    const ViewEnvironment environment = ViewEnvironment::of(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(rect());
    QPainterPath capsule;
    capsule.addRoundedRect(frame, frame.height() / 2, frame.height() / 2);
    painter.fillPath(capsule, environment.resolve(DetailStyle::codeFill()));
    const double dot = dotSize();
    painter.setPen(Qt::NoPen);
    painter.setBrush(dotColor());
    painter.drawEllipse(QRectF(kHorizontalInset, (height() - dot) / 2, dot, dot));
    painter.setFont(nameFont());
    painter.setPen(environment.resolve(DetailStyle::secondaryText()));
    const double x = kHorizontalInset + dot + kGap;
    // The rectangle runs to the chip's right edge, but shownName() has already been cut to stay
    // clear of the badge and the inset.
    painter.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter, shownName());
}

bool CollectionChip::event(QEvent* event)
{
    if (event->type() == EnvironmentChangeEvent::eventType()) {
        // The scale changes the size of the dot and the name, so the flow has to ask for the hint
        // again; the repaint picks up the colours.
        updateGeometry();
        update();
    }
    return QWidget::event(event);
}

CollectionChips::CollectionChips(const QList<SmartCollection>& collections, QWidget* parent)
    : QWidget(parent)
    , m_flow(new ChipFlowLayout(6, this))
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setCollections(collections);
}

// Replaces every chip, even for an unchanged list, so pointers taken earlier from chips() are no
// longer valid after this call.
void CollectionChips::setCollections(const QList<SmartCollection>& collections)
{
    for (CollectionChip* chip : m_chips) {
        // Taken out of the layout before it is deleted, so the flow is not left with an item for a
        // dead widget.
        m_flow->removeWidget(chip);
        delete chip;
    }
    m_chips.clear();
    for (const SmartCollection& collection : collections) {
        auto* chip = new CollectionChip(collection, this);
        m_flow->addWidget(chip);
        m_chips.append(chip);
    }
    updateGeometry();
}

} // namespace tovanel
