/*
 * Paints one shortcut as a label and its keycaps, on one line when the width allows and on two
 * when it does not. metrics() measures the texts once and keeps the result, and the size hints,
 * heightForWidth() and paintEvent() all work from it. An environment change discards it. The
 * layout must honour heightForWidth(), or a row painted on two lines lacks the height for them.
 */
#include "onboarding/EssentialRow.h"

#include "core/keys/KeyDisplay.h"
#include "onboarding/CheatSheetInk.h"
#include "popup/views/rows/SpokenLabels.h"
#include "ui/AccessibleTree.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/Keycap.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tovanel {

namespace {

constexpr double kCapFontSize = 11.5;
constexpr double kCapMinWidth = 18;
constexpr double kCapHeight = 20;
constexpr double kCapSpacing = 3;
constexpr double kLabelSize = 13;
constexpr double kPartSpacing = 8; // between the label, the gap and the caps on one line
constexpr double kMinimumGap = 10;
constexpr double kLineSpacing = 2; // between the label and the caps on two lines
constexpr double kMinimumHeight = 20;

// Rounds up to whole points but forgives floating-point noise: 20.0000001 gives 20 and 20.3 gives
// 21.
int up(double value)
{
    return int(std::ceil(value - 1e-6));
}

} // namespace

// At scale 1 a label of 100 and caps of 40 need 100 + (2 * 8 + 10) + 40 = 166.
double EssentialRow::Metrics::oneLineWidth() const
{
    return labelWidth + (2 * kPartSpacing + kMinimumGap) * scale + capsWidth;
}

double EssentialRow::Metrics::oneLineHeight() const
{
    return std::max({kMinimumHeight * scale, labelHeight, capsHeight});
}

// At scale 1 a label 16 high over caps 20 high needs 16 + 2 + 20 = 38.
double EssentialRow::Metrics::twoLineHeight() const
{
    return std::max(kMinimumHeight * scale, labelHeight + kLineSpacing * scale + capsHeight);
}

EssentialRow::EssentialRow(CheatSheetRow item, bool emphasized, QWidget* parent)
    : QWidget(parent)
    , m_item(std::move(item))
    , m_emphasized(emphasized)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Not fixed: a fixed height is the one-line height, which a layout would keep when the row needs two lines.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // The label and caps are painted rather than made of child widgets, so the row itself has to
    // carry the text a screen reader speaks.
    setAccessibleContainerRole(this, QAccessible::StaticText);
    setAccessibleName(m_item.caps.isEmpty() ? m_item.label
                                            //: Cheat sheet: a row read aloud, the action then its keys
                                            : QCoreApplication::translate("CheatSheet", "%1: %2")
                                                  .arg(m_item.label, SpokenLabels::spokenKeycaps(m_item.caps)));
}

QColor EssentialRow::labelColor(ColorScheme scheme, bool emphasized)
{
    const CheatSheetInk ink = CheatSheetInk::of(scheme);
    return emphasized ? ink.primary : ink.secondary;
}

const EssentialRow::Metrics& EssentialRow::metrics() const
{
    if (m_metrics)
        return *m_metrics;
    Metrics& result = m_metrics.emplace();
    result.scale = ViewEnvironment::of(this).uiScale;
    const QFontMetricsF label(uiFont(kLabelSize * result.scale));
    result.labelWidth = label.horizontalAdvance(m_item.label);
    result.labelHeight = label.height();
    // Caps that measure as empty are skipped before any spacing is added. Three caps of 18 at
    // scale 1 give 18 + 3 + 18 + 3 + 18 = 60. The sizes and shown texts are appended together,
    // since paintEvent() reads them by one index.
    for (const QString& cap : m_item.caps) {
        const QString shown = displayKeyText(cap);
        const QSizeF size = keycapSize(shown, kCapFontSize, kCapMinWidth, kCapHeight, result.scale);
        if (size.isEmpty())
            continue;
        if (!result.caps.isEmpty())
            result.capsWidth += kCapSpacing * result.scale;
        result.caps.append(size);
        result.shownCaps.append(shown);
        result.capsWidth += size.width();
        result.capsHeight = std::max(result.capsHeight, size.height());
    }
    return result;
}

// Up to half a point too wide still counts as fitting: 166.4 fits into 166.
bool EssentialRow::fitsOnOneLine(int width) const
{
    return metrics().oneLineWidth() <= width + 0.5;
}

QSize EssentialRow::sizeHint() const
{
    const Metrics& m = metrics();
    return {up(m.oneLineWidth()), up(m.oneLineHeight())};
}

// The width is what two lines need, so a layout may narrow the row that far; heightForWidth() then
// asks for the extra height.
QSize EssentialRow::minimumSizeHint() const
{
    const Metrics& m = metrics();
    return {up(std::max(m.labelWidth, m.capsWidth)), up(m.oneLineHeight())};
}

int EssentialRow::heightForWidth(int width) const
{
    const Metrics& m = metrics();
    return up(m.oneLineWidth() <= width + 0.5 ? m.oneLineHeight() : m.twoLineHeight());
}

void EssentialRow::paintEvent(QPaintEvent*)
{
    const ViewEnvironment environment = ViewEnvironment::of(this);
    const Metrics& m = metrics();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Must be the same test as in heightForWidth(), or the row would paint two lines in the height
    // of one.
    const bool oneLine = m.oneLineWidth() <= width() + 0.5;
    const double contentHeight
        = oneLine ? std::max(m.labelHeight, m.capsHeight) : m.labelHeight + kLineSpacing * m.scale + m.capsHeight;
    const double top = (height() - contentHeight) / 2;
    QRectF labelRect(0, top, width(), oneLine ? contentHeight : m.labelHeight);
    painter.setFont(uiFont(kLabelSize * m.scale));
    painter.setPen(labelColor(environment.colorScheme, m_emphasized));
    painter.drawText(labelRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_item.label);

    // On one line the caps end at the right edge: a width of 300 and caps of 60 start them at 240.
    // On two lines they start at the left, under the label.
    double x = oneLine ? width() - m.capsWidth : 0;
    const double capsTop
        = oneLine ? top + (contentHeight - m.capsHeight) / 2 : top + m.labelHeight + kLineSpacing * m.scale;
    const KeycapColors colors
        = keycapColors(environment.colorScheme, environment.theme.selection, environment.accent, false, false);
    for (int index = 0; index < m.caps.size(); ++index) {
        const QSizeF size = m.caps.at(index);
        paintKeycap(painter, QRectF(QPointF(x, capsTop), size), m.shownCaps.at(index), kCapFontSize, m.scale, colors);
        x += size.width() + kCapSpacing * m.scale;
    }
}

bool EssentialRow::event(QEvent* event)
{
    if (event->type() == EnvironmentChangeEvent::eventType()) {
        // The measurements hold the old scale, so they go before updateGeometry() makes the layout
        // ask for new hints.
        m_metrics.reset();
        updateGeometry();
    }
    return QWidget::event(event);
}

} // namespace tovanel
