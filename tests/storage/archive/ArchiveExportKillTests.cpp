#include "storage/ArchiveTemporary.h"
#include "storage/ArchiveTemporaryRecord.h"
#include "storage/ArchiveWorkspace.h"
#include "storage/StoreTestSupport.h"
#include "storage/archive/ArchiveExport.h"
#include "storage/archive/ArchiveJobs.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

#include <csignal>
#include <optional>
#include <unistd.h>

namespace tovanel {
namespace {

using testing::await;
using testing::testKey;
using testing::textClip;

const QString kSecret = QStringLiteral("the secret text that must not stay behind in plain");

QString databaseIn(const QString& data)
{
    return data + QStringLiteral("/tovanel.sqlite");
}

QString destinationIn(const QString& data)
{
    return data + QStringLiteral("/Backups/out.tovanelbak");
}

// Every regular file under the folder, relative to it.
QStringList filesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files.append(QDir(folder).relativeFilePath(it.next()));
    }
    return files;
}

// The child: an encrypted history with sealed rows exports until it kills itself at the step it was given.
TEST(ArchiveExportKilledChild, ExportsUntilKilled)
{
    const QByteArray step = qgetenv("TOVANEL_TEST_KILL_EXPORT_AT");
    if (step.isEmpty()) {
        GTEST_SKIP() << "runs only as the child of ArchiveExportKillTest";
    }
    const QString data = qEnvironmentVariable("TOVANEL_TEST_KILL_EXPORT_DATA");
    auto store = SQLiteHistoryStore::create(databaseIn(data), std::nullopt, testKey('a'), testKey('f'));
    ASSERT_TRUE(store.ok());
    for (int index = 0; index < 20; ++index) {
        ASSERT_TRUE(await(store.value()->recordCopy(textClip(kSecret + QString::number(index), 1000 + index))).ok());
    }
    QDir().mkpath(data + QStringLiteral("/Backups"));
    ArchiveExport::setStepHookForTesting([step](const char* reached) {
        if (step == reached) {
            ::kill(::getpid(), SIGKILL);
        }
    });
    (void)await(exportArchive(*store.value(), ExportFilter::everything(), {}, destinationIn(data), ArchiveKey::none()));
    ADD_FAILURE() << "the export went past " << step.constData();
}

// Restores the variables a test changes.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<QByteArray>& value)
        : m_name(name)
        , m_old(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt)
    {
        value ? qputenv(name, *value) : qunsetenv(name);
    }
    ~ScopedVariable() { m_old ? qputenv(m_name, *m_old) : qunsetenv(m_name); }

private:
    const char* m_name;
    std::optional<QByteArray> m_old;
};

// Without XDG_RUNTIME_DIR, an export (of an encrypted history with sealed rows) killed at each of its steps leaves
// its working files in the user's fallback runtime folder, or its temporary beside the destination; the next launch
// leaves no file behind, in the temporary folder or the backup folder, and nor does the next backup.
TEST(ArchiveExportKillTest, WhatAKilledExportLeftGoesAtTheNextLaunchAndBackup)
{
    QTemporaryDir homes; // the data folders, outside the temporary folder
    QTemporaryDir temporary; // stands for /tmp
    ScopedVariable tmpdir("TMPDIR", QFile::encodeName(temporary.path()));
    ScopedVariable runtime("XDG_RUNTIME_DIR", std::nullopt);
    ArchiveWorkspace::setRootForTesting({});

    for (const char* step : {"snapshot", "decrypted", "prepared", "body", "container", "sealed"}) {
        SCOPED_TRACE(step);
        const QString data = homes.filePath(QString::fromLatin1(step));
        ASSERT_TRUE(QDir().mkpath(data));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TOVANEL_TEST_KILL_EXPORT_AT"), QString::fromLatin1(step));
        environment.insert(QStringLiteral("TOVANEL_TEST_KILL_EXPORT_DATA"), data);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=ArchiveExportKilledChild.ExportsUntilKilled")});
        ASSERT_TRUE(child.waitForFinished(60000));
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAll().toStdString();

        const QString backups = data + QStringLiteral("/Backups");
        const QStringList leftInTemporary = filesUnder(temporary.path());
        const QStringList leftInBackups = QDir(backups).entryList(QDir::Files | QDir::Hidden);
        if (QByteArray(step) == "sealed") {
            EXPECT_EQ(leftInBackups.size(), 1);
            EXPECT_TRUE(ArchiveTemporary::isTemporaryName(leftInBackups.value(0)));
        } else {
            EXPECT_FALSE(leftInTemporary.isEmpty()); // the kill did leave plaintext working files
            for (const QString& file : leftInTemporary) {
                EXPECT_TRUE(file.startsWith(QStringLiteral("tovanel-runtime-%1/archive-").arg(::geteuid())))
                    << file.toStdString();
            }
        }

        // The next launch opens the history; the next backup writes into the same folder.
        auto store = SQLiteHistoryStore::open(databaseIn(data), std::nullopt, testKey('a'), testKey('f'), true);
        ASSERT_TRUE(store.ok());
        EXPECT_TRUE(filesUnder(temporary.path()).isEmpty()) << filesUnder(temporary.path()).join(u' ').toStdString();
        // The launch itself removes the sealed temporary, wherever the export was writing: that folder may never
        // see another export.
        EXPECT_TRUE(QDir(backups).entryList(QDir::Files | QDir::Hidden).isEmpty())
            << QDir(backups).entryList(QDir::Files | QDir::Hidden).join(u' ').toStdString();
        EXPECT_TRUE(ArchiveTemporaryRecord(data).paths().isEmpty());
        ASSERT_TRUE(await(exportArchive(*store.value().store, ExportFilter::everything(), {}, destinationIn(data),
                              ArchiveKey::none()))
                        .ok());
        EXPECT_EQ(QDir(backups).entryList(QDir::Files | QDir::Hidden).join(u' '), QStringLiteral("out.tovanelbak"));
        EXPECT_TRUE(filesUnder(temporary.path()).isEmpty()) << filesUnder(temporary.path()).join(u' ').toStdString();
    }
}

} // namespace
} // namespace tovanel
