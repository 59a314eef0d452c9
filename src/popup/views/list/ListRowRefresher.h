#pragma once

#include <QList>
#include <QObject>
#include <QUuid>

#include <optional>

namespace tovanel {

struct ListContext;

// Redraws single rows of the table without a reset: the rows of given items (with the item row above each, for a
// changed selection), every visible row, and the hover's rows, whose changes are gathered into one queued refresh
// per turn of the event loop so that a sweep of the pointer costs one pass. Except where asked, the row whose note
// is being edited is left alone: the field lies over it.
class ListRowRefresher final : public QObject {
    Q_OBJECT
public:
    using IDs = QList<std::optional<QUuid>>;

    explicit ListRowRefresher(const ListContext& context, QObject* parent = nullptr);

    // The rows of `ids` and the item row above each, and the rows of `plainIDs` alone.
    void refreshChanged(const IDs& ids, const IDs& plainIDs);
    void refreshItems(const IDs& ids, bool skipEditingRow);
    void refreshVisible();
    // Queues the rows for the refresh at the next turn of the event loop.
    void deferHover(const IDs& ids, const IDs& plainIDs);
    bool hoverRefreshPending() const { return m_deferredScheduled; }

private:
    void flushDeferredHover();
    void reload(QList<int> rows, bool skipEditingRow);

    const ListContext& m_context;
    IDs m_deferredIDs;
    IDs m_deferredPlainIDs;
    bool m_deferredScheduled = false;
};

} // namespace tovanel
