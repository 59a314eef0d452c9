/*
 * Runs the backup folder functions against real files in temporary directories, so that listing,
 * deletion, sweeping and destination lookup are judged by what is left on disk. The fixture fills
 * one folder with archives of differing hosts and dates plus decoys: a manual export, a text file
 * and a symbolic link carrying an archive name. Each fixture test starts from a fresh copy of that
 * folder. The destination test stands apart and uses its own directory, since it checks which
 * folders get created and with which permissions.
 */
#include "backup/BackupFolder.h"
#include "platform/testing/LogCapture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace tovanel {
namespace {

// The 07777 mask drops the file type bits, so a directory with owner-only access compares equal to
// 0700. A failed stat gives 0, which lets a missing folder fail the comparison too.
unsigned modeOf(const QString& path)
{
    struct stat info { };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? unsigned(info.st_mode & 07777) : 0U;
}

// The size is a parameter so that a test can tell two files of the same name apart. ASSERT_TRUE
// returns from this helper alone; the calling test carries on.
void touch(const QString& path, qint64 bytes = 3)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(bytes, 'x'));
}

// The dates in the names decide the expected order: 2025-01-03, then 2025-01-02, then 2024-12-01.
// The link's date, 2025-01-04, would put it first if links were listed.
const QString kMine = QStringLiteral("Tovanel Auto Backup 2025-01-02-120000-Studio.tovanelbak");
const QString kOther = QStringLiteral("Tovanel Auto Backup 2025-01-03-120000-Laptop.tovanelbak");
const QString kUntagged = QStringLiteral("Tovanel-Backup-2024-12-01-080000.tvnlbak");
const QString kLinked = QStringLiteral("Tovanel Auto Backup 2025-01-04-120000-Studio.tovanelbak");
const QString kManual = QStringLiteral("Tovanel Manual Backup 2025-01-01 10.00.00.tovanelbak");

class BackupFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // Seven bytes instead of the default three, so the listing test can see that the size
        // comes from this file.
        touch(path(kMine), 7);
        touch(path(kOther));
        touch(path(kUntagged));
        touch(path(kManual));
        touch(path("notes.txt"));
        // The name qualifies as an archive and the target is a regular file, so just the check for
        // a link can keep this entry out.
        ASSERT_TRUE(QFile::link(path("notes.txt"), path(kLinked)));
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

TEST_F(BackupFolderTest, ListingShowsRegularArchivesNewestFirstWithTheirHosts)
{
    const QList<BackupSnapshotFile> files = BackupFolder::listArchives(m_dir.path());
    QStringList names;
    for (const BackupSnapshotFile& file : files)
        names.append(file.name);
    EXPECT_EQ(names, QStringList({kOther, kMine, kUntagged}));
    EXPECT_EQ(files[0].host, "Laptop");
    EXPECT_EQ(files[1].bytes, 7);
    EXPECT_EQ(files[1].path, path(kMine));
    EXPECT_TRUE(files[1].date.has_value());
    // The older name form carries no host, which is reported as an absent value and not as an
    // empty string.
    EXPECT_EQ(files[2].host, std::nullopt);
    EXPECT_TRUE(BackupFolder::listArchives(m_dir.filePath("missing")).isEmpty());
}

TEST_F(BackupFolderTest, DeletionRefusesForeignNamesAndLinks)
{
    testing::LogCapture log(testing::LogCapture::Stderr::Silence);
    // Name and path are filled in and the other fields left empty, so the refusal cannot depend on
    // a date or host. The name is tested first: a manual export is a regular file, yet it is
    // refused as foreign.
    EXPECT_FALSE(BackupFolder::deleteArchive({kManual, path(kManual), {}, {}, {}}));
    EXPECT_TRUE(log.contains("backup-scheduler", "manage-backups: refused to delete a foreign file " + kManual));
    EXPECT_FALSE(BackupFolder::deleteArchive({kLinked, path(kLinked), {}, {}, {}}));
    EXPECT_TRUE(log.contains("backup-scheduler", "manage-backups: refused to delete a non-regular file " + kLinked));
    // Neither refusal may reach through the link to the file it points at.
    EXPECT_TRUE(QFileInfo::exists(path("notes.txt")));
    EXPECT_TRUE(BackupFolder::deleteArchive(*BackupFolder::snapshotFile(m_dir.path(), kMine)));
    EXPECT_FALSE(QFile::exists(path(kMine)));
}

TEST_F(BackupFolderTest, SweepMovesOnlyLooseArchiveFilesWithoutOverwriting)
{
    const QString target = m_dir.filePath(BackupFolder::kCustomSubfolderName);
    ASSERT_TRUE(QDir().mkpath(target));
    // Eleven bytes here against three in the loose file of the same name: if the sweep replaced
    // it, the size checked below would be 3.
    touch(target + QLatin1Char('/') + kOther, 11);
    const QStringList moved = BackupFolder::sweepLooseArchives(m_dir.path(), target);
    EXPECT_EQ(moved, QStringList({kMine, kUntagged})); // in listing order
    EXPECT_TRUE(QFile::exists(path(kOther))); // the one already there stays loose
    EXPECT_EQ(QFileInfo(target + QLatin1Char('/') + kOther).size(), 11);
    EXPECT_TRUE(QFileInfo(path(kLinked)).isSymLink());
    EXPECT_TRUE(QFile::exists(path(kManual)));
}

TEST(BackupFolderDestination, FoldersAndSummaries)
{
    QTemporaryDir data;
    BackupConfig config;
    // With false as the last argument the path is worked out but nothing is created, as the next
    // check confirms.
    EXPECT_EQ(BackupFolder::resolveDestination(config, data.path(), false), data.filePath("Backups"));
    EXPECT_FALSE(QFileInfo::exists(data.filePath("Backups")));
    // The archives are copies of the history: the folders made for them are the user's alone, whatever the umask.
    const mode_t umaskBefore = ::umask(022);
    // Under umask 022 a folder made with the usual 0777 request would end up as 0755, so 0700
    // shows that the permissions are set explicitly.
    EXPECT_EQ(BackupFolder::resolveDestination(config, data.path(), true), data.filePath("Backups"));
    EXPECT_TRUE(QFileInfo(data.filePath("Backups")).isDir());
    EXPECT_EQ(modeOf(data.filePath("Backups")), 0700U);
    EXPECT_EQ(BackupFolder::destinationSummary(config), "Tovanel-managed");

    config.destinationMode = BackupDestinationMode::CustomFolder;
    // A custom destination without a path has no fallback to the managed folder, even when
    // creation is allowed. A null path behaves the same.
    EXPECT_EQ(BackupFolder::resolveDestination(config, data.path(), true), std::nullopt);
    config.customPath = QString();
    EXPECT_EQ(BackupFolder::resolveDestination(config, data.path(), true), std::nullopt);
    EXPECT_EQ(BackupFolder::destinationSummary(config), "Not set");
    config.customPath = QDir::homePath() + QStringLiteral("/Shared");
    EXPECT_EQ(BackupFolder::destinationSummary(config), "~/Shared/Tovanel Backups");
    config.customPath = data.filePath("chosen");
    EXPECT_EQ(BackupFolder::resolveDestination(config, data.path(), false), data.filePath("chosen/Tovanel Backups"));
    // The chosen folder has to exist before the creating call. The 0700 check then concerns the
    // subfolder made inside it, not the user's own folder.
    ASSERT_TRUE(QDir().mkpath(data.filePath("chosen")));
    EXPECT_EQ(BackupFolder::resolveDestination(config, data.path(), true), data.filePath("chosen/Tovanel Backups"));
    EXPECT_EQ(modeOf(data.filePath("chosen/Tovanel Backups")), 0700U);
    ::umask(umaskBefore);
}

} // namespace
} // namespace tovanel
