#pragma once

#include "popup/views/root/PopupKeyRouter.h"

#include <QObject>
#include <QPointer>

class QWindow;

namespace tovanel {

class PopupRootView;

// The application-wide monitors of the popup, installed when the root view is shown and removed when it is hidden:
// every key press of the application goes through the key routing before any widget sees it (true consumes it);
// left presses and pointer moves in popup panels are watched; the search field's input-method text is mirrored.
class PopupEventMonitors final : public QObject {
    Q_OBJECT

public:
    explicit PopupEventMonitors(PopupRootView& root);
    ~PopupEventMonitors() override;

    void install();
    void remove();
    bool installed() const { return m_installed; }
    // How many times the monitors were installed (tests: once per show).
    int installCount() const { return m_installCount; }

    // The role of a window: the popup panel (a class test), the lightbox or file preview (by their "tovanelRole"
    // property), another window of ours, or none.
    static KeyWindowRole roleOf(QWindow* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The shown popup panel's window when `window` is the image window after it has gone; else none.
    QWindow* panelForKeyOfGoneImageWindow(QWindow* window) const;

    PopupRootView& m_root;
    bool m_installed = false;
    int m_installCount = 0;
};

} // namespace tovanel
