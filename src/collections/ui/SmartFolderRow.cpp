/*
 * Shows one collection as a painted menu button and turns pointer input into a pick, a context
 * menu or an early request for results. setInputs is the way in for data: it stores the values
 * that the paint closure reads later, and it hands the menu its own inputs. The fill is worked out
 * at paint time from those values and from whether the context menu is open on the row. A
 * single-shot timer, started on entering and stopped on leaving, decides when the early request
 * goes out.
 */
#include "collections/ui/SmartFolderRow.h"

#include "collections/ui/CollectionRowContextMenu.h"
#include "collections/ui/MenuRowPaint.h"
#include "detail/CollectionAutoBadge.h"
#include "settings/ThemePalette.h"
#include "ui/AccessibleTree.h"
#include "ui/PaintedView.h"
#include "ui/controls/DropdownRow.h"

#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QTimer>

namespace tovanel {

namespace {

using namespace MenuRowPaint;

constexpr double kBadgeSpacing = 6;

// Places the dot from the left and the key cap and count from the right, then gives the title what
// remains between them. With the row's left edge at 0, the dot is centred at 15.5 and the title
// starts at 8 + 15 + 7 = 30. naturalSize adds up the same parts, so a change to the spacing here
// belongs there too.
void paintFolderRow(QPainter& painter, const QRectF& rect, const CollectionMenuRules::FolderRowInputs& inputs,
    CollectionMenuRules::RowFill fill, const ViewEnvironment& env)
{
    const double s = env.uiScale;
    paintFill(painter, rect, fill, env);
    double x = rect.left() + kPadding;
    double right = rect.right() - kPadding;
    const double midY = rect.center().y();
    paintColourDot(painter, QPointF(x + kLeadColumn / 2, midY), inputs.collection.colorID, env);
    x += kLeadColumn + kSpacing;

    const QSizeF slot = DropdownKeycapSlot::size(inputs.shortcut, s);
    DropdownKeycapSlot::paint(painter,
        QRectF(right - slot.width(), midY - slot.height() / 2, slot.width(), slot.height()), inputs.shortcut, env);
    right -= slot.width() + kSpacing;
    if (inputs.count)
        right -= paintCount(painter, right, rect, inputs.count, env) + kSpacing;
    right -= kMinGap + kSpacing;

    const bool smart = inputs.collection.kind == CollectionKind::smart;
    const QSizeF badge = CollectionAutoBadge::naturalSize();
    const double badgeRoom = smart ? badge.width() + kBadgeSpacing : 0;
    const QFont font = titleFont(s, inputs.selected);
    const QFontMetricsF metrics(font);
    const QString name = CollectionMenuRules::folderDisplayName(inputs.collection.name);
    // The badge's room is set aside before the name is elided, so a long name shortens and the
    // badge stays. In a very narrow row the room stops at 0 rather than going negative.
    const double titleRoom = std::max(0.0, right - x - badgeRoom);
    const QString shown = metrics.elidedText(name, Qt::ElideRight, titleRoom);
    // The width of the text as shown, so the badge follows the name and not the end of the room:
    // with room for 100 and a name of 60, the badge starts 66 after the title's left edge.
    const double titleWidth = std::min(titleRoom, metrics.horizontalAdvance(shown));
    painter.setFont(font);
    painter.setPen(env.resolve(Palette::textPrimary()));
    painter.drawText(QRectF(x, rect.top(), titleWidth + 1, rect.height()), Qt::AlignLeft | Qt::AlignVCenter, shown);
    if (smart) {
        const QRectF frame(QPointF(x + titleWidth + kBadgeSpacing, midY - badge.height() / 2), badge);
        CollectionAutoBadge::paint(painter, frame, env.colorScheme);
    }
}

} // namespace

SmartFolderRow::SmartFolderRow(QWidget* parent)
    : TovanelButton(ButtonStyle::menuRow(), parent)
    , m_menu(new CollectionRowContextMenu(this))
    , m_prewarm(new QTimer(this))
{
    // The menu gives every row its own width: the layout asks only for the height, so no name is measured there.
    m_view = new PaintedView(
        [](const ViewEnvironment& env) { return QSizeF(2 * kPadding + kLeadColumn, kHeight * env.uiScale); },
        [this](QPainter& painter, const QRectF& rect, const ViewEnvironment& env) {
            paintFolderRow(painter, rect, m_inputs, fill(), env);
        });
    setContent(m_view);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleRole(QAccessible::ListItem);
    m_prewarm->setSingleShot(true);
    m_prewarm->setInterval(kPrewarmDelayMs);
    connect(m_prewarm, &QTimer::timeout, this, [this] {
        if (m_callbacks.onPrewarm)
            m_callbacks.onPrewarm();
    });
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_callbacks.onPick)
            m_callbacks.onPick();
    });
}

// The width at which paintFolderRow has just enough room for the whole name. For a plain
// collection with a 60-point name and no count it is 38 + 60 + 20 = 118 plus the key cap slot;
// painting then starts the title at 30 and ends its room at 90, which is 60 again.
QSizeF SmartFolderRow::naturalSize(const CollectionMenuRules::FolderRowInputs& inputs, double s)
{
    double width = 2 * kPadding + kLeadColumn + kSpacing;
    width += QFontMetricsF(titleFont(s, inputs.selected))
                 .horizontalAdvance(CollectionMenuRules::folderDisplayName(inputs.collection.name));
    if (inputs.collection.kind == CollectionKind::smart)
        width += kBadgeSpacing + CollectionAutoBadge::naturalSize().width();
    width += kSpacing + kMinGap + kSpacing;
    if (inputs.count)
        width += countWidth(inputs.count) + kSpacing;
    width += DropdownKeycapSlot::size(inputs.shortcut, s).width();
    return {width, kHeight * s};
}

void SmartFolderRow::setInputs(const CollectionMenuRules::FolderRowInputs& inputs, Callbacks callbacks)
{
    // Taken before the comparison below, because functions can't be compared and an equal update
    // may still bring new ones. The menu gets its inputs again for the same reason.
    m_callbacks = std::move(callbacks);
    CollectionRowContextMenu::Inputs menu;
    menu.currentColorID = inputs.collection.colorID;
    menu.onSetColor = m_callbacks.onSetColor;
    menu.onEdit = m_callbacks.onEdit;
    menu.onMenuOpen = [this] { setMenuTarget(true); };
    menu.onMenuClose = [this] { setMenuTarget(false); };
    m_menu->setInputs(std::move(menu));
    // The first call always goes through, even with inputs equal to the default ones; otherwise
    // the row would keep no accessible name.
    if (inputs == m_inputs && m_appliedUpdates > 0)
        return;
    ++m_appliedUpdates;
    m_inputs = inputs;
    setAccessibleName(accessibleNameWithValue(CollectionMenuRules::folderAccessibleLabel(inputs.collection.name),
        CollectionMenuRules::folderAccessibleValue(inputs.count)));
    setAccessibleSelected(inputs.selected);
    setAccessibleHighlighted(inputs.highlighted);
    m_view->invalidate();
}

CollectionMenuRules::RowFill SmartFolderRow::fill() const
{
    return CollectionMenuRules::rowFill(m_inputs.selected, m_inputs.highlighted, m_menuTarget);
}

bool SmartFolderRow::prewarmPending() const
{
    return m_prewarm->isActive();
}

void SmartFolderRow::setMenuTarget(bool target)
{
    if (m_menuTarget == target)
        return;
    m_menuTarget = target;
    // The open menu affects only the fill and not the size, so a repaint is enough.
    m_view->update();
}

void SmartFolderRow::openMenu(const QPoint& globalPos)
{
    m_menu->popup(this, globalPos);
}

void SmartFolderRow::contextMenuEvent(QContextMenuEvent* event)
{
    // The keyboard's menu key and the right button's release both land here; the right press opened it already.
    if (event->reason() == QContextMenuEvent::Mouse && m_menu->currentMenu())
        return;
    openMenu(event->globalPos());
    event->accept();
}

void SmartFolderRow::mousePressEvent(QMouseEvent* event)
{
    // A claimed press never reaches the button's own handling, so opening the menu doesn't also
    // press the row and pick it.
    if (CollectionRowContextMenu::claims(event->button(), event->modifiers())) {
        openMenu(event->globalPosition().toPoint());
        event->accept();
        return;
    }
    TovanelButton::mousePressEvent(event);
}

bool SmartFolderRow::event(QEvent* event)
{
    // Only observed here: both events still go on to the base class, which gets to handle them as
    // usual.
    if (event->type() == QEvent::Enter)
        hoverChanged(true);
    else if (event->type() == QEvent::Leave)
        hoverChanged(false);
    return TovanelButton::event(event);
}

void SmartFolderRow::hoverChanged(bool hovering)
{
    // Stopping first makes each entry count from zero: a pointer that leaves after 60 ms and comes
    // back has to rest for the full 90 ms again. The timer fires once, so a longer stay asks no
    // second time.
    m_prewarm->stop();
    if (hovering)
        m_prewarm->start();
}

} // namespace tovanel
