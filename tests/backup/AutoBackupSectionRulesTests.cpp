/*
 * Checks the decisions behind the automatic backup section without showing a window. The rules are
 * plain functions that turn a BackupConfig, a number of hours or the totals of a folder into the
 * values, texts and actions the section uses. The routing test covers the one part with state:
 * AutoBackupSheetRouting holds a token from a StorageSheetArbiter while a sheet is up, passes it
 * from one sheet to the next and gives it back at the end.
 */
#include "backup/AutoBackupSectionRules.h"
#include "backup/AutoBackupSheetRouting.h"
#include "backup/StorageSheetArbiter.h"
#include "clipboard/ItemTextSupport.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

using namespace AutoBackupSectionRules;
using Unit = BackupIntervalUnit;

TEST(AutoBackupSectionRulesTests, CustomIntervalShowsInTheUnitOfWholeDaysAndClampsWhatIsTyped)
{
    // Stored hours on the left, what the field shows on the right. Whole days show as days, so 48
    // becomes 2 days but 36 stays 36 hours. Values out of range are clamped before the unit is
    // chosen: 750 is no multiple of 24, yet shows as 30 days because it is first cut to 720.
    struct Shown {
        qint64 hours;
        Unit unit;
        qint64 value;
    };
    for (const Shown& c : {Shown {24, Unit::Days, 1}, {36, Unit::Hours, 36}, {1, Unit::Hours, 1}, {750, Unit::Days, 30},
             {0, Unit::Hours, 1}, {48, Unit::Days, 2}, {720, Unit::Days, 30}}) {
        SCOPED_TRACE(c.hours);
        EXPECT_EQ(preferredCustomUnit(c.hours), c.unit);
        EXPECT_EQ(backupIntervalDisplayValue(c.hours, c.unit), c.value);
    }

    // The other direction, from a typed value to stored hours. The clamp works in the unit typed:
    // -5 days rises to 1 day, so 24 hours, and 1000 days falls to 30, so 720.
    struct Typed {
        qint64 value;
        Unit unit;
        qint64 hours;
    };
    for (const Typed& c : {Typed {0, Unit::Hours, 1}, {0, Unit::Days, 24}, {1000, Unit::Hours, 720},
             {1000, Unit::Days, 720}, {3, Unit::Days, 72}, {-5, Unit::Days, 24}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(editedHours(c.value, c.unit), c.hours);
    }
    // Both limits are the same span, 30 * 24 = 720 hours, so changing the unit does not change how
    // long an interval may be.
    EXPECT_EQ(intervalMaximum(Unit::Days), 30);
    EXPECT_EQ(intervalMaximum(Unit::Hours), 720);
}

TEST(AutoBackupSectionRulesTests, UnitChangesSnapToWholeDaysWithHalvesGoingUp)
{
    // 36 hours are 1.5 days and go up to 2, written as 48; 11 hours would round to 0 and are
    // raised to 1 day. Going from days to hours needs no rounding, so nullopt says there is
    // nothing to write, unless the value is out of range: 900 is written back as 720.
    struct Case {
        qint64 hours;
        Unit from;
        Unit to;
        std::optional<qint64> written;
    };
    for (const Case& c :
        {Case {36, Unit::Hours, Unit::Days, 48}, {12, Unit::Hours, Unit::Days, 24}, {11, Unit::Hours, Unit::Days, 24},
            {48, Unit::Days, Unit::Hours, std::nullopt}, {36, Unit::Hours, Unit::Hours, std::nullopt},
            {900, Unit::Days, Unit::Hours, 720}, {0, Unit::Hours, Unit::Days, 24}}) {
        SCOPED_TRACE(c.hours);
        EXPECT_EQ(hoursForUnitChange(c.hours, c.from, c.to), c.written);
    }
}

TEST(AutoBackupSectionRulesTests, KeepTextsAndTheSwitchBranches)
{
    EXPECT_EQ(keepSubtitle(0), "Backups are kept until you delete them.");
    EXPECT_EQ(keepSubtitle(7), "Older backups are deleted after each new one.");
    EXPECT_EQ(keepSubtitle(5), "Older backups are deleted after each new one.");
    EXPECT_EQ(keepLabel(0), "Unlimited");
    EXPECT_EQ(keepLabel(14), "14 backups");

    // A default config uses the managed folder, which needs no path before backups can start.
    BackupConfig managed;
    BackupConfig customWithoutPath;
    customWithoutPath.destinationMode = BackupDestinationMode::CustomFolder;
    // A path that is present but empty counts like an absent one, and both lead to choosing a
    // destination first.
    BackupConfig customEmptyPath = customWithoutPath;
    customEmptyPath.customPath = QString();
    BackupConfig customWithPath = customWithoutPath;
    customWithPath.customPath = QStringLiteral("/media/sync");
    // Switching off asks for no destination, so it works with an incomplete config too.
    EXPECT_EQ(switchAction(false, customWithoutPath), SwitchAction::Disable);
    EXPECT_EQ(switchAction(true, managed), SwitchAction::EnableAndBackUp);
    EXPECT_EQ(switchAction(true, customWithoutPath), SwitchAction::SetUpDestination);
    EXPECT_EQ(switchAction(true, customEmptyPath), SwitchAction::SetUpDestination);
    EXPECT_EQ(switchAction(true, customWithPath), SwitchAction::EnableAndBackUp);
}

TEST(AutoBackupSectionRulesTests, StatusSummaryCountsOnlyOnceTheFolderWasCounted)
{
    // Both totals that are not yet known and totals of zero leave the destination standing alone,
    // without "0 backups".
    EXPECT_EQ(statusSummary("Tovanel-managed", std::nullopt), "Tovanel-managed");
    EXPECT_EQ(statusSummary("Not set", BackupSnapshotTotals {0, 0}), "Not set");
    EXPECT_EQ(statusSummary("Tovanel-managed", BackupSnapshotTotals {1, 2048}),
        QStringLiteral("Tovanel-managed · 1 backup · ") + formatFileByteCount(2048));
    EXPECT_EQ(statusSummary("~/Sync/Tovanel Backups", BackupSnapshotTotals {3, 3000000}),
        QStringLiteral("~/Sync/Tovanel Backups · 3 backups · ") + formatFileByteCount(3000000));

    // An archive whose size cannot be read is counted and adds nothing.
    const QList<BackupSnapshotFile> archives {{QStringLiteral("a"), {}, {}, 100, {}},
        {QStringLiteral("b"), {}, {}, std::nullopt, {}}, {QStringLiteral("c"), {}, {}, 50, {}}};
    // Three archives, 100 + 50 = 150 bytes.
    EXPECT_EQ(BackupSnapshotTotals::of(archives), (BackupSnapshotTotals {3, 150}));
}

TEST(AutoBackupSectionRulesTests, StatusLinePrefersTheRecordedFailureThenAnUnrecordedRefusal)
{
    // The same config is filled step by step, and each step adds to the line or outranks what
    // stood before. The order of the blocks therefore matters.
    BackupConfig config;
    EXPECT_EQ(statusLine(config, std::nullopt), (BackupStatusLine {"No backups yet.", false}));
    config.lastBackupDate = Timestamp::fromReferenceSeconds(800000000);
    const QString date = archiveDateText(*config.lastBackupDate);
    EXPECT_FALSE(date.isEmpty());
    // Without a recorded size the line ends after the date, with no separator left over.
    EXPECT_EQ(statusLine(config, std::nullopt).text, "Last backup: " + date);
    config.lastBackupBytes = 4096;
    EXPECT_EQ(statusLine(config, std::nullopt).text, "Last backup: " + date + " · " + formatFileByteCount(4096));

    // A refusal the scheduler answered without recording it is shown in amber, but a recorded failure wins.
    const QString busy = QStringLiteral("A backup is already running.");
    EXPECT_EQ(statusLine(config, busy), (BackupStatusLine {busy, true}));
    config.lastFailureMessage = QStringLiteral("The backup folder isn’t writable.");
    // The flag marks a problem. The last good backup is still in the config at this point, but its
    // date gives way to the failure.
    EXPECT_EQ(statusLine(config, busy), (BackupStatusLine {*config.lastFailureMessage, true}));
}

TEST(AutoBackupSectionRulesTests, TotalsKeyChangesWithWhatTheCountDependsOn)
{
    BackupConfig config;
    // The key takes the config and whether a backup is running. A changed identity means the
    // folder has to be counted again, so it must change whenever the count could.
    const BackupTotalsKey idle = BackupTotalsKey::of(config, false);
    EXPECT_NE(idle.identity(), BackupTotalsKey::of(config, true).identity());
    BackupConfig later = config;
    later.lastBackupDate = Timestamp::fromReferenceSeconds(1);
    EXPECT_NE(idle.identity(), BackupTotalsKey::of(later, false).identity());
    BackupConfig moved = config;
    moved.destinationMode = BackupDestinationMode::CustomFolder;
    moved.customPath = QStringLiteral("/x");
    EXPECT_NE(BackupTotalsKey::of(moved, false), idle);
    // What the count does not depend on leaves it alone.
    BackupConfig other = config;
    // How many to keep and which kinds to leave out affect later backups, not the archives already
    // in the folder.
    other.keepLast = 3;
    other.excludedKinds.insert(ClipboardContentType::Image);
    EXPECT_EQ(BackupTotalsKey::of(other, false).identity(), idle.identity());
}

TEST(AutoBackupSectionRulesTests, RoutingKeepsOneTokenFromThePickerToTheRestoreSheet)
{
    StorageSheetArbiter arbiter;
    AutoBackupSheetRouting routing(arbiter);
    routing.present(AutoBackupSheet::picker(QStringLiteral("/b")));
    ASSERT_TRUE(routing.token());
    // Copied here, because the token is compared after the next sheet has replaced the picker.
    const QUuid token = *routing.token();
    routing.present(AutoBackupSheet::restore(QStringLiteral("/b/one.tovanelbak")));
    // The restore sheet takes over the token instead of claiming its own, so the arbiter sees one
    // holder throughout.
    EXPECT_EQ(routing.token(), token);
    EXPECT_EQ(arbiter.holders().size(), 1);
    // The replaced picker closing gives nothing back; the restore sheet closing does.
    EXPECT_FALSE(routing.closed(QStringLiteral("picker")));
    EXPECT_EQ(arbiter.holders().size(), 1);
    // A sheet is closed by its identity, which for a restore is "restore:" followed by the path.
    // It has to match the sheet now shown for the token to be released.
    EXPECT_TRUE(routing.closed(QStringLiteral("restore:/b/one.tovanelbak")));
    EXPECT_TRUE(arbiter.holders().isEmpty());
    EXPECT_FALSE(routing.active());

    // Only a restore carries its payload in the identity.
    EXPECT_EQ(AutoBackupSheet::manage(QStringLiteral("/a")).identity(), AutoBackupSheet::manage("/b").identity());
    EXPECT_EQ(AutoBackupSheet::destination(true).identity(), AutoBackupSheet::destination(false).identity());
    EXPECT_NE(AutoBackupSheet::restore(QStringLiteral("/a")).identity(), AutoBackupSheet::restore("/b").identity());

    // A section that goes while a sheet is up gives its token back.
    {
        // The inner scope ends its life with the sheet still up and no call to closed(), so the
        // destructor has to release the token. The arbiter is declared outside and outlives it.
        AutoBackupSheetRouting leaving(arbiter);
        leaving.present(AutoBackupSheet::exclusions());
        EXPECT_EQ(arbiter.holders().size(), 1);
    }
    EXPECT_TRUE(arbiter.holders().isEmpty());
}

} // namespace
} // namespace tovanel
