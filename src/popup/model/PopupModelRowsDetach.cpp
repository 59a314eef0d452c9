/*
 * Gives the shown rows their own copy of the history list, made in the background. QList shares
 * its data until a write, so while the rows share the store's list, the store's next change has to
 * copy every item on the GUI thread. A timer gathers bursts of changes, startRowsDetach hands the
 * copying to the background runner, and adoptDetachedList moves the holders to the copy if nothing
 * changed meanwhile.
 */
#include "history/ClipboardStore.h"
#include "platform/MainThread.h"
#include "popup/model/PopupModel.h"
#include "popup/model/ResultRanking.h"

#include <utility>

namespace tovanel {

void PopupModel::scheduleRowsDetach(bool now)
{
    assertMainThread();
    if (!m_rowsDetachTimer) {
        m_rowsDetachTimer = new QTimer(this);
        m_rowsDetachTimer->setSingleShot(true);
        m_rowsDetachTimer->setInterval(rowsDetachDelayMs);
        connect(m_rowsDetachTimer, &QTimer::timeout, this, &PopupModel::startRowsDetach);
    }
    // A copy already on its way is for rows that have since changed.
    m_rowsDetachGen += 1;
    if (now) {
        m_rowsDetachTimer->stop();
        startRowsDetach();
    } else {
        // Starting a running timer begins its delay again, so a burst of calls leads to one copy.
        m_rowsDetachTimer->start();
    }
}

void PopupModel::startRowsDetach()
{
    assertMainThread();
    const QList<ClipboardEntry>& history = m_store.entries();
    if (history.size() < rowsDetachMinimum || !m_cachedFiltered.source().isSharedWith(history))
        return;
    // The captured original keeps the shared data alive, so adoptDetachedList can still compare it
    // with the store's list.
    m_backgroundRunner([original = history, generation = m_rowsDetachGen, model = QPointer<PopupModel>(this)] {
        QList<ClipboardEntry> copy = original;
        copy.detach(); // every item copied here, off the GUI thread
        postToMain([model, generation, original, copy = std::move(copy)]() mutable {
            if (model)
                model->adoptDetachedList(generation, original, std::move(copy));
            else
                ResultRanking::releaseInBackground(std::move(copy));
        });
    });
}

void PopupModel::adoptDetachedList(
    quint64 generation, const QList<ClipboardEntry>& original, QList<ClipboardEntry> copy)
{
    assertMainThread();
    // The history changed since (it copied its list already) or the rows did: the copy serves no one.
    if (generation != m_rowsDetachGen || !original.isSharedWith(m_store.entries())) {
        ResultRanking::releaseInBackground(std::move(copy));
        return;
    }
    if (m_cachedFiltered.source().isSharedWith(original))
        m_cachedFiltered = m_cachedFiltered.withSource(copy);
    // The other holders must move too: one left on the original would still make the store copy at
    // its next write.
    m_resultLadder.replaceSource(original, copy);
    if (m_rankContextCache && m_rankContextCache->base.source().isSharedWith(original))
        m_rankContextCache->base = m_rankContextCache->base.withSource(copy);
    m_rowsDetachesAdopted += 1;
    Q_EMIT rowsSourceReplaced();
}

} // namespace tovanel
