#pragma once

#include "core/rules/AppContext.h"
#include "core/rules/SmartCollection.h"
#include "paste/OneShotPasteFlags.h"
#include "popup/model/ActionTargets.h"
#include "popup/model/MarksModel.h"
#include "popup/model/PopupEditing.h"
#include "popup/model/PopupLayers.h"
#include "popup/model/PopupModelTypes.h"
#include "popup/model/PopupResults.h"
#include "popup/model/PopupRows.h"
#include "popup/model/PopupSearch.h"
#include "popup/model/PopupSelection.h"
#include "popup/model/PopupToasts.h"
#include "popup/model/ToastState.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

namespace tovanel {

struct AddPickerRow;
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
// scope) `search()`, the rows with their ranking, ladder, freeze and covered keys `results()`, the selected and
// hovered row with keyboard browsing and the reseat `selection()`, the marked rows and the actions over the targets
// `actionTargets()`, the marks `marks()`: owners of their own state, which callers reach directly. The model keeps
// what spans them. The rest lives in files by role: PopupModel.cpp (state, paste flags, seating the selection, the
// freeze and catch-up, and what follows a page switch, a narrowing, a background publish, the filter menu opening
// and an undo), PopupModelQuery.cpp (query intake), PopupModelShow.cpp (show, dismissal and the promotion of a late
// capture), PopupModelNotes.cpp (notes and staged detail edits), PopupModelPicker.cpp (the add-to-collection picker)
// and PopupModelEditors.cpp (the editors).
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
    using DetailField = PopupDetailField;
    using DetailEditKey = PopupDetailEditKey;
    using StagedEdit = PopupStagedEdit;
    using EditingCollection = PopupEditingCollection;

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
    PopupSelection& selection() const { return *m_selection; }
    ActionTargets& actionTargets() const { return *m_actionTargets; }

    // --- Observed properties: requests to the views and the showing's switches ---
    bool animationsArmed() const; // from shortly after each showing until hiding
    void setAnimationsArmed(bool value);
    const std::optional<QUuid>& noteFocusRequestID() const; // asks this item's detail page to focus its note field
    void setNoteFocusRequestID(std::optional<QUuid> value);
    const std::optional<QUuid>& contentEditRequestID() const; // asks this item's detail page to edit its content
    void setContentEditRequestID(std::optional<QUuid> value);
    qint64 listResetID() const; // the list and the grid start over when it changes
    void setListResetID(qint64 value);
    qint64 dismissalSweepID() const; // incremented at each dismissal
    void setDismissalSweepID(qint64 value);
    const QString& addPickerQuery() const; // the picker's search text
    void setAddPickerQuery(QString value);
    qint64 addPickerHighlight() const; // the picker's highlighted row
    void setAddPickerHighlight(qint64 value);
    const QString& editingNoteText() const; // the note text being edited in the row
    void setEditingNoteText(QString value);
    qint64 fileRevalidationNonce() const; // file rows check their files again when it changes
    void setFileRevalidationNonce(qint64 value);
    qint64 relativeTimeRevalidationNonce() const; // relative times are recomputed when it changes
    void setRelativeTimeRevalidationNonce(qint64 value);

    // --- Plain fields ---
    // The one-shot paste modifiers: set by the key handler, read by the paste, cleared by clearPasteModifiers.
    OneShotPasteFlags& pasteFlags();
    // Set by a paste or copy that ends the showing; consumed at dismissal.
    bool sessionCompletedPending() const;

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

    // --- Seating the selection: also commits the query, ends the hover and drops the paste modifiers ---
    void seatSelection(const std::optional<QUuid>& id);
    void seatDefaultSelection();
    void followCapture();
    // The selection follows rows a catch-up brought, with the "search-publish" line when it moved.
    void reseatSelectionAfterPublish();
    bool healRoute();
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

    // --- Animations while shown ---
    void armAnimations();
    void disarmAnimations();

    // --- Notes and staged detail edits (PopupModelNotes.cpp) ---
    void openDetail(const QUuid& id);
    void openNoteInDetail(const QUuid& id);
    void openContentEditInDetail(const QUuid& id);
    void startNoteForTarget(const QUuid& id);
    void beginInlineNoteEdit(const QUuid& id);
    void commitInlineNoteEdit(bool commitNow);
    void finishInlineNoteEdit(const QUuid& id);
    void stageNoteEdit(const QUuid& id, const QString& text);
    void stageContentEdit(const QUuid& id, const QString& text);
    // Forgets the item's staged content draft: the draft whose commit deleted the item, which would otherwise delete
    // it again after an Undo when the popup hides.
    void dropStagedContentEdit(const QUuid& id);
    void stageOCREdit(const QUuid& id, const QString& text);
    bool flushPendingDetailEdits();
    QList<PendingEditRecovery::Edit> pendingRecoveryEdits() const;
    const QHash<DetailEditKey, StagedEdit>& pendingDetailEdits() const;

    // --- Add-to-collection picker and membership (PopupModelPicker.cpp) ---
    void openAddPicker(const QUuid& id);
    void openAddPickerForSelection();
    QList<SmartCollection> addPickerCollections() const;
    bool addPickerOffersCreate() const;
    bool addPickerClipIsMember(const QUuid& collectionID) const;
    void moveAddPickerHighlight(qint64 step);
    void commitAddToCollectionPicker();
    // A click on a row: highlights it and commits, as Return would; a row that is not listed does nothing.
    void activateAddPickerRow(const AddPickerRow& row);
    void closeAddToCollectionPicker();
    const std::optional<QUuid>& addPickerClip() const { return m_addPickerClip; }
    QList<SmartCollection> detailCollections(const QUuid& id);
    // How often the detail page's collections were asked of the collection store (tests).
    qint64 detailMembershipLookups() const { return m_detailMembershipLookups; }
    // The picker's text without tabs and Unicode space separators at either end; line breaks stay.
    static QString trimmedPickerQuery(const QString& text);

    // --- Collection and context editors (PopupModelEditors.cpp) ---
    // The open editors; writing one also sets collectionEditorOpen or contextEditorOpen.
    const std::optional<EditingCollection>& editing() const { return m_editing; }
    void setEditing(std::optional<EditingCollection> value);
    const std::optional<AppContext>& editingContext() const { return m_editingContext; }
    void setEditingContext(std::optional<AppContext> value);
    const QList<QUuid>& pendingMembershipClips() const { return m_pendingMembershipClips; }
    const QList<SourceAppOption>& contextEditorKnownApps() const { return m_contextEditorKnownApps; }
    // Called after the context editor closed; the controller installs it to give back a borrowed panel.
    std::function<void()> onContextEditorClosed;
    // Set and cleared by the controller only: the panel was brought up to host a context editor opened from outside.
    bool contextEditorTookPanelLoan = false;
    void openNewCollectionEditor(bool regexLastUsed);
    void openNewCollectionEditorWithTargets(const std::optional<QUuid>& id);
    void openCollectionEditorForID(const QUuid& id);
    void closeCollectionEditor();
    void saveCollection(const SmartCollection& collection);
    void deleteEditingCollection(const QUuid& id);
    static void undoNewCollectionMembers(
        const QPointer<PopupModel>& model, const SmartCollection& collection, const QList<QUuid>& added);
    void openContextEditor(const QUuid& id);
    void openNewContextEditor(const PasteTargetApp& app);
    void openContextEditorForScope();
    void openContextEditorForTargetApp(const std::optional<PasteTargetApp>& target);
    bool isEditingNewContext() const;
    void closeContextEditor();
    void saveContext(const AppContext& context);
    void deleteContext(const QUuid& id);
    // The applications of the entries, once each, sorted by name as the user's language sorts.
    static QList<SourceAppOption> sourceAppOptions(const QList<ClipboardEntry>& entries);
    void closeTransientLayersForHide();
    // Whether the event being delivered is a key press or release; the application installs an event filter that
    // knows. Without one, never.
    void setKeyEventProbe(std::function<bool()> probe);
    // Keeps the row under a resting pointer from taking the hover until the pointer moves (the hover arbiter's).
    void setSuppressHoverUntilMouseMoves(std::function<void()> suppress);
    void suppressHoverIfOpenedByKey();

    // --- Undo: the toast's, else the history's last change, whose restored row is then selected ---
    bool performUndo();
    bool undoLastStoreChange();

    // The clocks the model reads (the system's unless a test gives its own; it must outlive the model).
    void setClock(const Clock& clock);
    const Clock& clock() const { return *m_clock; }

    // Whether the "search-publish" diagnostic lines are written; the process-wide switch unless a test sets one.
    void setDiagnosticsProbe(std::function<bool()> probe);

Q_SIGNALS:
    void animationsArmedChanged();
    void noteFocusRequestIDChanged();
    void contentEditRequestIDChanged();
    void listResetIDChanged();
    void dismissalSweepIDChanged();
    void addPickerQueryChanged();
    void addPickerHighlightChanged();
    void editingNoteTextChanged();
    void fileRevalidationNonceChanged();
    void relativeTimeRevalidationNonceChanged();
    void editingChanged();
    void editingContextChanged();

private:
    void assertMainThread() const;
    bool diagnostics() const;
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
    std::optional<qint64> fenceFor(const DetailEditKey& key) const;
    void stageEdit(const DetailEditKey& key, const QString& text);
    bool flushEdit(const DetailEditKey& key, const StagedEdit& edit, bool& keep);

    ClipboardStore& m_store;
    CollectionStore* m_collections;
    ContextStore* m_contexts;
    MarksModel* m_marks;
    PopupLayers* m_layers;
    PopupToasts* m_toasts;
    PopupSearch* m_search;
    PopupResults* m_results;
    PopupSelection* m_selection;
    ActionTargets* m_actionTargets;

    bool m_animationsArmed = false;
    std::optional<QUuid> m_noteFocusRequestID;
    std::optional<QUuid> m_contentEditRequestID;
    qint64 m_listResetID = 0;
    qint64 m_dismissalSweepID = 0;
    QString m_addPickerQuery;
    qint64 m_addPickerHighlight = 0;
    QString m_editingNoteText;
    qint64 m_fileRevalidationNonce = 0;
    qint64 m_relativeTimeRevalidationNonce = 0;

    // Show and dismiss
    const Clock* m_clock;
    std::optional<double> m_dismissedAt;
    qint64 m_dismissedCaptureSeq = 0;
    std::optional<qint64> m_shownStoreVersion;
    int m_unanimatedDepth = 0;

    // Edits
    QHash<DetailEditKey, StagedEdit> m_pendingDetailEdits;

    OneShotPasteFlags m_pasteFlags;
    bool m_sessionCompletedPending = false;
    std::function<bool()> m_diagnosticsProbe;

    std::optional<QUuid> m_addPickerClip;
    struct DetailMembershipMemo {
        QUuid id;
        qint64 version = 0;
        qint64 historyVersion = 0;
        qint64 landing = 0;
        QList<SmartCollection> cols;
    };
    std::optional<DetailMembershipMemo> m_detailMembershipCache;
    qint64 m_detailMembershipLookups = 0;

    std::optional<EditingCollection> m_editing;
    std::optional<AppContext> m_editingContext;
    QList<QUuid> m_pendingMembershipClips;
    QList<SourceAppOption> m_contextEditorKnownApps;
    std::function<bool()> m_keyEventProbe;
    std::function<void()> m_suppressHoverUntilMouseMoves;
    AppContext newContextSeed(const PasteTargetApp& app) const;
    void openContextEditorWith(const AppContext& context);
};

} // namespace tovanel
