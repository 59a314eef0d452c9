#pragma once

#include "core/ClipboardFilter.h"
#include "core/rules/AppContext.h"
#include "paste/PasteTargetApp.h"
#include "popup/model/header/FilterMenuSession.h"
#include "popup/views/header/FilterMenuPlacement.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QVariantAnimation;

namespace tovanel {

class AppSettings;
class DropdownPanelChrome;
class FadeSnapshot;
class PasteTargetTracker;
class PopupModel;
class TypeMenu;

// What the collections panel is given by the overlay on every change.
struct CollectionsPanelInputs {
    bool isOpen = false;
    int highlight = -1; // -1 while closed
    QString filterText;
    double maxHeight = 0;
    std::optional<PasteTargetApp> targetApp;
    std::optional<AppContext> targetContext;
    std::optional<int> targetCount; // worked out only while the collections menu is open
    bool targetSelected = false;
};

// The open dropdown panel over the popup's content: the type menu under the Types button and the collections panel
// (set by its owner) under the Collections button. Both stay mounted; the open one is shown by opacity over the menu
// curve (at once under reduce motion or while animations are not armed), a closed one is transparent for the mouse
// and hidden from accessibility. While a menu is open the rest of the overlay is a backdrop whose click closes it;
// with no menu open the overlay lets every click through.
//
// The root view lays it full size over its content, hands it the buttons' rectangles (in the overlay's parent's
// coordinates) and the callbacks; the collections panel's own callbacks go from the root view to that panel.
class FilterMenuOverlay final : public QWidget {
    Q_OBJECT

public:
    struct Callbacks {
        std::function<void(ClipboardFilter)> onSelectType;
        // The backdrop was clicked.
        std::function<void()> onClose;
        // The paste target's application changed (not its name alone, not the first one seen).
        std::function<void()> onTargetHop;
    };

    FilterMenuOverlay(PopupModel& model, AppSettings& settings, FilterMenuSession& session,
        PasteTargetTracker* pasteTracker, Callbacks callbacks, QWidget* parent = nullptr);

    void setAnchors(const DropdownAnchors& anchors);
    const DropdownAnchors& anchors() const { return m_anchors; }

    TypeMenu* typeMenu() const { return m_typeMenu; }

    // The collections dropdown, built elsewhere on the dropdown chrome; `update` receives its inputs.
    void setCollectionsPanel(DropdownPanelChrome* panel, std::function<void(const CollectionsPanelInputs&)> update);
    DropdownPanelChrome* collectionsPanel() const { return m_collectionsPanel; }
    CollectionsPanelInputs collectionsInputs() const;
    // The collections panel's filter field changed: a new text goes to the session (which puts the highlight on row 0).
    void collectionsFilterEdited(const QString& text);

    // Whether a click on the overlay outside the panels closes the menu.
    bool hasBackdrop() const;
    // The panel's opacity as drawn now (1 open, 0 closed, between while fading).
    double panelOpacity(DropdownKind kind) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void openMenuChanged();
    void syncInputs();
    void place();
    void applyOpacity(double progress);
    void settle();
    // Starts a panel's fade: its picture stands in for it from `from`; false when it does not change.
    bool beginFade(QWidget* panel, FadeSnapshot* shot, double from, double to);

    PopupModel& m_model;
    AppSettings& m_settings;
    FilterMenuSession& m_session;
    QPointer<PasteTargetTracker> m_tracker;
    Callbacks m_callbacks;
    DropdownAnchors m_anchors;
    TypeMenu* m_typeMenu;
    QPointer<DropdownPanelChrome> m_collectionsPanel;
    FadeSnapshot* m_typeShot;
    FadeSnapshot* m_collectionsShot;
    std::function<void(const CollectionsPanelInputs&)> m_updateCollections;
    QVariantAnimation* m_animation;
    double m_typeFrom = 0, m_typeTo = 0, m_collectionsFrom = 0, m_collectionsTo = 0;
    TargetHopWatch m_hops;
};

} // namespace tovanel
