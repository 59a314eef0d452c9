#pragma once

#include "popup/model/values/PopupModelTypes.h"

#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

namespace tovanel {

// The views that pages and layers need. A page or layer is entered only while its view is installed: without one,
// the command that would open it does nothing, so that no state the user cannot see takes the keyboard or the mouse.
enum class PopupView : quint8 { detailPage, grid, lightbox, cheatSheet, addPicker, collectionEditor, contextEditor };

// What covers the list and what the window is asked to do: the page (list or one item's detail), the lightbox, the
// detail page's find text, the cheat sheet, the filter menu, which picker or editor is open, the Keep on Top mode,
// the share flow and the request to give the search field its focus back.
//
// The lowest of the popup model's owners: it reads no other. The open flags of the picker and the editors live here
// because other owners read them; the owner of each one's contents writes them.
//
// Main thread only. Each observed property has a change signal, emitted at every write, even of an equal value. Two
// writes have consequences beyond the layers, announced after the property's own signal and after the layers'
// own reaction: `routeSwitched` when the page actually changed, `filterMenuOpened` when the filter menu opens.
class PopupLayers : public QObject {
    Q_OBJECT

public:
    using Route = PopupRoute;

    explicit PopupLayers(QObject* parent = nullptr);

    // --- Installed views: every one until the window declares its own (a model without a window opens them all). ---
    void clearInstalledViews();
    void installView(PopupView view);
    bool hasView(PopupView view) const;

    // --- Observed properties ---
    const Route& route() const;
    // Writes the page; when it changed, closes the layers that belong to the page left, then emits routeSwitched.
    // An item's page without the detail view installed is refused.
    void setRoute(Route route);
    bool routeChangeIsHeal() const; // the next route change repairs a page that lost its item
    void setRouteChangeIsHeal(bool heal);
    bool lightboxOpen() const; // the image lightbox is shown
    void setLightboxOpen(bool value);
    // The detail page's find text; absent while its find bar is closed. Line breaks are taken out after the write.
    const std::optional<QString>& detailFindQuery() const;
    void setDetailFindQuery(std::optional<QString> value);
    const std::optional<QString>& detailFindLastNeedle() const; // the find text last searched for in the detail page
    void setDetailFindLastNeedle(std::optional<QString> value);
    bool cheatSheetOpen() const; // the cheat sheet is shown; opening it picks the tier from the page
    void setCheatSheetOpen(bool value);
    CheatSheetTier cheatSheetTier() const; // how much the cheat sheet shows
    void setCheatSheetTier(CheatSheetTier value);
    bool filterMenuOpen() const; // the filter dropdown is open
    void setFilterMenuOpen(bool value);
    bool addPickerOpen() const; // the add-to-collection picker is open
    void setAddPickerOpen(bool value);
    const std::optional<QUuid>& editingNoteID() const; // the item whose note is edited in its row
    void setEditingNoteID(std::optional<QUuid> value);
    bool collectionEditorOpen() const;
    void setCollectionEditorOpen(bool value);
    bool contextEditorOpen() const;
    void setContextEditorOpen(bool value);
    bool keepWindowOpen() const; // the Keep on Top mode
    void setKeepWindowOpen(bool value);
    qint64 searchFocusHealRequest() const; // incremented to give the search field focus back
    void setSearchFocusHealRequest(qint64 value);

    // --- Plain fields ---
    bool shareFlowActive() const;
    void setShareFlowActive(bool active);
    void endShareFlow();

    // --- Operations: each writes only on change, so closing a closed layer disturbs no reader. ---
    void closeLightbox();
    void closeCheatSheet();
    void cycleCheatSheetTier();
    void applyKeepWindowOpen(bool value);
    bool isShowingDetail() const;
    bool isEditingNote() const;
    // The editors, the picker, the cheat sheet and the filter menu; the lightbox and the share picker do not count:
    // the list behind them still takes hover.
    bool hasModalOverlay() const;
    // Whether opening the layer of `view` is refused: opening one without its view installed.
    bool refusesOpening(PopupView view, bool opening) const;
    // Gives the search field its focus back when nothing else holds the keyboard on the list page.
    void requestSearchFocusHeal(bool responderIsTextView, bool panelVisible, bool panelIsKey);

    // Receives the name of each page-switch span ("detail", "detail-back", "editor", "ctx-editor"); the controller
    // hands it to the performance log, which reports the first frame after the next paint.
    void setPerfSpanHook(std::function<void(const QString&)> hook);
    void reportPerfSpan(const QString& name) const;

Q_SIGNALS:
    void routeChanged();
    void routeChangeIsHealChanged();
    void lightboxOpenChanged();
    void detailFindQueryChanged();
    void detailFindLastNeedleChanged();
    void cheatSheetOpenChanged();
    void cheatSheetTierChanged();
    void filterMenuOpenChanged();
    void addPickerOpenChanged();
    void editingNoteIDChanged();
    void collectionEditorOpenChanged();
    void contextEditorOpenChanged();
    void keepWindowOpenChanged();
    void searchFocusHealRequestChanged();
    // The page changed from `previous`; emitted after routeChanged and after the layers of the page left closed.
    void routeSwitched(const PopupRoute& previous);
    // The filter menu was opened; emitted after filterMenuOpenChanged.
    void filterMenuOpened();

private:
    void assertMainThread() const;
    void routeDidChange(const Route& previous);
    void stripDetailFindLineBreaks();

    Route m_route;
    bool m_routeChangeIsHeal = false;
    bool m_lightboxOpen = false;
    std::optional<QString> m_detailFindQuery;
    std::optional<QString> m_detailFindLastNeedle;
    bool m_cheatSheetOpen = false;
    CheatSheetTier m_cheatSheetTier = CheatSheetTier::Essentials;
    bool m_filterMenuOpen = false;
    bool m_addPickerOpen = false;
    std::optional<QUuid> m_editingNoteID;
    bool m_collectionEditorOpen = false;
    bool m_contextEditorOpen = false;
    bool m_keepWindowOpen = false;
    qint64 m_searchFocusHealRequest = 0;
    bool m_shareFlowActive = false;
    std::function<void(const QString&)> m_perfSpanHook;
    quint32 m_installedViews = ~quint32(0);
};

} // namespace tovanel
