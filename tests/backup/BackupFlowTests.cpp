/*
 * Tests the wording and naming around manual backups and restores, and two small objects that
 * coordinate the windows involved. The first keeps a queue of archives waiting to be opened, of
 * which the head is the current one; the second hands out tokens so that a holder can tell its own
 * claim from those of others. Both report changes by signal, which their tests count. The fixture
 * sets the default locale to US English, since the expected texts contain grouped numbers; the
 * tests of the two objects run without it.
 */
#include "backup/ArchiveOpenCoordinator.h"
#include "backup/BackupFlow.h"
#include "backup/StorageSheetArbiter.h"
#include "platform/ShippedTranslations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTimeZone>
#include <QTranslator>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

class BackupFlowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A default-constructed QLocale is a copy of the current default, so this keeps whatever
        // was set before the test.
        m_saved = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    // The default locale belongs to the whole process and would otherwise carry over into later
    // tests.
    void TearDown() override { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

TEST_F(BackupFlowTest, PassphraseCheckBlocksUntilTheEntriesAgree)
{
    using E = BackupEncryptionMode;
    // The two forms of "café" have four and five code units, so comparing them unit by unit would
    // report a mismatch.
    const struct {
        QString passphrase;
        QString confirmation;
        E encryption;
        std::optional<bool> check;
    } cases[] = {
        {"", "", E::None, std::nullopt}, {"a", "b", E::None, std::nullopt},
        {"", "x", E::Passphrase, false}, // the passphrase is still missing
        {"a", "", E::Passphrase, true}, {"a", "a", E::Passphrase, std::nullopt},
        {" a", "a", E::Passphrase, true}, // nothing is trimmed
        {"caf\u00E9", "cafe\u0301", E::Passphrase, std::nullopt}, // canonically equivalent
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BackupFlow::passphraseCheck(c.passphrase, c.confirmation, c.encryption), c.check)
            << c.passphrase.toStdString() << " / " << c.confirmation.toStdString();
    }
}

// The proposed name speaks the interface's language, as the sheet around the save dialog does; its time and extension
// stay as they are.
TEST_F(BackupFlowTest, ManualArchiveNamesAreInTheInterfacesLanguage)
{
    // Remembers the translators already present, so that the cleanup below takes away just those
    // this test installs.
    const QList<QTranslator*> before = qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(ShippedTranslations::installForApplication({QStringLiteral("de")}), QStringLiteral("de"));
    const QString name = BackupFlow::manualArchiveName(QDateTime(QDate(2026, 12, 28), QTime(9, 5, 3)));
    // findChildren returns a list of its own, so deleting a translator does not disturb the loop.
    // Leaving the German one in place would turn the English texts expected by other tests into
    // German.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
        if (!before.contains(translator)) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    // The name was built while German was still installed, so it can be checked after the cleanup.
    EXPECT_EQ(name.toStdString(), "Tovanel manuelles Backup 2026-12-28 09.05.03.tovanelbak");
}

TEST_F(BackupFlowTest, ManualArchiveNamesUseTheTwentyFourHourClockAndWesternDigits)
{
    // This replaces the fixture's locale, as Egyptian Arabic uses other digits and a twelve-hour
    // clock; TearDown undoes it as usual.
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const QDate day(2026, 12, 17);
    EXPECT_EQ(BackupFlow::manualArchiveName(QDateTime(day, QTime(9, 5, 3))),
        QStringLiteral("Tovanel Manual Backup 2026-12-17 09.05.03.tovanelbak"));
    EXPECT_EQ(BackupFlow::manualArchiveName(QDateTime(day, QTime(14, 0, 59))),
        QStringLiteral("Tovanel Manual Backup 2026-12-17 14.00.59.tovanelbak"));
    // A moment given in another zone is named by the local wall clock.
    const QDateTime utc(day, QTime(12, 0, 0), QTimeZone::utc());
    // The local zone isn't pinned here, so the two names are compared with each other instead of
    // with a fixed time.
    EXPECT_EQ(BackupFlow::manualArchiveName(utc), BackupFlow::manualArchiveName(utc.toLocalTime()));
    // Case is ignored here, whereas BackupArchiveName refuses ".TOVANELBAK". Such a file can be
    // recognised as an archive and still stay out of the automatic rotation.
    EXPECT_TRUE(BackupFlow::isArchiveFileName(QStringLiteral("a.TOVANELBAK")));
    EXPECT_TRUE(BackupFlow::isArchiveFileName(QStringLiteral("old.tvnlbak")));
    // The last extension decides, so an archive packed into a zip file is not taken for one.
    EXPECT_FALSE(BackupFlow::isArchiveFileName(QStringLiteral("a.tovanelbak.zip")));
    EXPECT_EQ(BackupFlow::archiveNameFilter(), QStringLiteral("*.tovanelbak *.tvnlbak"));
}

TEST_F(BackupFlowTest, RestoreReportsCountWhatChanged)
{
    const auto merge = ImportMode::Merge;
    const auto replace = ImportMode::Replace;
    // Removed clips are mentioned only when an empty backup replaced the existing ones: a merge
    // ignores the 5, and a replace that restored 2 clips ignores the 9. Updated and skipped counts
    // appear when above zero, but the restored count is shown even at 0 if something was updated.
    const struct {
        qint64 added, updated, skipped;
        ImportMode mode;
        qint64 removed;
        QString text;
    } cases[] = {
        {0, 0, 0, merge, 5, "Nothing to restore. The backup was empty."},
        {0, 0, 0, replace, 0, "Nothing to restore. The backup was empty."},
        {0, 0, 0, replace, 1, "Restore complete. The empty backup removed 1 existing clip."},
        {0, 0, 0, replace, 1234, "Restore complete. The empty backup removed 1,234 existing clips."},
        {1, 0, 0, merge, 0, "Restored 1 clip"},
        {0, 2, 0, merge, 0, "Restored 0 clips \u00B7 2 updated"},
        {5, 0, 3, merge, 0, "Restored 5 clips \u00B7 3 skipped"},
        {2, 0, 0, replace, 9, "Restored 2 clips"}, // nothing about the clips replaced
        {12345, 1, 1, merge, 0, "Restored 12,345 clips \u00B7 1 updated \u00B7 1 skipped"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BackupFlow::restoreSummary(c.added, c.updated, c.skipped, c.mode, c.removed), c.text);
    }
}

TEST_F(BackupFlowTest, ScopesAndDestinationsSayWhatTheyKeep)
{
    using Scope = BackupFlow::Scope;
    EXPECT_EQ(BackupFlow::scopeFromRawValue(QStringLiteral("share")), Scope::share);
    // Raw values are matched exactly, including case, and an unknown one gives no scope instead of
    // a default.
    EXPECT_EQ(BackupFlow::scopeFromRawValue(QStringLiteral("Share")), std::nullopt);
    EXPECT_EQ(BackupFlow::scopeHint(Scope::backup), QStringLiteral("Everything, including private clips."));
    // The managed folder is described as sealed even with None, because the encryption choice
    // matters for custom folders alone.
    EXPECT_EQ(BackupFlow::destinationSubtitle(BackupDestinationMode::AppManaged, BackupEncryptionMode::None),
        QStringLiteral("Sealed automatically; restores only on this computer."));
    EXPECT_EQ(BackupFlow::destinationSubtitle(BackupDestinationMode::CustomFolder, BackupEncryptionMode::None),
        QStringLiteral("Not encrypted."));
    EXPECT_EQ(BackupPhase::failure(QStringLiteral("x")), BackupPhase::failure(QStringLiteral("x")));
    // Phases compare by kind as well as by message, so the same text does not make a failure equal
    // to a success.
    EXPECT_NE(BackupPhase::failure(QStringLiteral("x")), BackupPhase::success(QStringLiteral("x")));
    EXPECT_TRUE(BackupPhase::running().isRunning());
}

TEST(ArchiveOpenCoordinatorTest, AnArchiveHandedOverTwiceInARowWaitsOnceAndLeavesOnlyFromTheHead)
{
    ArchiveOpenCoordinator coordinator;
    int changes = 0;
    QObject::connect(&coordinator, &ArchiveOpenCoordinator::queueChanged, [&] { ++changes; });
    EXPECT_EQ(coordinator.head(), std::nullopt);
    for (const char* path : {"/a", "/a", "/b", "/a"})
        coordinator.enqueue(QString::fromLatin1(path));
    // A path is dropped when it repeats the last entry, not when it is found anywhere in the
    // queue: the second "/a" goes, the one after "/b" stays. The dropped one sends no signal,
    // hence three changes for four calls.
    EXPECT_EQ(coordinator.queue(), QStringList({"/a", "/b", "/a"}));
    EXPECT_EQ(changes, 3);
    coordinator.finish(QStringLiteral("/b")); // not the head: nothing
    EXPECT_EQ(coordinator.queue().size(), 3);
    EXPECT_EQ(coordinator.head(), QStringLiteral("/a"));
    coordinator.finish(QStringLiteral("/a"));
    EXPECT_EQ(coordinator.head(), QStringLiteral("/b"));
    coordinator.clear();
    // Taken after the first clear, so the difference below belongs to the second one alone.
    const int before = changes;
    coordinator.clear(); // heard even when empty
    EXPECT_EQ(changes, before + 1);
    EXPECT_TRUE(coordinator.queue().isEmpty());
}

TEST(StorageSheetArbiterTest, OthersHoldItWhileAnotherTokenIsOut)
{
    StorageSheetArbiter arbiter;
    int changes = 0;
    QObject::connect(&arbiter, &StorageSheetArbiter::holdersChanged, [&] { ++changes; });
    // std::nullopt stands for a caller without a token, for whom any holder is another one.
    EXPECT_FALSE(arbiter.isHeldByOthers(std::nullopt));
    const QUuid first = arbiter.acquire();
    // A holder's own token does not count against it, so it isn't blocked by itself.
    EXPECT_FALSE(arbiter.isHeldByOthers(first));
    EXPECT_TRUE(arbiter.isHeldByOthers(std::nullopt));
    const QUuid second = arbiter.acquire();
    EXPECT_NE(first, second);
    EXPECT_TRUE(arbiter.isHeldByOthers(first));
    arbiter.release(second);
    EXPECT_FALSE(arbiter.isHeldByOthers(first));
    const int before = changes;
    arbiter.release(std::nullopt); // nothing at all
    EXPECT_EQ(changes, before);
    arbiter.release(QUuid::createUuid()); // unknown: heard, nothing changes
    EXPECT_EQ(changes, before + 1);
    // Releasing an unknown token leaves the holders as they were, with the first still in place.
    EXPECT_EQ(arbiter.holders(), QSet<QUuid>({first}));
}

} // namespace
} // namespace tovanel
