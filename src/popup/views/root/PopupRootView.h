#pragma once

#include "popup/views/root/PopupKeyRouter.h"
#include "popup/views/root/PopupRootChrome.h"
#include "popup/views/root/PopupRootDispatch.h"
#include "popup/views/root/SourceAppTallies.h"

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <memory>
class QVBoxLayout;

namespace tovanel {

class AppSettings;
class PasteTargetTracker;
class PopupEventMonitors;
class PopupModel;
class PopupModelPort;
class PopupRootEnvironmentImpl;

// The one view that fills the popup panel: the card's chrome, the page stack's three bands (header, content,
// footer), the layers above them in a fixed order, and everything that turns keys into actions: the key state, the
// routing of every key press while the popup shows, the dispatch of actions, and the focus rules that keep the
// keyboard in the search field whenever the user expects it.
//
// Layers, back to front: background, main column, toast, collection editor, context editor, add picker, filter
// dropdown, hint bubble, rim. Each layer is a child widget filled in by its own view; while any modal layer is open
// the main column takes no mouse events. Main thread only.
class PopupRootView final : public QWidget, public PopupKeyRouterHost {
    Q_OBJECT

public:
    enum class Layer { toast, collectionEditor, contextEditor, addPicker, filterDropdown, hintBubble };
    static constexpr int kLayerCount = 6;

    PopupRootView(PopupModel& model, AppSettings& settings, PopupRootCallbacks callbacks, QWidget* parent = nullptr);
    ~PopupRootView() override;

    PopupModel& model() const { return m_model; }
    AppSettings& settings() const { return m_settings; }
    PopupRootState& state() { return m_state; }
    const PopupRootCallbacks& callbacks() const { return m_callbacks; }
    void setPasteTracker(PasteTargetTracker* tracker);

    // The popup actions; the root view's own stand-in until they are given. Not owned.
    void setActions(PopupRootActions* actions);
    PopupRootActions& actions() const { return *m_actions; }
    PopupRootEnvironmentImpl& environment() const { return *m_environment; }

    // The page stack's bands. The header band holds the search field ("Search clipboard…") until the header fills
    // it; the content band a plain list of the rows until the list fills it.
    void setHeader(QWidget* header);
    void setContent(QWidget* content);
    void setFooter(QWidget* footer);
    QWidget* header() const { return m_header; }
    QWidget* content() const { return m_content; }
    // The search field the focus rules give the keyboard to.
    void setSearchField(QLineEdit* field);
    QLineEdit* searchField() const { return m_searchField; }

    // Puts a view into a layer; the root view shows it while the layer's condition holds and raises it in order.
    void setLayerWidget(Layer layer, QWidget* widget);
    QWidget* layerWidget(Layer layer) const;
    // Whether the layer's condition holds now.
    bool layerShown(Layer layer) const;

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

    // Focus.
    void setSearchFocused(bool focused);
    void completeBackRefocus(int generation);
    bool searchRefocusAllowedStandIn() const;
    void refocusSearchStandIn();
    void endTextEditingStandIn();
    // The back-refocus delay in milliseconds: 300 while the route animates, else 0.
    int backRefocusDelayMs() const;
    bool monitorsInstalled() const { return m_state.monitorsInstalled; }
    PopupEventMonitors* monitors() const { return m_monitors.get(); }

    // The source applications of the whole history, for the context editor.
    QList<SourceAppTally> historyAppTallies() const;

    // The mouse monitor: true when the press was consumed.
    bool handlePanelMousePress(const QPoint& windowPos);
    void handlePanelMouseMove();
    // The input-method mirror: the search field's text with its preedit part.
    void handleSearchComposition(const QString& preedit);
    bool searchFieldComposing() const { return !m_searchPreedit.isEmpty(); }
    // The pointer hidden until it moves (a blank override cursor) is taken back at the next move.
    void restoreArrowAfterInlineNote();

Q_SIGNALS:
    // One of the root view's own states changed (request counters, focus states, the detail column).
    void stateChanged(tovanel::RootStateChange change);
    void searchFocusedChanged(bool focused);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class StandInActions;

    // PopupKeyRouterHost
    const PopupBindings& bindings() const override;
    void keyboardTakesOverFromPointer() override;
    void copyReadOnlySelection() override;

    void connectModel();
    void layoutLayers();
    void refreshLayers();
    void updateWindowShape();
    void installEventMonitors();
    void removeEventMonitors();
    void handleRouteChange();
    void handleStoreVersionChange();
    void handleDismissalSweep();
    void handleSearchFocusHeal();
    void handleInlineNoteChange();
    void syncLightbox();
    void onFocusWindowChanged();
    QWidget* panelWindow() const;

    PopupModel& m_model;
    AppSettings& m_settings;
    PopupRootCallbacks m_callbacks;
    PopupRootState m_state;
    std::unique_ptr<PopupModelPort> m_modelPort;
    std::unique_ptr<StandInActions> m_standInActions;
    PopupRootActions* m_actions = nullptr;
    std::unique_ptr<PopupRootEnvironmentImpl> m_environment;
    std::unique_ptr<PopupRootDispatch> m_dispatch;
    std::unique_ptr<PopupKeyRouter> m_router;
    std::unique_ptr<PopupEventMonitors> m_monitors;

    QWidget* m_column = nullptr;
    QVBoxLayout* m_columnLayout = nullptr;
    QPointer<QWidget> m_header;
    QPointer<QWidget> m_content;
    QPointer<QWidget> m_footer;
    QPointer<QLineEdit> m_searchField;
    QPointer<QWidget> m_layers[kLayerCount];
    QWidget* m_rim = nullptr;

    bool m_compositing = false;
    bool m_wasList = true;
    qint64 m_seenStoreVersion = -1;
    bool m_editingWasOpen = false;
    bool m_contextEditorWasOpen = false;
    int m_refocusGeneration = 0;
    QString m_searchPreedit;
    bool m_pointerHidden = false;
};

} // namespace tovanel
