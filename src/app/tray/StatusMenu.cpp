#include "app/tray/StatusMenu.h"

#include "app/startup/QuitReason.h"
#include "app/tray/ClearHistoryAlert.h"
#include "app/tray/MenuKeyEquivalent.h"
#include "app/tray/StatusItem.h"
#include "history/ClipboardStore.h"
#include "history/HistoryBulkClear.h"
#include "popup/model/PopupModel.h"
#include "settings/AppSettings.h"
#include "ui/AccessibleTree.h"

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

QList<StatusMenu::Item> StatusMenu::menuItems(bool capturing, bool keepOpen)
{
    using Kind = Item::Kind;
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

QString StatusMenu::menuTitle(const Item& item)
{
    switch (item.kind) {
    case Item::Kind::open:
        //: Status-bar menu: reveal the popup
        return tr("Open Tovanel");
    case Item::Kind::keepWindowOpen:
        //: Status-bar menu: toggle the mode that keeps the popup floating on top of other windows and open through
        //: clicks/pastes until explicitly closed
        return tr("Keep on Top");
    case Item::Kind::settings:
        //: Status-bar menu: open Settings
        return tr("Settings…");
    case Item::Kind::separator:
        return QString();
    case Item::Kind::toggleCapture:
        if (item.flag) {
            //: Status-bar menu: stop watching the clipboard
            return tr("Pause Capture");
        }
        //: Status-bar menu: start watching the clipboard again
        return tr("Resume Capture");
    case Item::Kind::clearHistory:
        //: Status-bar menu: delete all clips
        return tr("Clear History…");
    case Item::Kind::quit:
        //: Status-bar menu: quit the app
        return tr("Quit Tovanel");
    }
    return QString();
}

QIcon StatusMenu::menuBarIcon()
{
    return StatusItem::normalIcon();
}

StatusMenu::StatusMenu(AppSettings& settings, ClipboardStore& store, Actions actions, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_store(store)
    , m_actions(std::move(actions))
    , m_statusItem(new StatusItem(this))
{ }

StatusMenu::~StatusMenu() = default;

void StatusMenu::configure()
{
    m_statusItem->setIcon(menuBarIcon(), QStringLiteral("Tovanel"));
    m_statusItem->setVisible(m_settings.showMenuBarIcon());
    connect(m_statusItem, &StatusItem::clicked, this, &StatusMenu::statusItemClicked);
    connect(m_statusItem, &StatusItem::menuAboutToShow, this, &StatusMenu::fillStatusMenu);
}

void StatusMenu::showCaptureState(bool capturing)
{
    if (capturing) {
        m_statusItem->setIcon(menuBarIcon(), QStringLiteral("Tovanel"));
    } else {
        //: Screen reader description of the tray icon while capture is paused. Keep the brand name Tovanel.
        m_statusItem->setIcon(StatusItem::pausedIcon(), tr("Tovanel (paused)"));
    }
}

void StatusMenu::statusItemClicked(bool controlHeld)
{
    // A secondary click opens the menu through the tray host; a Control-click opens it too.
    if (controlHeld) {
        m_statusItem->popUpMenu();
        return;
    }
    // A plain click toggles the popup: it hides a popup that is up and has the keyboard, and shows it otherwise.
    m_actions.togglePopup();
}

void StatusMenu::fillStatusMenu()
{
    using Kind = Item::Kind;
    // Rebuilt at every opening, so titles, check mark and shortcuts show the current state.
    QMenu* menu = m_statusItem->menu();
    menu->clear();
    const bool keepOpen = m_actions.popupModel().layers().keepWindowOpen();
    for (const Item& item : menuItems(m_settings.captureEnabled(), keepOpen)) {
        if (item.kind == Kind::separator) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(menuTitle(item));
        switch (item.kind) {
        case Kind::open:
            action->setIcon(symbol("window-new"));
            action->setShortcut(hotKeyMenuSequence(m_settings.hotKeyCombo()));
            connect(action, &QAction::triggered, this, &StatusMenu::menuOpen);
            break;
        case Kind::keepWindowOpen:
            action->setIcon(symbol("window-pin"));
            action->setCheckable(true);
            action->setChecked(item.flag);
            action->setShortcut(popupChordMenuSequence(m_settings.popupBindings().chord(PopupShortcut::keepOnTop)));
            connect(action, &QAction::triggered, this, &StatusMenu::menuToggleKeepOpen);
            break;
        case Kind::settings:
            action->setIcon(symbol("preferences-system"));
            action->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_Comma));
            connect(action, &QAction::triggered, this, &StatusMenu::menuSettings);
            break;
        case Kind::toggleCapture:
            action->setIcon(symbol(item.flag ? "media-playback-pause" : "media-playback-start"));
            connect(action, &QAction::triggered, this, &StatusMenu::menuTogglePause);
            break;
        case Kind::clearHistory:
            action->setIcon(symbol("edit-delete"));
            connect(action, &QAction::triggered, this, &StatusMenu::menuClearHistory);
            break;
        case Kind::quit:
            action->setIcon(symbol("application-exit"));
            connect(action, &QAction::triggered, this, &StatusMenu::menuQuit);
            break;
        case Kind::separator:
            break;
        }
        // The shortcuts are shown, never acted on outside the open menu. The menu shows the text after a tab in
        // place of Qt's own words for the shortcut.
        action->setShortcutContext(Qt::WidgetShortcut);
        if (!action->shortcut().isEmpty())
            action->setText(action->text() + QLatin1Char('\t') + menuShortcutText(action->shortcut()));
        readMenuEntryByTitle(action);
    }
}

void StatusMenu::menuOpen()
{
    m_actions.showPopup();
}

void StatusMenu::menuToggleKeepOpen()
{
    // Keep on Top floats the popup beside the other windows: chosen while the popup is hidden, it comes up with the
    // mode on; while it is up, the mode flips and the popup stays.
    PopupModel& model = m_actions.popupModel();
    if (!m_actions.popupVisible()) {
        model.layers().setKeepWindowOpen(true);
        m_actions.showPopup();
        return;
    }
    model.layers().setKeepWindowOpen(!model.layers().keepWindowOpen());
}

void StatusMenu::menuSettings()
{
    m_actions.openSettings();
}

void StatusMenu::menuTogglePause()
{
    // Only the setting changes: its observation applies the capture state, whoever changed it.
    m_settings.setCaptureEnabled(!m_settings.captureEnabled());
}

void StatusMenu::menuClearHistory()
{
    const bool confirmed = m_actions.confirmClearHistory ? m_actions.confirmClearHistory() : ClearHistoryAlert::ask();
    if (confirmed)
        m_store.bulkClear().clearAll();
}

void StatusMenu::menuQuit()
{
    QuitReason::note(QStringLiteral("Quit chosen in the tray menu"));
    if (m_actions.quit)
        m_actions.quit();
    else
        QCoreApplication::quit();
}

} // namespace tovanel
