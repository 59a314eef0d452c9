/*
 * Shows a link's domain as a button that copies it and reads "Copied" for a short while. A click
 * runs copyDomain, which hands the domain to the writer, sets the copied state and starts a timer
 * that clears it again. The label's size and painting both read that state and the domain, so each
 * change is followed by a repaint. A new domain or a hide ends the state early through
 * cancelReset.
 */
#include "detail/DomainCopyHeader.h"

#include "detail/DetailStyle.h"
#include "ui/PaintedView.h"
#include "ui/controls/SectionHeader.h"
#include "ui/controls/TovanelButton.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

namespace tovanel {

namespace {

constexpr double kPadding = 3;

QString copiedText()
{
    return QCoreApplication::translate("DomainCopyHeader", "Copied");
}

} // namespace

DomainCopyHeader::DomainCopyHeader(
    const QString& domain, std::function<void(const QString&)> writeString, QWidget* parent)
    : QWidget(parent)
    , m_domain(domain)
    , m_writeString(std::move(writeString))
{
    m_reset.setSingleShot(true);
    m_reset.setInterval(kCopiedMs);
    // Qt's coarse timers may be off by 5 percent, which would be 45 ms of these 900.
    m_reset.setTimerType(Qt::PreciseTimer);
    connect(&m_reset, &QTimer::timeout, this, [this] { setCopied(false); });
    ButtonStyle style;
    style.surface = ButtonStyle::Rounded {5};
    style.labelPadding = kPadding;
    style.pressScale = 0.97;
    style.hoverBrighten = 0.1;
    m_button = new TovanelButton(style, this);
    m_button->setObjectName(QStringLiteral("detail.domain.copy"));
    m_button->setContent(new PaintedView(
        [this](const ViewEnvironment& env) {
            const QFont font = sectionHeaderFont(11 * env.uiScale);
            // Measures the whole text, while the painter draws it cut to the width there is.
            return QSizeF(QFontMetricsF(font).horizontalAdvance(m_copied ? copiedText() : m_domain),
                QFontMetricsF(font).height());
        },
        [this](QPainter& painter, const QRectF& rect, const ViewEnvironment& env) {
            painter.setFont(sectionHeaderFont(11 * env.uiScale));
            painter.setPen(env.resolve(DetailStyle::secondaryText()));
            painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, shownText());
        }));
    connect(m_button, &QAbstractButton::clicked, this, [this] { copyDomain(); });
    // Comes last because it sets the tooltip and the accessible name on the button made above. The
    // domain is already stored, so nothing is reset here.
    setDomain(domain);
}

void DomainCopyHeader::setDomain(const QString& domain)
{
    // Setting the same domain again leaves a running "Copied" and its timer alone.
    if (domain != m_domain)
        cancelReset();
    m_domain = domain;
    //: Tooltip of a link's domain header. %1 = the domain.
    const QString help = QCoreApplication::translate("DomainCopyHeader", "Copy %1").arg(domain);
    m_button->setToolTip(help);
    if (!m_copied)
        m_button->setAccessibleName(help);
    updateGeometry();
    m_button->content()->updateGeometry();
    update();
}

QString DomainCopyHeader::shownText() const
{
    const QString text = m_copied ? copiedText() : m_domain;
    const QFont font = sectionHeaderFont(11 * ViewEnvironment::of(this).uiScale);
    // The button's padding is taken off on both sides: a header 100 wide leaves 94 for the text.
    return QFontMetricsF(font).elidedText(text, Qt::ElideMiddle, std::max(0.0, width() - 2 * kPadding));
}

void DomainCopyHeader::copyDomain()
{
    if (m_writeString)
        m_writeString(m_domain);
    setCopied(true);
    m_reset.start(); // restarts from this click
    // Set here because setCopied writes the accessible name only when the state ends.
    m_button->setAccessibleName(copiedText());
}

void DomainCopyHeader::setCopied(bool copied)
{
    m_copied = copied;
    if (!copied)
        m_button->setAccessibleName(QCoreApplication::translate("DomainCopyHeader", "Copy %1").arg(m_domain));
    if (m_button->content())
        m_button->content()->update();
}

void DomainCopyHeader::cancelReset()
{
    m_reset.stop();
    if (m_copied)
        setCopied(false);
}

QSize DomainCopyHeader::sizeHint() const
{
    return m_button->sizeHint();
}

QSize DomainCopyHeader::minimumSizeHint() const
{
    // A minimum width of 0 lets a layout make the header narrower than its domain, which is then
    // cut in the middle.
    return {0, m_button->sizeHint().height()};
}

void DomainCopyHeader::hideEvent(QHideEvent* event)
{
    cancelReset();
    QWidget::hideEvent(event);
}

void DomainCopyHeader::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QSize natural = m_button->sizeHint();
    // The button is never wider than its label needs, so the empty space beside it takes no
    // clicks. In a header of 300 × 30, a button of 120 × 20 sits at x 0, y 5; at a header width of
    // 80 it shrinks to 80.
    m_button->setGeometry(0, (height() - natural.height()) / 2, std::min(width(), natural.width()), natural.height());
}

} // namespace tovanel
