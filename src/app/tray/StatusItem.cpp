/*
 * Wraps the system tray icon and its menu, draws the two icons and sends desktop notifications.
 * Clicks and menu openings leave as signals, so the owner decides what they do and fills the menu.
 * Visibility and icon may be set in either order, because the wish to be shown is remembered until
 * an icon exists. Notifications go over the session bus first and fall back to the tray balloon.
 */
#include "app/tray/StatusItem.h"

#include "app/tray/TrayMenuStyle.h"
#include "platform/Diagnostics.h"
#include "platform/Log.h"

#include <QCursor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QSystemTrayIcon>

#include <functional>

namespace tovanel {

namespace {

constexpr int kIconPoints = 18;

// Draws one monochrome icon at 1x and 2x on an 18-point canvas.
QIcon drawnIcon(const std::function<void(QPainter&)>& draw)
{
    QIcon icon;
    // Gives pixmaps of 18 and 36 pixels. The painter is scaled to match, so the drawing callbacks
    // use the same 18-point coordinates for both.
    for (const int scale : {1, 2}) {
        QPixmap pixmap(kIconPoints * scale, kIconPoints * scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        // The colour is read while drawing and fixed in the pixmap, so an icon made earlier keeps
        // its ink when the palette changes.
        const QColor ink = QGuiApplication::palette().color(QPalette::WindowText);
        painter.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        draw(painter);
        // Painting must have ended before the pixmap is copied into the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

StatusItem::StatusItem(QObject* parent)
    : QObject(parent)
    , m_tray(new QSystemTrayIcon(this))
    , m_menu(new QMenu())
{
    auto* style = new TrayMenuStyle;
    // QWidget::setStyle does not take ownership, so the menu is made the style's parent and
    // deletes it.
    style->setParent(m_menu);
    m_menu->setStyle(style);
    m_tray->setContextMenu(m_menu);
    connect(m_menu, &QMenu::aboutToShow, this, &StatusItem::menuAboutToShow);
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // Other activation reasons, such as a context click or a double click, emit nothing here.
        if (reason == QSystemTrayIcon::Trigger)
            Q_EMIT clicked(QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier));
    });
}

StatusItem::~StatusItem()
{
    // The menu has no parent, since a QWidget cannot have a plain QObject as one, and is deleted
    // by hand. The tray icon outlives this body as a child object, so it lets go of the menu
    // first.
    m_tray->setContextMenu(nullptr);
    delete m_menu;
}

bool StatusItem::hostAvailable()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

QIcon StatusItem::normalIcon()
{
    return drawnIcon([](QPainter& painter) {
        // A clipboard: the board, its clip, and two lines of text.
        painter.drawRoundedRect(QRectF(3.5, 3.5, 11, 12.5), 2, 2);
        painter.drawRoundedRect(QRectF(6.5, 2, 5, 3), 1, 1);
        painter.drawLine(QPointF(6.5, 9), QPointF(11.5, 9));
        painter.drawLine(QPointF(6.5, 12), QPointF(10, 12));
    });
}

QIcon StatusItem::pausedIcon()
{
    return drawnIcon([](QPainter& painter) {
        painter.drawEllipse(QRectF(2, 2, 14, 14));
        // The bars stand 1.75 points either side of x = 9, the centre of the circle.
        painter.drawLine(QPointF(7.25, 6.5), QPointF(7.25, 11.5));
        painter.drawLine(QPointF(10.75, 6.5), QPointF(10.75, 11.5));
    });
}

void StatusItem::setVisible(bool visible)
{
    // Keeps the wish even when the show below is put off for want of an icon; setIcon then carries
    // it out.
    m_visible = visible;
    // An item without an icon only earns a warning when shown; the icon is set before the first show.
    if (!visible || !m_tray->icon().isNull())
        m_tray->setVisible(visible);
}

void StatusItem::setIcon(const QIcon& icon, const QString& accessibleDescription)
{
    m_description = accessibleDescription;
    m_tray->setIcon(icon);
    m_tray->setToolTip(accessibleDescription);
    if (m_visible && !icon.isNull())
        m_tray->setVisible(true);
}

void StatusItem::popUpMenu()
{
    m_menu->popup(QCursor::pos());
}

void StatusItem::showNotification(const QString& title, const QString& body, bool sessionBus)
{
    m_notificationsShown.append(title);
    if (diagnosticsEnabled())
        log::Logger(QStringLiteral("app")).notice(QStringLiteral("notification: %1").arg(title));
    // The balloon may run after the bus has replied, so it holds the tray through a QPointer and
    // does nothing once that is gone.
    auto balloon = [tray = QPointer<QSystemTrayIcon>(m_tray), title, body] {
        if (tray && QSystemTrayIcon::supportsMessages())
            tray->showMessage(title, body, QSystemTrayIcon::Warning);
    };
    // An unnamed connection is not connected, so without a session bus the balloon is shown at
    // once.
    QDBusConnection bus = sessionBus ? QDBusConnection::sessionBus() : QDBusConnection(QString());
    if (!bus.isConnected()) {
        balloon();
        return;
    }
    QDBusMessage notify = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"), QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("Notify"));
    // The argument types must match the signature of Notify, hence the unsigned 0, which replaces
    // no earlier notification. The final -1 leaves the display time to the notification server.
    notify << QStringLiteral("Tovanel") << 0U << QStringLiteral("dialog-warning") << title << body << QStringList()
           << QVariantMap() << -1;
    // The watcher is a child of this item, so a reply that comes after the item is destroyed is
    // dropped.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(notify), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [balloon](QDBusPendingCallWatcher* call) {
        // No notification service on the bus: the tray item says it itself.
        if (call->isError())
            balloon();
        call->deleteLater();
    });
}

QRect StatusItem::geometry() const
{
    return m_tray != nullptr ? m_tray->geometry() : QRect();
}

} // namespace tovanel
