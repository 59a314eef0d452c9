/*
 * Shows backup archives as single-line rows and turns a click into a row number and an action. The
 * view hands the list to its model and sizes itself; the delegate works out where the parts of a
 * row lie, and both painting and hit testing go through that one layout, so a click lands on what
 * is drawn. Which row asks for confirmation is kept in the model by file name, and the delegate
 * reads it there. Nothing is deleted here: the view emits rowActivated, and the rows change
 * through setArchives and the model's setConfirming.
 */
#include "backup/ui/BackupArchiveList.h"

#include "backup/BackupArchiveRows.h"
#include "backup/ui/BackupSheet.h"
#include "settings/ThemePalette.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/ScrollIndicator.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace tovanel {

namespace {

constexpr double kInset = 8;
constexpr double kPadding = 3; // the text buttons' label padding

// Used for measuring in layout and for drawing in paint; both must get the same string, or the
// label would not fit its button. The context is spelled out because a free function has no tr of
// its own.
QString deleteText()
{
    return QCoreApplication::translate("BackupManageSheet", "Delete");
}

QString promptText()
{
    //: Manage backups sheet: inline delete-confirm prompt
    return QCoreApplication::translate("BackupManageSheet", "Delete?");
}

QString cancelText()
{
    return QCoreApplication::translate("BackupManageSheet", "Cancel");
}

double advance(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

QColor errorColor()
{
    return Palette::danger();
}

} // namespace

void BackupArchiveListModel::setArchives(QList<BackupSnapshotFile> archives, const QString& hostTag)
{
    beginResetModel();
    m_archives = std::move(archives);
    // The confirming name is not cleared, so a row whose file name matches it still asks after the
    // new list is set.
    m_hostTag = hostTag;
    endResetModel();
}

void BackupArchiveListModel::setConfirming(const std::optional<QString>& name)
{
    m_confirming = name;
    // The row that stops asking and the one that starts both need a repaint, so the whole range is
    // reported. An empty list has no valid index to report. A name that matches no archive leaves
    // no row asking.
    if (!m_archives.isEmpty())
        Q_EMIT dataChanged(index(0), index(static_cast<int>(m_archives.size()) - 1));
}

int BackupArchiveListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_archives.size());
}

QVariant BackupArchiveListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_archives.size())
        return {};
    const BackupSnapshotFile& archive = m_archives.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return BackupArchiveRows::title(archive);
    case Qt::AccessibleDescriptionRole:
        return archive.name;
    case IdentifierRole:
        // Built from the file name and not the row number, so an identifier stays with its archive
        // when rows shift.
        return QStringLiteral("settings.autoBackup.snapshot.") + archive.name;
    case DeleteIdentifierRole:
        return QStringLiteral("settings.autoBackup.manage.delete.") + archive.name;
    case ConfirmDeleteIdentifierRole:
        return QStringLiteral("settings.autoBackup.manage.confirmDelete.") + archive.name;
    case CancelDeleteIdentifierRole:
        return QStringLiteral("settings.autoBackup.manage.cancelDelete.") + archive.name;
    default:
        return {};
    }
}

// The places and texts of one row's parts, in the coordinates of the row rectangle passed in. A
// part the row does not show keeps an empty rectangle, which contains no point and so takes no
// click. deleteButton stands for the first Delete or for the confirming one; confirming tells
// which.
struct BackupArchiveDelegate::Layout {
    QRectF icon;
    QRectF title;
    QString titleText;
    QRectF host;
    QString hostText;
    QRectF size;
    QString sizeText;
    QRectF prompt;
    QRectF deleteButton;
    QRectF cancelButton;
    bool confirming = false;
};

BackupArchiveDelegate::BackupArchiveDelegate(bool manages, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_manages(manages)
{ }

QSize BackupArchiveDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    // The view relies on uniform item sizes, so the height must not depend on the row.
    return QSize(300, static_cast<int>(BackupArchiveRows::kArchiveRowHeight));
}

// Places the trailing parts first, moving right towards the start as they take their room, then
// shares what remains between icon, title and host. Widths are measured with the fonts paint draws
// with, so a change of font has to be made in both.
BackupArchiveDelegate::Layout BackupArchiveDelegate::layout(const QRectF& rowRect, const QModelIndex& index) const
{
    Layout layout;
    const auto* model = qobject_cast<const BackupArchiveListModel*>(index.model());
    // Another kind of model or a row past the end gives empty rectangles and confirming false.
    if (!model || index.row() >= model->archives().size())
        return layout;
    const BackupSnapshotFile& archive = model->archives().at(index.row());
    const QRectF row = rowRect.adjusted(kInset, 0, -kInset, 0);
    const double midY = row.center().y();
    // Centres a part on the row's middle line: with midY at 15, a height of 22 spans 4 to 26.
    const auto box
        = [midY](double left, double width, double height) { return QRectF(left, midY - height / 2, width, height); };

    // From the trailing end leftwards.
    double right = row.right();
    const QFont small = uiFont(11);
    const QFont medium = uiFont(12, QFont::Medium);
    // The picker never confirms, even if the model holds a name.
    layout.confirming = m_manages && model->confirming() == archive.name;
    if (m_manages) {
        if (layout.confirming) {
            // Cancel is placed first because it stands at the far end. With right at 292 and a
            // label 40 wide, the button is 46 wide from 246, and Delete then ends at 238.
            const double cancelWidth = advance(uiFont(12), cancelText()) + 2 * kPadding;
            layout.cancelButton = box(right - cancelWidth, cancelWidth, 22);
            right = layout.cancelButton.left() - 8;
            const double deleteWidth = advance(uiFont(12, QFont::DemiBold), deleteText()) + 2 * kPadding;
            layout.deleteButton = box(right - deleteWidth, deleteWidth, 22);
            right = layout.deleteButton.left() - 8;
            const double promptWidth = advance(small, promptText());
            layout.prompt = box(right - promptWidth, promptWidth, row.height());
            right = layout.prompt.left();
        } else {
            const double deleteWidth = advance(medium, deleteText()) + 2 * kPadding;
            layout.deleteButton = box(right - deleteWidth, deleteWidth, 22);
            right = layout.deleteButton.left() - 10;
        }
    }
    // A confirming row gives the size's room to the prompt. An archive without a size text moves
    // nothing, so the title gets that room.
    if (!layout.confirming) {
        if (const std::optional<QString> size = BackupArchiveRows::sizeText(archive)) {
            layout.sizeText = *size;
            const double width = advance(small, *size);
            layout.size = box(right - width, width, row.height());
            right = layout.size.left();
        }
    }
    right -= 8; // the flexible space's minimum

    layout.icon = box(row.left(), 10, row.height());
    double left = layout.icon.right() + 8;
    if (const std::optional<QString> host = BackupArchiveRows::foreignHost(archive, model->hostTag())) {
        layout.hostText = QStringLiteral(" · ") + *host;
    }
    const double hostWidth = layout.hostText.isEmpty() ? 0 : advance(small, layout.hostText);
    const QString title = BackupArchiveRows::title(archive);
    // The title gives way before the host: it gets what is left after the host's full width and a
    // gap of 8, which is taken off even with no host. For right 244, left 26 and a host 50 wide
    // that is at most 244 - 26 - 50 - 8 = 160. The inner max keeps a narrow row from giving a
    // negative width.
    const double titleWidth = std::min(advance(uiFont(12), title), std::max(0.0, right - left - hostWidth - 8));
    layout.titleText = QFontMetricsF(uiFont(12)).elidedText(title, Qt::ElideMiddle, titleWidth);
    layout.title = box(left, titleWidth, row.height());
    left = layout.title.right() + (hostWidth > 0 ? 8 : 0);
    // The host is shortened only once the title is down to zero width. With the numbers above it
    // starts at 26 + 160 + 8 = 194, and its 50 end exactly at 244.
    if (hostWidth > 0)
        layout.host = box(left, std::min(hostWidth, std::max(0.0, right - left)), row.height());
    return layout;
}

void BackupArchiveDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const ViewEnvironment environment = ViewEnvironment::of(option.widget);
    // Worked out anew on each paint, so it follows the row's width and the model's confirming name
    // with nothing to invalidate.
    const Layout parts = layout(option.rect, index);
    const QColor primary = environment.resolve(Palette::textPrimary());
    const QColor secondary = environment.resolve(Palette::textTertiary());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (!m_manages && (option.state & QStyle::State_MouseOver)) {
        // The picker's rows brighten under the pointer as its buttons do.
        painter->setPen(Qt::NoPen);
        painter->setBrush(colorAt(primary, 0.06));
        painter->drawRoundedRect(QRectF(option.rect), 5, 5);
    }
    drawSymbol(*painter, parts.icon, u"doc.fill", 10, secondary);
    painter->setFont(uiFont(12));
    painter->setPen(primary);
    painter->drawText(parts.title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, parts.titleText);
    painter->setFont(uiFont(11));
    painter->setPen(secondary);
    // The host's rectangle can be narrower than its text, so the text is cut here; the title was
    // already cut in layout.
    if (!parts.hostText.isEmpty())
        painter->drawText(parts.host, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
            QFontMetricsF(uiFont(11)).elidedText(parts.hostText, Qt::ElideRight, parts.host.width()));
    if (!parts.sizeText.isEmpty())
        painter->drawText(parts.size, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, parts.sizeText);
    if (m_manages) {
        // The prompt relies on the small font and secondary colour set above for host and size, so
        // it has to be drawn before the buttons change them.
        if (parts.confirming) {
            painter->drawText(parts.prompt, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, promptText());
            painter->setFont(uiFont(12, QFont::DemiBold));
            painter->setPen(errorColor());
            painter->drawText(parts.deleteButton, Qt::AlignCenter | Qt::TextSingleLine, deleteText());
            painter->setFont(uiFont(12));
            painter->setPen(secondary);
            painter->drawText(parts.cancelButton, Qt::AlignCenter | Qt::TextSingleLine, cancelText());
        } else {
            painter->setFont(uiFont(12, QFont::Medium));
            painter->setPen(errorColor());
            painter->drawText(parts.deleteButton, Qt::AlignCenter | Qt::TextSingleLine, deleteText());
        }
    }
    painter->restore();
}

BackupArchiveDelegate::Action BackupArchiveDelegate::actionAt(
    const QRect& rowRect, const QModelIndex& index, const QPoint& point) const
{
    // In the picker the whole row is one target. In the manage sheet just the buttons' boxes
    // react, and a point beside or between them yields None.
    if (!m_manages)
        return rowRect.contains(point) ? Action::Pick : Action::None;
    const Layout parts = layout(rowRect, index);
    const QPointF at(point);
    if (parts.confirming) {
        // The same field now means ConfirmDelete, but its box has moved: Cancel stands at the
        // trailing end, where Delete was before.
        if (parts.deleteButton.contains(at))
            return Action::ConfirmDelete;
        if (parts.cancelButton.contains(at))
            return Action::CancelDelete;
        return Action::None;
    }
    return parts.deleteButton.contains(at) ? Action::Delete : Action::None;
}

BackupArchiveListView::BackupArchiveListView(bool manages, QWidget* parent)
    : QListView(parent)
    , m_model(new BackupArchiveListModel(this))
    , m_delegate(new BackupArchiveDelegate(manages, this))
{
    setModel(m_model);
    setItemDelegate(m_delegate);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setUniformItemSizes(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    OverlayScrollIndicator::install(this);
    // Takes no room until setArchives works out a height from the count.
    setFixedHeight(0);
}

void BackupArchiveListView::setArchives(QList<BackupSnapshotFile> archives, const QString& hostTag)
{
    // Read before the list is moved into the model.
    const qsizetype count = archives.size();
    m_model->setArchives(std::move(archives), hostTag);
    setFixedHeight(static_cast<int>(std::ceil(BackupArchiveRows::listHeight(
        count, BackupArchiveRows::kArchiveRowHeight, BackupArchiveRows::kArchiveVisibleRows))));
}

void BackupArchiveListView::mouseReleaseEvent(QMouseEvent* event)
{
    QListView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // A scroll area gets its mouse events in viewport coordinates, which indexAt and visualRect
    // use too, so the scroll offset needs no handling here.
    const QPoint point = event->position().toPoint();
    const QModelIndex index = indexAt(point);
    if (!index.isValid())
        return;
    const BackupArchiveDelegate::Action action = m_delegate->actionAt(visualRect(index), index, point);
    // Clicks that hit no target stop here, so rowActivated never carries None.
    if (action != BackupArchiveDelegate::Action::None)
        Q_EMIT rowActivated(index.row(), action);
}

// Tries the row's middle line pixel by pixel from the left through actionAt, so it finds a button
// wherever the layout puts it. If the row does not offer the action, or the row number is out of
// range and its rectangle therefore empty, no event is sent.
void BackupArchiveListView::clickRow(int row, BackupArchiveDelegate::Action action)
{
    const QModelIndex index = m_model->index(row);
    const QRect rect = visualRect(index);
    // The first point of the row that does the action.
    for (int x = rect.left(); x <= rect.right(); ++x) {
        const QPoint point(x, rect.center().y());
        if (m_delegate->actionAt(rect, index, point) == action) {
            // Sent to the viewport, the widget a real click reaches; the release then arrives in
            // mouseReleaseEvent.
            QMouseEvent press(QEvent::MouseButtonPress, point, viewport()->mapToGlobal(point), Qt::LeftButton,
                Qt::LeftButton, Qt::NoModifier);
            QMouseEvent release(QEvent::MouseButtonRelease, point, viewport()->mapToGlobal(point), Qt::LeftButton,
                Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(viewport(), &press);
            QCoreApplication::sendEvent(viewport(), &release);
            return;
        }
    }
}

} // namespace tovanel
