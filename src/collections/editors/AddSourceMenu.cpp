/*
 * Builds the rows of the editor's add menu from a snapshot of the current choices. It reads its
 * inputs and fills a plain value without changing either the choices or a store. Rows keep the
 * order of the tallies, content types and collections they come from.
 */
#include "collections/editors/AddSourceMenu.h"

#include <QSet>

#include <algorithm>

namespace tovanel {

AddSourceMenu AddSourceMenu::build(const Inputs& inputs)
{
    AddSourceMenu menu;
    menu.allClipsChecked = inputs.includeAllClips;
    QSet<QString> extra;
    for (const ContextAppSource& source : inputs.extraApps)
        extra.insert(source.bundleID);
    bool ownSeen = false;
    menu.apps.reserve(inputs.tallies.size() + 1);
    for (const SourceAppTally& tally : inputs.tallies) {
        if (tally.app.bundleID == inputs.ownBundleID) {
            ownSeen = true;
            if (inputs.includeOwnClips)
                continue;
        }
        menu.apps.append({tally.app.bundleID, tally.app.name, tally.count, extra.contains(tally.app.bundleID),
            QStringLiteral("context.editor.app.") + tally.app.bundleID});
    }
    // With tallies A 5, own 3, B 1, excluded own clips give A, own, B; without an own tally they
    // give A, B, own 0. Included own clips give A, B in both cases.
    if (!inputs.includeOwnClips && !ownSeen)
        menu.apps.append({inputs.ownBundleID, inputs.ownName, 0, extra.contains(inputs.ownBundleID),
            QStringLiteral("context.editor.app.") + inputs.ownBundleID});
    for (ClipboardContentType kind : allContentTypes())
        menu.kinds.append(
            {kind, inputs.kinds.contains(kind), QStringLiteral("context.editor.kind.") + contentTypeRawValue(kind)});
    if (inputs.collectionsKnown) {
        for (const SmartCollection& collection : inputs.allCollections)
            menu.collections.append(
                {collection.id, collection.name, collection.colorID, inputs.boundIDs.contains(collection.id)});
    }
    return menu;
}

} // namespace tovanel
