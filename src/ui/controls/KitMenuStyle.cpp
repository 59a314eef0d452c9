/*
 * Measures and paints popup menus, leaving to the Fusion base whatever is not overridden here.
 * apply gives a menu and its submenus one shared style object; Qt then asks sizeFromContents how
 * large a row must be and has drawControl paint it. Those two must reserve the same columns in the
 * same widths (check mark, icon, label, key text, chevron), or labels get cut. Colours and scale
 * are read from the view environment of the widget being drawn, so the style itself keeps no data
 * about any one menu.
 */
#include "ui/controls/KitMenuStyle.h"

#include "settings/ThemePalette.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/DropdownPanelChrome.h"
#include "ui/controls/DropdownRow.h"

#include <QAction>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace tovanel {

namespace {

// The dropdown row's measures (DropdownRow), on a row a little lower, as a menu's rows sit closer.
constexpr double kPadding = 8;
// Padding and gaps stay fixed, while the column, row, separator and chevron measures are
// multiplied by the scale where they are used. Measuring and painting must treat each one alike.
constexpr double kSpacing = 7;
constexpr double kColumn = 14;
constexpr double kRowHeight = 26;
constexpr double kSeparatorHeight = 9;
constexpr double kChevronRoom = 10;
constexpr double kKeyGap = 16;
constexpr int kMargin = 4;

QFont labelFont(double scale)
{
    return uiFont(13 * scale);
}

QFont keyFont(double scale)
{
    return uiFont(11.5 * scale);
}

// The label as drawn: "&&" is one ampersand, a single "&" marks a mnemonic and is not drawn.
QString shownLabel(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An ampersand at the very end has no partner and is kept. "Save && E&xit" becomes "Save &
        // Exit".
        if (text.at(i) == u'&' && i + 1 < text.size()) {
            ++i;
            shown += text.at(i);
            continue;
        }
        shown += text.at(i);
    }
    return shown;
}

struct ItemTexts {
    QString label;
    QString key;
};

ItemTexts itemTexts(const QStyleOptionMenuItem& item)
{
    // The first tab splits the text: "Copy\tCtrl+C" gives "Copy" and "Ctrl+C". Only the label
    // loses its mnemonic marks, so a key such as "Ctrl+&" stays whole.
    const qsizetype tab = item.text.indexOf(u'\t');
    if (tab < 0)
        return {shownLabel(item.text), {}};
    return {shownLabel(item.text.left(tab)), item.text.mid(tab + 1)};
}

// Scales below 1 count as 1, and so does a null widget. Measuring and painting both take the scale
// from here, so they cannot differ.
double scaleOf(const QWidget* widget)
{
    return widget ? std::max(1.0, ViewEnvironment::of(widget).uiScale) : 1.0;
}

void paintPanel(QPainter* painter, const QRect& rect, const ViewEnvironment& env)
{
    painter->save();
    painter->fillRect(rect, env.theme.panelBackground);
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, env.resolve(DropdownPanelChrome::borderTop()));
    gradient.setColorAt(1, env.resolve(DropdownPanelChrome::borderBottom()));
    painter->setPen(QPen(QBrush(gradient), 1));
    painter->setBrush(Qt::NoBrush);
    // The half-unit inset centres the one-unit pen on the outermost ring of pixels; without it the
    // line would straddle the edge.
    painter->drawRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5));
    painter->restore();
}

} // namespace

// QProxyStyle takes ownership of the Fusion style passed to it.
KitMenuStyle::KitMenuStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{ }

void KitMenuStyle::apply(QMenu* menu, const QWidget* lookOf)
{
    if (!menu)
        return;
    // The environment is read once and kept as a copy in the lambda, so the menu does not follow
    // later changes to that widget's look.
    if (lookOf)
        ViewEnvironment::setOverride(menu, [look = ViewEnvironment::of(lookOf)](ViewEnvironment& e) { e = look; });
    // One style for every menu, for the life of the application.
    static KitMenuStyle* const style = new KitMenuStyle;
    // setStyle does not take ownership, so a style made for each menu would have to be deleted by
    // someone.
    menu->setStyle(style);
    // A style set on one widget does not reach its children, so each submenu gets its own call, to
    // any depth. Submenus added later need apply again.
    for (QAction* action : menu->actions()) {
        if (QMenu* submenu = action->menu())
            apply(submenu);
    }
}

int KitMenuStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    // Room for the one-unit border that paintPanel draws.
    case PM_MenuPanelWidth:
        return 1;
    case PM_MenuHMargin:
    case PM_MenuVMargin:
        return kMargin;
    default:
        break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize KitMenuStyle::sizeFromContents(
    ContentsType type, const QStyleOption* option, const QSize& size, const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type != CT_MenuItem || !item)
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    const double s = scaleOf(widget);
    // A separator keeps the width it was offered, so it does not widen the menu.
    if (item->menuItemType == QStyleOptionMenuItem::Separator)
        return {size.width(), qRound(kSeparatorHeight * s)};
    const ItemTexts texts = itemTexts(*item);
    double width = 2 * kPadding + QFontMetricsF(labelFont(s)).horizontalAdvance(texts.label);
    // The flag and the icon width describe the whole menu, so a row without a check mark or icon
    // still reserves the column and the labels line up. At scale 1 each column adds 14 + 7 = 21.
    if (item->menuHasCheckableItems)
        width += kColumn * s + kSpacing;
    if (item->maxIconWidth > 0)
        width += kColumn * s + kSpacing;
    if (!texts.key.isEmpty())
        width += kKeyGap + QFontMetricsF(keyFont(s)).horizontalAdvance(texts.key);
    if (item->menuItemType == QStyleOptionMenuItem::SubMenu)
        width += kSpacing + kChevronRoom * s;
    // Rounding the width up keeps a label from being elided for a fraction of a unit: 57.3 becomes
    // 58.
    return {qCeil(width), qRound(kRowHeight * s)};
}

void KitMenuStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element == PE_PanelMenu || element == PE_FrameMenu) {
        paintPanel(painter, option->rect, ViewEnvironment::of(widget));
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void KitMenuStyle::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element == CE_MenuEmptyArea) {
        painter->fillRect(option->rect, ViewEnvironment::of(widget).theme.panelBackground);
        return;
    }
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuItem || !item) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const ViewEnvironment env = ViewEnvironment::of(widget);
    const double s = scaleOf(widget);
    const QRectF rect(option->rect);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (item->menuItemType == QStyleOptionMenuItem::Separator) {
        // Flooring puts the line on a whole coordinate, so antialiasing does not smear it over two
        // rows: in a 9-unit row starting at 0 the centre 4.5 becomes 4.
        painter->fillRect(QRectF(rect.left() + 4, std::floor(rect.center().y()), rect.width() - 8, 1),
            env.resolve(Palette::hairline()));
        painter->restore();
        return;
    }
    const bool enabled = option->state.testFlag(State_Enabled);
    // A disabled row gets no highlight, even when it is the current one.
    if (enabled && option->state.testFlag(State_Selected)) {
        QPainterPath fill;
        fill.addRoundedRect(rect, 6, 6);
        painter->fillPath(fill, env.resolve(DropdownRow::hoverFill()));
    }
    const QColor ink = env.resolve(enabled ? Palette::textPrimary() : Palette::textQuaternary());
    const QColor secondary = env.resolve(Palette::textTertiary());
    // x and right close in on each other as columns are taken from both ends; what remains between
    // them belongs to the label.
    double x = rect.left() + kPadding;
    double right = rect.right() - kPadding;
    if (item->menuHasCheckableItems) {
        const QRectF column(x, rect.top(), kColumn * s, rect.height());
        if (item->checked)
            drawSymbol(*painter, column, u"checkmark", 10 * s, env.resolve(env.accent.base));
        x += column.width() + kSpacing;
    }
    if (item->maxIconWidth > 0) {
        const QRectF column(x, rect.top(), kColumn * s, rect.height());
        if (!item->icon.isNull()) {
            const int side = qRound(12 * s);
            const QPixmap picture = item->icon.pixmap(
                QSize(side, side), painter->device()->devicePixelRatioF(), enabled ? QIcon::Normal : QIcon::Disabled);
            // A pixmap's size is in device pixels: 24 by 24 at ratio 2 is drawn as 12 by 12. The
            // real size is used for centring because an icon may return less than was asked for.
            const QSizeF shown = QSizeF(picture.size()) / picture.devicePixelRatio();
            painter->drawPixmap(
                QPointF(column.center().x() - shown.width() / 2, column.center().y() - shown.height() / 2), picture);
        }
        x += column.width() + kSpacing;
    }
    if (item->menuItemType == QStyleOptionMenuItem::SubMenu) {
        const QRectF chevron(right - kChevronRoom * s, rect.top(), kChevronRoom * s, rect.height());
        drawSymbol(*painter, chevron, u"chevron.right", 9 * s, secondary);
        right -= chevron.width() + kSpacing;
    }
    const ItemTexts texts = itemTexts(*item);
    if (!texts.key.isEmpty()) {
        const QFont font = keyFont(s);
        const double width = QFontMetricsF(font).horizontalAdvance(texts.key);
        painter->setFont(font);
        painter->setPen(secondary);
        // The extra unit gives slack, since drawText clips to its rectangle.
        painter->drawText(QRectF(right - width, rect.top(), width + 1, rect.height()),
            Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, texts.key);
        right -= width + kKeyGap;
    }
    const QFont font = labelFont(s);
    // If the row is narrower than it measured, the label gives way and the key text stays whole.
    // The lower bound of 0 covers columns that already overlap.
    const QString label = QFontMetricsF(font).elidedText(texts.label, Qt::ElideRight, std::max(0.0, right - x));
    painter->setFont(font);
    painter->setPen(ink);
    // No mnemonic flag is passed, because shownLabel has already resolved the ampersands and one
    // that remains is meant to be seen.
    painter->drawText(QRectF(x, rect.top(), std::max(0.0, right - x) + 1, rect.height()),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, label);
    painter->restore();
}

} // namespace tovanel
