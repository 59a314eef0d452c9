#pragma once

#include "paste/OneShotPasteFlags.h"
#include "popup/model/collections/CollectionEditing.h"
#include "popup/model/layers/PopupLayers.h"
#include "popup/model/layers/PopupShowing.h"
#include "popup/model/notes/PopupNotes.h"
#include "popup/model/results/PopupResults.h"
#include "popup/model/results/PopupSearch.h"
#include "popup/model/selection/ActionTargets.h"
#include "popup/model/selection/MarksModel.h"
#include "popup/model/selection/PopupSelection.h"
#include "popup/model/toasts/PopupToasts.h"
#include "popup/model/toasts/ToastState.h"
#include "popup/model/values/PopupModelTypes.h"
#include "popup/model/values/PopupRows.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>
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
// scope) `search()`, the rows with their ranking, ladder, freeze and covered keys `results()`, the selected and
// hovered row with keyboard browsing and the reseat `selection()`, the marked rows and the actions over the targets
// `actionTargets()`, the notes and the detail page's staged edits `notes()`, the add-to-collection picker and the
// collection and context editors `collectionEditing()`, the marks `marks()`, the dismissal a show looks back on and
// the unanimated changes `showing()`: owners of their own state, which callers reach directly. The model keeps what
// spans them: the requests to the views, the paste flags, the query intake, seating the selection, the freeze and
// catch-up, show and dismissal with the promotion of a late capture, and what follows a page switch, a narrowing, a
// background publish, the filter menu opening and an undo.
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
    PopupSelection& selection() const { return *m_selection; }
    ActionTargets& actionTargets() const { return *m_actionTargets; }
    PopupShowing& showing() const { return *m_showing; }

    // --- Observed properties: requests to the views and the showing's switches ---
    bool animationsArmed() const; // from shortly after each showing until hiding
    void setAnimationsArmed(bool value);
    qint64 listResetID() const; // the list and the grid start over when it changes
    void setListResetID(qint64 value);
    qint64 dismissalSweepID() const; // incremented at each dismissal
    void setDismissalSweepID(qint64 value);
    qint64 fileRevalidationNonce() const; // file rows check their files again when it changes
    void setFileRevalidationNonce(qint64 value);
    qint64 relativeTimeRevalidationNonce() const; // relative times are recomputed when it changes
    void setRelativeTimeRevalidationNonce(qint64 value);

    // --- Plain fields ---
    // The one-shot paste modifiers: set by the key handler, read by the paste, cleared by clearPasteModifiers.
    OneShotPasteFlags& pasteFlags();
    // Set by a paste or copy that ends the showing; consumed at dismissal.
    bool sessionCompletedPending() const;

    // --- Query intake ---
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

    // --- Show and dismiss: `showing()` records the dismissal and decides whether a show brings its state back ---
    bool prepareForShow(bool panelWasVisible);
    void noteDismissed();
    PromotionGuard makePromotionGuard();
    void promoteNewCaptureIfUnchanged(const PromotionGuard& guard, bool typingInDetail);
    ViewFingerprint viewFingerprint() const;

    // --- Freeze while hidden: the results freeze, a ranking under way is cancelled or caught up ---
    void suspendUI();
    void resumeUI();

    // --- Animations while shown ---
    void armAnimations();
    void disarmAnimations();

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

    // Timing of a typed query: `typed` as the user's edit reaches the query, `applied` once the list holds the rows
    // of that query (the ranking done and handed to the list, a paint pending). The performance log's span.
    void setQueryTimingHooks(std::function<void()> typed, std::function<void()> applied);

Q_SIGNALS:
    void animationsArmedChanged();
    void listResetIDChanged();
    void dismissalSweepIDChanged();
    void fileRevalidationNonceChanged();
    void relativeTimeRevalidationNonceChanged();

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
    PopupSelection* m_selection;
    ActionTargets* m_actionTargets;
    PopupNotes* m_notes;
    CollectionEditing* m_collectionEditing;
    std::unique_ptr<PopupShowing> m_showing;

    bool m_animationsArmed = false;
    qint64 m_listResetID = 0;
    qint64 m_dismissalSweepID = 0;
    qint64 m_fileRevalidationNonce = 0;
    qint64 m_relativeTimeRevalidationNonce = 0;

    const Clock* m_clock;

    OneShotPasteFlags m_pasteFlags;
    bool m_sessionCompletedPending = false;
    std::function<bool()> m_diagnosticsProbe;
    std::function<void()> m_queryTypedHook;
    std::function<void()> m_queryAppliedHook;
    bool m_queryTimingPending = false;
};

} // namespace tovanel
