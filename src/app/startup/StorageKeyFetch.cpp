/*
 * Asks the key store for two keys on a detached thread and settles on one outcome on the main
 * thread. The missing bus, the time limit and the worker's answer all end in the same settling
 * step, where the first to arrive wins. The worker reaches the object only through a guarded
 * pointer, checked on the main thread, so the object may go while the worker still runs.
 */
#include "app/startup/StorageKeyFetch.h"

#include "platform/MainThread.h"
#include "storage/StorageKeys.h"

#include <QPointer>
#include <QTimer>

#include <atomic>
#include <thread>

namespace tovanel {

namespace {

std::atomic<int> s_threadsRunning {0};

} // namespace

int StorageKeyFetch::threadsRunning()
{
    return s_threadsRunning.load();
}

StorageKeyFetch::StorageKeyFetch(QObject* parent)
    : QObject(parent)
{ }

StorageKeyFetch::~StorageKeyFetch() = default;

void StorageKeyFetch::start(
    SecretStore& store, bool sessionBus, int timeLimitMs, std::function<void(const StorageKeyOutcome&)> onFetchThread)
{
    if (m_started)
        return;
    m_started = true;
    QPointer<StorageKeyFetch> self(this);
    // Runs on the main thread; the worker only queues it.
    std::function<void(StorageKeyOutcome)> deliver = [self](const StorageKeyOutcome& outcome) {
        if (self)
            self->settle(outcome);
    };
    if (!sessionBus) {
        postToMain([deliver] {
            deliver(StorageKeyOutcome {std::nullopt, std::nullopt,
                QStringLiteral("there is no session bus, so there is no key store and no screen-lock wipe")});
        });
        return;
    }
    // With this object as its context, the timer dies with it. With a limit of 50 ms and an answer
    // at 80 ms, the outcome is no key and the answer finds `m_settled` set.
    QTimer::singleShot(timeLimitMs, this, [this] {
        settle(StorageKeyOutcome {std::nullopt, std::nullopt, QStringLiteral("the key store did not answer in time")});
    });
    // Counted before the thread exists, so `threadsRunning()` cannot miss one that has yet to be
    // scheduled.
    ++s_threadsRunning;
    std::thread([&store, deliver, onFetchThread = std::move(onFetchThread)] {
        StorageKeyOutcome outcome;
        QString atRestProblem;
        QString dbFileProblem;
        outcome.atRestKey = storageKey(store, QString::fromLatin1(kAtRestKeyAccount), &atRestProblem);
        outcome.dbFileKey = storageKey(store, QString::fromLatin1(kDatabaseFileKeyAccount), &dbFileProblem);
        // When both keys are absent, only the first one's problem is reported.
        if (!outcome.atRestKey)
            outcome.problem = atRestProblem.isEmpty() ? QStringLiteral("no key came back") : atRestProblem;
        else if (!outcome.dbFileKey)
            outcome.problem = dbFileProblem.isEmpty() ? QStringLiteral("no key came back") : dbFileProblem;
        if (onFetchThread)
            onFetchThread(outcome);
        postToMain([deliver, outcome] { deliver(outcome); });
        // Last, so that a count of zero means the store calls and `onFetchThread` are over; the
        // delivery may still be queued.
        --s_threadsRunning;
    }).detach();
}

void StorageKeyFetch::settle(const StorageKeyOutcome& outcome)
{
    if (m_settled)
        return;
    // Set before the signal, so a slot that asks finds the outcome in place.
    m_settled = true;
    m_outcome = outcome;
    Q_EMIT settled(outcome);
}

QString keyStoreConsoleLine(const QString& problem, bool historyInMemoryOnly)
{
    const QString consequence = historyInMemoryOnly
        ? QStringLiteral("this session's history is kept in memory only and is lost at quit")
        : QStringLiteral("the history is kept in its sealed JSON file instead of the database");
    return QStringLiteral("Tovanel cannot use the key store (%1): %2. Unlock or start the key store (a Secret Service "
                          "such as gnome-keyring) and restart Tovanel.")
        .arg(problem, consequence);
}

} // namespace tovanel
