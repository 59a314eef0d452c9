#pragma once

#include "popup/model/collections/CollectionMenuOpening.h"
#include "popup/model/collections/CollectionMenuRules.h"
#include "popup/views/header/FilterMenuOverlay.h"
#include "ui/controls/DropdownPanelChrome.h"

#include <QHash>
#include <QUuid>

#include <functional>
#include <optional>

class QLineEdit;
class QScrollArea;
class QTimer;
class QVBoxLayout;

namespace tovanel {

class AppSettings;
class DropdownRow;
class PaintedView;
class PopupModel;
class SectionHeader;
class SmartFolderRow;
class TargetContextRow;

// The panel under the Collections button: a filter field, "All Collections", the paste-target row, the collections
// (most recently used first) with their counts and Ctrl+1…9 hints, "New Collection…" and a footer of key hints. Built
// once and kept mounted while closed; every change comes in as `CollectionsPanelInputs`. Rows are kept by collection
// id between updates, and the list goes into a scroll area only while it needs one. Screen readers read the rows as
// one list and hear each move of the highlight as its active descendant. While closed it reads neither the
// narrowing nor the results: it keeps the marks of its last open update and shows no counts. The keys of the open
// menu are the popup's (the root view's key handling); the filter field only edits.
class CollectionMenu final : public DropdownPanelChrome {
    Q_OBJECT

public:
    struct Callbacks {
        std::function<void(const QString&)> onFilterEdit;
        std::function<void(const QUuid&)> onPick;
        std::function<void()> onAll;
        std::function<void()> onNew; // empty while no collection editor can open: the row is dimmed and inert
        std::function<void(const QUuid&)> onEdit; // empty: the rows' menus have no "Edit…"
        std::function<void()> onPickTarget;
        std::function<void()> onEditTarget; // empty: the target row has no handle
        // The performance log's stages: "appear", then "first-frame" (logged once the event loop has drawn).
        std::function<void(const QString&)> perfMark;
        // Milliseconds of a monotonic clock; tests give their own.
        std::function<qint64()> now;
    };

    CollectionMenu(PopupModel& model, AppSettings& settings, Callbacks callbacks, QWidget* parent = nullptr);

    void update(const CollectionsPanelInputs& inputs);
    const CollectionsPanelInputs& inputs() const { return m_inputs; }

    QLineEdit* filterField() const { return m_filter; }
    DropdownRow* allRow() const { return m_allRow; }
    DropdownRow* newRow() const { return m_newRow; }
    TargetContextRow* targetRow() const { return m_targetRow; }
    // The collection rows on screen, in order.
    QList<SmartFolderRow*> collectionRows() const { return m_shownRows; }
    SmartFolderRow* rowFor(const QUuid& id) const { return m_rows.value(id); }
    QScrollArea* scrollArea() const { return m_scroll; }
    // The rows' list as screen readers read it, and the row the highlight is on (none while closed).
    QWidget* accessibleList() const { return m_list; }
    QWidget* highlightedRow() const;
    bool showsHeader() const;
    const QList<CollectionMenuRules::FooterHint>& footerHints() const { return m_footerHints; }
    // Stale-result refreshes asked of the store so far (tests).
    int staleRefreshes() const { return m_staleRefreshes; }
    // Runs a due refresh now (tests move their clock and call it instead of waiting).
    void runDueRefresh();

protected:
    bool event(QEvent* event) override;

private:
    void rebuild();
    void syncRows(const QList<SmartCollection>& visible, const CollectionMenuRules::SelectionMarks& marks);
    void setScrolling(bool scrolling);
    void scrollToHighlight(int previous);
    void reactToOpening(bool wasOpen);
    double rowsNaturalHeight() const;
    qint64 now() const;

    PopupModel& m_model;
    AppSettings& m_settings;
    Callbacks m_callbacks;
    CollectionsPanelInputs m_inputs;
    bool m_everUpdated = false;
    CollectionMenuRules::SelectionLatch m_latch;
    CollectionMenuOpening m_opening;
    QTimer* m_refreshTimer;
    int m_staleRefreshes = 0;

    QLineEdit* m_filter = nullptr;
    QWidget* m_list = nullptr;
    DropdownRow* m_allRow = nullptr;
    QWidget* m_targetSection = nullptr;
    TargetContextRow* m_targetRow = nullptr;
    QWidget* m_targetDivider = nullptr;
    QWidget* m_headerSection = nullptr;
    QVBoxLayout* m_listSlot = nullptr; // holds the rows, or the scroll area around them
    QWidget* m_rowsBox = nullptr;
    QVBoxLayout* m_rowsLayout = nullptr;
    QScrollArea* m_scroll = nullptr;
    DropdownRow* m_newRow = nullptr;
    PaintedView* m_footer = nullptr;
    QList<CollectionMenuRules::FooterHint> m_footerHints;
    QHash<QUuid, SmartFolderRow*> m_rows;
    QList<SmartFolderRow*> m_shownRows;
};

} // namespace tovanel
