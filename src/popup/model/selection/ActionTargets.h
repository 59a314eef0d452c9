#pragma once

#include "clipboard/ClipboardEntry.h"
#include "popup/model/values/PopupModelTypes.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QUuid>

#include <functional>
#include <optional>

namespace tovanel {

class ClipboardStore;
class CollectionStore;
class MarksModel;
class PopupLayers;
class PopupResults;
class PopupSearch;
class PopupSelection;
class PopupToasts;

// What an action applies to and the actions over it: the marks kept in step with the selection and the rows, the
// marked rows in list order (the targets when the row acted on is marked on the list page, else that row alone), the
// facts about them that label bulk actions, pinning, deleting and adding to a collection over the targets, the
// membership of one item, and the pinned moves with the motion the list shows them with.
//
// Uses the marks (`MarksModel`, observed on their own), the rows (`PopupResults`), the selection (`PopupSelection`),
// the layers, the toasts and the search's scope refresh; reads no owner above it. Main thread only. Its state is plain
// (the facts' memo, the last pinned move's motion): nothing here is observed. The history's undo offered by a
// deletion's toast is the popup model's, which also selects the restored row: the toast asks for it through
// `storeUndoRequested`.
class ActionTargets : public QObject {
    Q_OBJECT

public:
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

    // The collection store may be absent; the stores and the owners given outlive this one.
    ActionTargets(ClipboardStore& store, CollectionStore* collections, MarksModel& marks, PopupLayers& layers,
        PopupToasts& toasts, PopupSearch& search, PopupResults& results, PopupSelection& selection,
        QObject* parent = nullptr);

    // --- Marks in step with the selection ---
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

    // --- The targets and their facts ---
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

    // --- Actions over the targets ---
    void togglePinTargets(const QUuid& id);
    // Moves the selection before the items go; one undo brings a bulk deletion back.
    void deleteTargets(const QUuid& id);
    void showDeleteToast(qint64 count);
    void addTargetsToCollection(const QUuid& id, const QUuid& collectionID);
    void addClipsToCollection(const QList<QUuid>& ids, const QUuid& collectionID);
    void toggleClipMembership(const QUuid& id, const QUuid& collectionID);
    static void undoMembershipToggle(
        const QPointer<ActionTargets>& targets, const QUuid& id, const QUuid& collectionID, bool member);

    // --- Pinned moves: the store reorders; this records how the list animates the move ---
    void movePinnedSelection(const QUuid& id, qint64 places);
    void movePinnedToTop(const QUuid& id);
    void movePinnedToBottom(const QUuid& id);
    void withMotionAwareAnimation(const std::function<void()>& change);
    // Whether the desktop has animations on; asked at each pinned move. Without a probe animations stay on.
    void setAnimationsEnabledProbe(std::function<bool()> probe);
    // How the last pinned move animates, for the list view.
    const PinnedReorderMotion& pinnedReorderMotion() const;

Q_SIGNALS:
    // A deletion's toast asks for the history's undo.
    void storeUndoRequested();

private:
    void assertMainThread() const;
    bool marksApply(const QUuid& id) const;

    ClipboardStore& m_store;
    CollectionStore* m_collections;
    MarksModel& m_marks;
    PopupLayers& m_layers;
    PopupToasts& m_toasts;
    PopupSearch& m_search;
    PopupResults& m_results;
    PopupSelection& m_selection;

    struct MarkedMetaMemo {
        QSet<QUuid> marks;
        qint64 version = 0;
        MarkedMeta meta;
    };
    std::optional<MarkedMetaMemo> m_markedMetaMemo;
    qint64 m_markedMetaWalks = 0;
    PinnedReorderMotion m_pinnedReorderMotion;
    std::function<bool()> m_animationsEnabledProbe;
};

} // namespace tovanel
