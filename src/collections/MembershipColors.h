#pragma once

#include "clipboard/ClipboardEntry.h"
#include "core/rules/SmartCollection.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace tovanel {

// The colours of the collections each item belongs to, in stored collection order: every manual collection that
// holds the item (uncoloured ones as an empty entry), and every coloured smart collection whose published results
// hold it. Built once and kept until the owner drops it, which it does whenever the list or a coloured smart
// collection's results change. Part of the collection store, on the main thread.
class MembershipColors {
public:
    QList<std::optional<QString>> of(const QUuid& clipID, const QList<SmartCollection>& collections,
        const QHash<QUuid, QList<ClipboardEntry>>& results);
    void drop() { m_map.reset(); }
    // How many times the map was built (diagnostics).
    qint64 rebuilds() const { return m_rebuilds; }

private:
    std::optional<QHash<QUuid, QList<std::optional<QString>>>> m_map;
    qint64 m_rebuilds = 0;
};

} // namespace tovanel
