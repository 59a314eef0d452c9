#pragma once

#include <QObject>

#include <functional>

namespace tovanel {

class HintCenter;
class SearchFocusKeeper;
struct PopupRootContext;

// The root view's reactions to its model and settings. A new store version refreshes the scope's results (and shows
// the cheat sheet again over a route the model healed); a dismissal sweep closes the cheat sheet and the filter
// menu, the hint and text editing; the lightbox follows its flag; a change of route closes the side preview, resets
// the detail page's state and hands the search focus on; the editors, the add picker and inline notes move the
// search focus. Whatever they show or hide is redrawn through the root view's hooks. The store version last seen is
// its own.
class PopupModelReactions final : public QObject {
public:
    struct Hooks {
        std::function<void()> updateFooter;
        std::function<void()> updatePages;
        std::function<void()> refreshLayers;
    };

    PopupModelReactions(const PopupRootContext& context, SearchFocusKeeper& focus, HintCenter& hints, Hooks hooks);

private:
    void connectModel();
    void storeVersionChanged();
    void dismissalSwept();
    void syncLightbox();
    void routeChanged();

    const PopupRootContext& m_context;
    SearchFocusKeeper& m_focus;
    HintCenter& m_hints;
    Hooks m_hooks;
    qint64 m_seenStoreVersion = -1;
};

} // namespace tovanel
