/*
 * Builds entries at offsets from one fixed time, hands them to a store and reads the resulting
 * order back as texts. A test that checks writes attaches a recording database first, acts, and
 * then runs the main-thread queue before it looks at the recorded calls. Without that attachment
 * the store works on its entries in memory.
 */
#pragma once

// Fixtures of the history store tests: a store on a manual clock, item builders and a way to let queued main-thread
// work and background writes finish.

#include "RecordingHistoryStore.h"
#include "history/ClipboardStore.h"
#include "platform/MainThread.h"
#include "platform/testing/ManualClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

namespace tovanel::testing {

inline const Timestamp kBase = Timestamp::fromReferenceSeconds(700000000.0);

inline ClipboardEntry textEntry(const QString& text, double secondsAfterBase, bool pinned = false)
{
    ClipboardEntry entry;
    entry.id = QUuid::createUuid();
    entry.kind = ClipboardContentType::Text;
    entry.text = text;
    entry.createdAt = kBase.addingSeconds(secondsAfterBase);
    entry.copiedAt = entry.createdAt;
    entry.isPinned = pinned;
    return entry;
}

inline ClipboardEntry imageEntry(const QString& blob, double secondsAfterBase)
{
    ClipboardEntry entry = textEntry(QString(), secondsAfterBase);
    entry.kind = ClipboardContentType::Image;
    entry.blobFilename = blob;
    return entry;
}

// Runs the main thread's queue until the condition holds (or the time limit passes).
template<typename F> bool waitUntil(F condition, int limitMs = 3000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        // Checked after the condition, so a condition that already holds returns without waiting,
        // and the limit can be overrun by one round.
        if (timer.elapsed() > limitMs) {
            return false;
        }
        drainMainThread(50);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

inline void settle()
{
    // Work done in one round may queue more, hence several rounds. No result is checked here; use
    // waitUntil to wait for a definite one.
    for (int i = 0; i < 5; ++i) {
        drainMainThread(200);
        QCoreApplication::processEvents();
    }
}

inline QStringList texts(const ClipboardStore& store)
{
    QStringList out;
    for (const ClipboardEntry& entry : store.entries()) {
        out.append(entry.text);
    }
    return out;
}

class ClipboardStoreFixture : public ::testing::Test {
protected:
    // Declared before store, which is constructed with it. It stands 1000 s after kBase, so
    // entries with smaller offsets lie in the past.
    ManualClock clock {kBase.addingSeconds(1000)};
    std::unique_ptr<ClipboardStore> store = std::make_unique<ClipboardStore>(QList<ClipboardEntry> {}, clock);
    std::shared_ptr<RecordingHistoryStore> database;

    void useDatabase()
    {
        database = std::make_shared<RecordingHistoryStore>();
        store->setSQLite(database);
    }
    void fill(const QList<ClipboardEntry>& entries) { store->setEntries(entries); }
};

} // namespace tovanel::testing
