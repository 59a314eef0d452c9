#pragma once

#include "core/rules/AppContext.h"
#include "core/rules/SmartCollection.h"
#include "paste/PasteTargetApp.h"
#include "popup/model/values/PopupEditing.h"
#include "popup/model/values/PopupModelTypes.h"
#include "popup/model/values/PopupOwnerAccess.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

namespace tovanel {

struct AddPickerRow;
class ClipboardStore;
class Clock;
class CollectionStore;
class ContextStore;
class MarksModel;
class PopupLayers;
class PopupResults;
class PopupSearch;
class PopupToasts;

// The add-to-collection picker (its text, highlight and item, the collections it offers, creating one, the commit)
// and the collection and context editors (what each opens with, saving and deleting, and how the narrowing follows),
// with the detail page's collections of an item.
//
// The open flags that other owners read (`addPickerOpen`, `collectionEditorOpen`, `contextEditorOpen`) live on
// `PopupLayers`; this owner writes them after its own value and signal. It reads and calls the layers, the toasts,
// the search, the results and the marks, and the selection and the action targets through what it is given.
//
// Main thread only. Each observed property has a change signal, emitted at every write, even of an equal value.
class CollectionEditing : public QObject {
    Q_OBJECT

public:
    using EditingCollection = PopupEditingCollection;

    // The stores, the owners and the marks outlive this one (all are rebuilt together); the collection and context
    // stores may be absent. The clock is the system's until setClock.
    struct Owners {
        PopupLayers& layers;
        PopupToasts& toasts;
        PopupSearch& search;
        PopupResults& results;
        MarksModel& marks;
    };
    CollectionEditing(ClipboardStore& store, CollectionStore* collections, ContextStore* contexts, Owners owners,
        PopupSelectionAccess selection, PopupActionTargetsAccess actionTargets, QObject* parent = nullptr);

    // The clock new collections and contexts are dated by; it must outlive this owner.
    void setClock(const Clock& clock);

    // --- The add-to-collection picker ---
    const QString& addPickerQuery() const; // the picker's search text
    void setAddPickerQuery(QString value);
    qint64 addPickerHighlight() const; // the picker's highlighted row
    void setAddPickerHighlight(qint64 value);
    const std::optional<QUuid>& addPickerClip() const;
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
    // The picker's text without tabs and Unicode space separators at either end; line breaks stay.
    static QString trimmedPickerQuery(const QString& text);

    // --- The detail page's collections of an item, asked of the collection store once per change ---
    QList<SmartCollection> detailCollections(const QUuid& id);
    qint64 detailMembershipLookups() const; // how often the store was asked (tests)

    // --- The collection editor ---
    // The open editor; writing one also sets the layers' collectionEditorOpen.
    const std::optional<EditingCollection>& editing() const;
    void setEditing(std::optional<EditingCollection> value);
    // The items a new collection made from the row menu takes as members when it is saved.
    const QList<QUuid>& pendingMembershipClips() const;
    void openNewCollectionEditor(bool regexLastUsed);
    void openNewCollectionEditorWithTargets(const std::optional<QUuid>& id);
    void openCollectionEditorForID(const QUuid& id);
    void closeCollectionEditor();
    void saveCollection(const SmartCollection& collection);
    void deleteEditingCollection(const QUuid& id);

    // --- The context editor ---
    // The open editor; writing one also sets the layers' contextEditorOpen.
    const std::optional<AppContext>& editingContext() const;
    void setEditingContext(std::optional<AppContext> value);
    const QList<SourceAppOption>& contextEditorKnownApps() const;
    // Called after the context editor closed; the controller installs it to give back a borrowed panel.
    std::function<void()> onContextEditorClosed;
    // Set and cleared by the controller only: the panel was brought up to host a context editor opened from outside.
    bool contextEditorTookPanelLoan = false;
    void openContextEditor(const QUuid& id);
    void openNewContextEditor(const PasteTargetApp& app);
    void openContextEditorForScope();
    void openContextEditorForTargetApp(const std::optional<PasteTargetApp>& target);
    bool isEditingNewContext() const;
    void closeContextEditor();
    void saveContext(const AppContext& context);
    void deleteContext(const QUuid& id);

    // The applications of the entries, once each, sorted by name as the user's language sorts.
    static QList<SourceAppOption> sourceAppOptions(const SharedEntryList& entries);

    // --- An editor opened by a key keeps the row under a resting pointer from taking the hover ---
    // Whether the event being delivered is a key press or release; the application installs an event filter that
    // knows. Without one, never.
    void setKeyEventProbe(std::function<bool()> probe);
    // Keeps the row under a resting pointer from taking the hover until the pointer moves (the hover arbiter's).
    void setSuppressHoverUntilMouseMoves(std::function<void()> suppress);
    void suppressHoverIfOpenedByKey();

Q_SIGNALS:
    void addPickerQueryChanged();
    void addPickerHighlightChanged();
    void editingChanged();
    void editingContextChanged();

private:
    void assertMainThread() const;
    AppContext newContextSeed(const PasteTargetApp& app) const;
    void openContextEditorWith(const AppContext& context);

    ClipboardStore& m_store;
    CollectionStore* m_collections;
    ContextStore* m_contexts;
    PopupLayers& m_layers;
    PopupToasts& m_toasts;
    PopupSearch& m_search;
    PopupResults& m_results;
    MarksModel& m_marks;
    PopupSelectionAccess m_selection;
    PopupActionTargetsAccess m_actionTargets;
    const Clock* m_clock;

    QString m_addPickerQuery;
    qint64 m_addPickerHighlight = 0;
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
};

} // namespace tovanel
