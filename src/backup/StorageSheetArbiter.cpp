/*
 * Keeps a set of unique tokens and answers whether it holds any beyond the caller's own.
 */
#include "backup/StorageSheetArbiter.h"

namespace tovanel {

QUuid StorageSheetArbiter::acquire()
{
    const QUuid token = QUuid::createUuid();
    m_holders.insert(token);
    Q_EMIT holdersChanged();
    return token;
}

void StorageSheetArbiter::release(const std::optional<QUuid>& token)
{
    if (!token)
        return;
    m_holders.remove(*token);
    Q_EMIT holdersChanged();
}

bool StorageSheetArbiter::isHeldByOthers(const std::optional<QUuid>& token) const
{
    if (!token)
        return !m_holders.isEmpty();
    // The caller's own token is discounted: with two held, one of them its own, 2 > 1 is true.
    return m_holders.size() > (m_holders.contains(*token) ? 1 : 0);
}

} // namespace tovanel
