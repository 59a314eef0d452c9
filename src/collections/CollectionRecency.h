#pragma once

#include "core/rules/SmartCollection.h"

#include <QList>
#include <QSet>
#include <QUuid>

#include <functional>
#include <optional>

namespace tovanel {

// The order in which collections were last used, and the cycle ring that steps through them. Recently used
// collections come first, most recent first; the others follow in stored order. The order is computed once per
// (recency version, list version) pair. A frozen ring keeps the order it had when it was frozen, so stepping through
// it is not reshuffled by the steps themselves; collections deleted since drop out, new ones are not in it until the
// next freeze. Part of the collection store, on the main thread.
class CollectionRecency {
public:
    // Called after every write of the recent ids and of the version, in that order.
    CollectionRecency(std::function<void()> recentIDsChanged, std::function<void()> versionChanged);

    const QList<QUuid>& recentIDs() const { return m_recentIDs; }
    qint64 version() const { return m_version; }
    // How many times the order was computed (diagnostics).
    qint64 sortPasses() const { return m_sortPasses; }

    // The collection was used now.
    void touch(const QUuid& id);
    // The collection was deleted.
    void forget(const QUuid& id);
    // Only the collections in the set are kept (a restored list was adopted).
    void retainOnly(const QSet<QUuid>& present);

    // `listVersion` moves with every change of `collections`.
    QList<SmartCollection> order(const QList<SmartCollection>& collections, qint64 listVersion);
    QList<SmartCollection> manualOrder(const QList<SmartCollection>& collections, qint64 listVersion);
    void freezeRing(const QList<SmartCollection>& collections, qint64 listVersion);
    // The frozen ring, or the stored order when none was frozen.
    QList<SmartCollection> ring(const QList<SmartCollection>& collections) const;

private:
    void bumpVersion();

    std::function<void()> m_recentIDsChanged;
    std::function<void()> m_versionChanged;
    QList<QUuid> m_recentIDs;
    qint64 m_version = 0;
    struct Order {
        qint64 recency = 0;
        qint64 list = 0;
        QList<SmartCollection> collections;
    };
    std::optional<Order> m_orderCache;
    qint64 m_sortPasses = 0;
    std::optional<QList<QUuid>> m_frozenRingIDs;
};

} // namespace tovanel
