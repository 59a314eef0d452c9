/*
 * Lays out and paints the toast's capsule, its shadow and its one or two buttons. setToast and
 * setMaximumToastWidth store their input and call relayout(), which measures the message, breaks
 * it into m_lines, places the visible buttons and resizes the widget to m_size. paintEvent only
 * draws that result, with the same fonts and spacings, so whatever changes the size has to pass
 * through relayout() first. The button labels read m_undoChord and m_toast each time they measure
 * or draw, and clicks are handed to the onUndo and onAction callbacks.
 */
#include "popup/views/header/ToastView.h"

#include "core/keys/KeyDisplay.h"
#include "popup/views/header/FilterBarLabels.h"
#include "settings/ThemePalette.h"
#include "ui/PaintedView.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/Keycap.h"
#include "ui/controls/TovanelButton.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace tovanel {

namespace {

constexpr double kButtonSpacing = 5;
constexpr double kCapFont = 9.5;
constexpr double kCapHeight = 15;
// Both values feed shadowMargins() and the rings in paintEvent, so the room around the capsule and
// the shadow drawn in it change together.
constexpr double kShadowBlur = 12;
constexpr double kShadowOffsetY = 6;

QFont buttonFont()
{
    return uiFont(12, QFont::DemiBold);
}

QString undoText()
{
    //: Toast: the button that undoes the last action
    return QCoreApplication::translate("Toast", "Undo");
}

// The message broken into at most three lines of `width`, the last one cut with "…" when text is left over.
QStringList wrapMessage(const QString& message, const QFont& font, double width)
{
    QStringList lines;
    QTextLayout layout(message, font);
    QTextOption option;
    // A word wider than the line, such as a long path, is broken inside instead of running past
    // the edge.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // The width has to be set before textLength() is read, as it decides how much text the
        // line takes.
        line.setLineWidth(width);
        // The last allowed line takes everything from its start to the end of the message, not
        // just its own share, so that elidedText can tell whether text is left over. Text that
        // fits comes back without "…".
        if (lines.size() == ToastView::kMaxLines - 1) {
            const QString rest = message.mid(line.textStart()).simplified();
            lines.append(QFontMetricsF(font).elidedText(rest, Qt::ElideRight, width));
            break;
        }
        lines.append(message.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

} // namespace

ToastView::ToastView(QWidget* parent)
    : QWidget(parent)
    , m_undo(new TovanelButton(ButtonStyle::compact(), this))
    , m_action(new TovanelButton(ButtonStyle::compact(), this))
{
    setObjectName(QStringLiteral("toast"));
    m_undo->setObjectName(QStringLiteral("toast.undo"));
    m_undo->setAccessibleName(undoText());
    m_undoLabel = new PaintedView(
        [this](const ViewEnvironment&) {
            const double text = QFontMetricsF(buttonFont()).horizontalAdvance(undoText());
            // The width measured here has to match what the paint function below uses: text, then
            // the gap, then the cap. Without a chord both the gap and the cap fall away.
            const double cap = m_undoChord.isEmpty()
                ? 0
                : kButtonSpacing + keycapSize(displayKeyText(m_undoChord), kCapFont, 0, kCapHeight, 1).width();
            return QSizeF(text + cap, std::max(QFontMetricsF(buttonFont()).height(), kCapHeight));
        },
        [this](QPainter& painter, const QRectF& rect, const ViewEnvironment& env) {
            const double text = QFontMetricsF(buttonFont()).horizontalAdvance(undoText());
            painter.setFont(buttonFont());
            painter.setPen(Qt::white);
            painter.drawText(
                QRectF(rect.left(), rect.top(), text + 1, rect.height()), Qt::AlignLeft | Qt::AlignVCenter, undoText());
            if (m_undoChord.isEmpty())
                return;
            // The key cap is drawn in the dark scheme whatever the popup's.
            const QString shown = displayKeyText(m_undoChord);
            const QSizeF cap = keycapSize(shown, kCapFont, 0, kCapHeight, 1);
            paintKeycap(painter,
                QRectF(rect.left() + text + kButtonSpacing, rect.center().y() - cap.height() / 2, cap.width(),
                    cap.height()),
                shown, kCapFont, 1, keycapColors(ColorScheme::dark, env.theme.selection, env.accent, false, false));
        });
    m_undo->setContent(m_undoLabel);
    connect(m_undo, &QAbstractButton::clicked, this, [this] {
        // The callback is looked up at the click, so it may be set after construction; calling an
        // empty std::function would throw.
        if (onUndo)
            onUndo();
    });

    m_action->setObjectName(QStringLiteral("toast.action"));
    m_actionLabel = new PaintedView(
        [this](const ViewEnvironment&) {
            const QFontMetricsF metrics(buttonFont());
            return QSizeF(metrics.horizontalAdvance(m_toast.actionLabel.value_or(QString())), metrics.height());
        },
        [this](QPainter& painter, const QRectF& rect, const ViewEnvironment&) {
            painter.setFont(buttonFont());
            painter.setPen(m_toast.tint);
            painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, m_toast.actionLabel.value_or(QString()));
        });
    m_action->setContent(m_actionLabel);
    connect(m_action, &QAbstractButton::clicked, this, [this] {
        if (onAction)
            onAction();
    });
    // Child widgets would otherwise appear together with the toast. setToast shows the ones the
    // toast offers.
    m_undo->hide();
    m_action->hide();
}

QString ToastView::undoChordText(const PopupBindings& bindings)
{
    return chordCaps(bindings, PopupShortcut::undoDelete);
}

bool ToastView::showsActionButton(const ToastState& toast)
{
    return toast.action && toast.actionLabel.has_value();
}

QColor ToastView::capsuleFill()
{
    return colorAt(colorFromHex(QStringLiteral("#141419")), 0.92);
}

QMargins ToastView::shadowMargins()
{
    // The blur reaches 12 on every side and is shifted down by 6, which gives left 12, top 6,
    // right 12 and bottom 18. The sides are equal, so centring the widget centres the capsule.
    const int blur = int(kShadowBlur);
    const int offset = int(kShadowOffsetY);
    return {blur, blur - offset, blur, blur + offset};
}

void ToastView::setToast(const ToastState& toast, const PopupBindings& bindings)
{
    // The copy is kept in its displayed form: toast() returns the message and label after
    // displayKeyText, not as they were passed in.
    m_toast = toast;
    // A message or button that names a chord ("press ⌘V to paste") shows it as every view does.
    m_toast.message = displayKeyText(toast.message);
    if (m_toast.actionLabel) {
        m_toast.actionLabel = displayKeyText(*m_toast.actionLabel);
    }
    m_undoChord = undoChordText(bindings);
    setAccessibleName(m_toast.message);
    // Visibility and labels are settled before relayout(), which leaves room only for the buttons
    // that are visible and asks them for their size.
    m_undo->setVisible(bool(toast.undo));
    m_action->setVisible(showsActionButton(toast));
    m_action->setAccessibleName(m_toast.actionLabel.value_or(QString()));
    m_undoLabel->invalidate();
    m_actionLabel->invalidate();
    relayout();
}

void ToastView::setMaximumToastWidth(int width)
{
    m_maxWidth = width;
    relayout();
}

QRect ToastView::capsuleRect() const
{
    return rect().marginsRemoved(shadowMargins());
}

QSize ToastView::sizeHint() const
{
    return m_size;
}

void ToastView::relayout()
{
    const QMargins shadow = shadowMargins();
    const QFont messageFont = uiFont(kMessageSize, QFont::Medium);
    // isVisibleTo rather than isVisible: the overlay fills the toast while this widget is hidden,
    // and isVisible would then be false for both buttons. A missing button gets an invalid size,
    // which the sum below skips.
    const QSize undo = m_undo->isVisibleTo(this) ? m_undo->sizeHint() : QSize();
    const QSize action = m_action->isVisibleTo(this) ? m_action->sizeHint() : QSize();
    double fixed = 2 * kPaddingX + kIconSize;
    for (const QSize& button : {undo, action}) {
        if (button.isValid())
            fixed += kSpacing + button.width();
    }
    // The gap between symbol and message. With one button 50 wide, fixed is 24 + 13 + 58 + 8 =
    // 103.
    fixed += kSpacing;
    // With a maximum of 400 and fixed at 103, the message may take 400 - 24 - 103 = 273. One of
    // 150 keeps its own width and gives a capsule of 253; one of 500 is wrapped at 273. The floor
    // of 20 keeps a positive width to break lines in.
    const double available = std::max(20.0, m_maxWidth - shadow.left() - shadow.right() - fixed);
    const double natural = QFontMetricsF(messageFont).horizontalAdvance(m_toast.message);
    const double messageWidth = std::ceil(std::min(natural, available));
    // A message that fits stays one line; the layout's own measure may differ from the natural width by a hair.
    m_lines = natural <= available ? QStringList {m_toast.message}
                                   : wrapMessage(m_toast.message, messageFont, messageWidth);
    const double lineHeight = QFontMetricsF(messageFont).lineSpacing();
    // The tallest of symbol, text block and buttons decides. The height of -1 of a missing button
    // can never win.
    double contentHeight = std::max({kIconSize, lineHeight * std::max<qsizetype>(1, m_lines.size()),
        double(undo.height()), double(action.height())});
    const int capsuleWidth = int(std::ceil(fixed + messageWidth));
    const int capsuleHeight = int(std::ceil(contentHeight + 2 * kPaddingY));
    m_size = QSize(capsuleWidth, capsuleHeight).grownBy(shadow);

    // Walks the same widths as the sum in fixed, from the end of the message: each button is
    // preceded by one gap, Undo first.
    double x = shadow.left() + kPaddingX + kIconSize + kSpacing + messageWidth;
    // The middle of the capsule, not of the widget, whose shadow margins differ above and below.
    const double midY = shadow.top() + capsuleHeight / 2.0;
    for (TovanelButton* button : {m_undo, m_action}) {
        if (!button->isVisibleTo(this))
            continue;
        const QSize size = button->sizeHint();
        x += kSpacing;
        button->setGeometry(
            int(std::lround(x)), int(std::lround(midY - size.height() / 2.0)), size.width(), size.height());
        x += size.width();
    }
    // Only the size is set here; the position is left to the owner, which reads sizeHint().
    resize(m_size);
    updateGeometry();
    update();
}

void ToastView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF capsule = QRectF(capsuleRect());
    const double radius = capsule.height() / 2;

    // The shadow: black at 0.4 spread over the blur in rings, 6 points down.
    const QRectF shadowBody = capsule.translated(0, kShadowOffsetY);
    const int rings = int(kShadowBlur);
    painter.setPen(Qt::NoPen);
    // Drawn from the widest ring inwards: i = 12 grows the body by 6 at an alpha of about 0.001, i
    // = 1 shrinks it by 5 at about 0.07. The rings overlap, so the shadow gets darker towards the
    // middle.
    for (int i = rings; i >= 1; --i) {
        const double t = double(i) / rings;
        QColor ring(0, 0, 0);
        ring.setAlphaF(0.4 * std::exp(-4.0 * t * t) * 2.2 / rings);
        painter.setBrush(ring);
        const double grow = i - rings / 2.0;
        const QRectF r = shadowBody.adjusted(-grow, -grow, grow, grow);
        painter.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    }
    QPainterPath shape;
    shape.addRoundedRect(capsule, radius, radius);
    // Filled after the shadow, which would otherwise lie over the capsule.
    painter.fillPath(shape, capsuleFill());

    const double midY = capsule.center().y();
    const double x = capsule.left() + kPaddingX;
    drawSymbol(painter, QRectF(x - 2, midY - kIconSize / 2 - 2, kIconSize + 4, kIconSize + 4), m_toast.systemImage,
        kIconSize, m_toast.tint);
    const QFont messageFont = uiFont(kMessageSize, QFont::Medium);
    const double lineHeight = QFontMetricsF(messageFont).lineSpacing();
    // The block of lines is centred as a whole: three lines of 15 start 22.5 above the middle.
    double y = midY - lineHeight * m_lines.size() / 2;
    painter.setFont(messageFont);
    painter.setPen(Qt::white);
    for (const QString& line : std::as_const(m_lines)) {
        // The lines were already broken to fit, so the box may be as wide as the capsule, and
        // small differences in measuring do not clip them.
        painter.drawText(
            QRectF(x + kIconSize + kSpacing, y, capsule.width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += lineHeight;
    }
}

bool ToastView::event(QEvent* e)
{
    // A widget built before it joined its window reads the window's environment once it is attached.
    if (e->type() == EnvironmentChangeEvent::eventType() || e->type() == QEvent::ParentChange
        || e->type() == QEvent::Polish)
        relayout();
    return QWidget::event(e);
}

} // namespace tovanel
