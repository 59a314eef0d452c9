#pragma once

#include "collections/editors/EditCondition.h"
#include "core/rules/AppContext.h"
#include "core/rules/SmartCollection.h"

namespace tovanel {

// One chip of the context editor's "Show clips from" row; a click on it removes its source.
struct ContextSourceChip {
    enum class Kind : quint8 { allClips, ownApp, app, kind, collection };
    Kind kind = Kind::allClips;
    QString text; // shown verbatim (names) or already translated (kinds, "All Clips", "Untitled")
    QString bundleID; // the application of an own-app or app chip
    ContextAppSource app; // the entry of an app chip
    ClipboardContentType contentType = ClipboardContentType::Text;
    QUuid collectionID;
    CollectionKind collectionKind = CollectionKind::manual;
    std::optional<QString> colorID;
    QString objectName; // the accessibility identifier
    bool operator==(const ContextSourceChip&) const = default;
};

// The context editor's working copy: its sources, its extra conditions and whether they are shown.
struct ContextEditorState {
    bool includeOwnClips = true;
    bool includeAllClips = false;
    QList<QUuid> boundIDs;
    QList<ContextAppSource> extraApps;
    QList<ClipboardContentType> kinds;
    bool builderRevealed = false;
    GroupOperator groupOp = GroupOperator::all;
    QList<EditCondition> conditions; // never empty
    bool regexMemory = false;

    bool operator==(const ContextEditorState&) const = default;

    // While the collections are known, bound ids of collections that no longer exist are left out.
    static ContextEditorState seeded(
        const AppContext& seed, const QList<SmartCollection>& allCollections, bool collectionsKnown);
    // The scroll area's height until measured: 150 + 34 per seeded condition.
    double initialContentHeight() const { return 150 + 34 * double(conditions.size()); }

    // No refused pattern, and a source or a complete condition.
    bool canSave() const;
    // The context handed to the popup; does not test canSave().
    AppContext built(const AppContext& seed, const QList<SmartCollection>& allCollections, bool collectionsKnown) const;
    // The condition fields Tab walks: none while the conditions are hidden.
    QList<EditorField> conditionFields() const;
    // The bound collections that exist, in binding order.
    QList<SmartCollection> boundCollections(const QList<SmartCollection>& allCollections) const;
    CondKind newConditionKind() const { return regexMemory ? CondKind::contentRegex : CondKind::contentContains; }

    // The add-source menu's picks: "All Clips" clears every other source when it comes on; any other pick turns it
    // off. The own application can only be switched on here.
    void toggleAllClips();
    void togglePickedApp(const QString& bundleID, const QString& name, const QString& ownBundleID);
    void togglePickedKind(ClipboardContentType kind);
    void toggleBound(const QUuid& id);

    // The chips in their order: All Clips, own application, applications, kinds, bound collections.
    QList<ContextSourceChip> sourceChips(const AppContext& seed, const QList<SmartCollection>& allCollections) const;
    // A chip's click: removes that source only.
    void removeChip(const ContextSourceChip& chip);
};

// "Untitled" for an empty name (a name of spaces stays as it is).
QString collectionDisplayName(const QString& name);

} // namespace tovanel
