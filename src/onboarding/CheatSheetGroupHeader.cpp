/*
 * Lays out a group's title and paints the symbol and the rule into the margins around it.
 * applyScale() reserves those margins and paintEvent() draws into them, so both must work from the
 * same constants. An environment change runs applyScale() again.
 */
#include "onboarding/CheatSheetGroupHeader.h"

#include "onboarding/CheatSheetInk.h"
#include "ui/SystemSymbols.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/SectionHeader.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>

namespace tovanel {

namespace {

constexpr double kSymbolSize = 10;
constexpr double kSymbolBox = 12; // the glyph's advance at that size
constexpr double kSymbolSpacing = 5;
constexpr double kRuleSpacing = 4;
constexpr double kTitleSize = 11.5;

} // namespace

CheatSheetGroupHeader::CheatSheetGroupHeader(const QString& title, const QString& symbol, QWidget* parent)
    : QWidget(parent)
    , m_symbol(symbol)
    , m_title(new SectionHeader(title, kTitleSize, SectionHeaderTint::muted, true, this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->addWidget(m_title);
    layout->addStretch(1);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    applyScale();
}

// At scale 1 the left margin is 12 + 5 = 17 and the bottom one 4 + 1 = 5. At 1.25 they are 21
// (from 21.25) and 5 + 1 = 6.
void CheatSheetGroupHeader::applyScale()
{
    const double scale = ViewEnvironment::of(this).uiScale;
    m_title->setFont(sectionHeaderFont(kTitleSize * scale));
    // The symbol sits in the left margin, the rule in the bottom one (1 point, not scaled).
    layout()->setContentsMargins(qRound((kSymbolBox + kSymbolSpacing) * scale), 0, 0, qRound(kRuleSpacing * scale) + 1);
}

void CheatSheetGroupHeader::paintEvent(QPaintEvent*)
{
    const ViewEnvironment environment = ViewEnvironment::of(this);
    const CheatSheetInk ink = CheatSheetInk::of(environment.colorScheme);
    const double scale = environment.uiScale;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The symbol's box takes its top and height from the title as laid out, which keeps the two on
    // one line.
    const QRectF titleBox = m_title->geometry();
    drawSymbol(painter, QRectF(0, titleBox.top(), kSymbolBox * scale, titleBox.height()), m_symbol, kSymbolSize * scale,
        ink.secondary);
    // Fills the last point of the height, the one applyScale() adds to the bottom margin.
    painter.fillRect(QRectF(0, height() - 1, width(), 1), ink.rule);
}

bool CheatSheetGroupHeader::event(QEvent* event)
{
    if (event->type() == EnvironmentChangeEvent::eventType())
        applyScale();
    return QWidget::event(event);
}

} // namespace tovanel
