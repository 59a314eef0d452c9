#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <QUuid>

#include <functional>
#include <optional>

namespace tovanel {

// The popup's multi-selection: the items marked for a bulk action, and the anchor a ⇧-extended range is measured
// from. The popup model owns one for its whole life and calls it on selection, toggling, range extension, select-all,
// filter, scope and route changes, dismissal and bulk actions. It knows nothing of the list's order: an operation that
// needs one is given it. Main thread only.
//
// The marks and hasMarks are observed: a write happens only when the value changes (toggle always writes), and every
// write is announced. The anchor and the last range are plain state.
class MarksModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QSet<QUuid> markedIDs READ markedIDs NOTIFY markedIDsChanged)
    Q_PROPERTY(bool hasMarks READ hasMarks NOTIFY hasMarksChanged)

public:
    explicit MarksModel(QObject* parent = nullptr);

    const QSet<QUuid>& markedIDs() const;
    // True exactly when some item is marked.
    bool hasMarks() const;
    // Where the next range extension is measured from.
    std::optional<QUuid> anchorID() const;
    // The items the last range extension added; the next extension replaces them.
    const QSet<QUuid>& lastShiftRange() const;

    bool isMarked(const QUuid& id) const;

    // Marks or unmarks the item and anchors there (also when it was just unmarked).
    void toggle(const QUuid& id);

    // Marks the items of the display order from the anchor (else the fallback, else the target) to the target, both
    // included, in place of the previous extension's range; marks made otherwise stay. An anchor that the order does
    // not hold (filtered away) gives the target alone and stays the anchor. False, with nothing changed, when the
    // target is not in the order.
    bool extendRange(const QUuid& target, const QList<QUuid>& order, const std::optional<QUuid>& fallbackAnchor);

    // The marks become the ids that `keep` accepts; anchor and range are cleared.
    void replaceMarks(const QSet<QUuid>& ids, const std::function<bool(const QUuid&)>& keep);

    // Puts a set of marks back, anchored at `anchor` or else the first id. An empty list changes nothing at all.
    void restoreMarks(const QList<QUuid>& ids, const std::optional<QUuid>& anchor);

    // Unmarks one item; the anchor and range go with the last mark.
    void unmark(const QUuid& id);

    void clear();

    // Anchors the next range extension at the item, leaving the marks alone.
    void setAnchorID(const QUuid& id);

Q_SIGNALS:
    void markedIDsChanged();
    void hasMarksChanged();

private:
    // Assigns the marks only when they differ from the current ones.
    void replaceMarkedIDs(const QSet<QUuid>& ids);
    void writeMarkedIDs(const QSet<QUuid>& ids);
    // Assigns hasMarks only when it no longer matches the marks.
    void syncHasMarks();

    QSet<QUuid> m_markedIDs;
    bool m_hasMarks = false;
    std::optional<QUuid> m_anchorID;
    QSet<QUuid> m_lastShiftRange;
};

} // namespace tovanel
