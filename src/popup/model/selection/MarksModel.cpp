/*
 * Keeps the marked ids, a separate hasMarks flag, the anchor and the range last extended. A change
 * to the marks goes through writeMarkedIDs and ends with syncHasMarks, so a slot on
 * markedIDsChanged reads the new marks while hasMarks and the last range still hold their earlier
 * values. Operations other than extendRange that set a new anchor also empty the last range, so
 * the next extension has nothing to take back.
 */
#include "popup/model/selection/MarksModel.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

namespace tovanel {

namespace {

void assertOnMainThread()
{
    // Fails as well when no application object exists yet.
    Q_ASSERT_X(
        QCoreApplication::instance() != nullptr && QThread::currentThread() == QCoreApplication::instance()->thread(),
        "MarksModel", "used off the main thread");
}

} // namespace

MarksModel::MarksModel(QObject* parent)
    : QObject(parent)
{ }

const QSet<QUuid>& MarksModel::markedIDs() const
{
    assertOnMainThread();
    return m_markedIDs;
}

bool MarksModel::hasMarks() const
{
    assertOnMainThread();
    return m_hasMarks;
}

std::optional<QUuid> MarksModel::anchorID() const
{
    assertOnMainThread();
    return m_anchorID;
}

const QSet<QUuid>& MarksModel::lastShiftRange() const
{
    assertOnMainThread();
    return m_lastShiftRange;
}

bool MarksModel::isMarked(const QUuid& id) const
{
    assertOnMainThread();
    return m_markedIDs.contains(id);
}

void MarksModel::toggle(const QUuid& id)
{
    assertOnMainThread();
    QSet<QUuid> marks = m_markedIDs;
    // remove returns false for an id that was not marked, which is the case that has to insert it.
    if (!marks.remove(id))
        marks.insert(id);
    writeMarkedIDs(marks);
    m_anchorID = id;
    m_lastShiftRange.clear();
    syncHasMarks();
}

bool MarksModel::extendRange(const QUuid& target, const QList<QUuid>& order, const std::optional<QUuid>& fallbackAnchor)
{
    assertOnMainThread();
    const qsizetype targetIndex = order.indexOf(target);
    if (targetIndex < 0)
        return false;
    // The fallback counts only while no anchor is stored; with neither, the target anchors itself.
    const QUuid anchor = m_anchorID.value_or(fallbackAnchor.value_or(target));
    qsizetype anchorIndex = order.indexOf(anchor);
    if (anchorIndex < 0)
        anchorIndex = targetIndex;
    m_anchorID = anchor;

    QSet<QUuid> range;
    // Runs in either direction. With order A B C D and anchor C, target A marks A to C; a
    // following target D takes those three back and marks C and D.
    for (qsizetype i = std::min(anchorIndex, targetIndex); i <= std::max(anchorIndex, targetIndex); ++i)
        range.insert(order.at(i));
    // The previous extension's range gives way to the new one, so a range can shrink; other marks stay.
    replaceMarkedIDs((m_markedIDs - m_lastShiftRange) | range);
    m_lastShiftRange = range;
    syncHasMarks();
    return true;
}

void MarksModel::replaceMarks(const QSet<QUuid>& ids, const std::function<bool(const QUuid&)>& keep)
{
    assertOnMainThread();
    QSet<QUuid> kept;
    for (const QUuid& id : ids) {
        if (keep(id))
            kept.insert(id);
    }
    replaceMarkedIDs(kept);
    m_anchorID.reset();
    m_lastShiftRange.clear();
    syncHasMarks();
}

void MarksModel::restoreMarks(const QList<QUuid>& ids, const std::optional<QUuid>& anchor)
{
    assertOnMainThread();
    if (ids.isEmpty())
        return;
    replaceMarkedIDs(QSet<QUuid>(ids.cbegin(), ids.cend()));
    m_anchorID = anchor.value_or(ids.first());
    m_lastShiftRange.clear();
    syncHasMarks();
}

void MarksModel::unmark(const QUuid& id)
{
    assertOnMainThread();
    if (!m_markedIDs.contains(id))
        return;
    QSet<QUuid> marks = m_markedIDs;
    marks.remove(id);
    writeMarkedIDs(marks);
    // While other marks remain the anchor stays, even if it is the item just unmarked.
    if (m_markedIDs.isEmpty()) {
        m_anchorID.reset();
        m_lastShiftRange.clear();
    }
    syncHasMarks();
}

void MarksModel::clear()
{
    assertOnMainThread();
    // An anchor can exist without marks, through setAnchorID, so it is reset even when there is
    // nothing to unmark.
    if (!m_markedIDs.isEmpty())
        writeMarkedIDs({});
    m_anchorID.reset();
    m_lastShiftRange.clear();
    syncHasMarks();
}

void MarksModel::setAnchorID(const QUuid& id)
{
    assertOnMainThread();
    m_anchorID = id;
    m_lastShiftRange.clear();
}

void MarksModel::replaceMarkedIDs(const QSet<QUuid>& ids)
{
    if (ids != m_markedIDs)
        writeMarkedIDs(ids);
}

void MarksModel::writeMarkedIDs(const QSet<QUuid>& ids)
{
    m_markedIDs = ids;
    Q_EMIT markedIDsChanged();
}

void MarksModel::syncHasMarks()
{
    const bool hasMarks = !m_markedIDs.isEmpty();
    if (hasMarks == m_hasMarks)
        return;
    m_hasMarks = hasMarks;
    Q_EMIT hasMarksChanged();
}

} // namespace tovanel
