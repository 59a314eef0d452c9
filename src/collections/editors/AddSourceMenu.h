#pragma once

#include "core/ClipboardContentType.h"
#include "core/rules/ContextAppSource.h"
#include "core/rules/SmartCollection.h"
#include "popup/model/values/PopupEditing.h"

namespace tovanel {

// What one opening of the context editor's "Add…" menu offers, with a tick on each source already chosen.
struct AddSourceMenu {
    struct AppRow {
        QString bundleID;
        QString name;
        qint64 count = 0; // shown in the item's shortcut column when above 0
        bool checked = false;
        QString objectName;
        bool operator==(const AppRow&) const = default;
    };
    struct KindRow {
        ClipboardContentType kind = ClipboardContentType::Text;
        bool checked = false;
        QString objectName;
        bool operator==(const KindRow&) const = default;
    };
    struct CollectionRow {
        QUuid id;
        QString name;
        std::optional<QString> colorID;
        bool checked = false;
        bool operator==(const CollectionRow&) const = default;
    };

    bool allClipsChecked = false;
    QList<AppRow> apps; // the "App ▸" submenu; absent when empty
    QList<KindRow> kinds; // always the six kinds
    QList<CollectionRow> collections; // the "Collection ▸" submenu; absent when empty

    bool operator==(const AddSourceMenu&) const = default;

    struct Inputs {
        QList<SourceAppTally> tallies; // most clips first
        QString ownBundleID;
        QString ownName;
        bool includeOwnClips = true;
        bool includeAllClips = false;
        QList<ContextAppSource> extraApps;
        QList<ClipboardContentType> kinds;
        QList<QUuid> boundIDs;
        QList<SmartCollection> allCollections;
        // Without a loaded, writable collection store a new binding would not be saved, so none is offered.
        bool collectionsKnown = true;
    };
    // The own application is left out while its clips are a source, and offered last (without clips) when it is not
    // and the history has none of its clips.
    static AddSourceMenu build(const Inputs& inputs);
};

} // namespace tovanel
