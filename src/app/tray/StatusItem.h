#pragma once

#include <QIcon>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>

class QMenu;
class QSystemTrayIcon;

namespace tovanel {

// The application's one item in the desktop's status area (the system tray) with its menu. Without a tray host the
// item shows nowhere: its clicks and menu are unreachable and the rest of Tovanel runs as usual. A tray host that
// appears later picks the item up.
class StatusItem final : public QObject {
    Q_OBJECT

public:
    explicit StatusItem(QObject* parent = nullptr);
    ~StatusItem() override;

    // Whether the desktop has a status area to show the item in now.
    static bool hostAvailable();

    // The normal icon (a clipboard) and the paused icon (a pause sign in a circle), drawn as monochrome 18-point
    // templates in the text colour of the palette.
    static QIcon normalIcon();
    static QIcon pausedIcon();

    void setVisible(bool visible);
    bool isVisible() const { return m_visible; }
    void setIcon(const QIcon& icon, const QString& accessibleDescription);
    const QString& accessibleDescription() const { return m_description; }

    // The menu, refilled by the owner on `menuAboutToShow` each time it opens.
    QMenu* menu() const { return m_menu; }
    // The icon's frame on screen (y-down); empty without a tray.
    QRect geometry() const;
    // Opens the menu under the pointer (a Control-click).
    void popUpMenu();

    // Tells the user something they must act on, as a desktop notification: through the notification service of the
    // session bus when there is one (asked without waiting), else as the tray item's own balloon. The notifications
    // shown so far, for tests.
    void showNotification(const QString& title, const QString& body, bool sessionBus);
    const QStringList& notificationsShown() const { return m_notificationsShown; }

Q_SIGNALS:
    // A primary click on the item; `controlHeld` when the Control key was down.
    void clicked(bool controlHeld);
    void menuAboutToShow();

private:
    QSystemTrayIcon* m_tray = nullptr;
    QMenu* m_menu = nullptr;
    bool m_visible = false;
    QString m_description;
    QStringList m_notificationsShown;
};

} // namespace tovanel
