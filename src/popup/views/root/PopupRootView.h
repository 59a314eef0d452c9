#pragma once

#include "popup/views/list/ListInputs.h"
#include "popup/views/root/PopupKeyRouter.h"
#include "popup/views/root/PopupRootChrome.h"
#include "popup/views/root/PopupRootContext.h"
#include "popup/views/root/PopupRootDispatch.h"
#include "popup/views/root/PopupRootServices.h"
#include "popup/views/root/SourceAppTallies.h"

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <memory>
class QVBoxLayout;

namespace tovanel {

class AppSettings;
class FilterControlsBar;
class FilterMenuOverlay;
class FilterMenuSession;
class FooterBar;
class HintCenter;
class HistoryList;
class PasteTargetTracker;
class PopupActionsPort;
class PopupEventMonitors;
class PopupFooterShell;
class ToastOverlay;
class PopupModel;
class PopupModelPort;
class PopupModelReactions;
class PopupPointerHandler;
class PopupRootEnvironmentImpl;
class SearchComposition;
class SearchFocusKeeper;
class SidePreviewArmer;

// The one view that fills the popup panel: the card's chrome, the page stack's three bands (header, content,
// footer), the layers above them in a fixed order, and everything that turns keys into actions: the key state, the
// routing of every key press while the popup shows, the dispatch of actions. It wires its collaborators, which share
// `PopupRootContext`: the focus keeper keeps the keyboard in the search field whenever the user expects it, the
// pointer handler hides and shows the pointer and watches presses on the panel, the composition mirrors the input
// method's text into the query, the model reactions turn the model's changes into focus moves and redraws, and the
// event monitors, installed while the view shows, feed them and the key routing.
//
// Layers, back to front: background, main column, toast, collection editor, context editor, add picker, filter
// dropdown, hint bubble, rim. Each layer is a child widget filled in by its own view; while any modal layer is open
// the main column takes no mouse events. Main thread only.
class PopupRootView final : public QWidget, public PopupKeyRouterHost {
    Q_OBJECT

public:
    enum class Layer { toast, collectionEditor, contextEditor, addPicker, filterDropdown, hintBubble };
    static constexpr int kLayerCount = 6;

    // How a layer is managed: shown, hidden and sized by the root view; sized only (the layer draws nothing while
    // it has nothing to show); or left to itself (only raised in order).
    enum class LayerMode { whileShown, fullSize, selfManaged };

    PopupRootView(PopupModel& model, AppSettings& settings, PasteTargetTracker* pasteTracker,
        PopupRootCallbacks callbacks, PopupRootServices services = {}, QWidget* parent = nullptr);
    ~PopupRootView() override;

    PopupModel& model() const { return m_model; }
    AppSettings& settings() const { return m_settings; }
    PopupRootState& state() { return m_state; }
    const PopupRootCallbacks& callbacks() const { return m_callbacks; }
    FilterMenuSession& menuSession() const { return *m_session; }

    // The popup actions the dispatch calls: the popup's action handlers unless a test gives its own (not owned).
    void setActions(PopupRootActions* actions);
    PopupRootActions& actions() const { return *m_context.actions; }
    PopupActionsPort& actionsPort() const { return *m_actionsPort; }
    PopupRootEnvironmentImpl& environment() const { return *m_environment; }

    // The page stack's bands: the header shell with the filter bar, the history list, the footer shell with the
    // footer bar. The detail page's bands join them when it is built.
    QWidget* mainColumn() const { return m_column; }
    QWidget* header() const { return m_header; }
    FilterControlsBar* filterBar() const { return m_filterBar; }
    HistoryList* list() const { return m_list; }
    PopupFooterShell* footer() const { return m_footer; }
    FooterBar* footerBar() const { return m_footerBar; }
    ToastOverlay* toastOverlay() const { return m_toast.get(); }
    FilterMenuOverlay* menuOverlay() const { return m_menuOverlay; }
    // The search field the focus rules give the keyboard to.
    QLineEdit* searchField() const { return m_context.searchField; }

    // The later pages and bands, seams their own views fill: the detail page (its top bar over the filter bar, its
    // body in place of the list, its footer over the footer bar), the grid (in place of the list while the grid is
    // shown and there are results) and the scope bar (above the list while it has chips). Not owned before given.
    struct DetailPageViews {
        QWidget* topBar = nullptr;
        QWidget* body = nullptr;
        QWidget* footer = nullptr;
    };
    void setDetailPage(const DetailPageViews& views);
    void setGrid(QWidget* grid);
    // What the list and the grid given to setGrid do with an item: the root view's actions, the same for both, and
    // the reports each makes of its own (the list's rows, the grid's selected tile).
    ListCallbacks listCallbacks();
    ListCallbacks gridCallbacks();
    void setScopeBar(QWidget* bar, std::function<bool()> hasChips);
    // Shows the page of the route and the list or the grid; called on every change they depend on.
    void updatePages();
    // Whether a change of route plays its transition (the popup's animations armed, motion not reduced).
    bool routeAnimated() const;

    // Puts a view into a layer and raises the layers in their order.
    void setLayerWidget(Layer layer, QWidget* widget, LayerMode mode = LayerMode::whileShown);
    QWidget* layerWidget(Layer layer) const;
    // Whether the layer's condition holds now.
    bool layerShown(Layer layer) const;
    // Whether a modal layer's view is on screen (editors, picker, filter dropdown).
    bool modalLayerShown() const;

    // The cheat sheet's window exists: its chord and the footer's "?" button open it from now on.
    void setCheatSheetAvailable();

    // Chrome: the opaque card with a shaped window when there is no compositing manager.
    void setCompositingAvailable(bool available);
    bool compositingAvailable() const { return m_compositing; }
    PopupRootChrome chrome() const;

    // Key handling.
    void perform(const PopupKeyAction& action);
    PopupKeyState keyState() override;
    bool textEditorHasFocus() const;
    bool readOnlyTextHasSelection() const override;
    PopupKeyRouter& router() { return *m_router; }
    PopupRootDispatch& dispatch() { return *m_dispatch; }
    bool showsGrid() const;
    HintCenter* hintCenter() const { return m_hintCenter; }
    // Decides when the side preview shows for the row the pointer or the keyboard rests on (`onSidePreview`).
    SidePreviewArmer& sidePreviewArmer() const { return *m_sidePreviewArmer; }

    // The collaborators: the search field's focus, the pointer over the panel, the input method's text in the
    // field, and the application-wide monitors that feed them.
    SearchFocusKeeper& focusKeeper() const { return *m_focus; }
    PopupPointerHandler& pointer() const { return *m_pointer; }
    SearchComposition& composition() const { return *m_composition; }
    PopupEventMonitors* monitors() const { return m_monitors.get(); }

    // The source applications of the whole history, for the context editor.
    QList<SourceAppTally> historyAppTallies() const;

    // Whether the optional diagnostic lines are written; the process-wide switch unless a test sets one.
    std::function<bool()> diagnosticsProbe;

Q_SIGNALS:
    // One of the root view's own states changed (request counters, focus states, the detail column).
    void stateChanged(tovanel::RootStateChange change);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    // PopupKeyRouterHost
    const PopupBindings& bindings() const override;
    void keyboardTakesOverFromPointer() override;
    void copyReadOnlySelection() override;
    void focusSearchFieldNow() override;

    void buildBands();
    // The actions on an item that the list's rows and the grid's tiles share.
    ListCallbacks itemCallbacks();
    // The environment every popup view reads: scale, accent, theme tokens, the hint centre, no pointing hand, the
    // model's animations; the scheme and reduce motion come from above.
    void applyEnvironment();
    void updateFooter();
    void layoutLayers();
    void refreshLayers();
    void updateWindowShape();

    PopupModel& m_model;
    AppSettings& m_settings;
    PopupRootCallbacks m_callbacks;
    PopupRootState m_state;
    PopupRootContext m_context;
    std::unique_ptr<PopupModelPort> m_modelPort;
    std::unique_ptr<FilterMenuSession> m_session;
    std::unique_ptr<PopupActionsPort> m_actionsPort;
    std::unique_ptr<PopupRootEnvironmentImpl> m_environment;
    std::unique_ptr<PopupRootDispatch> m_dispatch;
    std::unique_ptr<PopupKeyRouter> m_router;
    std::unique_ptr<PopupPointerHandler> m_pointer;
    std::unique_ptr<SearchComposition> m_composition;
    std::unique_ptr<SearchFocusKeeper> m_focus;
    std::unique_ptr<PopupEventMonitors> m_monitors;
    std::unique_ptr<SidePreviewArmer> m_sidePreviewArmer;

    QWidget* m_column = nullptr;
    QVBoxLayout* m_columnLayout = nullptr;
    QWidget* m_header = nullptr;
    QWidget* m_contentArea = nullptr;
    QVBoxLayout* m_contentLayout = nullptr;
    DetailPageViews m_detail;
    QPointer<QWidget> m_grid;
    QPointer<QWidget> m_scopeBar;
    std::function<bool()> m_scopeBarHasChips;
    FilterControlsBar* m_filterBar = nullptr;
    HistoryList* m_list = nullptr;
    PopupFooterShell* m_footer = nullptr;
    FooterBar* m_footerBar = nullptr;
    std::unique_ptr<ToastOverlay> m_toast;
    FilterMenuOverlay* m_menuOverlay = nullptr;
    QPointer<QWidget> m_layers[kLayerCount];
    LayerMode m_layerModes[kLayerCount] {};
    QWidget* m_rim = nullptr;
    HintCenter* m_hintCenter = nullptr;

    bool m_compositing = false;
    // Last: it goes first, before anything its reactions touch.
    std::unique_ptr<PopupModelReactions> m_reactions;
};

} // namespace tovanel
