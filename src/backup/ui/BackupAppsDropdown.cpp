/*
 * Builds a pop-up that shows checkable rows above a footer button and reports clicks without
 * changing a check itself. A row click or a press of the button leaves as a signal; the checks
 * shown change when setItems is called with new rows. That call also fits the list's height and
 * the pop-up's own size.
 */
#include "backup/ui/BackupAppsDropdown.h"

#include "backup/BackupExclusionRules.h"
#include "backup/ui/BackupTextButton.h"
#include "settings/ThemePalette.h"
#include "ui/ViewEnvironment.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace tovanel {

BackupAppsDropdown::BackupAppsDropdown(QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("settings.autoBackup.appsPopover"));
    // The pop-up deletes itself when it closes, so it must live on the heap, and pointers to it or
    // its children end with the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedWidth(kWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_list = new BackupCheckListView(1, this);
    m_list->setObjectName(QStringLiteral("settings.autoBackup.appsList"));
    m_list->setInsets(4, 4);
    connect(m_list, &BackupCheckListView::toggled, this, &BackupAppsDropdown::toggled);
    column->addWidget(m_list);
    m_divider = new QWidget(this);
    m_divider->setFixedHeight(1);
    column->addWidget(m_divider);
    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(10, 8, 10, 8);
    //: What's-included sheet: clears every excluded application
    m_excludeNone = new BackupTextButton(tr("Exclude none"), BackupTextButton::accent(), QFont::Medium, this, 11);
    m_excludeNone->setObjectName(QStringLiteral("settings.autoBackup.excludeAppsNone"));
    connect(m_excludeNone, &TovanelButton::clicked, this, &BackupAppsDropdown::excludeNone);
    footer->addWidget(m_excludeNone);
    footer->addStretch(1);
    column->addLayout(footer);
}

void BackupAppsDropdown::setItems(QList<BackupCheckItem> items)
{
    // Both values are read before the list is moved into the view; items must not be read after
    // that.
    const qsizetype count = items.size();
    const bool anyChecked
        = std::any_of(items.begin(), items.end(), [](const BackupCheckItem& item) { return item.checked; });
    m_list->setItems(std::move(items));
    m_list->setFixedHeight(static_cast<int>(std::ceil(BackupExclusionRules::appListHeight(count))));
    m_excludeNone->setEnabled(anyChecked);
    // Has to follow the list's new fixed height, which the layout's size hint is built from.
    adjustSize();
}

void BackupAppsDropdown::paintEvent(QPaintEvent*)
{
    const ViewEnvironment environment = ViewEnvironment::of(this);
    QPainter painter(this);
    painter.fillRect(rect(), environment.resolve(Palette::windowOpaque()));
    painter.setPen(environment.resolve(Palette::controlStroke()));
    // Half a pixel inwards centres the pen on the outermost pixels: a width of 260 gives a frame
    // from 0.5 to 259.5.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    // The divider widget just holds the space in the column; its colour is painted here, at the
    // place the layout gave it.
    painter.fillRect(m_divider->geometry(), environment.resolve(Palette::hairline()));
}

} // namespace tovanel
