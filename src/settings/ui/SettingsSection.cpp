/*
 * Builds a settings tab as a column of titled cards, with hairlines between the rows and the
 * cards' shadows painted by the page underneath. SettingsSection keeps each row with its divider
 * and watches the rows through an event filter, so showing or hiding one settles the dividers
 * again. SettingsPage looks up the cards among its descendants when it paints, so sections need
 * not register them.
 */
#include "settings/ui/SettingsSection.h"

#include "settings/ui/SettingsInk.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/SectionHeader.h"

#include <QEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace tovanel {

SettingsDivider::SettingsDivider(QWidget* parent)
    : QWidget(parent)
{
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SettingsDivider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(QRectF(12, 0, width() - 12, 1), ViewEnvironment::of(this).resolve(SettingsInk::hairline()));
}

SettingsCard::SettingsCard(QWidget* parent)
    : QWidget(parent)
{ }

void SettingsCard::paintEvent(QPaintEvent*)
{
    const bool dark = ViewEnvironment::of(this).colorScheme == ColorScheme::dark;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = QRectF(rect());
    painter.setPen(Qt::NoPen);
    painter.setBrush(colorAt(Qt::white, dark ? 0.095 : 0.52));
    painter.drawRoundedRect(bounds, cornerRadius, cornerRadius);
    // Stroked inside the edge.
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path: the 0.25 inset keeps the 0.5-point line within the card, and
    // the radius shrinks by as much to keep the corners concentric.
    painter.setPen(QPen(colorAt(Qt::white, dark ? 0.10 : 0.62), 0.5));
    painter.drawRoundedRect(bounds.adjusted(0.25, 0.25, -0.25, -0.25), cornerRadius - 0.25, cornerRadius - 0.25);
}

SettingsSection::SettingsSection(const QString& title, QWidget* parent)
    : QWidget(parent)
    , m_header(new SectionHeader(title, SettingsInk::captionSize, SectionHeaderTint::muted, true, this))
    , m_card(new SettingsCard(this))
    , m_rows(new QVBoxLayout(m_card))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(m_header);
    column->addWidget(m_card);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(0);
}

void SettingsSection::addRow(QWidget* row, bool dividerBefore)
{
    SettingsDivider* divider = nullptr;
    // The first row gets no divider even when one is asked for, as there is nothing above it to
    // part it from.
    if (dividerBefore && !m_entries.isEmpty()) {
        divider = new SettingsDivider(m_card);
        m_rows->addWidget(divider);
    }
    row->setParent(m_card);
    m_rows->addWidget(row);
    row->installEventFilter(this);
    m_entries.append({row, divider});
    // The row may have been hidden before it was added, so its divider is settled now and not at
    // the next show or hide.
    updateDividers();
}

SettingsDivider* SettingsSection::dividerBefore(QWidget* row) const
{
    for (const Entry& entry : m_entries) {
        if (entry.row == row)
            return entry.divider;
    }
    return nullptr;
}

bool SettingsSection::eventFilter(QObject* watched, QEvent* event)
{
    // These events follow the row's own show or hide, and not that of the page around it.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        updateDividers();
    return QWidget::eventFilter(watched, event);
}

void SettingsSection::updateDividers()
{
    // A divider shows when its row is shown and some row above it is too. With rows A, B and C and
    // A hidden, B's divider is hidden and C's is shown; with only B hidden, C's divider alone is
    // shown.
    bool rowAbove = false;
    for (const Entry& entry : m_entries) {
        // isHidden() asks about the row's own state; isVisible() would be false for rows on a page
        // that is not on screen.
        const bool shown = !entry.row->isHidden();
        if (entry.divider)
            entry.divider->setVisible(shown && rowAbove);
        rowAbove = rowAbove || shown;
    }
}

SettingsPage::SettingsPage(QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(20);
    column->setAlignment(Qt::AlignTop);
}

void SettingsPage::addSection(QWidget* section)
{
    // The cast relies on the constructor having installed a QVBoxLayout as the page's layout.
    static_cast<QVBoxLayout*>(layout())->addWidget(section);
}

void SettingsPage::paintEvent(QPaintEvent*)
{
    const bool dark = ViewEnvironment::of(this).colorScheme == ColorScheme::dark;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double opacity = dark ? 0.18 : 0.08;
    // A blur of radius 9 drawn as nested rounded rectangles whose opacities follow a Gaussian falloff.
    constexpr int kSteps = 9;
    double total = 0;
    double weights[kSteps];
    for (int i = 0; i < kSteps; ++i) {
        // The weight falls from 1 at step 0 to about 0.61 at step 4 and 0.14 at step 8. Dividing
        // by the total makes the alphas of the nine layers add up to the opacity chosen above.
        weights[i] = std::exp(-0.5 * std::pow(i / 4.0, 2));
        total += weights[i];
    }
    for (const SettingsCard* card : findChildren<SettingsCard*>()) {
        if (!card->isVisible())
            continue;
        // The card sits inside a section, so its corner is mapped into the page's coordinates
        // before the shadow is lowered by 3.
        const QRectF bounds = QRectF(card->mapTo(this, QPoint(0, 0)), QSizeF(card->size())).translated(0, 3);
        for (int i = kSteps - 1; i >= 0; --i) {
            // Runs from 4 points outside the card at step 8 to 4 points inside it at step 0, with
            // radii from 16 down to 8, so the shade deepens inwards across the edge.
            const double spread = i - 4.0;
            painter.setBrush(colorAt(Qt::black, opacity * weights[i] / total));
            const double radius = std::max(0.0, SettingsCard::cornerRadius + spread);
            painter.drawRoundedRect(bounds.adjusted(-spread, -spread, spread, spread), radius, radius);
        }
    }
}

} // namespace tovanel
