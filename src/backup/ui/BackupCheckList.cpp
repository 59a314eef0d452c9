/*
 * Shows named check boxes in one or more columns, with optional application icons and a crossfade
 * when a check changes. A click leaves as toggled with the row number and changes nothing by
 * itself; setItems brings the new checks, first to one EasedFlag per identifier and then to the
 * model. The delegate draws a row from the model's item but asks the view how far its check has
 * faded. Flags are found by identifier, so identifiers have to be unique within a list.
 */
#include "backup/ui/BackupCheckList.h"

#include "backup/BackupArchiveRows.h"
#include "settings/ThemePalette.h"
#include "ui/EasedFlag.h"
#include "ui/SystemSymbols.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/ScrollIndicator.h"
#include "ui/images/AppIconCache.h"

#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QResizeEvent>

namespace tovanel {

namespace {

constexpr double kInset = 8;
constexpr double kBox = 13;
constexpr double kSpacing = 6;

} // namespace

void BackupCheckListModel::setItems(QList<BackupCheckItem> items)
{
    // Just the counts are compared: a list of the same length with other items also goes out as a
    // change of all rows.
    if (items.size() == m_items.size()) {
        // Same rows, new checks: a change, not a reset, so the scroll position stays.
        m_items = std::move(items);
        if (!m_items.isEmpty())
            Q_EMIT dataChanged(index(0), index(static_cast<int>(m_items.size()) - 1));
        return;
    }
    beginResetModel();
    m_items = std::move(items);
    endResetModel();
}

int BackupCheckListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_items.size());
}

QVariant BackupCheckListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const BackupCheckItem& item = m_items.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return item.name;
    case Qt::AccessibleDescriptionRole:
        return item.identifier;
    case Qt::CheckStateRole:
        return item.checked ? Qt::Checked : Qt::Unchecked;
    default:
        return {};
    }
}

QSize BackupCheckDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return QSize(std::max(option.rect.width(), 40), static_cast<int>(BackupArchiveRows::kCheckRowHeight));
}

void BackupCheckDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The item is read from the model directly, since data offers no role for the application's
    // identity.
    const auto* model = qobject_cast<const BackupCheckListModel*>(index.model());
    if (!model || index.row() >= model->items().size())
        return;
    const BackupCheckItem& item = model->items().at(index.row());
    const ViewEnvironment environment = ViewEnvironment::of(option.widget);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(option.rect);
    if (option.state & QStyle::State_MouseOver) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(colorAt(environment.resolve(Palette::textPrimary()), 0.06));
        painter->drawRoundedRect(bounds, 5, 5);
    }
    const QRectF box(bounds.left() + kInset, bounds.center().y() - kBox / 2 - 1, kBox + 2, kBox + 2);
    // A change of check crossfades the empty square and the accent's check.
    const auto* view = qobject_cast<const BackupCheckListView*>(option.widget);
    // Under any other widget the check is drawn in its end state, with no fade.
    const double checked = view ? view->checkedAmount(index.row()) : (item.checked ? 1.0 : 0.0);
    // At an amount of 0.3 the square is drawn at 0.7 and the check at 0.3; at 0 or 1 just one of
    // them is drawn.
    if (checked < 1.0) {
        painter->setOpacity(1.0 - checked);
        drawSymbol(*painter, box, u"square", kBox, environment.resolve(Palette::textQuaternary()));
    }
    if (checked > 0.0) {
        painter->setOpacity(checked);
        drawSymbol(*painter, box, u"checkmark.square.fill", kBox, environment.resolve(environment.accent.base));
    }
    // Back to full before the icon and the name, which would otherwise fade along with the check.
    painter->setOpacity(1.0);
    // For a row starting at 0 the box spans 8 to 23, so the next part starts at 29, and a name
    // after an icon at 48.
    double left = box.right() + kSpacing;
    // No identity leaves no room for an icon; an empty one keeps the room but draws nothing, so
    // the name still lines up with its neighbours; a filled one draws the icon if the cache
    // returns one.
    if (item.appIdentity) {
        const QRectF iconRect(left, bounds.center().y() - kBox / 2, kBox, kBox);
        if (!item.appIdentity->isEmpty()) {
            if (const std::optional<QIcon> icon = AppIconCache::shared().icon(*item.appIdentity))
                icon->paint(painter, iconRect.toAlignedRect());
        }
        left = iconRect.right() + kSpacing;
    }
    const QFont font = uiFont(12);
    const double width = std::max(0.0, bounds.right() - kInset - left);
    painter->setFont(font);
    painter->setPen(environment.resolve(Palette::textPrimary()));
    painter->drawText(QRectF(left, bounds.top(), width, bounds.height()), Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetricsF(font).elidedText(item.name, Qt::ElideRight, width));
    painter->restore();
}

BackupCheckListView::BackupCheckListView(int columns, QWidget* parent)
    : QListView(parent)
    , m_model(new BackupCheckListModel(this))
    , m_columns(columns)
{
    setModel(m_model);
    setItemDelegate(new BackupCheckDelegate(this));
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setUniformItemSizes(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    // Icon mode with wrapping makes the grid, filled left to right and then down; resizeEvent sets
    // its cell size. Static movement keeps the user from dragging rows about, which icon mode
    // would otherwise allow.
    if (m_columns > 1) {
        setViewMode(QListView::IconMode);
        setFlow(QListView::LeftToRight);
        setWrapping(true);
        setResizeMode(QListView::Adjust);
        setMovement(QListView::Static);
    } else {
        OverlayScrollIndicator::install(this);
    }
    connect(this, &QListView::clicked, this, [this](const QModelIndex& index) { Q_EMIT toggled(index.row()); });
}

void BackupCheckListView::setItems(QList<BackupCheckItem> items)
{
    // A list that is not visible takes its checks at once, so it does not open with a fade
    // running.
    const bool animates = isVisible() && ViewEnvironment::of(this).animates();
    QHash<QString, EasedFlag*> checks;
    for (const BackupCheckItem& item : std::as_const(items)) {
        // Taking a flag out leaves in m_checks just those whose identifier is gone, ready for the
        // deletion below.
        EasedFlag* check = m_checks.take(item.identifier);
        if (check == nullptr) {
            check = new EasedFlag(
                Motion::quick(), [this] { viewport()->update(); }, this);
            // A new row starts at its check without a fade, even in a visible list.
            check->set(item.checked, false);
        } else {
            check->set(item.checked, animates);
        }
        checks.insert(item.identifier, check);
    }
    qDeleteAll(m_checks); // rows that went
    // The flags are in place before the model announces the rows, so a repaint finds them under
    // the new identifiers.
    m_checks = std::move(checks);
    m_model->setItems(std::move(items));
}

double BackupCheckListView::checkedAmount(int row) const
{
    const QList<BackupCheckItem>& items = m_model->items();
    // A row out of range counts as unchecked.
    if (row < 0 || row >= items.size())
        return 0.0;
    const EasedFlag* check = m_checks.value(items.at(row).identifier);
    return check ? check->value() : (items.at(row).checked ? 1.0 : 0.0);
}

void BackupCheckListView::setFades(bool fades)
{
    // The rows scroll by the wheel under the overlay thumb; fewer rows than the list shows leave nothing to scroll.
    m_fades = fades;
    updateFade();
}

int BackupCheckListView::rowOf(const QString& identifier) const
{
    const QList<BackupCheckItem>& items = m_model->items();
    for (int row = 0; row < items.size(); ++row) {
        if (items.at(row).identifier == identifier)
            return row;
    }
    return -1;
}

void BackupCheckListView::clickRow(int row)
{
    // Emits clicked without a mouse event; the constructor's connection turns it into toggled. A
    // row out of range does nothing.
    if (row >= 0 && row < m_model->rowCount())
        Q_EMIT clicked(m_model->index(row));
}

void BackupCheckListView::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    if (m_columns > 1) {
        // Rounded down so that the columns fit side by side: a width of 301 in 2 columns gives
        // cells of 150. The minimum of 10 keeps a cell from having no width while the viewport has
        // none.
        const int cell = std::max(10, viewport()->width() / m_columns);
        setGridSize(QSize(cell, static_cast<int>(BackupArchiveRows::kCheckRowHeight)));
    }
    updateFade();
}

void BackupCheckListView::updateFade()
{
    if (!m_fades) {
        // Qt owns the installed effect and deletes it here.
        setGraphicsEffect(nullptr);
        return;
    }
    // The last 14 points of the visible rows fade out, so a cut row shows that more follow.
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(graphicsEffect());
    // One effect is kept and given a new mask, as this runs again on each resize.
    if (!effect) {
        effect = new QGraphicsOpacityEffect(this);
        // A new opacity effect starts at 0.7, which would dim the whole list.
        effect->setOpacity(1.0);
        setGraphicsEffect(effect);
    }
    // The mask is laid out from the widget's height, so it has to be rebuilt when that changes. At
    // a height of 200 and a fade of 14 the rows are opaque down to 186 and clear at 200.
    QLinearGradient mask(0, height() - BackupArchiveRows::kFadeHeight, 0, height());
    mask.setColorAt(0, Qt::black);
    mask.setColorAt(1, Qt::transparent);
    effect->setOpacityMask(mask);
}

} // namespace tovanel
