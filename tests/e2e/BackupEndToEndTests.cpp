// A history captured by the real tovanel travels through an encrypted archive into another data folder, by replace
// and by merge, and the next tovanel started there holds the same items, notes, image bytes, pins, collections and
// contexts.

#include "E2eCapture.h"
#include "E2eSupport.h"
#include "core/rules/AppContext.h"
#include "core/rules/SmartCollection.h"
#include "platform/linux/LibsecretSecretStore.h"
#include "storage/SQLiteHistoryStore.h"
#include "storage/Sealing.h"
#include "storage/StorageKeys.h"
#include "storage/archive/ArchiveJobs.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <list>

namespace tovanel::e2e {
namespace {

// With both keys absent the data is read as plain, which is how a folder without encryption at
// rest is opened.
struct Keys {
    std::optional<QByteArray> atRest;
    std::optional<QByteArray> file;
};

Keys sessionKeys(bool atRest)
{
    // Returns before the secret store is created, so a plain folder needs no access to the
    // session's keys.
    if (!atRest) {
        return {};
    }
    LibsecretSecretStore secrets;
    return {storageKey(secrets, QString::fromLatin1(kAtRestKeyAccount)),
        storageKey(secrets, QString::fromLatin1(kDatabaseFileKeyAccount))};
}

// Opens a data folder's database directly, beside the application's own code path. The test does
// this only when no tovanel is running on that folder. A failure is recorded here and gives a null
// pointer, which the caller has to check.
std::shared_ptr<SQLiteHistoryStore> openStore(const TovanelHome& home, bool atRest)
{
    const Keys keys = sessionKeys(atRest);
    auto store = SQLiteHistoryStore::create(home.databasePath(), std::nullopt, keys.atRest, keys.file);
    // error() is read only in the failed case, as a store that opened has no error to describe.
    EXPECT_TRUE(store.ok()) << (store ? QString() : store.error().description()).toStdString();
    return store ? store.value() : nullptr;
}

// Waits by polling for up to a minute. result() would go on blocking if the future were still
// unfinished after that.
template<typename T> T await(QFuture<T> future)
{
    waitUntil([&] { return future.isFinished(); }, 60000);
    return future.result();
}

// A missing or unreadable file gives empty bytes, the same as an empty file.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // The folder is made first because the definitions are written before tovanel has ever started
    // there.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed ASSERT leaves only this function; the calling test carries on with the failure
    // recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

struct Definitions {
    QList<SmartCollection> collections;
    QList<AppContext> contexts;
    // The files' JSON, so a difference reads as text.
    QString collectionsText() const
    {
        return QString::fromUtf8(SmartCollection::listToJsonData(collections).value_or(QByteArray()));
    }
    QString contextsText() const { return QString::fromUtf8(AppContext::listToJsonData(contexts)); }
};

// The definitions files of a data folder as the application reads them (sealed or plain).
Definitions readDefinitions(const TovanelHome& home, bool atRest)
{
    // The keys must fit the folder: pass the same atRest as the environment its tovanel ran with.
    const Keys keys = sessionKeys(atRest);
    const auto open = [&](const char* name) {
        return openSealedData(readFile(home.dataDirectory() + QLatin1Char('/') + QLatin1String(name)), keys.atRest)
            .value_or(QByteArray());
    };
    Definitions definitions;
    // A file that cannot be opened or parsed becomes an empty list, not an error, so a caller that
    // needs contents has to check the sizes.
    definitions.collections = SmartCollection::listFromJsonData(open("collections.json"), Timestamp()).valueOr({});
    definitions.contexts = AppContext::listFromJsonData(open("contexts.json"), Timestamp()).valueOr({});
    return definitions;
}

// Starts tovanel on the folder until its storage is up, then quits it: the folder now holds its database.
void runOnce(const TovanelHome& home, const QMap<QString, QString>& environment)
{
    // Used on both sides of a restore: before it to create the database, and after it so that the
    // comparison sees the folder as the application left it once it had read the restored data.
    TovanelProcess tovanel(home, environment);
    ASSERT_TRUE(tovanel.start());
    ASSERT_GE(tovanel.waitForLine(QRegularExpression(QStringLiteral("bootstrap: finished")), 60000), 0)
        << tovanel.logText().toStdString();
    ASSERT_TRUE(tovanel.terminate());
}

// What must travel: per item its text, note, pin and image bytes; and the order of the pins.
struct Item {
    QString text;
    std::optional<QString> note;
    bool pinned = false;
    QByteArray image;
    // Compares the four fields and nothing else. Ids and times are not part of what is checked.
    bool operator==(const Item&) const = default;
};

// Collects the pinned texts in page order while walking the history and sorts the items only
// afterwards, so `pinOrder` keeps the order of the pins. Pass null when that order does not
// matter; the list is appended to, so it should come in empty.
QList<Item> itemsOf(const TovanelHome& home, bool atRest, QStringList* pinOrder)
{
    auto store = openStore(home, atRest);
    if (!store) {
        return {};
    }
    auto page = store->loadPage(100000).result();
    EXPECT_TRUE(page.ok());
    QList<Item> items;
    for (const ClipboardEntry& entry : page.valueOr({})) {
        Item item {entry.text, entry.note, entry.isPinned, {}};
        if (entry.blobFilename) {
            // An image that cannot be read gets a marker in place of empty bytes, so it can never
            // pass for an item without an image.
            item.image = store->blobStore().read(*entry.blobFilename).value_or(QByteArray("unreadable"));
        }
        if (entry.isPinned && pinOrder != nullptr) {
            pinOrder->append(entry.text);
        }
        items.append(item);
    }
    // Sorting by text takes the history's order out of the comparison. Items sharing a text would
    // have no fixed order among themselves.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.text < b.text; });
    return items;
}

class BackupEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktopAvailable()) {
            GTEST_SKIP() << desktopMissingReason().toStdString();
        }
    }
};

// Builds one archive from folder A and restores it four times: by replace into a new folder B and
// by merge into a folder C with items of its own, each with and without encryption at rest. All
// results are held against the items and definitions read back from A before the export.
TEST_F(BackupEndToEnd, ReplaceAndMergeCarryTheHistoryIntoAnotherFolder)
{
    // Folder A: definitions seeded as the files the application reads, then copies made by other clients.
    TovanelHome a;
    // Starts without members, because the item it is to hold gets its id only when it is captured.
    SmartCollection manual;
    manual.id = QUuid::createUuid();
    manual.name = QStringLiteral("Kept by hand");
    manual.kind = CollectionKind::manual;
    SmartCollection smart;
    smart.id = QUuid::createUuid();
    smart.name = QStringLiteral("Mentions backup");
    smart.kind = CollectionKind::smart;
    smart.rule = CollectionRule::simple(QStringLiteral("backup"));
    AppContext context;
    context.id = QUuid::createUuid();
    context.appBundleID = kPermittedId;
    context.appName = kPermittedName;
    context.name = QStringLiteral("Writing");
    // The context points at the smart collection by id, so the ids too must come through the
    // archive unchanged.
    context.collectionIDs = {smart.id};
    writeFile(
        a.dataDirectory() + QStringLiteral("/collections.json"), *SmartCollection::listToJsonData({manual, smart}));
    writeFile(a.dataDirectory() + QStringLiteral("/contexts.json"), AppContext::listToJsonData({context}));

    const QByteArray png = solidImage(80, 60, 0x228844);
    {
        // The block ends the process and the source window before the database is opened directly
        // below.
        SourceWindow source(kPermittedName, kPermittedId);
        TovanelProcess tovanel(a);
        QString why;
        ASSERT_TRUE(launchUntilCapturing(tovanel, source, &why)) << why.toStdString();
        std::list<XclipCopy> copies;
        // Each copy must be reported as captured before the next is made, which fixes their order.
        // The check of the pins further down depends on "only in A" being newer than "backup text
        // one".
        for (const char* text : {"backup text one", "backup text two", "only in A"}) {
            ASSERT_EQ(copyVerdict(tovanel, [&] { copies.emplace_back(QByteArray(text)); }),
                QStringLiteral("CAPTURED kind=text"));
        }
        ASSERT_EQ(copyVerdict(tovanel, [&] { copies.emplace_back(png, QStringLiteral("image/png")); }),
            QStringLiteral("CAPTURED kind=image"));
        ASSERT_EQ(copyVerdict(tovanel,
                      [&] {
                          // One offer with two formats must become one item, of kind text.
                          source.offer({{QStringLiteral("text/html"), "<p><b>Rich</b> backup</p>"},
                              {QStringLiteral("UTF8_STRING"), "Rich backup"}});
                      }),
            QStringLiteral("CAPTURED kind=text"));
        ASSERT_TRUE(tovanel.terminate());
    }
    // A note and two pins, written as the application writes them.
    {
        auto store = openStore(a, true);
        ASSERT_TRUE(store);
        auto page = store->loadPage(100).result().value();
        for (const ClipboardEntry& entry : page) {
            if (entry.text == QStringLiteral("backup text one")) {
                // The manual collection holds this item (the application drops members no item has).
                manual.members = {entry.id};
                // The whole file is written anew, so the smart collection goes in again next to
                // the changed manual one.
                writeFile(a.dataDirectory() + QStringLiteral("/collections.json"),
                    *SmartCollection::listToJsonData({manual, smart}));
                ASSERT_TRUE(await(store->setNote(QStringLiteral("a note to keep"), entry.id)).ok());
                ASSERT_TRUE(await(store->setPinned(true, entry.id)).ok());
            }
            if (entry.text == QStringLiteral("only in A")) {
                ASSERT_TRUE(await(store->setPinned(true, entry.id)).ok());
            }
        }
    }
    QStringList pinsA;
    const QList<Item> itemsA = itemsOf(a, true, &pinsA);
    // Three plain texts, the image and the rich text make five.
    ASSERT_EQ(itemsA.size(), 5);
    const Definitions definitionsA = readDefinitions(a, true);
    // Guards the comparisons below: definitions that could not be read would be empty, and an
    // empty result in B or C would then match them.
    ASSERT_EQ(definitionsA.collections.size(), 2);
    ASSERT_EQ(definitionsA.contexts.size(), 1);

    // The export, as the backup sheet will ask for it.
    QTemporaryDir outside;
    const QString archive = outside.filePath(QStringLiteral("history.tovanelbak"));
    const ArchiveKey passphrase = ArchiveKey::fromPassphrase(QStringLiteral("a long passphrase"));
    {
        auto store = openStore(a, true);
        // The definitions travel under their file names, and the restore hook uses those same
        // names to write them back.
        auto exported = await(exportArchive(*store, ExportFilter::everything(),
            {{QStringLiteral("collections.json"), *SmartCollection::listToJsonData(definitionsA.collections)},
                {QStringLiteral("contexts.json"), AppContext::listToJsonData(definitionsA.contexts)}},
            archive, passphrase));
        ASSERT_TRUE(exported.ok()) << exported.error().description().toStdString();
    }

    // The same archive serves both rounds, which shows that its contents do not depend on how the
    // receiving folder is stored.
    for (const bool atRestInB : {true, false}) {
        SCOPED_TRACE(atRestInB ? "encryption at rest in B" : "no encryption at rest in B");
        const QMap<QString, QString> environment {
            {QStringLiteral("TOVANEL_ATREST"), atRestInB ? QStringLiteral("1") : QStringLiteral("0")}};
        // `home` must already hold a database made under the same setting, hence the run before
        // each call. The store is local to the lambda and is released before the next tovanel
        // starts.
        const auto restore = [&](const TovanelHome& home, ImportMode mode) {
            auto store = openStore(home, atRestInB);
            ASSERT_TRUE(store);
            const QString folder = home.dataDirectory();
            // The definitions land where the application reads them, as its stores would write them.
            auto hook = [folder](const QMap<QString, QByteArray>& sidecars) {
                for (auto it = sidecars.cbegin(); it != sidecars.cend(); ++it) {
                    QFile file(folder + QLatin1Char('/') + it.key());
                    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                        file.write(it.value());
                    }
                }
                return QtFuture::makeReadyFuture(StorageResult<void>());
            };
            auto result = await(importArchive(*store, archive, mode, passphrase, 100000, hook));
            ASSERT_TRUE(result.ok()) << result.error().description().toStdString();
        };

        // B by replace: a fresh folder.
        TovanelHome b;
        // Run, restore, run: the first makes the database to import into, the last shows that the
        // application accepts what the import left.
        runOnce(b, environment);
        restore(b, ImportMode::Replace);
        runOnce(b, environment);
        QStringList pinsB;
        EXPECT_EQ(itemsOf(b, atRestInB, &pinsB), itemsA);
        // Pins come back newest copy first: "only in A" was copied after "backup text one".
        EXPECT_EQ(pinsB, (QStringList {QStringLiteral("only in A"), QStringLiteral("backup text one")}));
        const Definitions definitionsB = readDefinitions(b, atRestInB);
        EXPECT_EQ(definitionsB.collectionsText(), definitionsA.collectionsText());
        EXPECT_EQ(definitionsB.contextsText(), definitionsA.contextsText());

        // C by merge: a folder that already holds some of the items.
        TovanelHome c;
        {
            SourceWindow source(kPermittedName, kPermittedId);
            TovanelProcess tovanel(c, environment);
            QString why;
            ASSERT_TRUE(launchUntilCapturing(tovanel, source, &why)) << why.toStdString();
            std::list<XclipCopy> copies;
            // One text that A also has and one that it lacks, so the merge meets both a duplicate
            // and an item to keep.
            for (const char* text : {"backup text two", "only in C"}) {
                ASSERT_EQ(copyVerdict(tovanel, [&] { copies.emplace_back(QByteArray(text)); }),
                    QStringLiteral("CAPTURED kind=text"));
            }
            ASSERT_TRUE(tovanel.terminate());
        }
        restore(c, ImportMode::Merge);
        runOnce(c, environment);
        // Six items are expected: the five from A and "only in C". Had "backup text two" been
        // added a second time there would be seven. The list is sorted again because the
        // comparison goes position by position.
        QList<Item> expected = itemsA;
        expected.append(Item {QStringLiteral("only in C"), std::nullopt, false, {}});
        std::sort(expected.begin(), expected.end(), [](const Item& x, const Item& y) { return x.text < y.text; });
        EXPECT_EQ(itemsOf(c, atRestInB, nullptr), expected);
        const Definitions definitionsC = readDefinitions(c, atRestInB);
        // C had no definitions seeded, so after the merge it should hold exactly those of A.
        EXPECT_EQ(definitionsC.collectionsText(), definitionsA.collectionsText());
        EXPECT_EQ(definitionsC.contextsText(), definitionsA.contextsText());
    }
}

} // namespace
} // namespace tovanel::e2e
