// The two parts of an automatic backup that scale with the user's data: the collection scope over a large history
// (off the main thread), and what a run does on the main thread around the write.
#include "backup/BackupArchiveName.h"
#include "backup/BackupConfig.h"
#include "backup/BackupFolder.h"
#include "backup/CollectionScope.h"
#include "core/rules/CollectionRule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tovanel;

namespace {

QList<ClipboardEntry> makeHistory(int count)
{
    QList<ClipboardEntry> items;
    items.reserve(count);
    for (int i = 0; i < count; ++i) {
        ClipboardEntry entry;
        entry.id = QUuid::createUuid();
        entry.text = QStringLiteral("Invoice %1 for project %2, reference %3").arg(i).arg(i % 311).arg(i % 7919);
        items.append(entry);
    }
    return items;
}

// The scope of a backup that leaves out a manual collection of 10,000 members and a smart collection with a text rule.
void BM_CollectionScope(benchmark::State& state)
{
    const QList<ClipboardEntry> items = makeHistory(static_cast<int>(state.range(0)));
    SmartCollection manual;
    manual.id = QUuid::createUuid();
    manual.kind = CollectionKind::manual;
    for (int i = 0; i < 10000; ++i)
        manual.members.append(items[i * 7 % items.size()].id);
    SmartCollection smart;
    smart.id = QUuid::createUuid();
    smart.kind = CollectionKind::smart;
    smart.rule = CollectionRule::simple(QStringLiteral("project 42,"));
    qsizetype excluded = 0;
    for (auto _ : state) {
        const auto ids = backupCollectionScopeClipIDs(
            BackupScopeMode::ExcludeSelected, {manual.id, smart.id}, {manual, smart}, items);
        excluded = ids ? ids->size() : 0;
        benchmark::DoNotOptimize(excluded);
    }
    state.counters["excluded"] = static_cast<double>(excluded);
}
BENCHMARK(BM_CollectionScope)->Arg(100000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

struct Definitions {
    QList<SmartCollection> collections;
    QList<AppContext> contexts;
};

Definitions makeDefinitions(int count)
{
    Definitions d;
    for (int i = 0; i < count; ++i) {
        SmartCollection collection;
        collection.id = QUuid::createUuid();
        collection.name = QStringLiteral("Collection %1").arg(i);
        collection.kind = i % 2 ? CollectionKind::manual : CollectionKind::smart;
        collection.rule = CollectionRule::simple(QStringLiteral("needle %1").arg(i));
        for (int m = 0; m < 20; ++m)
            collection.members.append(QUuid::createUuid());
        d.collections.append(collection);
        AppContext context;
        context.id = QUuid::createUuid();
        context.appBundleID = QStringLiteral("org.example.app%1").arg(i);
        context.appName = QStringLiteral("App %1").arg(i);
        context.name = QStringLiteral("Context %1").arg(i);
        context.collectionIDs = {collection.id};
        d.contexts.append(context);
    }
    return d;
}

// The definitions fingerprint of 500 collections and 500 contexts; a run computes it with the scope, off the main
// thread.
void BM_DefinitionsFingerprint(benchmark::State& state)
{
    const Definitions d = makeDefinitions(500);
    const QSet<QUuid> picked {d.collections[3].id, d.collections[10].id};
    for (auto _ : state)
        benchmark::DoNotOptimize(
            collectionDefinitionsFingerprint(BackupScopeMode::ExcludeSelected, picked, d.collections, d.contexts));
}
BENCHMARK(BM_DefinitionsFingerprint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// What a run does on the main thread around the write with 500 collections and 500 contexts and a folder of 1,000
// archives: reading the definitions, the export filter, the archive name and the rotation choice (listing and lstat
// included, nothing deleted).
void BM_RunMainThreadPart(benchmark::State& state)
{
    const Definitions d = makeDefinitions(500);
    BackupConfig config;
    config.excludedCollectionIDs = {d.collections[3].id, d.collections[10].id};
    config.excludedApps = {{QStringLiteral("org.example.app1"), QStringLiteral("App 1")}};

    QTemporaryDir folder;
    const QString tag = QStringLiteral("Studio");
    const Timestamp when = Timestamp::fromReferenceSeconds(700000000);
    for (int i = 0; i < 1000; ++i) {
        QFile file(QDir(folder.path())
                       .filePath(BackupArchiveName::autoBackupFileName(
                           when.addingSeconds(-3600.0 * i), i % 4 ? tag : QStringLiteral("Other"))));
        file.open(QIODevice::WriteOnly);
    }
    qsizetype pruned = 0;
    for (auto _ : state) {
        const Definitions copied = d; // what the run reads from the stores
        const ExportFilter filter = config.exportFilter();
        const QString path = BackupFolder::uniqueArchivePath(folder.path(), when, tag);
        QStringList regular;
        for (const QString& name : QDir(folder.path()).entryList(QDir::Files | QDir::System | QDir::Hidden)) {
            if (BackupFolder::isRegularNonSymlinkFile(QDir(folder.path()).filePath(name)))
                regular.append(name);
        }
        pruned = BackupArchiveName::namesToPrune(regular, 7, tag, QFileInfo(path).fileName()).size();
        benchmark::DoNotOptimize(copied);
        benchmark::DoNotOptimize(filter);
    }
    state.counters["pruned"] = static_cast<double>(pruned);
}
BENCHMARK(BM_RunMainThreadPart)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
