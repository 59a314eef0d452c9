/*
 * Paints one row of the file list and works out how tall a row is. The view hands an index to
 * paint, which reads the path, name and folder through the model's roles and takes scale and
 * colours from the view's environment at that moment. Measuring and painting build their fonts
 * with the same two helpers, so the height fits what is drawn. No state is kept between calls: the
 * view itself is asked which row is chosen.
 */
#include "detail/FileRowDelegate.h"

#include "detail/DetailStyle.h"
#include "detail/model/FileListModel.h"
#include "settings/ThemePalette.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/images/FileIconCache.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace tovanel {

namespace {

// Paddings and gaps stay the same at every interface scale; only the icon and the fonts are
// multiplied by it.
constexpr double kVerticalPadding = 6;
constexpr double kLeading = 8;
constexpr double kIcon = 24;
constexpr double kIconGap = 12;
constexpr double kTrailing = 8;
constexpr double kLineGap = 2;
constexpr double kCornerRadius = 6;

QFont nameFont(double scale, bool chosen)
{
    return uiFont(13 * scale, chosen ? QFont::DemiBold : QFont::Normal);
}

QFont folderFont(double scale)
{
    return monospacedFont(11.5 * scale);
}

} // namespace

double FileRowDelegate::rowHeight(double scale)
{
    // Measured with the chosen row's heavier name font, so that choosing a row does not change its
    // height. Line heights of 16 and 14.5, for example, give 6 + 16 + 2 + 14.5 + 6 = 44.5, rounded
    // up to 45.
    return std::ceil(kVerticalPadding + QFontMetricsF(nameFont(scale, true)).height() + kLineGap
        + QFontMetricsF(folderFont(scale)).height() + kVerticalPadding);
}

QSize FileRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return {option.rect.width(), int(rowHeight(ViewEnvironment::of(option.widget).uiScale))};
}

void FileRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const ViewEnvironment env = ViewEnvironment::of(option.widget);
    const double s = env.uiScale;
    // The chosen file is the view's current row; the list selects nothing.
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    // Without an item view in the option no row is chosen, so the focus test below can use view
    // once chosen is true.
    const bool chosen = view && view->currentIndex() == index;
    const QRectF row(option.rect);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (chosen || (option.state & QStyle::State_MouseOver)) {
        painter->setPen(Qt::NoPen);
        QColor fill = env.resolve(DetailStyle::primaryText());
        fill.setAlphaF(0.04);
        painter->setBrush(chosen ? env.resolve(env.accent.soft) : fill);
        painter->drawRoundedRect(row, kCornerRadius, kCornerRadius);
    }
    if (chosen && view->hasFocus()) {
        // The keyboard's ring, as the kit's controls draw it: the accent, 2 wide, just inside the row.
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(env.resolve(env.accent.base), 2));
        painter->drawRoundedRect(row.adjusted(1, 1, -1, -1), kCornerRadius - 1, kCornerRadius - 1);
    }
    const QString path = index.data(FileListModel::PathRole).toString();
    const QRectF icon(row.left() + kLeading, row.center().y() - kIcon * s / 2, kIcon * s, kIcon * s);
    FileIconCache::shared().icon(path).paint(painter, icon.toRect());

    const double left = icon.right() + kIconGap;
    // In a row 300 wide at scale 1 the icon spans 8 to 32, the text starts at 44 and gets 300 - 8
    // - 44 = 248. A very narrow row gets 0, not a negative width.
    const double width = std::max(0.0, row.right() - kTrailing - left);
    const QFont name = nameFont(s, chosen);
    const QFont folder = folderFont(s);
    const double nameHeight = QFontMetricsF(name).height();
    const double folderHeight = QFontMetricsF(folder).height();
    const double top = row.center().y() - (nameHeight + kLineGap + folderHeight) / 2;
    painter->setFont(name);
    painter->setPen(env.resolve(DetailStyle::primaryText()));
    painter->drawText(QRectF(left, top, width, nameHeight), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
        QFontMetricsF(name).elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, width));
    painter->setFont(folder);
    painter->setPen(env.resolve(DetailStyle::secondaryText()));
    painter->drawText(QRectF(left, top + nameHeight + kLineGap, width, folderHeight),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
        QFontMetricsF(folder).elidedText(index.data(FileListModel::FolderRole).toString(), Qt::ElideMiddle, width));
    painter->restore();
}

} // namespace tovanel
