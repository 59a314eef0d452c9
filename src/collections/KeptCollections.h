#pragma once

#include "core/rules/CollectionRule.h"
#include "core/rules/SmartCollection.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

namespace tovanel::KeptCollections {

// Which collections a deletion by range spares. The setting lists the collections the user unchecked (their
// identifiers as upper-case UUID strings), so every collection, also one made later, is kept until unchecked, and an
// identifier of a deleted collection may stay in the list, matching nothing. Pure functions.

// The identifier strings of the collections, in store order.
QStringList ids(const QList<SmartCollection>& collections);
QString idString(const QUuid& id);
bool isKept(const QString& id, const QStringList& unchecked);
qsizetype keptCount(const QStringList& ids, const QStringList& unchecked);

// A row click: the identifier's first occurrence goes, or it is appended.
QStringList toggled(const QString& id, const QStringList& unchecked);
// Every identifier of a listed collection leaves the list; others stay, in order.
QStringList keepAll(const QStringList& unchecked, const QStringList& ids);
// The identifiers not yet in the list are appended in list order.
QStringList keepNone(const QStringList& unchecked, const QStringList& ids);

// "All %n kept", "%1 of %n kept" or "None kept".
QString summary(qsizetype kept, qsizetype total);
// The name a row shows: "Untitled" for an empty one.
QString displayName(const QString& name);

// The list's height: every row up to maxVisibleRows, half a row more past it to show that it scrolls, plus the
// 4-point insets above and below.
double listHeight(qsizetype count, double rowHeight = 24, int maxVisibleRows = 8);
bool listScrolls(qsizetype count, int maxVisibleRows = 8);

// What the kept collections spare: the rules of the kept smart collections, in order, and the members of the kept
// manual ones.
struct KeepSets {
    QList<CollectionRule> rules;
    QSet<QUuid> members;
    bool operator==(const KeepSets&) const = default;
};
KeepSets keepSets(const QList<SmartCollection>& collections, const QStringList& unchecked);
// A hash of the rule list that changes when the rules change.
size_t rulesHash(const QList<CollectionRule>& rules);

} // namespace tovanel::KeptCollections
