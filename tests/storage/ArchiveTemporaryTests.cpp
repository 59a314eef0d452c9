#include "storage/ArchiveTemporary.h"
#include "storage/ArchiveTemporaryRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

bool touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("sealed bytes") > 0;
}

TEST(ArchiveTemporaryTest, AShortPrivateLockedNameThatGoesUnlessPublished)
{
    QTemporaryDir folder;
    QString path;
    {
        auto temporary = ArchiveTemporary::create(folder.path());
        ASSERT_TRUE(temporary.ok());
        path = temporary.value().path();
        EXPECT_TRUE(ArchiveTemporary::isTemporaryName(QFileInfo(path).fileName()));
        EXPECT_EQ(QFileInfo(path).fileName().size(), 9 + 16 + 4);
        EXPECT_EQ(QFileInfo(path).permissions() & 0x0077, QFile::Permissions());
        // Held while the export runs: a sweep leaves it.
        EXPECT_TRUE(ArchiveTemporary::removeStale(folder.path()).isEmpty());
        EXPECT_TRUE(QFileInfo::exists(path));
    }
    EXPECT_FALSE(QFileInfo::exists(path)); // never published

    auto published = ArchiveTemporary::create(folder.path());
    ASSERT_TRUE(published.ok());
    ASSERT_TRUE(touch(published.value().path()));
    const QString destination = folder.filePath(QString(240, u'd'));
    ASSERT_TRUE(published.value().publish(destination).ok());
    EXPECT_EQ(
        QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList {QFileInfo(destination).fileName()});
}

// Before each backup and at launch: the temporaries that killed exports left go; one that a running export (here
// another process) holds, links and other names stay.
TEST(ArchiveTemporaryTest, ASweepRemovesTheTemporariesNoRunningExportHolds)
{
    QTemporaryDir folder;
    const QString stale = folder.filePath(QStringLiteral(".tovanel-0123456789abcdef.tmp"));
    const QString held = folder.filePath(QStringLiteral(".tovanel-fedcba9876543210.tmp"));
    const QString linked = folder.filePath(QStringLiteral(".tovanel-00000000000000aa.tmp"));
    const QString foreign = folder.filePath(QStringLiteral(".tovanel-notours.tmp"));
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("target"));
    ASSERT_TRUE(touch(stale) && touch(held) && touch(foreign) && touch(target));
    ASSERT_TRUE(QFile::link(target, linked));

    // A running export of another process: flock holds the lock itself (-o: not its command, cat, which ends when its
    // input closes).
    QProcess holder;
    holder.start(QStringLiteral("flock"), {QStringLiteral("-o"), held, QStringLiteral("cat")});
    ASSERT_TRUE(holder.waitForStarted());
    QThread::msleep(300); // flock has the lock before it runs its command

    EXPECT_EQ(ArchiveTemporary::removeStale(folder.path()), QStringList {QFileInfo(stale).fileName()});
    EXPECT_FALSE(QFileInfo::exists(stale));
    EXPECT_TRUE(QFileInfo::exists(held));
    EXPECT_TRUE(QFileInfo(linked).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(target));
    EXPECT_TRUE(QFileInfo::exists(foreign));

    // Killed, the holder's lock is gone with it.
    holder.kill();
    holder.waitForFinished();
    holder.close();
    EXPECT_EQ(ArchiveTemporary::removeStale(folder.path()), QStringList {QFileInfo(held).fileName()});
}

// A temporary is in its data folder's record from before it is made until it is published or removed; the launch
// sweep of the record removes only the recorded temporaries that no running export holds, wherever they are, and
// leaves files of other names alone even when the record names them.
TEST(ArchiveTemporaryTest, TheRecordNamesEachTemporaryUntilItIsGoneAndTheLaunchSweepsIt)
{
    QTemporaryDir data;
    QTemporaryDir folder;
    const ArchiveTemporaryRecord record(data.path());
    {
        auto temporary = ArchiveTemporary::create(folder.path(), record);
        ASSERT_TRUE(temporary.ok());
        EXPECT_EQ(record.paths(), QStringList {temporary.value().path()});
        auto published = ArchiveTemporary::create(folder.path(), record);
        ASSERT_TRUE(published.ok());
        EXPECT_EQ(record.paths().size(), 2);
        ASSERT_TRUE(touch(published.value().path()));
        ASSERT_TRUE(published.value().publish(folder.filePath(QStringLiteral("out.tovanelbak"))).ok());
        EXPECT_EQ(record.paths(), QStringList {temporary.value().path()});
        // Held by the running export: the sweep keeps it, and keeps it recorded.
        EXPECT_TRUE(record.removeStale().isEmpty());
        EXPECT_EQ(record.paths(), QStringList {temporary.value().path()});
    }
    EXPECT_TRUE(record.paths().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(data.filePath(QStringLiteral("archive-temporaries.json"))));

    // What killed exports left: recorded temporaries in two folders, an unrecorded one, a recorded file of another
    // name, a recorded path whose file is gone and one on a drive that is not there.
    QTemporaryDir other;
    const QString left = folder.filePath(QStringLiteral(".tovanel-0123456789abcdef.tmp"));
    const QString leftElsewhere = other.filePath(QStringLiteral(".tovanel-00000000000000ff.tmp"));
    const QString unrecorded = folder.filePath(QStringLiteral(".tovanel-fedcba9876543210.tmp"));
    const QString foreign = folder.filePath(QStringLiteral("notes.txt"));
    const QString vanished = folder.filePath(QStringLiteral(".tovanel-1111111111111111.tmp"));
    const QString unplugged = QStringLiteral("/nonexistent-drive/.tovanel-2222222222222222.tmp");
    ASSERT_TRUE(touch(left) && touch(leftElsewhere) && touch(unrecorded) && touch(foreign));
    for (const QString& path : {left, leftElsewhere, foreign, vanished, unplugged}) {
        ASSERT_TRUE(record.add(path));
    }
    EXPECT_EQ(record.removeStale(), (QStringList {left, leftElsewhere}));
    EXPECT_FALSE(QFileInfo::exists(left));
    EXPECT_FALSE(QFileInfo::exists(leftElsewhere));
    EXPECT_TRUE(QFileInfo::exists(unrecorded));
    EXPECT_TRUE(QFileInfo::exists(foreign));
    EXPECT_EQ(record.paths(), QStringList {unplugged});
}

} // namespace
} // namespace tovanel
