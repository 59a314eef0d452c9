#pragma once

#include <QHash>
#include <QString>

#include <list>
#include <optional>
#include <utility>

namespace tovanel {

// A cache of values by text key with a total cost limit and an optional count limit. Inserting past either limit
// evicts the least recently used entries first; an entry dearer than the whole limit is not kept. Not thread-safe.
template<typename V> class CostLimitedCache {
public:
    CostLimitedCache(qint64 totalCostLimit, int countLimit)
        : m_costLimit(totalCostLimit)
        , m_countLimit(countLimit)
    { }

    std::optional<V> object(const QString& key)
    {
        const auto it = m_index.find(key);
        if (it == m_index.end()) {
            return std::nullopt;
        }
        m_order.splice(m_order.begin(), m_order, *it);
        return (*it)->value;
    }

    bool contains(const QString& key) const { return m_index.contains(key); }

    void insert(const QString& key, V value, qint64 cost)
    {
        remove(key);
        if (cost > m_costLimit) {
            return;
        }
        m_order.push_front(Entry {key, std::move(value), cost});
        m_index.insert(key, m_order.begin());
        m_totalCost += cost;
        while (!m_order.empty()
            && (m_totalCost > m_costLimit || (m_countLimit > 0 && static_cast<int>(m_order.size()) > m_countLimit))) {
            auto last = std::prev(m_order.end());
            m_totalCost -= last->cost;
            m_index.remove(last->key);
            m_order.erase(last);
        }
    }

    void remove(const QString& key)
    {
        const auto it = m_index.find(key);
        if (it == m_index.end()) {
            return;
        }
        m_totalCost -= (*it)->cost;
        m_order.erase(*it);
        m_index.erase(it);
    }

    int count() const { return static_cast<int>(m_order.size()); }
    qint64 totalCost() const { return m_totalCost; }
    qint64 totalCostLimit() const { return m_costLimit; }
    int countLimit() const { return m_countLimit; }

private:
    struct Entry {
        QString key;
        V value;
        qint64 cost;
    };
    qint64 m_costLimit;
    int m_countLimit; // 0: none
    qint64 m_totalCost = 0;
    std::list<Entry> m_order; // most recently used first
    QHash<QString, typename std::list<Entry>::iterator> m_index;
};

} // namespace tovanel
