/*
 * Shows label and value pairs as rows on a filled card under a section header. Each row decides
 * from its width whether the value stands beside the label or below it; the height calculation and
 * the placement of the children ask the same question, so they agree on the arrangement. The row
 * positions its children by hand, on resize and when a child reports a new size, while the group
 * stacks rows and dividers with box layouts that ask each row for its height at the given width.
 * Colours are resolved from the widget's current environment.
 */
#include "ui/controls/InfoGroup.h"

#include "settings/ThemePalette.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/SectionHeader.h"
#include "ui/images/AppIconCache.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QTextEdit>
#include <QTextLayout>
#include <QVBoxLayout>

#include <cmath>

namespace tovanel {

namespace {

constexpr double kTextSize = 12;
constexpr int kHeaderGap = 8;

// Rounds up but forgives floating-point noise: 28.0000001 gives 28, where a plain ceil would give
// 29, while 28.2 still gives 29.
int ceilInt(double value)
{
    return static_cast<int>(std::ceil(value - 1e-6));
}

// A filled widget: the card's background and the hairlines between rows.
class FilledView final : public QWidget {
public:
    // Takes a function rather than a colour, so the colour is fetched and resolved at each paint
    // and follows the environment of that moment.
    FilledView(const SchemeColor& (*colour)(), double radius, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_colour(colour)
        , m_radius(radius)
    { }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ViewEnvironment::of(this).resolve(m_colour()));
        painter.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
    }

private:
    const SchemeColor& (*m_colour)();
    double m_radius;
};

// Used for both the text view and wrappedTextHeight, so that the measured line breaks follow the
// same wrap mode as the drawn ones. An unwrapped value is aligned right, against the row's
// trailing edge; a wrapped one starts at the left under its label.
QTextOption valueTextOption(bool wraps)
{
    QTextOption option((wraps ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop);
    option.setWrapMode(wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    return option;
}

// Changed only when it differs: a change lays the text out again.
void setValueWrapping(QTextEdit* value, bool wraps)
{
    const QTextOption option = valueTextOption(wraps);
    const QTextOption current = value->document()->defaultTextOption();
    if (current.alignment() != option.alignment() || current.wrapMode() != option.wrapMode()) {
        value->document()->setDefaultTextOption(option);
    }
}

// Selectable text without a frame, a background or scroll bars; it never scrolls, its row gives it room for all of
// its lines.
QTextEdit* makeValueView(const QString& text, const QFont& font, QWidget* parent)
{
    auto* view = new QTextEdit(parent);
    view->setReadOnly(true);
    view->setAcceptRichText(false);
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setLineWrapMode(QTextEdit::WidgetWidth);
    view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view->setFocusPolicy(Qt::ClickFocus);
    view->viewport()->setAutoFillBackground(false);
    view->setAttribute(Qt::WA_TranslucentBackground);
    // No border: a style sheet otherwise gives the edit a frame of its own, which took a pixel off each side of the
    // text's room (the "t" of a right-aligned "Text" was cut).
    view->setStyleSheet(QStringLiteral("QTextEdit { background: transparent; border: none; }"));
    // The default document margin would inset the text and leave it less width than
    // wrappedTextHeight measures with.
    view->document()->setDocumentMargin(0);
    view->setFont(font);
    view->document()->setDefaultFont(font);
    view->setPlainText(text);
    return view;
}

} // namespace

// Lays the text out line by line without a widget and adds up the line heights. Each line must get
// its width before its height is read, because the width decides how much text the line takes.
double wrappedTextHeight(const QString& text, const QFont& font, double width)
{
    QTextLayout layout(text, font);
    layout.setTextOption(valueTextOption(true));
    layout.beginLayout();
    double height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += line.height();
    }
    layout.endLayout();
    return height;
}

QString InfoRow::id() const
{
    // The separator keeps pairs apart that would join to the same text: "ab" with "c" and "a" with
    // "bc".
    return label + QChar(0x001F) + value;
}

bool infoRowFitsOneLine(double available, double labelWidth, double valuePartWidth)
{
    // With 200 available and a label of 60, a value part of 124 still fits (60 + 16 + 124 = 200)
    // and one of 125 does not.
    return labelWidth + kInfoRowMinimumGap + valuePartWidth <= available;
}

InfoRowView::InfoRowView(const InfoRow& row, QWidget* parent)
    : QWidget(parent)
    , m_row(row)
    , m_label(new QLabel(this))
    , m_value(makeValueView(row.value, row.mono ? monospacedFont(kTextSize) : uiFont(kTextSize, QFont::Medium), this))
{
    // Plain text is forced because QLabel would otherwise detect markup in a label and render it.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setText(row.label);
    m_label->setFont(uiFont(kTextSize));
    m_value->setAccessibleName(row.label);
    // Without a bundle ID m_icon stays null, so each use of it has to check first.
    if (row.iconBundleID) {
        m_icon = new SourceAppIcon(row.iconBundleID, kInfoRowIconSize, this);
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    applyColours();
}

// Having an icon widget is not enough: until it holds an icon, the row reserves no room for it and
// keeps it hidden.
bool InfoRowView::showsIcon() const
{
    return m_icon != nullptr && m_icon->hasIcon();
}

// The width of the value on a single line, plus 14 + 6 = 20 when the icon shows.
double InfoRowView::valuePartWidth() const
{
    const double text = QFontMetricsF(m_value->font()).horizontalAdvance(m_row.value);
    return (showsIcon() ? kInfoRowIconSize + kInfoRowIconGap : 0) + text;
}

// The one place where the arrangement is chosen, used by heightForWidth and layoutChildren alike;
// if they decided separately, a row could get the height of one arrangement and the positions of
// the other. A width of 224 leaves 200 between the side paddings.
bool InfoRowView::isOneLineAt(int width) const
{
    const double labelWidth = QFontMetricsF(m_label->font()).horizontalAdvance(m_row.label);
    return infoRowFitsOneLine(width - 2 * kInfoRowHorizontalPadding, labelWidth, valuePartWidth());
}

int InfoRowView::heightForWidth(int width) const
{
    const QFontMetricsF labelMetrics(m_label->font());
    const QFontMetricsF valueMetrics(m_value->font());
    if (isOneLineAt(width)) {
        // Both on one baseline: the line is as tall as the deepest ascent and descent.
        const double ascent = std::max(labelMetrics.ascent(), valueMetrics.ascent());
        const double descent = std::max(labelMetrics.descent(), valueMetrics.descent());
        // An ascent of 11 and a descent of 3 make a line of 14, and with the padding a row 30
        // high. The icon raises the line only when it is taller than the text.
        const double line = std::max(ascent + descent, showsIcon() ? kInfoRowIconSize : 0.0);
        return ceilInt(line + 2 * kInfoRowVerticalPadding);
    }
    // A row 200 wide with an icon leaves 200 - 24 - 20 = 156 for the value. The lower bound of 1
    // keeps the width positive when the row is narrower than its paddings and icon.
    const int valueWidth = std::max(
        1, width - ceilInt(2 * kInfoRowHorizontalPadding + (showsIcon() ? kInfoRowIconSize + kInfoRowIconGap : 0)));
    const double valueHeight
        = std::max(wrappedTextHeight(m_row.value, m_value->font(), valueWidth), showsIcon() ? kInfoRowIconSize : 0.0);
    return ceilInt(labelMetrics.height() + kInfoRowLineGap + valueHeight + 2 * kInfoRowVerticalPadding);
}

QSize InfoRowView::sizeHint() const
{
    const double labelWidth = QFontMetricsF(m_label->font()).horizontalAdvance(m_row.label);
    // Asks for the width of the one-line arrangement: a label of 60 and a value of 100 without an
    // icon give 60 + 16 + 100 + 24 = 200.
    const int width = ceilInt(labelWidth + kInfoRowMinimumGap + valuePartWidth() + 2 * kInfoRowHorizontalPadding);
    return {width, heightForWidth(width)};
}

QSize InfoRowView::minimumSizeHint() const
{
    // The real height comes from heightForWidth; at a sliver of width it would be one character a line.
    return {ceilInt(2 * kInfoRowHorizontalPadding + 20), heightForWidth(sizeHint().width())};
}

// Places label, value and icon for the current size, using the same metrics and constants as
// heightForWidth. A change to the spacing in one has to be made in the other, or the value gets
// too little or too much room.
void InfoRowView::layoutChildren()
{
    const double left = kInfoRowHorizontalPadding;
    const double right = width() - kInfoRowHorizontalPadding;
    const double top = kInfoRowVerticalPadding;
    const QFontMetricsF labelMetrics(m_label->font());
    const QFontMetricsF valueMetrics(m_value->font());
    const double labelWidth = labelMetrics.horizontalAdvance(m_row.label);
    const double valueWidth = valueMetrics.horizontalAdvance(m_row.value);
    const bool icon = showsIcon();
    if (isOneLineAt(width())) {
        setValueWrapping(m_value, false);
        // The text with the smaller ascent moves down so the baselines meet: with a label ascent
        // of 11 and a value ascent of 12, the label starts at 8 + 12 - 11 = 9 and the value at 8.
        const double ascent = std::max(labelMetrics.ascent(), valueMetrics.ascent());
        const double labelTop = top + ascent - labelMetrics.ascent();
        const double valueTop = top + ascent - valueMetrics.ascent();
        m_label->setGeometry(QRectF(left, labelTop, labelWidth + 1, labelMetrics.height()).toAlignedRect());
        const double valueLeft = right - valueWidth;
        // The left edge is rounded down and the width measured from there, so the right edge
        // holds. In a row 300 wide, a value of 100.4 starts at 187.6, and the view spans 187 to
        // 288.
        m_value->setGeometry(QRect(static_cast<int>(std::floor(valueLeft)), static_cast<int>(std::round(valueTop)),
            ceilInt(right - std::floor(valueLeft)), ceilInt(valueMetrics.height()) + 1));
        if (m_icon != nullptr) {
            // Centred on the value's line.
            const double iconTop = valueTop + (valueMetrics.height() - kInfoRowIconSize) / 2;
            m_icon->setGeometry(
                QRectF(valueLeft - kInfoRowIconGap - kInfoRowIconSize, iconTop, kInfoRowIconSize, kInfoRowIconSize)
                    .toAlignedRect());
            // isVisibleTo gives the icon's own state even while the window is hidden, when
            // isVisible would be false. Visibility is touched only when it has to change.
            if (m_icon->isVisibleTo(this) != icon) {
                m_icon->setVisible(icon);
            }
        }
        return;
    }
    // From here on the value stands below the label and takes the height left above the bottom
    // padding, so all lines show only if the row got the height from heightForWidth.
    setValueWrapping(m_value, true);
    m_label->setGeometry(QRectF(left, top, right - left, labelMetrics.height()).toAlignedRect());
    const double valueTop = top + labelMetrics.height() + kInfoRowLineGap;
    const double valueLeft = left + (icon ? kInfoRowIconSize + kInfoRowIconGap : 0);
    m_value->setGeometry(
        QRectF(valueLeft, valueTop, right - valueLeft, height() - valueTop - kInfoRowVerticalPadding).toAlignedRect());
    if (m_icon != nullptr) {
        // Centred on the first line of the value, not on the whole wrapped block.
        m_icon->setGeometry(
            QRectF(left, valueTop + (valueMetrics.height() - kInfoRowIconSize) / 2, kInfoRowIconSize, kInfoRowIconSize)
                .toAlignedRect());
        if (m_icon->isVisibleTo(this) != icon) {
            m_icon->setVisible(icon);
        }
    }
}

// Changes only the text roles in a copy of each palette, so the other roles stay as they are.
void InfoRowView::applyColours()
{
    const ViewEnvironment environment = ViewEnvironment::of(this);
    QPalette labelPalette = m_label->palette();
    labelPalette.setColor(QPalette::WindowText, environment.resolve(Palette::textTertiary()));
    m_label->setPalette(labelPalette);
    QPalette valuePalette = m_value->palette();
    valuePalette.setColor(QPalette::WindowText, environment.resolve(Palette::textPrimary()));
    valuePalette.setColor(QPalette::Text, environment.resolve(Palette::textPrimary()));
    m_value->setPalette(valuePalette);
}

void InfoRowView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The row has no layout of its own, so nothing else moves the children when the width changes,
    // and the new width may also switch the arrangement.
    layoutChildren();
}

bool InfoRowView::event(QEvent* e)
{
    // The colours follow the window the row ends up in, read again when it moves or shows.
    if (e->type() == EnvironmentChangeEvent::eventType() || e->type() == QEvent::ParentChange
        || e->type() == QEvent::Show) {
        applyColours();
    } else if (e->type() == QEvent::LayoutRequest) {
        // The application icon arrived (or went): the value part changed width.
        updateGeometry();
        // Done at once, because the row may keep its size after updateGeometry, and then no resize
        // event would follow.
        layoutChildren();
    }
    return QWidget::event(e);
}

// Header, card, dividers and rows are created without a parent; adding them to the layouts gives
// them one, which then owns them.
InfoGroup::InfoGroup(const QString& title, const QList<InfoRow>& rows, QWidget* parent)
    : QWidget(parent)
    , m_header(new SectionHeader(title, 11, SectionHeaderTint::muted, true))
    , m_card(new FilledView(&Palette::thumbnailBackdrop, Metrics::controlCornerRadius))
{
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(kHeaderGap);
    stack->addWidget(m_header, 0, Qt::AlignLeft);
    stack->addWidget(m_card);
    auto* cardStack = new QVBoxLayout(m_card);
    cardStack->setContentsMargins(0, 0, 0, 0);
    cardStack->setSpacing(0);
    for (const InfoRow& row : rows) {
        // A divider goes in before each row but the first, so three rows get two dividers and an
        // empty list leaves a card without any.
        if (!m_rows.isEmpty()) {
            auto* divider = new FilledView(&Palette::hairline, 0);
            divider->setFixedHeight(1);
            cardStack->addWidget(divider);
            m_dividers.append(divider);
        }
        auto* view = new InfoRowView(row);
        cardStack->addWidget(view);
        m_rows.append(view);
    }
}

QRect InfoGroup::cardRect() const
{
    return m_card->geometry();
}

} // namespace tovanel
