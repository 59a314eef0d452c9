#pragma once

#include "core/keys/KeyChord.h"
#include "core/keys/KeyIdentity.h"
#include "core/keys/PopupKeyState.h"
#include "popup/model/keys/PopupKeyAction.h"

#include <Qt>

namespace tovanel {

class PopupBindings;
class PopupRootActions;
struct PopupRootState;

// The window a key press was typed in, as the routing cares about it.
enum class KeyWindowRole { none, popupPanel, lightbox, filePreview, other };

// One key press as Qt delivered it.
struct RoutedKeyPress {
    KeyWindowRole window = KeyWindowRole::none;
    int qtKey = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
    quint32 nativeScanCode = 0; // the X key code, for the layout's character

    // The press's chord: named keys from the key, else the typed character, replaced under Ctrl, Alt or Super by the
    // layout's ASCII character when it is not ASCII.
    KeyChord chord() const;
    // The characters the press typed, with a control character replaced by the key's own.
    QString charactersIgnoringModifiers() const;
    // What the press says about itself in the stored terms: the virtual key code of its X key code (0 when it has
    // none), the characters and ⌘ ⌥ ⌃ ⇧ (Ctrl, Alt, Super, Shift).
    KeyIdentity::KeyEventFacts facts() const;
    // A modifier or lock key pressed on its own. The window system reports it as a key press, but it only starts a
    // chord (Ctrl before the "?" that cycles the cheat sheet, before a Ctrl-click that marks a row): it never acts.
    bool isModifierKey() const;
};

// What the routing asks of the root view around it.
class PopupKeyRouterHost {
public:
    virtual ~PopupKeyRouterHost() = default;
    virtual PopupKeyState keyState() = 0;
    virtual const PopupBindings& bindings() const = 0;
    virtual void perform(const PopupKeyAction& action) = 0;
    // The keyboard takes over from the pointer: the last click stops being recent; with the pointer over the panel,
    // the pointer hides until it moves, hover waits for a real move and tool tips go.
    virtual void keyboardTakesOverFromPointer() = 0;
    virtual bool readOnlyTextHasSelection() const = 0;
    // Copies the selection of the focused read-only text view.
    virtual void copyReadOnlySelection() = 0;
    // The search field takes the keyboard before the key being routed is delivered, so that the key reaches it.
    virtual void focusSearchFieldNow() = 0;
};

// Decides for every key press of the application while the popup shows whether the popup claims it (resolves and
// performs an action, and the press goes no further) or lets it through to the focused control. Main thread only.
class PopupKeyRouter {
public:
    PopupKeyRouter(PopupKeyRouterHost& host, PopupRootState& state, PopupRootActions& actions);

    // True when the press was consumed.
    bool handleKeyDown(const RoutedKeyPress& press);

private:
    bool passOn(const PopupKeyState& state);

    PopupKeyRouterHost& m_host;
    PopupRootState& m_state;
    PopupRootActions& m_actions;
};

} // namespace tovanel
