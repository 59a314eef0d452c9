#pragma once

// Fixtures of the popup model tests: the real history, collection and context stores in memory (no files), a model
// over them whose background rankings run only when the test says so, item builders and a signal counter.

#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "history/ClipboardStore.h"
#include "platform/MainThread.h"
#include "popup/model/PopupModel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QThread>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace tovanel::testing {

// A manual collection with its members.
inline SmartCollection manualCollection(const QString& name, const QList<QUuid>& members = {})
{
    SmartCollection collection;
    collection.id = QUuid::createUuid();
    collection.name = name;
    collection.kind = CollectionKind::manual;
    collection.members = members;
    return collection;
}

// The saved context of an application; widened, every item of the history is one of its sources.
inline AppContext contextFor(const PasteTargetApp& app, bool widened = false)
{
    AppContext context;
    context.id = QUuid::createUuid();
    context.appBundleID = app.bundleID;
    context.appName = app.name;
    context.name = app.name;
    context.includesAllClips = widened;
    return context;
}

inline ClipboardEntry item(const QString& text, bool pinned = false,
    ClipboardContentType kind = ClipboardContentType::Text, const QString& bundleID = QString())
{
    static double seconds = 700000000.0;
    ClipboardEntry entry;
    entry.id = QUuid::createUuid();
    entry.kind = kind;
    entry.text = text;
    entry.isPinned = pinned;
    seconds -= 1.0; // each later-built item was copied earlier, so ties rank in history order
    entry.createdAt = Timestamp::fromReferenceSeconds(seconds);
    entry.copiedAt = entry.createdAt;
    if (!bundleID.isEmpty()) {
        entry.sourceAppBundleID = bundleID;
        entry.sourceApp = bundleID;
    }
    return entry;
}

inline QList<ClipboardEntry> items(const QStringList& textsInOrder)
{
    QList<ClipboardEntry> list;
    for (const QString& text : textsInOrder)
        list.append(item(text));
    return list;
}

// count items "row 0" ... "row n-1".
inline QList<ClipboardEntry> numberedItems(qsizetype count)
{
    QList<ClipboardEntry> list;
    list.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        list.append(item(QStringLiteral("row %1").arg(i)));
    return list;
}

inline QStringList texts(const PopupRows& rows)
{
    QStringList out;
    for (const ClipboardEntry& row : rows)
        out.append(row.text);
    return out;
}

inline QList<QUuid> ids(const PopupRows& rows)
{
    QList<QUuid> out;
    for (const ClipboardEntry& row : rows)
        out.append(row.id);
    return out;
}

// Runs the main thread's queue until the condition holds (or the time limit passes).
template<typename F> bool waitUntil(F condition, int limitMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > limitMs)
            return false;
        drainMainThread(50);
        QThread::msleep(1);
    }
    return true;
}

// Counts the emissions of one signal of an object while it lives.
class Emissions {
public:
    template<typename Object, typename Signal>
    Emissions(Object* object, Signal signal)
        : m_connection(QObject::connect(object, signal, [this] { m_count += 1; }))
    { }
    ~Emissions() { QObject::disconnect(m_connection); }
    Emissions(const Emissions&) = delete;
    Emissions& operator=(const Emissions&) = delete;

    int count() const { return m_count; }
    int take() { return std::exchange(m_count, 0); }

private:
    int m_count = 0;
    QMetaObject::Connection m_connection;
};

// A counter of one signal of the model or of one of its owners, made when a table's case runs.
using EmissionsOf = std::function<std::unique_ptr<Emissions>(PopupModel&)>;
template<typename Signal> EmissionsOf emissionsOf(Signal signal)
{
    return [signal](PopupModel& model) { return std::make_unique<Emissions>(&model, signal); };
}
template<typename Owner, typename Signal> EmissionsOf emissionsOf(Owner& (PopupModel::*owner)() const, Signal signal)
{
    return [owner, signal](PopupModel& model) { return std::make_unique<Emissions>(&(model.*owner)(), signal); };
}

class PopupModelFixture : public ::testing::Test {
protected:
    PopupModelFixture() { makeModel(); }

    // A model over the stores as they are now; background rankings wait in `jobs`.
    void makeModel()
    {
        model.reset();
        model = std::make_unique<PopupModel>(history, collections.get(), contexts.get());
        model->results().ranking().setBackgroundRunner(
            [this](std::function<void()> job) { jobs.append(std::move(job)); });
    }

    void setHistory(QList<ClipboardEntry> entries) { history.setEntries(std::move(entries)); }

    // Runs the background rankings started so far, then lets their results reach the main thread.
    void runJobs()
    {
        const QList<std::function<void()>> pending = std::exchange(jobs, {});
        for (const auto& job : pending)
            job();
        drainMainThread();
    }

    // Types the text into the field as the root view reports it.
    void type(const QString& text)
    {
        model->search().setQuery(text);
        model->queryDidChange();
    }

    ClipboardStore history;
    std::unique_ptr<CollectionStore> collections
        = std::make_unique<CollectionStore>(&history, QList<SmartCollection> {}, nullptr);
    std::unique_ptr<ContextStore> contexts
        = std::make_unique<ContextStore>(&history, collections.get(), QList<AppContext> {}, nullptr);
    QList<std::function<void()>> jobs;
    std::unique_ptr<PopupModel> model;
};

} // namespace tovanel::testing
