/*
 * Draws one chip of the strip and cross-fades its icon into a cross under the pointer. setChip
 * stores what to show, and the hover probe switches one eased flag whose value the paint callback
 * reads as the cross's opacity and, taken from 1, as the icon's. The size and paint callbacks read
 * the members afresh on each call, so a new chip shows once the painted view is invalidated.
 */
#include "popup/views/header/ScopeBarChipView.h"

#include "core/keys/KeyDisplay.h"
#include "popup/views/header/ScopeBarFaces.h"
#include "popup/views/header/ScopeBarLabels.h"
#include "settings/ThemePalette.h"
#include "ui/EasedFlag.h"
#include "ui/PaintedView.h"
#include "ui/hover/CursorOnHover.h"

#include <QPainter>

namespace tovanel {

ScopeBarChipView::ScopeBarChipView(
    ScopeBarLabels& labels, std::function<void()> action, const HintDelayFactory& delays, QWidget* parent)
    : TovanelButton(ButtonStyle::chip(), parent)
    , m_labels(labels)
    , m_fade(new EasedFlag(
          buttonHoverMotion(),
          [this] {
              // The flag is built before the constructor sets the content, hence the check.
              if (content())
                  content()->update();
          },
          this))
    , m_probe(new WidgetHoverProbe(this, [this](bool hovering) { setHovering(hovering); }))
    , m_hint(new HoverHint(this, QString(), delays))
{
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        if (action)
            action();
    });
    setContent(new PaintedView(
        [this](const ViewEnvironment& environment) {
            const double s = ScopeBarFaces::scale(environment);
            // Must be cut as the paint callback cuts it, or the drawn label would not match the
            // measured width. An empty text leaves out the gap too, so the chip shrinks to its
            // icon.
            const QString text = m_showLabel ? m_labels.cut(m_chip.text(), environment.uiScale) : QString();
            return ScopeBarFaces::faceSize(ScopeBarFaces::chipIconBox(s), text, s);
        },
        [this](QPainter& painter, const QRectF& rect, const ViewEnvironment& environment) {
            const double s = ScopeBarFaces::scale(environment);
            const QRectF row = ScopeBarFaces::paintCapsule(painter, rect, environment, 1.0);
            const double box = ScopeBarFaces::chipIconBox(s);
            const QRectF iconBox(row.left(), row.center().y() - box / 2, box, box);
            // At a fade of 0.25 the icon is drawn at 0.75 and the cross at 0.25 in the same box,
            // so hovering never changes the chip's size.
            ScopeBarFaces::paintChipIcon(painter, iconBox, m_chip, environment, 1.0 - m_fade->value());
            ScopeBarFaces::paintChipCross(painter, iconBox, environment, m_fade->value());
            if (m_showLabel)
                ScopeBarFaces::paintText(
                    painter, row, box, m_labels.cut(m_chip.text(), environment.uiScale), environment);
        }));
}

ScopeBarChipView::~ScopeBarChipView() = default;

void ScopeBarChipView::setChip(const ScopeBarChip& chip, bool showLabel, const QString& hint)
{
    // Compared before the members are overwritten. A new hint alone does not count, as it is not
    // painted.
    const bool changed = !(chip == m_chip) || showLabel != m_showLabel;
    m_chip = chip;
    m_showLabel = showLabel;
    setObjectName(QStringLiteral("scope.bar.chip.") + scopeBarLayerRawValue(chip.layer));
    const QString shown = displayKeyText(hint);
    setAccessibleName(shown);
    m_hint->setText(shown);
    if (changed) {
        static_cast<PaintedView*>(content())->invalidate();
        updateGeometry();
    }
}

bool ScopeBarChipView::isHovering() const
{
    return m_fade->isOn();
}

double ScopeBarChipView::crossFade() const
{
    return m_fade->value();
}

void ScopeBarChipView::setHovering(bool hovering)
{
    m_fade->set(hovering, isVisible() && !ViewEnvironment::of(this).reduceMotion);
}

} // namespace tovanel
