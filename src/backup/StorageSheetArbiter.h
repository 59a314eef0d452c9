#pragma once

#include <QObject>
#include <QSet>
#include <QUuid>

#include <optional>

namespace tovanel {

// Which parts of the storage tab show a sheet, as one token per sheet that is up: an archive waiting for its restore
// sheet waits while any other sheet of the tab is up. A part keeps its token across a chain of its own sheets. One
// per process, owned by the application shell; main thread.
class StorageSheetArbiter final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const QSet<QUuid>& holders() const { return m_holders; }
    // A fresh token, held until it is released.
    QUuid acquire();
    // Gives a token back; none does nothing at all, an unknown token still tells the observers.
    void release(const std::optional<QUuid>& token);
    // Whether a sheet other than the one of this token is up (with no token: whether any is).
    bool isHeldByOthers(const std::optional<QUuid>& token) const;

Q_SIGNALS:
    void holdersChanged();

private:
    QSet<QUuid> m_holders;
};

} // namespace tovanel
