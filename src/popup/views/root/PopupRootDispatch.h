#pragma once

#include "popup/model/keys/PopupKeyAction.h"
#include "popup/views/root/PopupRootPorts.h"

#include <functional>

namespace tovanel {

// Which of the root view's own state a dispatch changed, so the root view can announce it.
enum class RootStateChange {
    detailNoteFocused,
    detailFindFocused,
    detailFindNav,
    detailFindSelectAllNonce,
    detailScrollActivity,
    detailMetaScrollActivity,
    detailNoteFocusNonce,
    beginContentEditNonce,
    detailActiveColumn,
};

// Carries out one resolved key action on the popup: the model, the root view's state, the popup actions, the
// settings and the controller's callbacks. The resolver has already decided what the key means here; an action with
// nothing to act on does nothing. Main thread only.
class PopupRootDispatch {
public:
    PopupRootDispatch(PopupRootState& state, PopupRootModelPort& model, PopupRootActions& actions,
        PopupRootEnvironment& environment, const PopupRootCallbacks& callbacks);

    // Called after each change of the root view's own state.
    std::function<void(RootStateChange)> onStateChange;

    void perform(const PopupKeyAction& action);

    // The row-level operations the list, the grid and the dispatch share.
    void activate(const ClipboardEntry& entry); // copy or paste, as the Return setting says
    void activateSelection(); // Return: one clip, or a bulk paste of the marked ones
    void pasteActiveEntry();
    void copyImageOfActiveEntry();
    bool moveSelectedPin(int offset);
    bool moveSelectedPinToEnd(bool toTop);
    void bumpDetailScrollActivity(DetailScrolled scrolled);

private:
    void changed(RootStateChange change);
    void closeOpenFilterMenu();
    void scrollDetail(int amount, DetailScrollMode mode);
    DetailColumn nextDetailColumn() const;
    bool pinMoveAllowed(QUuid& selected) const;

    PopupRootState& m_state;
    PopupRootModelPort& m_model;
    PopupRootActions& m_actions;
    PopupRootEnvironment& m_environment;
    const PopupRootCallbacks& m_callbacks;
};

} // namespace tovanel
