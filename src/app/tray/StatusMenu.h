#pragma once

#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

namespace tovanel {

class AppSettings;
class ClipboardStore;
class PopupModel;
class StatusItem;

// The tray item and its menu: the icon that shows whether capture runs, a click that toggles the popup, and the
// menu rebuilt at every opening (open, keep on top, settings, pause or resume, clear history, quit).
//
// Main thread only. The actions reach the popup through closures the controller fills.
class StatusMenu final : public QObject {
    Q_OBJECT

public:
    // One entry of the menu.
    struct Item {
        enum class Kind { keepWindowOpen, toggleCapture, open, settings, separator, clearHistory, quit };
        Kind kind;
        bool flag = false; // keepWindowOpen: the check mark; toggleCapture: capturing
        bool operator==(const Item&) const = default;
    };
    struct Actions {
        // The popup's model, built on first use.
        std::function<PopupModel&()> popupModel;
        std::function<bool()> popupVisible;
        // A plain click: hides a popup that is up and has the keyboard, shows it otherwise.
        std::function<void()> togglePopup;
        std::function<void()> showPopup;
        std::function<void()> openSettings;
        // Asks the user to confirm clearing the whole history (none: the clear-history alert, run modally).
        std::function<bool()> confirmClearHistory;
        // Ends the application (none: QCoreApplication::quit).
        std::function<void()> quit;
    };

    // Always eight entries: open, keep on top, settings, separator, pause/resume, clear history, separator, quit.
    static QList<Item> menuItems(bool capturing, bool keepOpen);
    static QString menuTitle(const Item& item);
    static QIcon menuBarIcon();

    StatusMenu(AppSettings& settings, ClipboardStore& store, Actions actions, QObject* parent = nullptr);
    ~StatusMenu() override;

    StatusItem& statusItem() const { return *m_statusItem; }
    // Shows the item as the settings say and answers its clicks and its menu.
    void configure();
    // The icon and its description follow whether capture runs.
    void showCaptureState(bool capturing);

    void statusItemClicked(bool controlHeld);
    void menuOpen();
    void menuToggleKeepOpen();
    void menuSettings();
    void menuTogglePause();
    void menuClearHistory();
    void menuQuit();

private:
    void fillStatusMenu();

    AppSettings& m_settings;
    ClipboardStore& m_store;
    Actions m_actions;
    StatusItem* m_statusItem = nullptr;
};

} // namespace tovanel
