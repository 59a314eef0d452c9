#pragma once

#include "history/LimitEnforcement.h"
#include "platform/Clock.h"

#include <QFuture>
#include <QObject>
#include <QSet>
#include <QUuid>

#include <functional>
#include <optional>

namespace tovanel {

class ClipboardStore;

// The upkeep of the history's limits: the item limit, the retention and keep-forever as last set, the caches that let
// a pass skip its walk (LimitEnforcement), the members of manual collections that keep-forever spares and whether
// that membership is known, and the deep prune that applies the limits to every row of the database. A pass removes
// from the history it belongs to and writes the removals through. Main thread only; owned by the ClipboardStore.
class HistoryLimits : public QObject {
    Q_OBJECT

public:
    explicit HistoryLimits(ClipboardStore& store);

    std::optional<qint64> itemLimit() const { return m_enforcement.itemLimit(); }
    std::optional<qint64> retentionDays() const { return m_enforcement.retentionDays(); }
    bool keepForever() const { return m_enforcement.keepForever(); }
    const LimitEnforcementFastPath& limitFastPath() const { return m_enforcement.fastPath(); }

    // The identifiers of all members of manual collections, and whether that membership is known.
    void setManualKeepSetProvider(std::function<QSet<QUuid>()> provider);
    void setManualKeepSetAvailable(std::function<bool()> available);
    QSet<QUuid> manualKeepSet() const { return m_manualKeepSetProvider(); }
    bool manualKeepSetAvailable() const { return m_manualKeepSetAvailable(); }

    void updateLimits(std::optional<qint64> itemLimit, std::optional<qint64> retentionDays, bool keepForever);
    // Applies the limits to the history (refused while a backup operation runs, unless told to ignore it) and writes
    // the removals through.
    void enforceLimits(bool ignoreBackupBarrier, Timestamp now);
    // An item was inserted or refreshed since oldVersion: the caches move along.
    void noteInsertion(qint64 oldVersion, Timestamp copiedAt, qint64 pinnedDelta);

    // A removal the limits made did not reach the database: the deep prune is owed.
    bool pendingBackingStorePrune() const;
    // The deep prune: the limits applied to every row of the database, inside a backup operation. Resolves when done.
    QFuture<void> pruneBackingStore();

Q_SIGNALS:
    void itemLimitChanged();
    void keepForeverChanged();

private:
    // The members of manual collections when keep-forever is on (the limits spare them), else none.
    QSet<QUuid> keptFromLimits() const;

    ClipboardStore& m_store;
    LimitEnforcement m_enforcement;
    std::function<QSet<QUuid>()> m_manualKeepSetProvider;
    std::function<bool()> m_manualKeepSetAvailable;
};

} // namespace tovanel
