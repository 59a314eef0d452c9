/*
 * Shows applications as rows of equal height, with an icon, a name, a subtitle, and edit and
 * remove buttons that are painted instead of being widgets. The list finds the button under the
 * pointer by computing the rectangles the delegate paints, and passes the hovered rows to the
 * delegate, which tints those buttons. Clicks and keys end in editRequested or removeRequested and
 * leave the rows as they are. New contents come in through setRows, which also fixes the list's
 * height to them.
 */
#include "settings/ui/FollowAppList.h"

#include "settings/ui/SettingsInk.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/images/AppIconCache.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace tovanel {

namespace {

constexpr double kIconSize = 16;
constexpr double kSpacing = 8;
constexpr double kRowPadY = 2;
constexpr double kRowGap = 2;
constexpr double kRemoveFrame = 16;
constexpr double kRemovePadding = 5;

QFont nameFont()
{
    return uiFont(12, QFont::Medium);
}

QFont subtitleFont()
{
    return uiFont(10);
}

// editRect() measures the title in this font and paint() draws it in the same one, so the button
// fits its text.
QFont editFont()
{
    return uiFont(11, QFont::Medium);
}

constexpr double kEditPadding = 3;

} // namespace

int FollowAppListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant FollowAppListModel::data(const QModelIndex& index, int role) const
{
    // Guards the m_rows.at() call below, which requires a row inside the list.
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const FollowAppRow& row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return row.app.name;
    case Qt::AccessibleTextRole:
        // The subtitle is joined on only when there is one, so the spoken text does not end in a
        // stray comma.
        return row.subtitle.isEmpty() ? row.app.name : row.app.name + QStringLiteral(", ") + row.subtitle;
    case Qt::AccessibleDescriptionRole:
        //: Follow-app section: spoken label of an application's remove button; %1 is its name
        return QCoreApplication::translate("FollowAppScopeSection", "Remove %1").arg(row.app.name);
    default:
        return {};
    }
}

// Equal rows return early because a reset would make the view forget its current row, and with it
// the keyboard's place.
void FollowAppListModel::setRows(QList<FollowAppRow> rows)
{
    if (rows == m_rows)
        return;
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

// The tallest of the two text lines with 1 between them, the icon and the remove button's 26
// decides, plus 2 of padding above and below. A row is therefore at least 30 high, and rounding up
// keeps it a whole number.
double FollowAppRowDelegate::rowHeight()
{
    const double texts = QFontMetricsF(nameFont()).height() + 1 + QFontMetricsF(subtitleFont()).height();
    return std::ceil(std::max({texts, kIconSize, kRemoveFrame + 2 * kRemovePadding}) + 2 * kRowPadY);
}

// A square of 26, the frame of 16 with 5 of padding around it, at the right end of the row. The
// argument is the row without its padding and gap; paint() and the list's hit tests must pass the
// same rectangle.
QRectF FollowAppRowDelegate::removeRect(const QRectF& row)
{
    const double side = kRemoveFrame + 2 * kRemovePadding;
    return QRectF(row.right() - side, row.center().y() - side / 2, side, side);
}

// The translation context is spelled out, so the texts are looked up under that name and not under
// this class. Changing it would lose their translations.
QString FollowAppRowDelegate::editTitle(bool hasContext)
{
    return hasContext
        //: The scope chip's tune handle / right-click item when the app has a context: opens the context editor.
        ? QCoreApplication::translate("FollowAppScopeSection", "Edit Context")
        //: The scope chip's tune handle / right-click item when the app has no context yet: opens the context editor
        //: to create one.
        : QCoreApplication::translate("FollowAppScopeSection", "Set Up Context…");
}

// Laid out leftwards from the remove button, with a width that follows the translated title, so
// rows with and without a context have different buttons. For a title 70.2 wide in a row ending at
// 400, the remove button starts at 374 and this one runs from 289 to 366.
QRectF FollowAppRowDelegate::editRect(const QRectF& row, bool hasContext)
{
    const QFontMetricsF metrics(editFont());
    const double width = std::ceil(metrics.horizontalAdvance(editTitle(hasContext))) + 2 * kEditPadding;
    const double height = std::ceil(metrics.height()) + 2 * kEditPadding;
    const QRectF remove = removeRect(row);
    return QRectF(remove.left() - kSpacing - width, row.center().y() - height / 2, width, height);
}

QSize FollowAppRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    // Each row carries the 2-point gap under it.
    return QSize(200, static_cast<int>(rowHeight() + kRowGap));
}

void FollowAppRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The row's data is read from the model directly, so a proxy model in between would leave the
    // rows unpainted.
    const auto* model = qobject_cast<const FollowAppListModel*>(index.model());
    if (!model)
        return;
    const FollowAppRow& row = model->row(index.row());
    const ViewEnvironment environment = ViewEnvironment::of(option.widget);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Takes off the padding and the gap below: an item 32 high leaves 26, just the remove button's
    // side. removeButtonRect() and editButtonRect() repeat this adjustment, and a change in one
    // place must reach all three, or clicks miss the drawn buttons.
    const QRectF bounds = QRectF(option.rect).adjusted(0, kRowPadY, 0, -kRowPadY - kRowGap);
    const QRectF icon(bounds.left(), bounds.center().y() - kIconSize / 2, kIconSize, kIconSize);
    if (const auto appIcon = AppIconCache::shared().icon(row.app.bundleID))
        appIcon->paint(painter, icon.toRect());
    else
        drawSymbol(*painter, icon, u"app.dashed", 12, environment.resolve(SettingsInk::faint()));

    const QRectF remove = FollowAppRowDelegate::removeRect(bounds);
    const QRectF edit = FollowAppRowDelegate::editRect(bounds, row.hasContext);
    const double textLeft = icon.right() + kSpacing;
    // The texts end 8 before the edit button, whose width differs from row to row. In a very
    // narrow row the width stops at 0 instead of turning negative.
    const double textWidth = std::max(0.0, edit.left() - kSpacing - textLeft);
    const QFontMetricsF nameMetrics(nameFont());
    const QFontMetricsF subtitleMetrics(subtitleFont());
    const double textsHeight = nameMetrics.height() + 1 + subtitleMetrics.height();
    const double top = bounds.center().y() - textsHeight / 2;
    painter->setFont(nameFont());
    painter->setPen(environment.resolve(SettingsInk::primary()));
    painter->drawText(QRectF(textLeft, top, textWidth, nameMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
        nameMetrics.elidedText(row.app.name, Qt::ElideRight, textWidth));
    painter->setFont(subtitleFont());
    painter->setPen(environment.resolve(SettingsInk::faint()));
    painter->drawText(QRectF(textLeft, top + nameMetrics.height() + 1, textWidth, subtitleMetrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter, subtitleMetrics.elidedText(row.subtitle, Qt::ElideRight, textWidth));

    // Without a hovered button the stored row is -1, which matches no row. The tint goes down
    // before the title, so the text stays on top.
    if (index.row() == m_hoveredEdit) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(colorAt(environment.resolve(SettingsInk::primary()), 0.07));
        painter->drawRoundedRect(edit, 5, 5);
    }
    painter->setFont(editFont());
    painter->setPen(environment.resolve(SettingsInk::primary()));
    painter->drawText(edit, Qt::AlignCenter, editTitle(row.hasContext));

    if (index.row() == m_hoveredRemove) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(colorAt(environment.resolve(SettingsInk::primary()), 0.07));
        painter->drawRoundedRect(remove, 6, 6);
    }
    // Taking the padding off again leaves the cross its frame of 16 in the middle of the larger
    // click target.
    drawSymbol(*painter, remove.adjusted(kRemovePadding, kRemovePadding, -kRemovePadding, -kRemovePadding), u"xmark", 9,
        environment.resolve(SettingsInk::muted()));
    // The keyboard's place: a ring around the current row's remove button while the list has the focus.
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        painter->setPen(QPen(environment.resolve(environment.accent.base), 1.5));
        painter->setBrush(Qt::NoBrush);
        // The ring is drawn 1 inside the button's square, which reaches the right edge of the row.
        painter->drawRoundedRect(remove.adjusted(1, 1, -1, -1), 6, 6);
    }
    painter->restore();
}

FollowAppList::FollowAppList(QWidget* parent)
    : QListView(parent)
    , m_model(new FollowAppListModel(this))
    , m_delegate(new FollowAppRowDelegate(this))
{
    setModel(m_model);
    setItemDelegate(m_delegate);
    setSpacing(0);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    // Tab gives the list the focus and a click does not, so using a button with the mouse leaves
    // the keyboard where it was.
    setFocusPolicy(Qt::TabFocus);
    // Without tracking, moves would be reported only while a mouse button is held, and the hover
    // tint would not follow the pointer.
    setMouseTracking(true);
    setUniformItemSizes(true);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// The model comes first, since sizeHint() counts its rows. The height is fixed to the contents
// because the scroll bars are off and a shorter list would hide rows.
void FollowAppList::setRows(QList<FollowAppRow> rows)
{
    m_model->setRows(std::move(rows));
    setFixedHeight(sizeHint().height());
    updateGeometry();
}

QSize FollowAppList::sizeHint() const
{
    const int rows = m_model->rowCount();
    // Every row but the last counts its gap: three rows of 30 give 3 times 32 less 2, so 94. An
    // empty list takes no height.
    const double height = rows == 0 ? 0 : rows * (FollowAppRowDelegate::rowHeight() + kRowGap) - kRowGap;
    return QSize(200, static_cast<int>(std::ceil(height)));
}

QRect FollowAppList::removeButtonRect(int row) const
{
    const QRect rect = visualRect(m_model->index(row));
    return FollowAppRowDelegate::removeRect(QRectF(rect).adjusted(0, kRowPadY, 0, -kRowPadY - kRowGap)).toAlignedRect();
}

// The row has to exist, since its hasContext decides the title and so the button's width.
QRect FollowAppList::editButtonRect(int row) const
{
    const QRect rect = visualRect(m_model->index(row));
    return FollowAppRowDelegate::editRect(
        QRectF(rect).adjusted(0, kRowPadY, 0, -kRowPadY - kRowGap), m_model->row(row).hasContext)
        .toAlignedRect();
}

// Gives the row whose edit button lies under the position, or -1 over another part of a row or
// below the last one.
int FollowAppList::editButtonAt(const QPoint& position) const
{
    const QModelIndex index = indexAt(position);
    if (!index.isValid() || !editButtonRect(index.row()).contains(position))
        return -1;
    return index.row();
}

int FollowAppList::removeButtonAt(const QPoint& position) const
{
    const QModelIndex index = indexAt(position);
    if (!index.isValid() || !removeButtonRect(index.row()).contains(position))
        return -1;
    return index.row();
}

// The hovered rows live in the delegate, which serves the whole list, so the viewport is repainted
// to clear the old tint as well as to draw the new one. The two buttons lie apart, so at most one
// of them is hovered.
void FollowAppList::mouseMoveEvent(QMouseEvent* event)
{
    const int row = removeButtonAt(event->position().toPoint());
    const int edit = editButtonAt(event->position().toPoint());
    m_delegate->setHoveredRemove(row);
    m_delegate->setHoveredEdit(edit);
    viewport()->setCursor(row >= 0 || edit >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    viewport()->update();
    QListView::mouseMoveEvent(event);
}

void FollowAppList::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex current = currentIndex();
    // With a modifier held, these keys keep the base class's handling, as do all keys while no row
    // is current.
    if (current.isValid() && event->modifiers() == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Delete:
        case Qt::Key_Backspace:
        case Qt::Key_Space:
            Q_EMIT removeRequested(m_model->row(current.row()).app);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Q_EMIT editRequested(m_model->row(current.row()).app);
            return;
        default:
            break;
        }
    }
    QListView::keyPressEvent(event);
}

bool FollowAppList::event(QEvent* event)
{
    // Gives the keys a row to act on and the focus ring a place as soon as the list is entered; a
    // current row from before is kept.
    if (event->type() == QEvent::FocusIn && !currentIndex().isValid() && m_model->rowCount() > 0)
        setCurrentIndex(m_model->index(0));
    return QListView::event(event);
}

// No move event arrives once the pointer is outside, so without this the last tinted button would
// stay tinted.
void FollowAppList::leaveEvent(QEvent* event)
{
    m_delegate->setHoveredRemove(-1);
    m_delegate->setHoveredEdit(-1);
    viewport()->update();
    QListView::leaveEvent(event);
}

void FollowAppList::mouseReleaseEvent(QMouseEvent* event)
{
    // The button is looked up before the base class handles the release, and the signal goes out
    // after it, so a receiver that replaces the rows or opens an editor does not interrupt that
    // handling. Buttons other than the left give -1 and emit nothing.
    const bool left = event->button() == Qt::LeftButton;
    const int row = left ? removeButtonAt(event->position().toPoint()) : -1;
    const int edit = left ? editButtonAt(event->position().toPoint()) : -1;
    QListView::mouseReleaseEvent(event);
    if (row >= 0)
        Q_EMIT removeRequested(m_model->row(row).app);
    else if (edit >= 0)
        Q_EMIT editRequested(m_model->row(edit).app);
}

} // namespace tovanel
