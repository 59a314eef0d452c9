#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <functional>

namespace tovanel {

class PopupActionsHost;

// Giving the keyboard back to the search field: the rule that decides when it may take it back, the routine that
// gives it back, and the popup panel's handlers for gaining and losing the keyboard. Its own state is the window that
// last had the keyboard, followed through Qt's focus window when asked.
//
// Main thread only.
class SearchRefocus final : public QObject {
    Q_OBJECT

public:
    // `inputMethodPanelVisible`: the input method's candidate window is on screen. With `followFocusWindow`, Qt's
    // focus window changes reach focusWindowChanged for as long as this object lives.
    SearchRefocus(PopupActionsHost& host, std::function<bool()> inputMethodPanelVisible, bool followFocusWindow,
        QObject* parent = nullptr);

    // Whether the search field may take the keyboard back now.
    bool searchRefocusAllowed();
    // Gives the search field the keyboard; callers check searchRefocusAllowed first.
    void refocusSearch();
    // Focuses the search field when the list shows and refocus is allowed.
    void focusSearchIfListed();
    // Qt's focus window changed: the popup panel losing it resigns, gaining it becomes key; other windows are
    // ignored.
    void focusWindowChanged(QWindow* window);
    // The key-window handlers; each acts only when the window is the popup panel's.
    void panelDidBecomeKey(QWindow* window);
    void panelDidResignKey(QWindow* window);
    void releaseFieldEditorOnDetail();

private:
    bool isPopupPanelWindow(QWindow* window) const;

    PopupActionsHost& m_host;
    std::function<bool()> m_inputMethodPanelVisible;
    QPointer<QWindow> m_keyWindow;
};

} // namespace tovanel
