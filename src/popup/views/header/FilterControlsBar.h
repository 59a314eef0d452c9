#pragma once

#include "popup/model/header/FilterMenuSession.h"
#include "popup/views/header/FilterBarLayout.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace tovanel {

class AppSettings;
class DropdownButton;
class EasedFlag;
class PopupModel;
class SearchField;
class TovanelButton;

// The header's main row: the search field, the Collections and Types dropdown buttons and, while the grid can be
// offered, the grid/list toggle. The buttons name what narrows the list, drop their labels when the row is narrow
// (Types first), and publish their rectangles for the menu overlay. It draws no band of its own.
//
// What the root view hands it: the model (query, narrowing, keep-on-top), the settings (bindings, grid), the menu
// session (read for the open menu only) and two functions: the setter of the open menu (the root's filter-menu
// command) and the Return of an input method.
class FilterControlsBar final : public QWidget {
    Q_OBJECT

public:
    struct Hooks {
        // Opens, switches or (with none) closes a menu.
        std::function<void(FilterMenu)> setFilterMenu;
        // Return reached the search field itself.
        std::function<void()> submitReturn;
    };

    FilterControlsBar(
        PopupModel& model, AppSettings& settings, FilterMenuSession& session, Hooks hooks, QWidget* parent = nullptr);

    SearchField* searchField() const { return m_search; }
    DropdownButton* collectionsButton() const { return m_collections; }
    DropdownButton* typesButton() const { return m_types; }
    TovanelButton* gridToggle() const { return m_grid; }

    // The widget the published rectangles are measured in (the root view); the window when none is set.
    void setAnchorRoot(QWidget* root);
    // Both buttons' rectangles in the anchor root's coordinates.
    const DropdownAnchors& anchors() const { return m_anchors; }

    // Whether the popup panel has the keyboard, as last reported by the application's focus window.
    bool panelIsKey() const { return m_panelIsKey; }
    void setPanelIsKey(bool key);
    bool showsActiveIndicator() const;

    // The last layout pass.
    const FilterBarLayout& lastLayout() const { return m_layout; }

Q_SIGNALS:
    void anchorsChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool event(QEvent* event) override;

private:
    CollectionsNarrowing narrowing() const;
    bool gridOffered() const; // the grid button shows only while the grid view is installed and the kind allows it
    void refresh();
    void relayout();
    void publishAnchors();
    void toggle(FilterMenu menu);

    PopupModel& m_model;
    AppSettings& m_settings;
    FilterMenuSession& m_session;
    Hooks m_hooks;
    SearchField* m_search;
    DropdownButton* m_collections;
    DropdownButton* m_types;
    TovanelButton* m_grid;
    QPointer<QWidget> m_anchorRoot;
    DropdownAnchors m_anchors;
    FilterBarLayout m_layout;
    QIcon m_scopeIcon;
    bool m_panelIsKey = false;
    // The accent tint behind the row while the pip is lit.
    EasedFlag* m_tint;
};

} // namespace tovanel
