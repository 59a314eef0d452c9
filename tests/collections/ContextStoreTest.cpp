/*
 * Checks the context store's list, its lookups by id and by application, and how it loads and
 * saves its file. There is no collection store here, so nothing is resolved. A store with
 * persistence starts unloaded; edits made before load() are remembered and applied over the file's
 * list, and later edits are saved after a short delay or by flushOnQuit(). If the file cannot be
 * read, the store goes on in memory and leaves the file alone.
 */
#include "collections/ContextStore.h"

#include "ContextTestSupport.h"
#include "StoreTestSupport.h"
#include "collections/ContextsPersistence.h"
#include "platform/testing/LogCapture.h"

using namespace tovanel;
using namespace tovanel::testsupport;

namespace {

const QString kCategory = QStringLiteral("contexts");

class ContextStoreTest : public ::testing::Test {
protected:
    QString path() const { return dir.filePath("contexts.json"); }
    // Does not load: the test calls load() itself and can therefore act on the store before it.
    // The initial list is what the store holds until then.
    std::unique_ptr<ContextStore> makeStore(QList<AppContext> initial = {})
    {
        auto persistence = std::make_shared<ContextsPersistence>(path(), std::nullopt, clock);
        return std::make_unique<ContextStore>(&history, nullptr, std::move(initial), persistence);
    }
    void writeFile(const QList<AppContext>& list) { ContextsPersistence(path(), std::nullopt, clock).saveNow(list); }
    // Reads through a fresh persistence object, so it shows what is on disk and not what the store
    // has in memory. The result is dereferenced unchecked, so call it only where the file is
    // expected to be readable.
    QList<AppContext> fileList() { return *ContextsPersistence(path(), std::nullopt, clock).loadNow(); }

    QTemporaryDir dir;
    tovanel::testing::ManualClock clock;
    ClipboardStore history;
};

} // namespace

TEST_F(ContextStoreTest, UpsertKeepsOneContextPerExactApplication)
{
    const AppContext mail = appContext("org.example.Mail");
    const AppContext notes = appContext("org.example.Notes");
    ContextStore store(&history, nullptr, {mail, notes}, nullptr);
    // Without persistence there is nothing to wait for, so the store counts as loaded from the
    // start.
    EXPECT_TRUE(store.isLoaded());

    // The same context again: moved to the end, version up by two (one removal pass, one append).
    AppContext edited = mail;
    edited.name = "Mail, edited";
    const qint64 before = store.contextsVersion();
    store.upsert(edited);
    EXPECT_EQ(store.contextsVersion(), before + 2);
    EXPECT_EQ(store.contexts(), (QList<AppContext> {notes, edited}));

    // A new context for an application that has one replaces it.
    const AppContext replacement = appContext("org.example.Notes");
    store.upsert(replacement);
    EXPECT_EQ(store.contexts(), (QList<AppContext> {edited, replacement}));
    EXPECT_EQ(store.contextForApp("org.example.Notes"), replacement);

    // Letter case makes another application.
    const AppContext upper = appContext("ORG.EXAMPLE.NOTES");
    store.upsert(upper);
    EXPECT_EQ(store.contexts().size(), 3);
    EXPECT_EQ(store.contextForApp("org.example.Notes"), replacement);
    EXPECT_EQ(store.contextForApp("ORG.EXAMPLE.NOTES"), upper);
    // Lookups compare the identifier exactly, with no case folding and no trimming of spaces.
    EXPECT_FALSE(store.contextForApp("org.example.notes"));
    EXPECT_FALSE(store.contextForApp(" org.example.Notes"));

    // An existing id moved to another application removes its old record and the new application's context.
    AppContext moved = edited;
    // This edit collides with two records: its own old one by id and the context for the
    // upper-case application. Both go and one is appended, so three contexts become two.
    moved.appBundleID = "ORG.EXAMPLE.NOTES";
    store.upsert(moved);
    EXPECT_EQ(store.contexts(), (QList<AppContext> {replacement, moved}));
    EXPECT_FALSE(store.contextForApp("org.example.Mail"));
    EXPECT_EQ(store.context(moved.id), moved);
    EXPECT_FALSE(store.context(upper.id));
}

TEST_F(ContextStoreTest, TwoContextsForOneApplicationFromTheFile)
{
    const AppContext first = appContext("org.example.Mail");
    const AppContext second = appContext("org.example.Mail");
    writeFile({first, second});
    auto store = makeStore();
    awaitVoid(store->load());
    // Loading keeps both records as they are in the file. The rule of one context per application
    // is enforced by upsert(), not by load().
    EXPECT_EQ(store->contexts(), (QList<AppContext> {first, second}));
    // With two candidates the later one wins, and deleting it brings the earlier one back into
    // view.
    EXPECT_EQ(store->contextForApp("org.example.Mail"), second);
    EXPECT_EQ(store->context(first.id), first);

    store->deleteContext(second.id);
    EXPECT_EQ(store->contextForApp("org.example.Mail"), first);

    // Removes by application as well as by id, so `first` disappears too and the duplicate from
    // the file is resolved.
    store->upsert(second);
    EXPECT_EQ(store->contexts(), QList<AppContext> {second});
    store->flushOnQuit();
    EXPECT_EQ(fileList(), QList<AppContext> {second});
}

TEST_F(ContextStoreTest, MissingFileThenDebouncedSaveOfTheLastState)
{
    tovanel::testing::LogCapture logs;
    auto store = makeStore();
    EXPECT_FALSE(store->isLoaded());
    awaitVoid(store->load());
    EXPECT_TRUE(store->isLoaded());
    EXPECT_FALSE(store->loadFailed());
    // Loading from a missing file must not create one; the file appears with the first save.
    EXPECT_FALSE(QFile::exists(path()));

    const AppContext a = appContext("a"), b = appContext("b");
    store->upsert(a);
    // Follows the first edit directly, so both fall within one save delay and the first file
    // written already holds a and b.
    store->upsert(b);
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(path()); }));
    store->flushOnQuit(); // waits for nothing; the written list must already be the final one
    EXPECT_EQ(fileList(), (QList<AppContext> {a, b}));
    // A missing file is the normal first start and is not worth a log message, unlike one that
    // exists but cannot be read.
    EXPECT_TRUE(logs.messages(kCategory).isEmpty());
}

TEST_F(ContextStoreTest, UnreadableFileRunsReadOnlyAndKeepsItsBytes)
{
    // Valid JSON, but the record has no id. One such record makes the whole file count as
    // unreadable; it is not skipped, since the next save would then erase it.
    const QByteArray garbage = "[{\"appBundleID\":\"no id\"}]";
    ASSERT_TRUE(writeFileBytes(path(), garbage));
    tovanel::testing::LogCapture logs(tovanel::testing::LogCapture::Stderr::Silence);
    auto store = makeStore();
    awaitVoid(store->load());
    EXPECT_TRUE(store->loadFailed());
    EXPECT_TRUE(store->contexts().isEmpty());
    EXPECT_EQ(logs.messages(kCategory),
        QStringList {"contexts.json exists but could not be opened \u2014 running read-only; saves refused to protect "
                     "the file"});
    store->upsert(appContext("in memory"));
    EXPECT_EQ(store->contexts().size(), 1);
    // Waits past the save delay, so that a save wrongly scheduled by the upsert would have reached
    // the file. The flush after it tries the other way to write.
    pumpFor(400);
    store->flushOnQuit();
    EXPECT_EQ(fileBytes(path()), garbage);
}

TEST_F(ContextStoreTest, EditsBeforeTheLoadAreAppliedOnTopOfTheFile)
{
    const AppContext kept = appContext("kept");
    const AppContext fromFile = appContext("replaced");
    const AppContext removed = appContext("removed");
    const AppContext resurrected = appContext("resurrected");
    writeFile({kept, fromFile, removed, resurrected});

    auto store = makeStore();
    const AppContext replacement = appContext("replaced");
    // Has the same application as `fromFile` but a new id. When it is replayed over the loaded
    // list, it must displace a record the store had not seen when the edit was made.
    store->upsert(replacement);
    store->deleteContext(removed.id);
    store->deleteContext(resurrected.id);
    store->upsert(resurrected); // deleted first: stays deleted
    // At this point memory holds only the early edits. Writing them out would lose `kept`, which
    // has not been read yet.
    store->flushOnQuit(); // before the load: writes nothing
    EXPECT_EQ(fileList().size(), 4);
    awaitVoid(store->load());

    const QList<AppContext> expected {kept, replacement};
    EXPECT_EQ(store->contexts(), expected);
    // No edit follows the load, so the store itself must schedule a save when early edits have
    // changed the loaded list.
    ASSERT_TRUE(waitUntil([&] { return fileList() == expected; }));
}

TEST_F(ContextStoreTest, StaleBindingsAreDroppedOnlyAgainstAKnownList)
{
    const QUuid live = QUuid::createUuid(), gone = QUuid::createUuid(), other = QUuid::createUuid();
    const AppContext bound = appContext("bound", {live, gone, other});
    const AppContext untouched = appContext("untouched", {live});
    ContextStore store(&history, nullptr, {bound, untouched}, nullptr);
    const qint64 version = store.contextsVersion();

    // An unknown list is passed as nullopt, which differs from an empty set: the empty set would
    // mean that no collection exists and that all bindings are stale.
    store.gcStaleBindings(std::nullopt); // the collection list is not known: every binding stays
    store.gcStaleBindings(QSet<QUuid> {live, gone, other});
    // Neither call removed a binding, so the version stays put. Raising it would announce a change
    // that did not happen.
    EXPECT_EQ(store.contextsVersion(), version);
    EXPECT_EQ(store.contexts(), (QList<AppContext> {bound, untouched}));

    store.gcStaleBindings(QSet<QUuid> {live, other});
    // One step for the whole pass. Only `gone` is removed, the remaining ids keep their order, and
    // the second context is left alone.
    EXPECT_EQ(store.contextsVersion(), version + 1);
    EXPECT_EQ(store.contexts()[0].collectionIDs, (QList<QUuid> {live, other}));
    EXPECT_EQ(store.contexts()[1], untouched);
}

TEST_F(ContextStoreTest, EditsAreRefusedWhileARestoreIsInFlight)
{
    const AppContext a = appContext("a", {QUuid::createUuid()});
    ContextStore store(&history, nullptr, {a}, nullptr);
    // The probe claims that a restore is running although none is, which tests the refusals
    // without any file or timing.
    store.setRestoreInFlightProbe([] { return true; });
    tovanel::testing::LogCapture logs(tovanel::testing::LogCapture::Stderr::Silence);
    store.upsert(appContext("b"));
    store.deleteContext(a.id);
    // If accepted, an empty set would strip the binding from `a`, so the unchanged list below
    // proves the refusal.
    store.gcStaleBindings(QSet<QUuid>());
    EXPECT_EQ(store.contexts(), QList<AppContext> {a});
    EXPECT_EQ(store.contextForApp("a"), a);
    EXPECT_EQ(logs.messages(kCategory),
        (QStringList {"upsert refused: a backup restore is in flight", "delete refused: a backup restore is in flight",
            "gcStaleBindings refused: a backup restore is in flight"}));
}
