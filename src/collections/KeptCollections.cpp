/*
 * Turns the list of unchecked identifiers into what a settings list shows and, in keepSets, into
 * the rules and items a deletion spares. Both sides build identifiers with idString, and isKept
 * compares them case-sensitively, so stored strings must have exactly that form. No state is held
 * here: the editing functions return a new list for the caller to store.
 */
#include "collections/KeptCollections.h"

#include "history/RangeDeletion.h"

#include <QCoreApplication>

namespace tovanel::KeptCollections {

namespace { } // namespace

QString idString(const QUuid& id)
{
    // QUuid writes lower-case digits; without the conversion no stored identifier containing a
    // letter would match.
    return id.toString(QUuid::WithoutBraces).toUpper();
}

QStringList ids(const QList<SmartCollection>& collections)
{
    QStringList result;
    result.reserve(collections.size());
    for (const SmartCollection& collection : collections)
        result.append(idString(collection.id));
    return result;
}

bool isKept(const QString& id, const QStringList& unchecked)
{
    return !unchecked.contains(id, Qt::CaseSensitive);
}

qsizetype keptCount(const QStringList& ids, const QStringList& unchecked)
{
    qsizetype kept = 0;
    for (const QString& id : ids) {
        if (isKept(id, unchecked))
            ++kept;
    }
    return kept;
}

QStringList toggled(const QString& id, const QStringList& unchecked)
{
    return toggledMembership(id, unchecked);
}

// With unchecked [A, X, B] and ids [A, B] the result is [X]; repeated entries of a listed
// identifier all go.
QStringList keepAll(const QStringList& unchecked, const QStringList& ids)
{
    QStringList result;
    for (const QString& id : unchecked) {
        if (!ids.contains(id, Qt::CaseSensitive))
            result.append(id);
    }
    return result;
}

QStringList keepNone(const QStringList& unchecked, const QStringList& ids)
{
    QStringList result = unchecked;
    // Checking the growing result keeps a repeated identifier from being added twice: [X, A] with
    // ids [A, B] gives [X, A, B].
    for (const QString& id : ids) {
        if (!result.contains(id, Qt::CaseSensitive))
            result.append(id);
    }
    return result;
}

QString summary(qsizetype kept, qsizetype total)
{
    // Counted before the call: lupdate drops a translate call with a template argument list in it.
    const int count = static_cast<int>(total);
    // Tested first, so an empty list (0 of 0) takes this branch rather than "None kept".
    if (kept == total)
        return QCoreApplication::translate(
            "KeptCollections", "All %n kept", "Keep collections: every collection is kept", count);
    if (kept > 0)
        return QCoreApplication::translate(
            "KeptCollections", "%1 of %n kept", "Keep collections: how many of the collections are kept", count)
            .arg(kept);
    return QCoreApplication::translate("KeptCollections", "None kept", "Keep collections: no collection is kept");
}

QString displayName(const QString& name)
{
    return name.isEmpty()
        ? QCoreApplication::translate("KeptCollections", "Untitled", "Keep collections: a collection without a name")
        : name;
}

double listHeight(qsizetype count, double rowHeight, int maxVisibleRows)
{
    // With 24-point rows and 8 visible, 8 rows give 8 * 24 + 8 = 200, and 9 or more give 8.5 * 24
    // + 8 = 212.
    const double visible = count <= maxVisibleRows ? static_cast<double>(count) : maxVisibleRows + 0.5;
    return visible * rowHeight + 8;
}

bool listScrolls(qsizetype count, int maxVisibleRows)
{
    return count > maxVisibleRows;
}

KeepSets keepSets(const QList<SmartCollection>& collections, const QStringList& unchecked)
{
    KeepSets sets;
    for (const SmartCollection& collection : collections) {
        if (!isKept(idString(collection.id), unchecked))
            continue;
        if (collection.kind == CollectionKind::smart) {
            sets.rules.append(collection.rule);
        } else {
            // The set merges items that several kept manual collections share.
            for (const QUuid& member : collection.members)
                sets.members.insert(member);
        }
    }
    return sets;
}

size_t rulesHash(const QList<CollectionRule>& rules)
{
    // Each rule's hash is seeded with the result so far, so order counts as well as content; an
    // empty list gives 0.
    size_t seed = static_cast<size_t>(rules.size());
    for (const CollectionRule& rule : rules)
        seed = qHash(rule, seed) ^ (seed * 31u + 7u);
    return seed;
}

} // namespace tovanel::KeptCollections
