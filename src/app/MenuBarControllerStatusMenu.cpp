#include "app/ClearHistoryAlert.h"
#include "app/MenuBarController.h"
#include "app/MenuKeyEquivalent.h"
#include "app/PopupPresenter.h"
#include "app/StatusItem.h"
#include "history/ClipboardStore.h"
#include "popup/model/PopupModel.h"
#include "settings/AppSettings.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace tovanel {

namespace {

QIcon symbol(const char* themeName)
{
    return QIcon::fromTheme(QString::fromLatin1(themeName));
}

} // namespace

QList<MenuBarController::StatusMenuItem> MenuBarController::menuItems(bool capturing, bool keepOpen)
{
    using Kind = StatusMenuItem::Kind;
    return {
        {Kind::open},
        {Kind::keepWindowOpen, keepOpen},
        {Kind::settings},
        {Kind::separator},
        {Kind::toggleCapture, capturing},
        {Kind::clearHistory},
        {Kind::separator},
        {Kind::quit},
    };
}

QString MenuBarController::menuTitle(const StatusMenuItem& item)
{
    switch (item.kind) {
    case StatusMenuItem::Kind::open:
        //: Status-bar menu: reveal the popup
        return tr("Open Tovanel");
    case StatusMenuItem::Kind::keepWindowOpen:
        //: Status-bar menu: toggle the mode that keeps the popup floating on top of other windows and open through
        //: clicks/pastes until explicitly closed
        return tr("Keep on Top");
    case StatusMenuItem::Kind::settings:
        //: Status-bar menu: open Settings
        return tr("Settings…");
    case StatusMenuItem::Kind::separator:
        return QString();
    case StatusMenuItem::Kind::toggleCapture:
        if (item.flag) {
            //: Status-bar menu: stop watching the clipboard
            return tr("Pause Capture");
        }
        //: Status-bar menu: start watching the clipboard again
        return tr("Resume Capture");
    case StatusMenuItem::Kind::clearHistory:
        //: Status-bar menu: delete all clips
        return tr("Clear History…");
    case StatusMenuItem::Kind::quit:
        //: Status-bar menu: quit the app
        return tr("Quit Tovanel");
    }
    return QString();
}

QIcon MenuBarController::menuBarIcon() const
{
    return StatusItem::normalIcon();
}

void MenuBarController::configureStatusItem()
{
    m_statusItem->setIcon(menuBarIcon(), QStringLiteral("Tovanel"));
    m_statusItem->setVisible(m_settings->showMenuBarIcon());
    connect(m_statusItem, &StatusItem::clicked, this, &MenuBarController::statusItemClicked);
    connect(m_statusItem, &StatusItem::menuAboutToShow, this, &MenuBarController::fillStatusMenu);
}

void MenuBarController::statusItemClicked(bool controlHeld)
{
    // A secondary click opens the menu through the tray host; a Control-click opens it too.
    if (controlHeld) {
        m_statusItem->popUpMenu();
        return;
    }
    // A plain click toggles the popup: it hides a popup that is up and has the keyboard, and shows it otherwise.
    m_popupPresenter->toggleFromTray();
}

void MenuBarController::fillStatusMenu()
{
    using Kind = StatusMenuItem::Kind;
    // Rebuilt at every opening, so titles, check mark and shortcuts show the current state.
    QMenu* menu = m_statusItem->menu();
    menu->clear();
    const bool keepOpen = popupModel().layers().keepWindowOpen();
    for (const StatusMenuItem& item : menuItems(m_settings->captureEnabled(), keepOpen)) {
        if (item.kind == Kind::separator) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(menuTitle(item));
        switch (item.kind) {
        case Kind::open:
            action->setIcon(symbol("window-new"));
            action->setShortcut(hotKeyMenuSequence(m_settings->hotKeyCombo()));
            connect(action, &QAction::triggered, this, &MenuBarController::menuOpen);
            break;
        case Kind::keepWindowOpen:
            action->setIcon(symbol("window-pin"));
            action->setCheckable(true);
            action->setChecked(item.flag);
            action->setShortcut(popupChordMenuSequence(m_settings->popupBindings().chord(PopupShortcut::keepOnTop)));
            connect(action, &QAction::triggered, this, &MenuBarController::menuToggleKeepOpen);
            break;
        case Kind::settings:
            action->setIcon(symbol("preferences-system"));
            action->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_Comma));
            // Enabled once the settings window is part of the application.
            action->setEnabled(false);
            connect(action, &QAction::triggered, this, &MenuBarController::menuSettings);
            break;
        case Kind::toggleCapture:
            action->setIcon(symbol(item.flag ? "media-playback-pause" : "media-playback-start"));
            connect(action, &QAction::triggered, this, &MenuBarController::menuTogglePause);
            break;
        case Kind::clearHistory:
            action->setIcon(symbol("edit-delete"));
            connect(action, &QAction::triggered, this, &MenuBarController::menuClearHistory);
            break;
        case Kind::quit:
            action->setIcon(symbol("application-exit"));
            connect(action, &QAction::triggered, this, &MenuBarController::menuQuit);
            break;
        case Kind::separator:
            break;
        }
        // The shortcuts are shown, never acted on outside the open menu. The menu shows the text after a tab in
        // place of Qt's own words for the shortcut.
        action->setShortcutContext(Qt::WidgetShortcut);
        if (!action->shortcut().isEmpty())
            action->setText(action->text() + QLatin1Char('\t') + menuShortcutText(action->shortcut()));
    }
}

void MenuBarController::menuOpen()
{
    showPopup();
}

void MenuBarController::menuToggleKeepOpen()
{
    // Keep on Top floats the popup beside the other windows: chosen while the popup is hidden, it comes up with the
    // mode on; while it is up, the mode flips and the popup stays.
    PopupModel& model = popupModel();
    if (!m_popupPresenter->panelVisible()) {
        model.layers().setKeepWindowOpen(true);
        showPopup();
        return;
    }
    model.layers().setKeepWindowOpen(!model.layers().keepWindowOpen());
}

void MenuBarController::menuSettings()
{
    openSettings();
}

void MenuBarController::menuTogglePause()
{
    // Only the setting changes: its observation applies the capture state, whoever changed it.
    m_settings->setCaptureEnabled(!m_settings->captureEnabled());
}

void MenuBarController::menuClearHistory()
{
    const bool confirmed = m_services.confirmClearHistory ? m_services.confirmClearHistory() : ClearHistoryAlert::ask();
    if (confirmed)
        m_store->clearAll();
}

void MenuBarController::menuQuit()
{
    if (m_services.quit)
        m_services.quit();
    else
        QCoreApplication::quit();
}

} // namespace tovanel
