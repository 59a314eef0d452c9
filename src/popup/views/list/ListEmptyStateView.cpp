/*
 * Draws a centred column of symbol, title and hint, with an optional button below. Setting the
 * content stores it, translates its wording and places the button. The geometry is not kept:
 * layout() works it out afresh from the stored content and the current scale, both for painting
 * and for placing the button. The symbol and texts are painted directly, while the button is a
 * child widget whose label draws itself from the same stored content. A change of content or
 * environment must therefore refresh the label, the button's size and its place, in that order.
 */
#include "popup/views/list/ListEmptyStateView.h"

#include "core/keys/DesktopText.h"
#include "settings/ThemePalette.h"
#include "ui/PaintedView.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/TovanelButton.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

namespace tovanel {

namespace {

// The alpha lets the background tint the title: 60 percent of a near white in the dark scheme, 56
// percent of a near black otherwise.
QColor titleInk(ColorScheme scheme)
{
    return scheme == ColorScheme::dark ? QColor::fromRgbF(0.949F, 0.949F, 0.9686F, 0.6F)
                                       : QColor::fromRgbF(0.102F, 0.102F, 0.1216F, 0.56F);
}

// Hovering keeps the size and adds no fill, so only the brightening shows; a press shrinks the
// button to 97 percent.
const ButtonStyle& resetStyle()
{
    static const ButtonStyle style = [] {
        ButtonStyle s;
        s.surface = ButtonStyle::Rounded {5};
        s.labelPadding = 3;
        s.hoverScale = 1;
        s.pressScale = 0.97;
        s.hoverBrighten = 0.1;
        s.hoverFill = SchemeColor::same(QColor(Qt::transparent));
        return s;
    }();
    return style;
}

// The height of 1e6 leaves only the width to limit the wrapping. The flags must match those in
// paintEvent, or the measured lines differ from the drawn ones.
double textHeight(const QFont& font, const QString& text, double width)
{
    return QFontMetricsF(font)
        .boundingRect(QRectF(0, 0, width, 1e6), Qt::AlignHCenter | Qt::TextWordWrap, text)
        .height();
}

} // namespace

ListEmptyStateView::ListEmptyStateView(QWidget* parent)
    : QWidget(parent)
    , m_button(new TovanelButton(resetStyle(), this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    // The first function measures and the second paints, so both need the same font. They read
    // m_content when called, so new content needs no new label.
    m_buttonLabel = new PaintedView(
        [this](const ViewEnvironment& env) {
            const QFont font = uiFont(11 * env.uiScale, QFont::Medium);
            return QSizeF(QFontMetricsF(font).horizontalAdvance(m_content.resetLabel.value_or(QString())),
                QFontMetricsF(font).height());
        },
        [this](QPainter& painter, const QRectF& rect, const ViewEnvironment& env) {
            painter.setFont(uiFont(11 * env.uiScale, QFont::Medium));
            painter.setPen(env.resolve(env.accent.base));
            painter.drawText(rect, Qt::AlignCenter, m_content.resetLabel.value_or(QString()));
        });
    m_button->setContent(m_buttonLabel);
    m_button->hide();
    connect(m_button, &QAbstractButton::clicked, this, [this] {
        if (onReset)
            onReset();
    });
}

void ListEmptyStateView::setContent(const ListEmptyStateContent& content)
{
    m_content = content;
    // The words of the other desktop as users read them here: the tray icon, and chords by their key names.
    m_content.hint = desktopText(m_content.hint);
    m_content.title = desktopText(m_content.title);
    // The label is invalidated before the button is resized, and the button is resized before it
    // is placed, since its width depends on the words.
    m_button->setVisible(content.resetLabel.has_value());
    m_buttonLabel->invalidate();
    m_button->adjustSize();
    // The handler ignores its argument, so a direct call places the button even when this view's
    // own size has not changed.
    resizeEvent(nullptr);
    update();
}

ListEmptyStateView::Layout ListEmptyStateView::layout() const
{
    const ViewEnvironment env = ViewEnvironment::of(this);
    const double s = env.uiScale;
    const double pad = 40 * s;
    const double spacing = 8 * s;
    const double textWidth = std::max(0.0, this->width() - 2 * pad);
    const double iconSize = 26 * s;
    const double titleHeight = textHeight(uiFont(13 * s, QFont::Medium), m_content.title, textWidth);
    const double hintHeight = textHeight(uiFont(11 * s), m_content.hint, textWidth);
    // Without a label this size is invalid, and so is l.button; resizeEvent checks the label
    // before using it.
    const QSizeF button = m_content.resetLabel ? QSizeF(m_button->sizeHint()) : QSizeF();
    double total = iconSize + spacing + titleHeight + spacing + hintHeight;
    // This gap must equal the step to the button further down, or the column sits off centre.
    if (m_content.resetLabel)
        total += spacing + 2 + button.height();
    // At scale 1 in a height of 400, with a title of 16, a hint of 14 and no button, total is 72
    // and y is 40 + (320 - 72) / 2 = 164. When the column is too tall, y stays at the padding and
    // the excess runs off below.
    double y = pad + std::max(0.0, (height() - 2 * pad - total) / 2);
    Layout l;
    l.icon = QRectF((this->width() - iconSize) / 2, y, iconSize, iconSize);
    y += iconSize + spacing;
    l.title = QRectF(pad, y, textWidth, titleHeight);
    y += titleHeight + spacing;
    l.hint = QRectF(pad, y, textWidth, hintHeight);
    y += hintHeight + spacing + 2;
    l.button = QRectF((this->width() - button.width()) / 2, y, button.width(), button.height());
    return l;
}

void ListEmptyStateView::resizeEvent(QResizeEvent*)
{
    // Rounding outwards keeps the button from being narrower than its hint: 61 wide in a view of
    // 400 spans 169.5 to 230.5 and becomes 169 to 231.
    if (m_content.resetLabel)
        m_button->setGeometry(layout().button.toAlignedRect());
}

bool ListEmptyStateView::event(QEvent* event)
{
    // A new scale alters the label's font and the button's size, so the steps of setContent run
    // again. The event still goes on to QWidget.
    if (event->type() == EnvironmentChangeEvent::eventType()) {
        m_buttonLabel->invalidate();
        m_button->adjustSize();
        resizeEvent(nullptr);
        update();
    }
    return QWidget::event(event);
}

void ListEmptyStateView::paintEvent(QPaintEvent*)
{
    const ViewEnvironment env = ViewEnvironment::of(this);
    const double s = env.uiScale;
    const Layout l = layout();
    const QColor faint = env.resolve(Palette::textQuaternary());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawSymbol(painter, l.icon, m_content.symbol, 26 * s, m_content.iconColor.value_or(faint));
    painter.setFont(uiFont(13 * s, QFont::Medium));
    painter.setPen(titleInk(env.colorScheme));
    painter.drawText(l.title, Qt::AlignHCenter | Qt::TextWordWrap, m_content.title);
    painter.setFont(uiFont(11 * s));
    painter.setPen(faint);
    painter.drawText(l.hint, Qt::AlignHCenter | Qt::TextWordWrap, m_content.hint);
}

} // namespace tovanel
