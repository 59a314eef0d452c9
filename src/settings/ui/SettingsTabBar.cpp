/*
 * Draws a row of tab pills over a background that slides to the selected one. A click only passes
 * the tab to the select callback; the bar itself changes when selectionChanged() is called and
 * reads the tab back through the other callback. The resulting index, m_selected, decides the
 * pills' inks, the place of the background and which pill may hold the keyboard. It is -1 when the
 * tab is not in the list, and then no pill is marked and no background drawn.
 */
#include "settings/ui/SettingsTabBar.h"

#include "settings/ui/SettingsInk.h"
#include "ui/AccessibleTree.h"
#include "ui/PaintedView.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/TovanelButton.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>

namespace tovanel {

namespace {

constexpr double kSymbolSize = 15;
constexpr double kSymbolFrame = 17;
constexpr double kTitleSize = 10.5;
constexpr double kMinimumTitleScale = 0.85;
constexpr double kLabelSpacing = 3;
constexpr double kLabelPadding = 6;
constexpr double kBackgroundRadius = 8;

} // namespace

SettingsTabBar::SettingsTabBar(QList<SettingsTab> tabs, std::function<SettingsTab()> selected,
    std::function<void(SettingsTab)> select, QWidget* parent, HoverArbiter* arbiter)
    : QWidget(parent)
    , m_tabs(std::move(tabs))
    , m_selectedTab(std::move(selected))
    , m_select(std::move(select))
    , m_slide(new QVariantAnimation(this))
{
    // A page tab list whose pills are its page tabs.
    setAccessibleContainerRole(this, QAccessible::PageTabList);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 16, 8);
    row->setSpacing(2);
    for (int index = 0; index < m_tabs.size(); ++index) {
        const SettingsTab tab = m_tabs[index];
        const QString title = settingsTabTitle(tab);
        const QString symbol = settingsTabSymbol(tab);
        auto* pill = new TovanelButton(ButtonStyle::segment(), this, arbiter);
        pill->setObjectName(settingsTabIdentifier(tab));
        pill->setText(title);
        pill->setAccessibleName(title);
        pill->setAccessibleRole(QAccessible::PageTab);
        // The Ignored width policy with the equal stretch below gives the pills equal widths,
        // whatever the length of their titles.
        pill->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        pill->setContent(new PaintedView(
            // The least room the title needs whole: it shrinks its font down to 0.85 before it would be cut.
            [title](const ViewEnvironment&) {
                const QFontMetricsF metrics(uiFont(kTitleSize, QFont::DemiBold));
                return QSizeF(metrics.horizontalAdvance(title) * kMinimumTitleScale,
                    kLabelPadding + kSymbolFrame + kLabelSpacing + metrics.height() + kLabelPadding);
            },
            [this, index, title, symbol](QPainter& painter, const QRectF& rect, const ViewEnvironment& environment) {
                // Compared at paint time, so a change of selection needs only a repaint of the
                // pills and no new content.
                const bool selectedPill = index == m_selected;
                const QColor ink = environment.resolve(selectedPill ? SettingsInk::primary() : SettingsInk::muted());
                const QColor symbolInk = selectedPill ? environment.resolve(environment.accent.base) : ink;
                const QRectF symbolRect(rect.left(), rect.top() + kLabelPadding, rect.width(), kSymbolFrame);
                drawSymbol(painter, symbolRect, symbol, kSymbolSize, symbolInk);
                // Sized from the titles of all tabs, so the pills share one font size; only the
                // weight depends on the index.
                const QFont font = titleFont(index, rect.width());
                painter.setFont(font);
                painter.setPen(ink);
                const QRectF titleRect(rect.left(), symbolRect.bottom() + kLabelSpacing, rect.width(),
                    rect.bottom() - kLabelPadding - symbolRect.bottom() - kLabelSpacing);
                // Cuts the title only when it is still too wide at the smallest size titleFont()
                // allows.
                const QString shown
                    = QFontMetricsF(font).elidedText(title, Qt::ElideRight, rect.width(), Qt::TextSingleLine);
                painter.drawText(titleRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, shown);
            }));
        connect(pill, &QAbstractButton::clicked, this, [this, tab] {
            if (m_select)
                m_select(tab);
        });
        row->addWidget(pill, 1);
        m_pills.append(pill);
    }

    const MotionCurve& slide = Motion::slide();
    m_slide->setStartValue(0.0);
    m_slide->setEndValue(1.0);
    m_slide->setEasingCurve(slide.easingCurve());
    m_slide->setDuration(slide.durationMilliseconds());
    // Each step of the slide repaints the bar, and backgroundRect() works out the position from
    // the animation's current value.
    connect(m_slide, &QVariantAnimation::valueChanged, this, [this] { update(); });
    // The first selection is set directly, so the bar opens with the background in place and no
    // slide. Without a callback the general tab counts as selected.
    m_selected = static_cast<int>(m_tabs.indexOf(m_selectedTab ? m_selectedTab() : SettingsTab::general));
    for (int index = 0; index < m_pills.size(); ++index)
        m_pills[index]->setAccessibleSelected(index == m_selected);
}

void SettingsTabBar::selectionChanged()
{
    const int selected = static_cast<int>(m_tabs.indexOf(m_selectedTab ? m_selectedTab() : SettingsTab::general));
    if (selected == m_selected)
        return;
    // Taken before the index changes and the running slide stops: during a slide this is the
    // rectangle between two pills, so the next slide starts from where the background is seen and
    // does not jump.
    const QRectF from = backgroundRect();
    m_selected = selected;
    for (int index = 0; index < m_pills.size(); ++index) {
        m_pills[index]->setAccessibleSelected(index == m_selected);
        // The bar's own update further down covers the background; the pill and its content are
        // asked for separately because the inks and the title's weight change with the selection.
        m_pills[index]->update();
        if (m_pills[index]->content())
            m_pills[index]->content()->update();
    }
    m_slide->stop();
    // Without a slide the background goes straight to its pill. That is the case when nothing was
    // selected before, nothing is selected now, the bar is hidden, or the environment does not
    // animate.
    if (selected >= 0 && !from.isEmpty() && isVisible() && ViewEnvironment::of(this).animates()) {
        m_slideFrom = from;
        m_slide->start();
    }
    keepKeyboardOnSelection();
    update();
}

void SettingsTabBar::keepKeyboardOnSelection()
{
    if (m_selected < 0 || m_selected >= m_pills.size())
        return;
    // The keyboard's ring is drawn on the pill that has the keyboard, and the selection's background on the selected
    // one: two pills would look selected while a pill held the keyboard and another tab showed. A pill that holds it
    // hands it to the selected pill, and a window that opens with no control holding it yet (the first in the chain,
    // General, would take it) opens with it on the selected pill.
    QWidget* holder = window()->focusWidget();
    const bool pillHolds
        = std::any_of(m_pills.cbegin(), m_pills.cend(), [holder](const TovanelButton* pill) { return pill == holder; });
    TovanelButton* selected = m_pills.at(m_selected);
    // A control outside the bar that holds the keyboard, such as a text field on the page, keeps
    // it.
    if ((!holder || pillHolds) && holder != selected)
        selected->setFocus(Qt::OtherFocusReason);
}

void SettingsTabBar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    keepKeyboardOnSelection();
}

QFont SettingsTabBar::titleFont(int index, double width) const
{
    // The largest size, down to 0.85 of 10.5 points, at which every title fits the width, measured semibold (the
    // selected look) so that a title keeps its size when its pill is selected.
    const QFontMetricsF semibold(uiFont(kTitleSize, QFont::DemiBold));
    // The widest title sets the scale for all. With a width of 54 and titles of 40 and 60 points
    // the scale is 54 / 60 = 0.9, which gives every pill 9.45-point text.
    double scale = 1;
    for (const SettingsTab tab : m_tabs) {
        const double natural = semibold.horizontalAdvance(settingsTabTitle(tab));
        if (natural > width && natural > 0)
            scale = std::min(scale, width / natural);
    }
    const QFont::Weight weight = index == m_selected ? QFont::DemiBold : QFont::Medium;
    // The floor wins over the fit: a 60-point title in a width of 50 would need 0.83, gets 0.85,
    // and is left to the painting code to shorten.
    return uiFont(kTitleSize * std::max(kMinimumTitleScale, scale), weight);
}

bool SettingsTabBar::isSliding() const
{
    return m_slide->state() == QAbstractAnimation::Running;
}

QRectF SettingsTabBar::pillRect(int index) const
{
    // A pill is a direct child of the bar, so its geometry is already in the coordinates
    // paintEvent() draws in.
    return QRectF(m_pills.at(index)->geometry());
}

QRectF SettingsTabBar::backgroundRect() const
{
    if (m_selected < 0)
        return {};
    // The target is read from the pill each time, so a slide still ends on the pill if the bar is
    // resized meanwhile.
    const QRectF to = pillRect(m_selected);
    if (!isSliding())
        return to;
    const double t = m_slide->currentValue().toDouble();
    // Each edge is blended on its own, so the size changes along with the position. A left edge
    // going from 0 to 100 stands at 25 when t is 0.25.
    const auto mix = [t](double a, double b) { return a + (b - a) * t; };
    return QRectF(QPointF(mix(m_slideFrom.left(), to.left()), mix(m_slideFrom.top(), to.top())),
        QPointF(mix(m_slideFrom.right(), to.right()), mix(m_slideFrom.bottom(), to.bottom())));
}

void SettingsTabBar::paintEvent(QPaintEvent*)
{
    // Child widgets paint after their parent, so the background drawn here lies under the pills'
    // symbols and titles.
    const ViewEnvironment environment = ViewEnvironment::of(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF background = backgroundRect();
    if (!background.isEmpty()) {
        const bool dark = environment.colorScheme == ColorScheme::dark;
        painter.setPen(Qt::NoPen);
        // Black at 0.1, blurred by 1.5 and lowered by 0.5: two soft layers.
        for (const double spread : {1.5, 0.75}) {
            // The smaller layer lies within the larger, so the shade is close to 0.1 where both
            // overlap and 0.05 in the outer rim.
            painter.setBrush(colorAt(Qt::black, 0.05));
            painter.drawRoundedRect(background.translated(0, 0.5).adjusted(-spread, -spread, spread, spread),
                kBackgroundRadius + spread, kBackgroundRadius + spread);
        }
        painter.setBrush(colorAt(Qt::white, dark ? 0.16 : 0.95));
        painter.drawRoundedRect(background, kBackgroundRadius, kBackgroundRadius);
    }
    painter.fillRect(QRectF(0, height() - 1, width(), 1), environment.resolve(SettingsInk::hairline()));
}

} // namespace tovanel
