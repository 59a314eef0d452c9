/*
 * Holds the editing rules of the context editor: which clip sources a context draws on and which
 * extra conditions narrow them. Seeding copies an existing context into editable state, the
 * toggles and chip removal change that state, and building turns it back into a context with the
 * seed's identity. "All clips" excludes the other sources; the toggles and the build step both
 * enforce this. Chips are derived afresh from the state and carry the values needed to remove
 * their source again.
 */
#include "collections/editors/ContextEditorState.h"

#include <QCoreApplication>

#include <algorithm>

namespace tovanel {

namespace {

// Removes the first equal element or appends the value, so newly chosen items come last.
template<typename T> void toggle(QList<T>& list, const T& value)
{
    const qsizetype index = list.indexOf(value);
    if (index >= 0)
        list.removeAt(index);
    else
        list.append(value);
}

bool collectionExists(const QList<SmartCollection>& collections, const QUuid& id)
{
    return std::any_of(collections.begin(), collections.end(),
        [&id](const SmartCollection& collection) { return collection.id == id; });
}

} // namespace

// Only an empty name gets the fallback; one made of spaces is shown as it is.
QString collectionDisplayName(const QString& name)
{
    //: Fallback name for an unnamed collection.
    return name.isEmpty() ? QCoreApplication::translate("ContextEditor", "Untitled") : name;
}

ContextEditorState ContextEditorState::seeded(
    const AppContext& seed, const QList<SmartCollection>& allCollections, bool collectionsKnown)
{
    ContextEditorState state;
    state.includeOwnClips = seed.includesOwnClips;
    state.includeAllClips = seed.includesAllClips;
    state.extraApps = seed.extraApps;
    state.kinds = seed.kinds;
    state.regexMemory = seed.regexLastUsed;
    // Bindings to vanished collections are dropped only when the collection list is known;
    // otherwise a list that has not loaded would wipe each binding.
    for (const QUuid& id : seed.collectionIDs)
        if (!collectionsKnown || collectionExists(allCollections, id))
            state.boundIDs.append(id);
    state.builderRevealed = seed.extraRule.has_value();
    // The remembered match kind also applies to a simple rule's text, which returns as a pattern
    // when a pattern was last used.
    const CondKind blankKind = seed.regexLastUsed ? CondKind::contentRegex : CondKind::contentContains;
    if (!seed.extraRule) {
        state.conditions = {EditCondition::blank(blankKind)};
    } else if (seed.extraRule->isSimple()) {
        state.conditions = {EditCondition::blank(blankKind, seed.extraRule->simpleText())};
    } else {
        const auto& advanced = std::get<CollectionRule::Advanced>(seed.extraRule->value);
        state.groupOp = advanced.op;
        for (const RuleCondition& condition : advanced.conditions)
            state.conditions.append(EditCondition::fromRuleCondition(condition));
        // Keeps at least one row in the builder, as in the two branches above.
        if (state.conditions.isEmpty())
            state.conditions = {EditCondition::blank(blankKind)};
    }
    return state;
}

bool ContextEditorState::canSave() const
{
    // Tested first, so a refused pattern blocks saving even when a source is chosen.
    if (hasInvalidRegex(conditions))
        return false;
    if (includeAllClips || includeOwnClips || !boundIDs.isEmpty() || !extraApps.isEmpty() || !kinds.isEmpty())
        return true;
    return hasCompleteCondition(conditions);
}

AppContext ContextEditorState::built(
    const AppContext& seed, const QList<SmartCollection>& allCollections, bool collectionsKnown) const
{
    AppContext context;
    context.id = seed.id;
    context.appBundleID = seed.appBundleID;
    context.appName = seed.appName;
    context.createdAt = seed.createdAt;
    // The name is taken from the application's name, not from the seed's own name.
    context.name = seed.appName;
    // A known list sets the order and filters out missing collections: bound A, C with a list of
    // C, B, A gives C, A. With an unknown list only the seed's bindings can survive: seed A, B, C
    // with B unbound gives A, C, and a binding added since is left out.
    if (collectionsKnown) {
        for (const SmartCollection& collection : allCollections)
            if (boundIDs.contains(collection.id))
                context.collectionIDs.append(collection.id);
    } else {
        for (const QUuid& id : seed.collectionIDs)
            if (boundIDs.contains(id))
                context.collectionIDs.append(id);
    }
    context.extraApps = extraApps;
    // Walking the full type list stores kinds in its fixed order, whatever order they were ticked
    // in, so equal choices give equal lists.
    for (ClipboardContentType type : allContentTypes())
        if (kinds.contains(type))
            context.kinds.append(type);
    context.extraRule = extraRule(groupOp, conditions);
    context.regexLastUsed = hasRegexCondition(conditions);
    context.includesAllClips = includeAllClips;
    context.includesOwnClips = includeOwnClips && !includeAllClips;
    // The state can hold all clips beside other sources, since seeding copies both. The redundant
    // sources are cleared here, while the extra rule stays and still narrows the history.
    if (includeAllClips) {
        context.collectionIDs.clear();
        context.extraApps.clear();
        context.kinds.clear();
    }
    return context;
}

QList<EditorField> ContextEditorState::conditionFields() const
{
    // Conditions exist even while the builder is hidden, so without this test invisible fields
    // would be reported.
    return builderRevealed ? tovanel::conditionFields(conditions) : QList<EditorField> {};
}

QList<SmartCollection> ContextEditorState::boundCollections(const QList<SmartCollection>& allCollections) const
{
    QList<SmartCollection> bound;
    for (const QUuid& id : boundIDs) {
        // Follows binding order and skips ids without a collection. Such ids stay in boundIDs, so
        // a missing chip does not mean the binding is gone.
        const auto found = std::find_if(allCollections.begin(), allCollections.end(),
            [&id](const SmartCollection& collection) { return collection.id == id; });
        if (found != allCollections.end())
            bound.append(*found);
    }
    return bound;
}

void ContextEditorState::toggleAllClips()
{
    includeAllClips = !includeAllClips;
    // Switching off leaves the context without these sources: the ones cleared when it was
    // switched on are not restored. The conditions are untouched either way.
    if (!includeAllClips)
        return;
    includeOwnClips = false;
    boundIDs.clear();
    extraApps.clear();
    kinds.clear();
}

void ContextEditorState::togglePickedApp(const QString& bundleID, const QString& name, const QString& ownBundleID)
{
    includeAllClips = false;
    // The own application is only switched on here; picking it again changes nothing, and removing
    // its chip switches it off.
    if (bundleID == ownBundleID) {
        includeOwnClips = true;
        return;
    }
    // Compared by bundle ID alone, so an app stored under another name is still removed rather
    // than added twice.
    const auto found = std::find_if(extraApps.begin(), extraApps.end(),
        [&bundleID](const ContextAppSource& source) { return source.bundleID == bundleID; });
    if (found != extraApps.end())
        extraApps.erase(found);
    else
        extraApps.append(ContextAppSource {bundleID, name});
}

void ContextEditorState::togglePickedKind(ClipboardContentType kind)
{
    // Must be cleared, or building would discard the kind just picked.
    includeAllClips = false;
    toggle(kinds, kind);
}

void ContextEditorState::toggleBound(const QUuid& id)
{
    toggle(boundIDs, id);
}

QList<ContextSourceChip> ContextEditorState::sourceChips(
    const AppContext& seed, const QList<SmartCollection>& allCollections) const
{
    QList<ContextSourceChip> chips;
    // The order of these blocks is the order of the chips: all clips, own app, other apps, kinds,
    // collections.
    if (includeAllClips) {
        ContextSourceChip chip;
        chip.kind = ContextSourceChip::Kind::allClips;
        //: Context editor: the chip meaning the context shows the whole history (only the rule narrows).
        chip.text = QCoreApplication::translate("ContextEditor", "All Clips");
        chip.objectName = QStringLiteral("context.editor.allClips");
        chips.append(chip);
    }
    if (includeOwnClips) {
        ContextSourceChip chip;
        chip.kind = ContextSourceChip::Kind::ownApp;
        chip.text = seed.appName;
        chip.bundleID = seed.appBundleID;
        chip.objectName = QStringLiteral("context.editor.ownClips");
        chips.append(chip);
    }
    for (const ContextAppSource& app : extraApps) {
        ContextSourceChip chip;
        chip.kind = ContextSourceChip::Kind::app;
        chip.text = app.name;
        chip.bundleID = app.bundleID;
        // The complete source is carried along because removal compares whole values, not just the
        // bundle ID.
        chip.app = app;
        chip.objectName = QStringLiteral("context.editor.app.") + app.bundleID;
        chips.append(chip);
    }
    for (ClipboardContentType type : kinds) {
        ContextSourceChip chip;
        chip.kind = ContextSourceChip::Kind::kind;
        chip.text = contentTypeLocalizedName(type);
        chip.contentType = type;
        chip.objectName = QStringLiteral("context.editor.kind.") + contentTypeRawValue(type);
        chips.append(chip);
    }
    for (const SmartCollection& collection : boundCollections(allCollections)) {
        ContextSourceChip chip;
        chip.kind = ContextSourceChip::Kind::collection;
        chip.text = collectionDisplayName(collection.name);
        chip.collectionID = collection.id;
        chip.collectionKind = collection.kind;
        chip.colorID = collection.colorID;
        chip.objectName
            = QStringLiteral("context.editor.chip.") + collection.id.toString(QUuid::WithoutBraces).toUpper();
        chips.append(chip);
    }
    return chips;
}

void ContextEditorState::removeChip(const ContextSourceChip& chip)
{
    switch (chip.kind) {
    case ContextSourceChip::Kind::allClips:
        includeAllClips = false;
        break;
    case ContextSourceChip::Kind::ownApp:
        includeOwnClips = false;
        break;
    case ContextSourceChip::Kind::app:
        extraApps.removeAll(chip.app);
        break;
    case ContextSourceChip::Kind::kind:
        kinds.removeAll(chip.contentType);
        break;
    case ContextSourceChip::Kind::collection:
        // The toggle removes here because a chip exists only for a bound id; handling the same
        // chip twice would bind the collection again.
        toggleBound(chip.collectionID);
        break;
    }
}

} // namespace tovanel
