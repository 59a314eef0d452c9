/*
 * Helpers for tests of stores whose work completes through the event loop. The waits keep
 * processing events instead of blocking, since work queued to the main thread runs only while its
 * loop turns; they need a QCoreApplication and belong on the main thread. The factories give each
 * object a fresh id, and collections a fixed creation time so that runs do not differ in it.
 */
#pragma once

#include "FileTestSupport.h"
#include "collections/CollectionStore.h"
#include "collections/CollectionsPersistence.h"
#include "history/ClipboardStore.h"
#include "platform/MainThread.h"
#include "platform/testing/ManualClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace tovanel::testsupport {

// Runs the main loop until the condition holds or the time is up.
template<typename F> bool waitUntil(F&& condition, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so one that already holds succeeds without
    // processing any events.
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

// Nothing ends this early, which suits checks that something does not happen.
inline void pumpFor(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
}

template<typename T> T awaitFuture(QFuture<T> future)
{
    // A time-out only records a failure and does not leave the function; result() then still waits
    // for the future.
    EXPECT_TRUE(waitUntil([&] { return future.isFinished(); }));
    return future.result();
}

inline void awaitVoid(QFuture<void> future)
{
    EXPECT_TRUE(waitUntil([&] { return future.isFinished(); }));
}

inline SmartCollection manualCollection(const QString& name, QList<QUuid> members = {})
{
    SmartCollection collection;
    collection.id = QUuid::createUuid();
    collection.name = name;
    collection.kind = CollectionKind::manual;
    collection.members = std::move(members);
    collection.createdAt = Timestamp::fromReferenceSeconds(700000000);
    return collection;
}

// The kind is not set here and comes from the default of SmartCollection.
inline SmartCollection smartCollection(const QString& name, CollectionRule rule)
{
    SmartCollection collection;
    collection.id = QUuid::createUuid();
    collection.name = name;
    collection.rule = std::move(rule);
    collection.createdAt = Timestamp::fromReferenceSeconds(700000000);
    return collection;
}

inline ClipboardEntry historyItem(const QString& text)
{
    ClipboardEntry entry;
    entry.id = QUuid::createUuid();
    entry.text = text;
    return entry;
}

} // namespace tovanel::testsupport
