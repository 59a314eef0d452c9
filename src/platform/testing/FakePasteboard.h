#pragma once

#include "platform/Pasteboard.h"

#include <QHash>

namespace tovanel {

// An in-memory pasteboard for tests. Copies "in another application" are simulated; own writes are recorded.
class FakePasteboard final : public Pasteboard {
    Q_OBJECT

public:
    using Pasteboard::Pasteboard;

    qint64 changeCount() const override { return m_changeCount; }
    qint64 copiesGivenUp() const override { return m_copiesGivenUp; }
    qint64 copiesReplacedWhileRead() const override { return m_copiesReplacedWhileRead; }
    int itemCount() const override { return static_cast<int>(m_items.size()); }
    QStringList itemTypes(int item) const override;
    ReadResult itemData(int item, const QString& type) override;
    void writeItems(const QList<PasteboardItemData>& items) override;

    // Another application replaces the contents: the change count moves and `changed` is emitted.
    void simulateCopy(const QList<PasteboardItemData>& items);
    void simulateCopy(const PasteboardItemData& item) { simulateCopy(QList<PasteboardItemData> {item}); }
    // The change count moves without new contents (for example an owner that is still writing).
    void simulateChangeOnly();

    // Copies lost before they were polled, as a pasteboard that keeps copies for the poll counts them.
    void simulateLostCopies(qint64 givenUp, qint64 replacedWhileRead)
    {
        m_copiesGivenUp = givenUp;
        m_copiesReplacedWhileRead = replacedWhileRead;
    }

    // What changeTime answers, until set again.
    void setChangeTime(std::optional<DisplayTime> time) { m_changeTime = time; }
    std::optional<DisplayTime> changeTime() const override { return m_changeTime; }

    // What the capture poll last said of itself (setPollRunning).
    void setPollRunning(bool running) override { m_pollRunning = running; }
    bool pollRunning() const { return m_pollRunning; }

    // What hasCopyWaitingForPoll answers.
    void setCopyWaitingForPoll(bool waiting) { m_copyWaitingForPoll = waiting; }
    bool hasCopyWaitingForPoll() const override { return m_copyWaitingForPoll; }

    // Reads of the type (in any item) fail with the error until cleared; the type stays listed.
    void setReadError(const QString& type, ReadError error) { m_readErrors.insert(type, error); }
    void clearReadErrors() { m_readErrors.clear(); }

    // Every own write, in order.
    const QList<QList<PasteboardItemData>>& writes() const { return m_writes; }
    // The number of itemData calls so far (a poll that finds no change must not read any bytes).
    int dataReads() const { return m_dataReads; }

private:
    qint64 m_changeCount = 1;
    QList<PasteboardItemData> m_items;
    QHash<QString, ReadError> m_readErrors;
    QList<QList<PasteboardItemData>> m_writes;
    int m_dataReads = 0;
    qint64 m_copiesGivenUp = 0;
    qint64 m_copiesReplacedWhileRead = 0;
    bool m_copyWaitingForPoll = false;
    std::optional<DisplayTime> m_changeTime;
    bool m_pollRunning = false;
};

} // namespace tovanel
