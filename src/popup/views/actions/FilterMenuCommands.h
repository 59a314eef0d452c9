#pragma once

#include "core/rules/AppContext.h"
#include "core/rules/SmartCollection.h"
#include "popup/model/header/FilterMenuSession.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace tovanel {

class PopupActionsHost;
class PopupKeyAction;

// The filter bar's two menus from the root view's side: opening, switching and closing them, the keyboard inside them
// (highlight moves, commits, picks by number, cycling collections) and the clip count of the paste-target row. The
// menu's state is the host's `FilterMenuSession`; its own is the count of paste-target counts computed on a later turn.
//
// Main thread only. Deferred blocks run on a later turn of the event loop, bound to the host's deferral context, and
// read their state again when they run.
class FilterMenuCommands final : public QObject {
    Q_OBJECT

public:
    // Above this many history items the paste-target row's count is computed on a later turn.
    static constexpr qint64 kDeferredTargetCountThreshold = 20000;
    // The rows of the types menu: all kinds first, then the kinds in the filter's case order.
    static constexpr int kTypesMenuRowCount = 7;

    // `suppressHoverUntilMouseMoves`: the keyboard took over, hover effects stay off until the mouse moves.
    FilterMenuCommands(
        PopupActionsHost& host, std::function<void()> suppressHoverUntilMouseMoves, QObject* parent = nullptr);

    void setFilterMenu(FilterMenu menu);
    void toggleFilterMenu(FilterMenu menu);
    void closeFilterMenu(bool animated, bool focusSearch);
    void moveMenuHighlight(int delta);
    void commitMenuHighlight();
    void pickMenuCollection(int number);
    void cycleMenuCollection(int delta);
    void refreshMenuTargetCount();
    // The overlay's report that the paste target changed while a menu is shown.
    void filterMenuTargetChanged();
    int menuRowCount();
    bool menuShowsTargetRow();
    QList<SmartCollection> visibleMenuCollections();
    int initialMenuHighlight(FilterMenu menu);
    std::optional<int> computeMenuTargetCount(const std::optional<AppContext>& context, const QString& bundleID);
    // The menu's share of the root view's action performer: performs the key actions a filter menu takes (close,
    // the collections menu's toggle, new collection, picks, type filters, the scope chords, cycling, highlight moves,
    // commit, consume) and tells whether the action was one of them.
    bool performFilterMenuAction(const PopupKeyAction& action);
    // How many deferred paste-target counts were computed (tests and the benchmark).
    qint64 deferredTargetCountsApplied() const { return m_deferredTargetCountsApplied; }

private:
    void closeMenuNow(bool animated);
    void applyDeferredMenuTargetCount(const std::optional<AppContext>& context, const QString& bundleID);
    int menuRowBase();

    PopupActionsHost& m_host;
    std::function<void()> m_suppressHoverUntilMouseMoves;
    qint64 m_deferredTargetCountsApplied = 0;
};

} // namespace tovanel
