#pragma once

// The desktop around tovanel in the end-to-end tests: a tray host, windows found and clicked with xdotool, and the
// words on screen read back with text recognition (the only way to see what a menu or an alert of another process
// shows).

#include <QImage>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace tovanel::e2e {

class TovanelProcess;

// trayer as the desktop's status area (XEmbed system tray), started for one test.
class TrayHost {
public:
    TrayHost();
    ~TrayHost();
    // Waits until the tray selection (_NET_SYSTEM_TRAY_S0) has an owner.
    bool waitUntilReady(int timeoutMs);

private:
    std::unique_ptr<QProcess> m_process;
};

// A compositing manager (xcompmgr) on the test desktop while it lives: windows are then drawn translucent and faded
// as on a composited desktop. Applications decide at start whether one runs: start it first.
class CompositingManager {
public:
    CompositingManager();
    // Stops it and waits until the desktop is without one again, so later cases see the plain desktop.
    ~CompositingManager();
    // Waits until the compositing selection (_NET_WM_CM_S0) has an owner.
    bool waitUntilReady(int timeoutMs);

private:
    std::unique_ptr<QProcess> m_process;
};

// xdotool with the arguments; its standard output, or nothing when it failed.
std::optional<QString> xdotool(const QStringList& arguments, int timeoutMs = 10000);

// The visible windows of a process, as xdotool finds them by _NET_WM_PID.
QList<quint64> visibleWindowsOf(qint64 pid);
// The first visible window of a process once it has one within the time (a tray-only start: its status item), else 0.
quint64 waitForFirstWindowOf(qint64 pid, int timeoutMs);
// A window's place on the screen.
std::optional<QRect> windowGeometry(quint64 window);
// Whether the window is shown, framed by the window manager and at rest (two readings of its place agree) within the
// time: a new window's first place is not where the window manager puts it, and a busy one takes its time.
bool waitUntilWindowPlaced(quint64 window, int timeoutMs = 20000);

// The window that has the keyboard now.
std::optional<quint64> activeWindow();
// Whether the window manager stacks the window above the other (_NET_CLIENT_LIST_STACKING, bottom first); false when
// it lists either not.
bool stackedAbove(quint64 window, quint64 other);
// The process's visible window that has the keyboard, once one has it; absent when none has it in time.
std::optional<quint64> waitForActiveWindowOf(qint64 pid, int timeoutMs = 20000);
// A visible window of the process other than the given one (a menu or a dialog over it), once one shows; absent when
// none shows in time.
std::optional<quint64> waitForOtherWindowOf(qint64 pid, quint64 besides, int timeoutMs = 20000);
// A click of the mouse button (1 left, 3 right) at a point of the screen.
void clickAt(const QPoint& point, int button = 1);
// What the window manager's close button sends the window: WM_DELETE_WINDOW in a WM_PROTOCOLS message.
bool sendCloseRequest(quint64 window);
// A visible window of the process that is none of `known`, once one shows; absent when none shows in time.
std::optional<quint64> waitForNewWindow(qint64 pid, const QList<quint64>& known, int timeoutMs = 20000);
// Whether the window is no longer among the process's visible windows within the time.
bool waitUntilWindowHidden(qint64 pid, quint64 window, int timeoutMs = 20000);

// Presses a key chord (xdotool's names), then leaves the application the given time to act on it.
void pressKeys(const QString& chord, int settleMs);
// Types the text a key every 40 ms, then leaves the application the given time to act on it.
void typeText(const QString& text, int settleMs);

// What a rectangle of the screen shows now; null when the display cannot be read.
QImage screenPicture(const QRect& area);

// One word read off the screen, with its place in screen coordinates.
struct ScreenWord {
    QString text;
    QRect box;
};
// Drags an item of tovanel's (run with TOVANEL_DIAG=1) with the left button from one point to another as a hand
// would: past the start-drag distance in small steps, then, once tovanel says its drag runs, over the target, where
// the button is released once the target has taken the drag. True when tovanel saw the drop taken; otherwise the
// step that did not come is in `why`.
bool drag(TovanelProcess& tovanel, const QPoint& from, const QPoint& to, QString* why);
// A point of a window's frame that the popup's frame does not cover: the window manager places new windows by what
// the session opened before, so a target window may lie partly under the popup.
QPoint dropPoint(const QRect& target, const std::optional<QRect>& popup);
// The words shown in a rectangle of the screen, read with text recognition.
QList<ScreenWord> readScreenWords(const QRect& area);
// The words shown in a rectangle of the screen once one of them is the given word (as findWord compares), read again
// until it shows or the time is up, then as last read: a window draws what it was told a moment later, and later
// still on a busy machine.
QList<ScreenWord> readScreenWordsShowing(const QRect& area, const QString& word, int timeoutMs = 20000);
// The words a window shows now, read with text recognition; none when it has no place on the screen.
QStringList windowWords(quint64 window);
// The words joined with spaces.
QString joinedWords(const QList<ScreenWord>& words);
// Lower-case letters and digits only, for comparing recognised text with what was drawn.
QString lettersAndDigits(const QString& text);
// Whether some stretch of the haystack differs from the needle by at most the given number of edits (characters
// inserted, removed or replaced): recognition misreads a letter now and then.
bool containsApproximately(const QString& haystack, const QString& needle, int maxEdits);
// The first word whose letters and digits equal the given word's; absent when none does.
std::optional<ScreenWord> findWord(const QList<ScreenWord>& words, const QString& word);

} // namespace tovanel::e2e
