// Automatic backups of the real tovanel: a launch with backups on writes an archive named for this computer, keyed
// with the managed key in the key store, rotates only this computer's archives, and a custom folder takes archives
// sealed with the stored passphrase. No key and no passphrase ever reaches a file.

#include "E2eCapture.h"
#include "E2eSupport.h"
#include "backup/BackupArchiveName.h"
#include "backup/BackupConfig.h"
#include "backup/BackupSecrets.h"
#include "platform/linux/JsonFileUserDefaults.h"
#include "platform/linux/LibsecretSecretStore.h"
#include "platform/linux/LinuxComputerName.h"
#include "storage/SQLiteHistoryStore.h"
#include "storage/StorageKeys.h"
#include "storage/archive/ArchiveEnvelope.h"
#include "storage/archive/ArchiveJobs.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>
#include <list>

namespace tovanel::e2e {
namespace {

// Defaults key under which both tests store the backup settings as JSON bytes, written while no
// tovanel is running so that the next launch reads them.
const QString kConfigKey = QStringLiteral("TovanelAutoBackupConfig");
const QString kService = QString::fromLatin1(BackupSecrets::kService);

// Plants a file with a given name and creates its parent folders first. The bytes are no valid
// archive, so whatever tovanel does with such a file has to rest on its name or file type. A
// failed ASSERT here leaves this helper but not the calling test.
void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not really an archive");
}

QStringList namesIn(const QString& folder)
{
    // Hidden and System also list dot files and special entries, so a leftover beside the archives
    // shows up in the comparison.
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    // QDir's own name order may differ from QString's; sorting again gives the same order as
    // expected.sort() in the rotation test.
    names.sort();
    return names;
}

// Runs tovanel until the line appears, then quits it.
void runUntil(const TovanelHome& home, const QString& line)
{
    TovanelProcess tovanel(home);
    ASSERT_TRUE(tovanel.start());
    // The line is escaped because it is plain text, where a full stop would otherwise match any
    // character. The wait allows 90 seconds. A failed ASSERT returns from here only, so the
    // calling test goes on to its own checks.
    ASSERT_GE(tovanel.waitForLine(QRegularExpression(QRegularExpression::escape(line)), 90000), 0)
        << tovanel.logText().toStdString();
    ASSERT_TRUE(tovanel.terminate());
}

// The archive opened into a fresh folder; its items' texts, sorted.
QStringList restoredTexts(const QString& archive, const ArchiveKey& key)
{
    TovanelHome fresh;
    QDir().mkpath(fresh.dataDirectory());
    auto store = SQLiteHistoryStore::create(fresh.databasePath(), std::nullopt, std::nullopt, std::nullopt);
    // ASSERT needs a function returning void, so a failure is recorded with EXPECT and an empty
    // list is returned.
    EXPECT_TRUE(store.ok());
    if (!store)
        return {};
    // The import wants a callback that answers with a future; this one ignores the map it is given
    // and reports success at once.
    auto hook = [](const QMap<QString, QByteArray>&) { return QtFuture::makeReadyFuture(StorageResult<void>()); };
    auto imported = importArchive(*store.value(), archive, ImportMode::Replace, key, 100000, hook);
    waitUntil([&] { return imported.isFinished(); }, 60000);
    // If the wait above ran out of time, result() blocks until the import ends.
    EXPECT_TRUE(imported.result().ok()) << imported.result().error().description().toStdString();
    QStringList texts;
    for (const ClipboardEntry& entry : store.value()->loadPage(1000).result().valueOr({}))
        texts.append(entry.text);
    texts.sort();
    return texts;
}

// No file under the folders holds any of the secrets.
void expectNoFileHolds(const QStringList& folders, const QList<QByteArray>& secrets)
{
    for (const QString& folder : folders) {
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            // The search is for exact bytes, so a secret that could be written in more than one
            // encoding must be passed once for each.
            const QByteArray bytes = file.readAll();
            for (const QByteArray& secret : secrets)
                EXPECT_FALSE(bytes.contains(secret)) << path.toStdString();
        }
    }
}

class AutoBackupEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktopAvailable())
            GTEST_SKIP() << desktopMissingReason().toStdString();
    }
};

TEST_F(AutoBackupEndToEnd, ALaunchWritesAManagedArchiveAndRotatesOnlyThisComputersOldest)
{
    TovanelHome home;
    {
        // The first run fills the history before any backup settings exist. The block ends with
        // tovanel stopped, so the files and settings below are in place before the second launch.
        SourceWindow source(kPermittedName, kPermittedId);
        TovanelProcess tovanel(home);
        QString why;
        ASSERT_TRUE(launchUntilCapturing(tovanel, source, &why)) << why.toStdString();
        std::list<XclipCopy> copies;
        for (const char* text : {"auto backup one", "auto backup two"}) {
            ASSERT_EQ(copyVerdict(tovanel, [&] { copies.emplace_back(QByteArray(text)); }),
                QStringLiteral("CAPTURED kind=text"));
        }
        ASSERT_TRUE(tovanel.terminate());
    }

    // The tag comes from the same functions that name the archives, so the test holds on any
    // computer.
    const QString tag = BackupArchiveName::sanitizedHostTag(linuxComputerName());
    const QString folder = home.dataDirectory() + QStringLiteral("/Backups");
    // Builds an archive name from 2001 with a two-digit day: day 3 gives "Tovanel Auto Backup
    // 2001-01-03-120000-" followed by the host tag.
    const auto old = [](int day, const QString& host) {
        return QStringLiteral("Tovanel Auto Backup 2001-01-%1-120000-%2.tovanelbak")
            .arg(day, 2, 10, QChar('0'))
            .arg(host);
    };
    // With keepLast at 3, these four and the new archive make five for this computer, so days 1
    // and 2 must go and days 3 and 4 stay.
    for (int day = 1; day <= 4; ++day)
        touch(folder + QLatin1Char('/') + old(day, tag));
    // The other host must differ from this computer's tag, or its day 1 file would have the same
    // name as one planted above.
    const QString otherHost
        = tag == QStringLiteral("Elsewhere") ? QStringLiteral("Yonder") : QStringLiteral("Elsewhere");
    touch(folder + QLatin1Char('/') + old(1, otherHost));
    touch(folder + QStringLiteral("/Tovanel Manual Backup 2001-01-01 10.00.00.tovanelbak"));
    touch(home.dataDirectory() + QStringLiteral("/elsewhere.bin"));
    // By name this link is this computer's oldest archive. It must survive and must not take one
    // of the three places, which shows that a symbolic link is left out of the rotation.
    const QString link = QStringLiteral("Tovanel Auto Backup 2000-12-31-120000-%1.tovanelbak").arg(tag);
    ASSERT_TRUE(QFile::link(home.dataDirectory() + QStringLiteral("/elsewhere.bin"), folder + QLatin1Char('/') + link));

    home.setDefault(kConfigKey, DefaultsValue(QByteArray(R"({"enabled":true,"keepLast":3})")));
    runUntil(home, QStringLiteral("auto-backup succeeded: "));

    const QStringList names = namesIn(folder);
    QStringList created;
    // The planted names carry 2001-01- or 2000-12-, so what remains with a readable timestamp is
    // the archive of this run.
    for (const QString& name : names) {
        if (BackupArchiveName::timestamp(name) && !name.contains(QStringLiteral("2001-01-"))
            && !name.contains(QStringLiteral("2000-12-")))
            created.append(name);
    }
    ASSERT_EQ(created.size(), 1) << names.join(u'\n').toStdString();
    EXPECT_EQ(BackupArchiveName::hostTagOf(created[0]), tag);
    QStringList expected {old(3, tag), old(4, tag), old(1, otherHost), link,
        QStringLiteral("Tovanel Manual Backup 2001-01-01 10.00.00.tovanelbak"), created[0]};
    expected.sort();
    EXPECT_EQ(names, expected);

    // Sealed with the managed key the key store now holds.
    const QString archive = folder + QLatin1Char('/') + created[0];
    const auto probed = archive::probeFile(archive);
    ASSERT_TRUE(probed.has_value());
    EXPECT_EQ(probed->keyKind, static_cast<std::uint8_t>(archive::KeyKind::RawKey));
    LibsecretSecretStore secrets;
    const SecretStore::ReadResult stored
        = secrets.read(kService, QString::fromLatin1(BackupSecrets::kArchiveKeyAccount));
    ASSERT_EQ(stored.status, SecretStore::Status::Found);
    // The key store holds the key as Base64 text; decoded it must be 32 bytes, and that same key
    // has to open the archive below.
    const QByteArray key = QByteArray::fromBase64(stored.secret);
    ASSERT_EQ(key.size(), 32);
    EXPECT_EQ(restoredTexts(archive, ArchiveKey::fromRecoveryKey(key)),
        (QStringList {QStringLiteral("auto backup one"), QStringLiteral("auto backup two")}));

    // The key is searched for both as raw bytes and as the stored Base64 text.
    expectNoFileHolds({home.configHome(), home.dataDirectory(), home.runtimeDirectory()}, {key, stored.secret});
}

TEST_F(AutoBackupEndToEnd, ACustomFolderTakesPassphraseArchivesAndRecordsAMissingPassphrase)
{
    TovanelHome home;
    QTemporaryDir chosen;
    // An automatic archive lying directly in the chosen folder, outside the subfolder where
    // tovanel puts its own.
    const QString loose = QStringLiteral("Tovanel Auto Backup 2001-01-01-000000-Yonder.tovanelbak");
    touch(chosen.filePath(loose));
    const QByteArray passphrase = "correct horse battery staple";
    LibsecretSecretStore secrets;
    const QString account = QString::fromLatin1(BackupSecrets::kPassphraseAccount);
    ASSERT_TRUE(secrets.write(kService, account, passphrase).ok);

    BackupConfig config;
    config.enabled = true;
    config.destinationMode = BackupDestinationMode::CustomFolder;
    config.customPath = chosen.path();
    config.customEncryption = BackupEncryptionMode::Passphrase;
    home.setDefault(kConfigKey, DefaultsValue(config.toJson()));
    runUntil(home, QStringLiteral("auto-backup succeeded: "));

    const QString subfolder = chosen.filePath(QStringLiteral("Tovanel Backups"));
    const QStringList names = namesIn(subfolder);
    // Exactly the moved archive and the new one; the choice between names[0] and names[1] below
    // depends on this count.
    ASSERT_EQ(names.size(), 2) << names.join(u'\n').toStdString();
    EXPECT_TRUE(names.contains(loose)); // swept in
    EXPECT_FALSE(QFile::exists(chosen.filePath(loose)));
    const QString archive = subfolder + QLatin1Char('/') + (names[0] == loose ? names[1] : names[0]);
    const auto probed = archive::probeFile(archive);
    ASSERT_TRUE(probed.has_value());
    EXPECT_EQ(probed->keyKind, static_cast<std::uint8_t>(archive::KeyKind::Passphrase));
    // Nothing was copied in this home, so the archive is empty. The proof that the passphrase fits
    // is the import check inside restoredTexts, not the empty list.
    EXPECT_EQ(restoredTexts(archive, ArchiveKey::fromPassphrase(QString::fromUtf8(passphrase))), QStringList {});

    // Without the passphrase item, the next due run records why it made nothing.
    ASSERT_TRUE(secrets.remove(kService, account).ok);
    // Writing the original settings again drops whatever the first run recorded in them, so the
    // next launch has a backup due.
    home.setDefault(kConfigKey, DefaultsValue(config.toJson()));
    runUntil(home, QStringLiteral("auto-backup failure recorded: The backup passphrase is missing from the keyring."));
    // Read after tovanel has quit, from the settings it left on disk; the failure must be kept
    // there as well as logged.
    JsonFileUserDefaults defaults(home.configHome() + QStringLiteral("/tovanel"));
    const std::optional<QByteArray> stored = defaults.dataValue(kConfigKey);
    ASSERT_TRUE(stored.has_value());
    const std::optional<BackupConfig> recorded = BackupConfig::fromJson(*stored);
    ASSERT_TRUE(recorded.has_value());
    EXPECT_EQ(recorded->lastFailureMessage, QStringLiteral("The backup passphrase is missing from the keyring."));

    expectNoFileHolds({home.configHome(), home.dataDirectory(), home.runtimeDirectory()}, {passphrase});
}

} // namespace
} // namespace tovanel::e2e
