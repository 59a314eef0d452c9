#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

namespace tovanel {

class FrontmostApplication;
class PopupPanel;
class WindowFocus;

// Whether the popup's panel has the keyboard, by the desktop's word where Qt's may be wrong, and asking for it again
// where the desktop refused it.
//
// On XWayland Qt may count the panel focused while the compositor kept the keyboard on a native window: sway, by
// default, answers the activation of a mapped window by marking it urgent, and the keys typed go on to the window in
// front. There the desktop's word (WindowFocus::ownWindowHasKeyboard) is read back: the panel is key only while Qt and
// the desktop both say so, and each change of that is told once. An activation of the mapped panel that the desktop
// has not granted within kGrantMs maps its window again, which such a compositor focuses; refused once more, that is
// logged. Where Qt's focus is the desktop's (X11), Qt's word is all there is.
//
// Main thread only.
class PanelKeyboard final : public QObject {
    Q_OBJECT

public:
    // How long an activation may take before the window is mapped again (sway answers at once, either way), and how
    // long the map may take to bring the keyboard.
    static constexpr int kGrantMs = 150;
    static constexpr int kMappedGrantMs = 1000;

    // Both outlive this object.
    PanelKeyboard(WindowFocus& focus, FrontmostApplication& frontmost, QObject* parent = nullptr);

    // Follows the panel's own key state (once, when it is made).
    void follow(PopupPanel& panel);
    bool isKey() const;
    // A show asked the desktop to activate the panel's window while it was mapped already: mapped again unless the
    // desktop gives it the keyboard in time, or `stillWanted` (asked at each step) turns false.
    void activationAsked(std::function<bool()> stillWanted);

Q_SIGNALS:
    void becameKey();
    void resignedKey();

private:
    std::optional<bool> desktopWord() const;
    void reconsider();
    void checkGrant(std::function<bool()> stillWanted, bool mappedAgain);

    WindowFocus& m_focus;
    QPointer<PopupPanel> m_panel;
    // Qt's word, as the panel last told it, and the state last told from here.
    bool m_panelSaysKey = false;
    bool m_told = false;
    // Raised with every activation asked: a check of an earlier one stops.
    quint64 m_request = 0;
};

} // namespace tovanel
