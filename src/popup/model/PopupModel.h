#pragma once

#include "paste/OneShotPasteFlags.h"
#include "popup/model/CollectionEditing.h"
#include "popup/model/MarksModel.h"
#include "popup/model/PopupLayers.h"
#include "popup/model/PopupModelTypes.h"
#include "popup/model/PopupNotes.h"
#include "popup/model/PopupResults.h"
#include "popup/model/PopupRows.h"
#include "popup/model/PopupSearch.h"
#include "popup/model/PopupToasts.h"
#include "popup/model/ToastState.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

namespace tovanel {

class Clock;
class ClipboardStore;
class CollectionStore;
class ContextStore;

// The popup's whole state without any view: what the user typed, what the list is narrowed to, the rows it lists and
// the selected row. The views, the controller and the paste pipeline read it and call it; they never compute rows.
//
// Main thread only: every member checks it. Observation: each observed property has a change signal, emitted at every
// write, even of an equal value; plain fields emit nothing.
//
// The layers over the list are `layers()`, the toasts `toasts()`, what the rows are asked for (text, kind, collection,
// scope) `search()`, the rows with their ranking, ladder, freeze and covered keys `results()`, the notes and the
// detail page's staged edits `notes()`, the add-to-collection picker and the collection and context editors
// `collectionEditing()`, the marks `marks()`: owners of their own state, which callers reach directly. The model keeps
// what spans them. The rest lives in files by role: PopupModel.cpp (state, paste flags, the freeze and catch-up, and
// what follows a page switch, a narrowing, a background publish, the filter menu opening and an undo),
// PopupModelQuery.cpp (query intake), PopupModelSelection.cpp (keyboard navigation and pinned moves),
// PopupModelReseat.cpp (where the selection goes when the rows change), PopupModelShow.cpp (show, dismissal, the
// promotion of a late capture and the closing of the layers at a hide), PopupModelHover.cpp (hover and the
// interaction source), PopupModelMarks.cpp (marks and action targets), PopupModelBulkActions.cpp (pin, delete and add
// over the targets) and PopupModelPicker.cpp (one item's membership).
class PopupModel : public QObject {
    Q_OBJECT

public:
    using SourceScope = PopupSourceScope;
    using Route = PopupRoute;
    using InteractionSource = PopupInteractionSource;
    using FilterKey = PopupFilterKey;
    using ScopeIdentity = PopupScopeIdentity;
    using RankContextKey = PopupRankContextKey;
    using RankContext = PopupRankContext;
    using SelectionReseat = PopupSelectionReseat;
    using RowTruncation = PopupRowTruncation;
    using ScreenPoint = PopupScreenPoint;
    using ViewFingerprint = PopupViewFingerprint;
    using PromotionGuard = PopupPromotionGuard;

    // A dismissed state comes back when the popup is shown again within this many seconds (inclusive).
    static constexpr double retentionSeconds = 20.0;

    // The search field as the model needs to see it while an input method composes.
    struct FieldEditorState {
        bool hasMarkedText = false;
        bool isFieldEditor = false; // the search field's editor, not a note editor or the find bar
        QString text; // the field's whole text, marked part included
    };

    // The collection and context stores may be absent; the stores outlive the model.
    PopupModel(ClipboardStore& store, CollectionStore* collections, ContextStore* contexts, QObject* parent = nullptr);
    ~PopupModel() override;

    ClipboardStore& store() const { return m_store; }
    CollectionStore* collections() const { return m_collections; }
    ContextStore* contexts() const { return m_contexts; }
    MarksModel& marks() const { return *m_marks; }
    PopupLayers& layers() const { return *m_layers; }
    PopupToasts& toasts() const { return *m_toasts; }
    PopupSearch& search() const { return *m_search; }
    PopupResults& results() const { return *m_results; }
    PopupNotes& notes() const { return *m_notes; }
    CollectionEditing& collectionEditing() const { return *m_collectionEditing; }

    // --- Observed properties ---
    const std::optional<QUuid>& selectedID() const;
    void setSelectedID(std::optional<QUuid> id);
    const std::optional<QUuid>& hoveredID() const;
    void setHoveredID(std::optional<QUuid> id);
    InteractionSource lastInteraction() const;
    void setLastInteraction(InteractionSource source);
    qint64 listWindowEpoch() const;
    void setListWindowEpoch(qint64 epoch);
    quint64 browseTick() const;
    void setBrowseTick(quint64 tick);
    bool keyboardBrowseArmed() const;
    void setKeyboardBrowseArmed(bool armed);

    // Requests to the views and the showing's switches.
    bool animationsArmed() const; // from shortly after each showing until hiding
    void setAnimationsArmed(bool value);
    qint64 listResetID() const; // the list and the grid start over when it changes
    void setListResetID(qint64 value);
    qint64 dismissalSweepID() const; // incremented at each dismissal
    void setDismissalSweepID(qint64 value);
    const std::optional<RowTruncation>& previewRowTruncation() const; // whether a row's preview text is cut
    void setPreviewRowTruncation(std::optional<RowTruncation> value);
    qint64 fileRevalidationNonce() const; // file rows check their files again when it changes
    void setFileRevalidationNonce(qint64 value);
    qint64 relativeTimeRevalidationNonce() const; // relative times are recomputed when it changes
    void setRelativeTimeRevalidationNonce(qint64 value);

    // --- Plain fields ---
    bool wantsScrollToSelection() const;
    void setWantsScrollToSelection(bool wants);
    qint64 gridColumns() const;
    void setGridColumns(qint64 columns);
    // The one-shot paste modifiers: set by the key handler, read by the paste, cleared by clearPasteModifiers.
    OneShotPasteFlags& pasteFlags();
    // Set by a paste or copy that ends the showing; consumed at dismissal.
    bool sessionCompletedPending() const;
    // How the last pinned move animates, for the list view.
    const PinnedReorderMotion& pinnedReorderMotion() const;

    // --- Query intake (PopupModelQuery.cpp) ---
    void queryDidChange();
    void commitDebouncedQuery(const QString& text);
    void flushQuery();
    // Brings the rows up to the current inputs at once; the selection goes to the first row when it was to follow
    // the committed query's rows.
    void catchUpFilteredResults();
    void updateCompositionFromFieldEditor(const FieldEditorState& field, bool searchWhileConverting);
    void clearComposition();
    void clearQuery();

    // --- Keyboard navigation (PopupModelSelection.cpp) ---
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
    // Pinned moves: the store reorders; the model records how the list animates the move.
    void movePinnedSelection(const QUuid& id, qint64 places);
    void movePinnedToTop(const QUuid& id);
    void movePinnedToBottom(const QUuid& id);
    void withMotionAwareAnimation(const std::function<void()>& change);
    // Whether the desktop has animations on; asked at each pinned move. Without a probe animations stay on.
    void setAnimationsEnabledProbe(std::function<bool()> probe);

    // --- Selection reseat (PopupModelReseat.cpp) ---
    void resetSelectionToFirst();
    bool reseatSelection(const PopupRows& previousRows);
    bool followAsyncPublish(const PopupRows& previousRows);
    void reseatSelectionAfterPublish();
    std::optional<QUuid> selectionAfterRemovingEntry(const QUuid& id);
    std::optional<QUuid> selectionAfterRemovingEntries(const QSet<QUuid>& ids);
    void seatSelection(const std::optional<QUuid>& id);
    void seatDefaultSelection();
    void followCapture();
    bool healRoute();
    // The first unpinned row, else the first row, else nothing.
    std::optional<QUuid> defaultSelectionID();
    std::optional<ClipboardEntry> selectedEntry();
    // Drops the one-shot paste modifiers and any bulk paste prepared or being assembled.
    void clearPasteModifiers();
    void noteActionCompleted();

    // --- Show and dismiss (PopupModelShow.cpp) ---
    // The dismissal's time is read on the continuous clock, which never goes back and counts across a suspend: a
    // wall clock set back cannot make an old dismissal look recent.
    bool prepareForShow(bool panelWasVisible);
    void noteDismissed();
    PromotionGuard makePromotionGuard();
    void promoteNewCaptureIfUnchanged(const PromotionGuard& guard, bool typingInDetail);
    ViewFingerprint viewFingerprint() const;
    void noteMouseInteraction();
    // A command the user started counts as interaction with this showing (a share, the row actions menu), so a late
    // capture no longer moves the selection under it.
    void noteShowInteraction();
    qint64 showInteractionGeneration() const;
    // The continuous time of a dismissal no show has consumed yet; minus infinity after a finishing action.
    const std::optional<double>& dismissedAt() const;
    qint64 dismissedCaptureSeq() const;
    const std::optional<qint64>& shownStoreVersion() const;
    // True while the model makes a change that views show without animating it (a reset at a show).
    bool changeIsUnanimated() const;
    // Runs the change as one the views show without animating it (changeIsUnanimated holds meanwhile).
    void withoutAnimation(const std::function<void()>& change);

    // --- Freeze while hidden: the results freeze, a ranking under way is cancelled or caught up ---
    void suspendUI();
    void resumeUI();
    // The list's window epoch, or the one taken when a detail page covered the list.
    qint64 visibleListEpoch() const;

    // --- Animations while shown ---
    void armAnimations();
    void disarmAnimations();

    // --- Hover and interaction source (PopupModelHover.cpp) ---
    void recordRestingMouseLocation(bool resetCycle, ScreenPoint point);
    void handleRowHover(const QUuid& id, bool hovering, ScreenPoint point);
    void noteUserScroll(ScreenPoint point);
    void noteKeyboardInput(ScreenPoint point);
    void clearHover();
    bool suppressesHover() const;
    std::optional<QUuid> hoverHighlightID() const;
    std::optional<QUuid> previewTargetID() const;
    std::optional<ClipboardEntry> previewTargetEntry();
    void setPreviewRowTruncation(const QUuid& id, bool truncated);
    std::optional<bool> previewRowTruncated(const std::optional<QUuid>& id) const;
    const std::optional<ScreenPoint>& restingMouseLocation() const;
    // Whether a hover at the resting point may still move the hover while the pointer is in charge: the app gives
    // the hover arbiter's "primary click less than 0.5 s ago". Without one, never.
    void setClickRetargetAllowed(std::function<bool()> allowed);

    // --- Marks (PopupModelMarks.cpp) ---
    // Facts about the marked rows the list shows, for the labels of bulk actions.
    struct MarkedMeta {
        bool shareable = false; // at least one can be shared
        bool mixed = false; // at least one is an image or a file
        bool pinsAll = false; // at least one is unpinned, so a pin action pins them all
        qint64 liveCount = 0; // how many of the marks the list shows
        bool operator==(const MarkedMeta&) const = default;
    };
    // What a row, tile or row menu needs to label its actions.
    struct RowMarkState {
        qint64 bulkCount = 1;
        bool pinAllTarget = true;
        bool canCopyPlain = false;
        bool canShare = false;
        bool operator==(const RowMarkState&) const = default;
    };
    void toggleMark(const QUuid& id);
    void extendMarksToRow(const QUuid& id);
    // Shift+↑/↓: extends the marked range from the anchor to the row `step` rows from the selected one (clamped to
    // the list), selects that row, asks for scrolling and records keyboard interaction. Nothing without a selected
    // row on the list.
    void extendMarksByStep(qint64 step);
    void focusRow(const QUuid& id);
    void markAllFiltered();
    void clearMarks();
    void reapplyMarks(const QList<QUuid>& ids);
    bool entryExists(const QUuid& id) const;
    QList<QUuid> markedIDsInListOrder();
    // What an action on a row applies to: the marked rows in list order when that row is marked on the list page,
    // else the row alone.
    QList<QUuid> actionTargetIDs(const QUuid& id);
    QList<ClipboardEntry> actionTargetEntries(const QUuid& id);
    MarkedMeta markedMeta();
    RowMarkState rowMarkState(const ClipboardEntry& entry, bool preserveRichContent);
    bool targetsShareable(const QUuid& id);
    bool targetsCanCopyPlain(const QUuid& id, bool preserveRichContent);
    static bool isShareable(const ClipboardEntry& entry);
    // How often the facts were computed by walking the rows (tests and the benchmark).
    qint64 markedMetaWalks() const { return m_markedMetaWalks; }

    // --- Bulk actions (PopupModelBulkActions.cpp) ---
    void togglePinTargets(const QUuid& id);
    // Moves the selection before the items go; one undo brings a bulk deletion back.
    void deleteTargets(const QUuid& id);
    void addTargetsToCollection(const QUuid& id, const QUuid& collectionID);
    void addClipsToCollection(const QList<QUuid>& ids, const QUuid& collectionID);
    void showDeleteToast(qint64 count);

    // --- Membership of one item, with its undo (PopupModelPicker.cpp) ---
    void toggleClipMembership(const QUuid& id, const QUuid& collectionID);
    static void undoMembershipToggle(
        const QPointer<PopupModel>& model, const QUuid& id, const QUuid& collectionID, bool member);

    // Closes the editors, the picker, the lightbox and the find bar, and writes the note being edited, all unanimated.
    void closeTransientLayersForHide();

    // --- Undo: the toast's, else the history's last change, whose restored row is then selected ---
    bool performUndo();
    bool undoLastStoreChange();

    // The clocks the model reads (the system's unless a test gives its own; it must outlive the model).
    void setClock(const Clock& clock);
    const Clock& clock() const { return *m_clock; }

    // Whether the "search-publish" diagnostic lines are written; the process-wide switch unless a test sets one.
    void setDiagnosticsProbe(std::function<bool()> probe);

Q_SIGNALS:
    void selectedIDChanged();
    void hoveredIDChanged();
    void lastInteractionChanged();
    void listWindowEpochChanged();
    void browseTickChanged();
    void keyboardBrowseArmedChanged();
    void animationsArmedChanged();
    void listResetIDChanged();
    void dismissalSweepIDChanged();
    void previewRowTruncationChanged();
    void fileRevalidationNonceChanged();
    void relativeTimeRevalidationNonceChanged();

private:
    void assertMainThread() const;
    bool diagnostics() const;
    std::optional<qsizetype> indexOfSelection(const PopupRows& rows) const;
    qint64 effectiveGridColumns() const;
    // The rest of the popup follows a page switch: the list's covered keys, the hover, the composition, the
    // selection back on the row of a closed page.
    void followRouteSwitch(const Route& previous);
    // The selection's part of a narrowing operation.
    void followNarrowing(PopupSearch::AfterNarrowing after);
    // The selection's part, and the diagnostic line, of a background ranking's publish.
    void followRowsPublished(const PopupRows& previousRows);
    void startFreshOnShow();
    void bringNewCaptureIntoView();
    // The narrowing and the query back to none.
    void resetNarrowingAndQuery();
    // The selection and the action targets as the notes and the editors reach them.
    PopupSelectionAccess selectionAccess();
    PopupActionTargetsAccess actionTargetsAccess();

    ClipboardStore& m_store;
    CollectionStore* m_collections;
    ContextStore* m_contexts;
    MarksModel* m_marks;
    PopupLayers* m_layers;
    PopupToasts* m_toasts;
    PopupSearch* m_search;
    PopupResults* m_results;
    PopupNotes* m_notes;
    CollectionEditing* m_collectionEditing;

    std::optional<QUuid> m_selectedID;
    std::optional<QUuid> m_hoveredID;
    InteractionSource m_lastInteraction = InteractionSource::None;
    qint64 m_listWindowEpoch = 0;
    quint64 m_browseTick = 0;
    bool m_keyboardBrowseArmed = false;
    bool m_animationsArmed = false;
    qint64 m_listResetID = 0;
    qint64 m_dismissalSweepID = 0;
    std::optional<RowTruncation> m_previewRowTruncation;
    qint64 m_fileRevalidationNonce = 0;
    qint64 m_relativeTimeRevalidationNonce = 0;

    // Show and dismiss
    const Clock* m_clock;
    std::optional<double> m_dismissedAt;
    qint64 m_dismissedCaptureSeq = 0;
    qint64 m_showInteractionGeneration = 0;
    std::optional<qint64> m_shownStoreVersion;
    int m_unanimatedDepth = 0;

    // Hover
    std::optional<ScreenPoint> m_restingMouseLocation;
    std::function<bool()> m_clickRetargetAllowed;

    bool m_wantsScrollToSelection = false;
    qint64 m_gridColumns = 4;
    OneShotPasteFlags m_pasteFlags;
    bool m_sessionCompletedPending = false;
    PinnedReorderMotion m_pinnedReorderMotion;
    std::function<bool()> m_animationsEnabledProbe;
    std::function<bool()> m_diagnosticsProbe;

    struct MarkedMetaMemo {
        QSet<QUuid> marks;
        qint64 version = 0;
        MarkedMeta meta;
    };
    std::optional<MarkedMetaMemo> m_markedMetaMemo;
    qint64 m_markedMetaWalks = 0;
    bool marksApply(const QUuid& id) const;
};

} // namespace tovanel
