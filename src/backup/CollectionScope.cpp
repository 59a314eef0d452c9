/*
 * Works out which clips the collection scope leaves out of a backup, and condenses that scope with
 * its definitions into a hash. In both modes backupCollectionScopeClipIDs answers with the clips
 * to leave out; include-only gets there by inverting the membership that backupScopeMemberIDs
 * computes. Both the clip set and the fingerprint first drop picked ids whose collection no longer
 * exists.
 */
#include "backup/CollectionScope.h"

#include "collections/CompiledRule.h"
#include "storage/ContentHash.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace tovanel {

namespace {

// With A and B picked but only A still present, the result is {A}; if only B was picked, it is
// empty and the scope restricts nothing.
QSet<QUuid> effectivePick(const QSet<QUuid>& picked, const QList<SmartCollection>& collections)
{
    QSet<QUuid> effective;
    for (const SmartCollection& collection : collections) {
        if (picked.contains(collection.id)) {
            effective.insert(collection.id);
        }
    }
    return effective;
}

} // namespace

QString backupScopeModeRawValue(BackupScopeMode mode)
{
    return mode == BackupScopeMode::IncludeOnlySelected ? QStringLiteral("includeOnlySelected")
                                                        : QStringLiteral("excludeSelected");
}

// Doubt is settled in favor of keeping a clip. Membership keeps a clip under include-only but
// removes it under exclusion, so undecided clips count as members only in the first case.
QSet<QUuid> backupScopeMemberIDs(const QList<SmartCollection>& collections, const QSet<QUuid>& pick,
    const SharedEntryList& entries, bool includeOnlySelected)
{
    QSet<QUuid> members;
    for (const SmartCollection& collection : collections) {
        if (!pick.contains(collection.id)) {
            continue;
        }
        if (collection.kind == CollectionKind::manual) {
            for (const QUuid& id : collection.members) {
                members.insert(id);
            }
            continue;
        }
        const CompileOutcome compiled = CompiledRule::compile(collection.rule);
        if (!compiled) {
            // A rule that does not compile cannot tell who belongs. Under include-only all entries
            // become members, so the inversion leaves none out; under exclusion the collection
            // contributes nothing.
            if (includeOnlySelected) {
                for (const ClipboardEntry& entry : entries) {
                    members.insert(entry.id);
                }
            }
            continue;
        }
        const CompiledRule& rule = *compiled.value();
        rule.setWasIndeterminate(false);
        for (const ClipboardEntry& entry : entries) {
            if (rule.matches(entry)) {
                members.insert(entry.id);
            } else if (includeOnlySelected && (rule.wasIndeterminate() || rule.didTimeOut())) {
                members.insert(entry.id); // undecided: stays in the backup
            }
        }
    }
    return members;
}

std::optional<QSet<QUuid>> backupCollectionScopeClipIDs(BackupScopeMode mode, const QSet<QUuid>& picked,
    const QList<SmartCollection>& collections, const SharedEntryList& entries)
{
    const QSet<QUuid> pick = effectivePick(picked, collections);
    if (pick.isEmpty()) {
        return std::nullopt;
    }
    QSet<QUuid> result;
    if (mode == BackupScopeMode::ExcludeSelected) {
        result = backupScopeMemberIDs(collections, pick, entries, false);
    } else {
        const QSet<QUuid> members = backupScopeMemberIDs(collections, pick, entries, true);
        // With entries 1, 2 and 3 and members 1 and 3, only 2 is left out.
        for (const ClipboardEntry& entry : entries) {
            if (!members.contains(entry.id)) {
                result.insert(entry.id);
            }
        }
    }
    // An empty set and no restriction are the same to the caller, so both come back as nothing.
    if (result.isEmpty()) {
        return std::nullopt;
    }
    return result;
}

QString collectionDefinitionsFingerprint(BackupScopeMode mode, const QSet<QUuid>& picked,
    const QList<SmartCollection>& collections, const QList<AppContext>& contexts)
{
    QStringList selected;
    for (const QUuid& id : effectivePick(picked, collections)) {
        selected.append(id.toString(QUuid::WithoutBraces).toUpper());
    }
    // QSet iteration order is not stable, so without sorting the same selection could hash
    // differently.
    std::sort(selected.begin(), selected.end());
    QString text = QStringLiteral("mode:") + backupScopeModeRawValue(mode) + QStringLiteral("|sel:")
        + selected.join(QLatin1Char(','));

    // QJsonObject keeps its keys sorted, so the texts are those of a sorted-keys encoder.
    QJsonArray collectionArray;
    bool encodable = true;
    for (const SmartCollection& collection : collections) {
        const auto object = collection.toJson();
        if (!object) {
            // One collection that fails to encode replaces the whole definitions part with a fixed
            // word, so a partial array is never hashed.
            encodable = false;
            break;
        }
        collectionArray.append(*object);
    }
    text += QStringLiteral("|defs:")
        + (encodable ? QString::fromUtf8(QJsonDocument(collectionArray).toJson(QJsonDocument::Compact))
                     : QStringLiteral("unencodable"));
    QJsonArray contextArray;
    for (const AppContext& context : contexts) {
        contextArray.append(context.toJson());
    }
    // The labeled parts keep their fixed order, and definitions keep the order of their lists, so
    // reordering collections or contexts changes the hash, as would any change to this text
    // layout.
    text += QStringLiteral("|ctx:") + QString::fromUtf8(QJsonDocument(contextArray).toJson(QJsonDocument::Compact));
    return sha256HexString(text.toUtf8());
}

} // namespace tovanel
