#pragma once

#include "clipboard/ClipboardEntry.h"
#include "popup/model/values/PopupModelTypes.h"

#include <QObject>
#include <QSet>
#include <QUuid>

#include <functional>
#include <optional>

namespace tovanel {

class CollectionStore;
class MarksModel;
class PopupLayers;
class PopupResults;
class PopupRows;

// The selected and the hovered row and who moved them last: keyboard navigation and browsing, the grid's columns,
// the scroll request, where the selection goes when the rows change, the pointer's hover and the row the side
// preview shows.
//
// Reads the rows (`PopupResults`) and the layers (`PopupLayers`), clears the marks (`MarksModel`) when the selection
// goes back to the first row, and freezes the collection store's cycling ring when the pointer comes to rest. What
// also writes the committed query or the paste flags (seating a selection, following a capture) stays with the
// popup model. Main thread only. Each observed property has a change signal, emitted at every write, even of an equal
// value; the plain fields emit nothing.
//
// The keyboard and the pointer take turns. A row that merely slides under a still pointer (the popup opened there,
// the list scrolled, a keyboard move scrolled it) reports its hover at the resting point and is ignored; a hover
// counts once the pointer is reported elsewhere, or, with the pointer already in charge, right after a click.
class PopupSelection : public QObject {
    Q_OBJECT

public:
    using InteractionSource = PopupInteractionSource;
    using SelectionReseat = PopupSelectionReseat;
    using RowTruncation = PopupRowTruncation;
    using ScreenPoint = PopupScreenPoint;

    // The collection store may be absent; the owners given outlive this one.
    PopupSelection(PopupResults& results, PopupLayers& layers, MarksModel& marks, CollectionStore* collections,
        QObject* parent = nullptr);

    // --- Observed properties ---
    const std::optional<QUuid>& selectedID() const;
    void setSelectedID(std::optional<QUuid> id);
    const std::optional<QUuid>& hoveredID() const;
    void setHoveredID(std::optional<QUuid> id);
    InteractionSource lastInteraction() const;
    void setLastInteraction(InteractionSource source);
    qint64 listWindowEpoch() const; // the list's window starts over when it changes
    void setListWindowEpoch(qint64 epoch);
    quint64 browseTick() const;
    void setBrowseTick(quint64 tick);
    bool keyboardBrowseArmed() const;
    void setKeyboardBrowseArmed(bool armed);
    const std::optional<RowTruncation>& previewRowTruncation() const; // whether a row's preview text is cut
    void setPreviewRowTruncation(std::optional<RowTruncation> value);

    // --- Plain fields ---
    bool wantsScrollToSelection() const;
    void setWantsScrollToSelection(bool wants);
    qint64 gridColumns() const;
    void setGridColumns(qint64 columns);

    // --- Keyboard navigation ---
    void moveSelection(qint64 delta);
    void selectNextEntry();
    void selectPreviousEntry();
    void pageSelectionDown();
    void pageSelectionUp();
    void selectFirstEntry();
    void selectLastEntry();
    void moveGridSelection(qint64 rows);
    void moveGridSelectionToRowEdge(bool toStart);
    void armKeyboardBrowse();
    void disarmKeyboardBrowse();
    static bool selectionWouldChange(const std::optional<QUuid>& proposed, const std::optional<QUuid>& current);

    // --- Where the selection goes when the rows change ---
    // Browsing ends, the marks are cleared, the first row is selected and the list's window starts over.
    void resetSelectionToFirst();
    bool reseatSelection(const PopupRows& previousRows);
    // A background ranking's rows arrived: the first row when the selection was to follow them, else a reseat.
    bool followAsyncPublish(const PopupRows& previousRows);
    std::optional<QUuid> selectionAfterRemovingEntry(const QUuid& id);
    std::optional<QUuid> selectionAfterRemovingEntries(const QSet<QUuid>& ids);
    // The first unpinned row, else the first row, else nothing.
    std::optional<QUuid> defaultSelectionID();
    std::optional<ClipboardEntry> selectedEntry();
    std::optional<qsizetype> indexOfSelection(const PopupRows& rows) const;
    // The list's window epoch, or the one taken when a detail page covered the list.
    qint64 visibleListEpoch() const;

    // --- Hover and interaction source ---
    void recordRestingMouseLocation(bool resetCycle, ScreenPoint point);
    void handleRowHover(const QUuid& id, bool hovering, ScreenPoint point);
    void noteUserScroll(ScreenPoint point);
    void noteKeyboardInput(ScreenPoint point);
    void noteMouseInteraction();
    // A command the user started counts as interaction with this showing (a share, the row actions menu), so a late
    // capture no longer moves the selection under it.
    void noteShowInteraction();
    qint64 showInteractionGeneration() const;
    void clearHover();
    bool suppressesHover() const;
    std::optional<QUuid> hoverHighlightID() const;
    const std::optional<ScreenPoint>& restingMouseLocation() const;
    // Whether a hover at the resting point may still move the hover while the pointer is in charge: the app gives
    // the hover arbiter's "primary click less than 0.5 s ago". Without one, never.
    void setClickRetargetAllowed(std::function<bool()> allowed);

    // --- The side preview's row ---
    std::optional<QUuid> previewTargetID() const;
    std::optional<ClipboardEntry> previewTargetEntry();
    void setPreviewRowTruncation(const QUuid& id, bool truncated);
    std::optional<bool> previewRowTruncated(const std::optional<QUuid>& id) const;

Q_SIGNALS:
    void selectedIDChanged();
    void hoveredIDChanged();
    void lastInteractionChanged();
    void listWindowEpochChanged();
    void browseTickChanged();
    void keyboardBrowseArmedChanged();
    void previewRowTruncationChanged();

private:
    void assertMainThread() const;
    qint64 effectiveGridColumns() const;

    PopupResults& m_results;
    PopupLayers& m_layers;
    MarksModel& m_marks;
    CollectionStore* m_collections;

    std::optional<QUuid> m_selectedID;
    std::optional<QUuid> m_hoveredID;
    InteractionSource m_lastInteraction = InteractionSource::None;
    qint64 m_listWindowEpoch = 0;
    quint64 m_browseTick = 0;
    bool m_keyboardBrowseArmed = false;
    std::optional<RowTruncation> m_previewRowTruncation;

    bool m_wantsScrollToSelection = false;
    qint64 m_gridColumns = 4;
    std::optional<ScreenPoint> m_restingMouseLocation;
    std::function<bool()> m_clickRetargetAllowed;
    qint64 m_showInteractionGeneration = 0;
};

} // namespace tovanel
