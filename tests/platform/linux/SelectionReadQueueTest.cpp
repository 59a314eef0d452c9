#include "platform/linux/SelectionReadQueue.h"

#include "platform/PasteboardTypes.h"
#include "platform/linux/PasteboardTargetTable.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace tovanel {
namespace {

using selection_read_ahead::ReadOutcome;

// A queue on a wire that only notes what it was asked to send; the test ends the reads.
class SelectionReadQueueTest : public ::testing::Test {
protected:
    SelectionReadQueueTest()
    {
        m_callbacks.typesKnown = [this](std::shared_ptr<SelectionSnapshot>, quint64, bool) { ++m_published; };
        m_callbacks.settled = [this](std::shared_ptr<SelectionSnapshot>) { ++m_settled; };
    }

    SelectionReadQueue& makeQueue(qint64 budget, bool sends = true)
    {
        m_queue.emplace(SelectionReadQueue::Wire {
                            .start = [this, sends](quint64 id, const SelectionReadQueue::Job&, const QString& target,
                                         QString& failure) -> std::optional<quint64> {
                                if (!sends) {
                                    failure = QStringLiteral("pipe: no descriptors left");
                                    return std::nullopt;
                                }
                                m_sent.push_back({id, target});
                                return id;
                            },
                            .abandon = [](quint64, const SelectionReadQueue::Job&) {},
                            .holdsBack = nullptr,
                            .adopt = nullptr,
                            .settling = nullptr,
                        },
            m_callbacks, 16, budget);
        return *m_queue;
    }

    std::shared_ptr<SelectionSnapshot> offer(const QStringList& targets)
    {
        const std::shared_ptr<SelectionSnapshot> copy = m_queue->begin(0, false);
        std::lock_guard lock(copy->mutex);
        copy->entries = selection_read_ahead::entriesFor(target_table::typesForTargets(targets));
        return copy;
    }

    QStringList sentTargets() const
    {
        QStringList targets;
        for (const auto& [id, target] : m_sent) {
            targets << target;
        }
        return targets;
    }

    // Ends the read sent for the target with that many bytes.
    void answer(const QString& target, qsizetype bytes = 1)
    {
        const auto found
            = std::find_if(m_sent.begin(), m_sent.end(), [&](const auto& sent) { return sent.second == target; });
        ASSERT_NE(found, m_sent.end()) << target.toStdString();
        const quint64 id = found->first;
        m_sent.erase(found);
        m_queue->ended(id, ReadOutcome::ready, QByteArray(bytes, 'x'), {});
    }

    static SelectionSnapshot::Entry entry(const std::shared_ptr<SelectionSnapshot>& copy, const QString& target)
    {
        std::lock_guard lock(copy->mutex);
        for (const SelectionSnapshot::Entry& candidate : copy->entries) {
            if (candidate.form.target == target) {
                return candidate;
            }
        }
        ADD_FAILURE() << "no entry for " << target.toStdString();
        return {};
    }

    SelectionWorkerCallbacks m_callbacks;
    std::optional<SelectionReadQueue> m_queue;
    std::vector<std::pair<quint64, QString>> m_sent;
    int m_published = 0;
    int m_settled = 0;
};

// The markers, the text and the file list go out together, eight of a copy at a time; the other types one at a time,
// so that the budget is passed by one read at most.
TEST_F(SelectionReadQueueTest, TheEssentialTypesGoOutTogetherAndTheOthersOneAtATime)
{
    makeQueue(150);
    QStringList markers;
    for (int index = 1; index <= 9; ++index) {
        markers << QStringLiteral("org.nspasteboard.Marker%1").arg(index);
    }
    const auto copy = offer(QStringList(markers) << "text/html"
                                                 << "text/rtf"
                                                 << "application/x-third"
                                                 << "UTF8_STRING");
    m_queue->publishTypes();
    EXPECT_EQ(m_published, 1);
    EXPECT_EQ(sentTargets(), markers.mid(0, 8));

    answer(markers[0]);
    EXPECT_EQ(sentTargets().last(), markers[8]);
    answer(markers[1]);
    EXPECT_EQ(sentTargets().last(), "UTF8_STRING");
    answer(markers[2]);
    EXPECT_EQ(sentTargets().last(), "text/html");
    answer(markers[3]);
    EXPECT_EQ(sentTargets().last(), "text/html") << "a second type that is not essential went out beside the first";

    answer("text/html", 100);
    EXPECT_EQ(sentTargets().last(), "text/rtf");
    // 200 bytes read: past the budget, the last type waits to be asked for.
    answer("text/rtf", 100);
    EXPECT_FALSE(sentTargets().contains("application/x-third"));
    EXPECT_FALSE(entry(copy, "application/x-third").prefetch);
    EXPECT_EQ(entry(copy, "application/x-third").state, SelectionSnapshot::State::Pending);

    for (const QString& target : sentTargets()) {
        EXPECT_EQ(m_settled, 0) << "settled before " << target.toStdString() << " came";
        answer(target);
    }
    EXPECT_EQ(m_settled, 1);
    EXPECT_TRUE(m_sent.empty());
}

// A read that cannot even be sent (no pipe) fails at once, and so does the rest of the read-ahead: the copy settles
// rather than wait for reads that will never come.
TEST_F(SelectionReadQueueTest, AReadThatCannotBeSentFailsTheReadAheadAndTheCopyStillSettles)
{
    makeQueue(1 << 20, false);
    const auto copy = offer({"UTF8_STRING", "text/html", "text/rtf", "application/x-other"});
    m_queue->publishTypes();
    EXPECT_EQ(m_settled, 1);
    for (const char* target : {"UTF8_STRING", "text/html", "text/rtf", "application/x-other"}) {
        const SelectionSnapshot::Entry failed = entry(copy, target);
        EXPECT_EQ(failed.state, SelectionSnapshot::State::Unreadable) << target;
        EXPECT_FALSE(failed.queued) << target;
    }

    // A read asked for later fails the same way rather than wait.
    m_queue->fetch(copy, QString(pasteboard_type::kHTML));
    EXPECT_EQ(entry(copy, "text/html").state, SelectionSnapshot::State::Unreadable);
    EXPECT_EQ(m_settled, 1);
}

} // namespace
} // namespace tovanel
