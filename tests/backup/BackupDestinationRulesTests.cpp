/*
 * Tests the decisions behind choosing where backups go and how they are encrypted: whether the
 * place really changes, what to tell the user about archives left behind, and whether saving is
 * possible. For the passphrase, one answer comes first, whether the stored one is kept, and it is
 * then passed to the check, the blocking of the save and the value to hand over. The last test
 * covers the path shown to the user and the three outcomes of a save.
 */
#include "backup/BackupDestinationRules.h"

#include <QDir>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

using namespace BackupDestinationRules;

// By default the choice is encrypted with both passphrase fields empty; a folder of std::nullopt
// means none has been picked yet.
BackupDestinationChoice custom(std::optional<QString> folder, QString passphrase = {}, QString confirm = {},
    BackupEncryptionMode encryption = BackupEncryptionMode::Passphrase)
{
    return {
        BackupDestinationMode::CustomFolder, std::move(folder), encryption, std::move(passphrase), std::move(confirm)};
}

TEST(BackupDestinationRulesTests, MigrationNoteNamesTheOldPlaceOnlyWhenTheLocationChanges)
{
    BackupSavedDestination managed {
        BackupDestinationMode::AppManaged, std::nullopt, QStringLiteral("Tovanel-managed"), 3};
    const BackupDestinationChoice stay {BackupDestinationMode::AppManaged, std::nullopt, {}, {}, {}};
    EXPECT_FALSE(locationChanged(managed, stay));
    EXPECT_EQ(migrationNote(managed, stay), std::nullopt);
    // Switching away warns at once, before any folder is chosen.
    EXPECT_EQ(migrationNote(managed, custom(std::nullopt)),
        "Your 3 backups stay in Tovanel's managed folder. Tovanel will only list and manage backups in the new "
        "folder.");
    managed.archiveCount = 1;
    EXPECT_EQ(migrationNote(managed, custom(std::nullopt)),
        "Your backup stays in Tovanel's managed folder. Tovanel will only list and manage backups in the new folder.");
    managed.archiveCount = 0;
    // The location still changes here, but with no archives there is nothing to leave behind and
    // so no note.
    EXPECT_EQ(migrationNote(managed, custom(std::nullopt)), std::nullopt);

    // `path` is the folder that was picked, while the display text also names the subfolder
    // holding the archives. The comparison uses the first, the note quotes the second.
    const BackupSavedDestination saved {BackupDestinationMode::CustomFolder, QStringLiteral("/home/u/Caf\u00e9"),
        QStringLiteral("~/Café/Tovanel Backups"), 2};
    EXPECT_EQ(migrationNote(saved, custom(QStringLiteral("/home/u/Other"))),
        "Your 2 backups stay in ~/Café/Tovanel Backups. Tovanel will only list and manage backups in the new folder.");
    // The same folder, even spelled in the decomposed form, is no change.
    EXPECT_FALSE(locationChanged(saved, custom(QStringLiteral("/home/u/Cafe\u0301"))));
    // The path is the same, so the change of mode is enough to count as a new location.
    EXPECT_TRUE(locationChanged(saved, {BackupDestinationMode::AppManaged, saved.path, {}, {}, {}}));
}

TEST(BackupDestinationRulesTests, PassphraseRulesKeepTheStoredOneOnlyWithBothFieldsEmpty)
{
    struct Case {
        const char* what;
        BackupDestinationChoice choice;
        // Unset means the keyring has not answered yet. It is treated like "nothing stored", so
        // saving with empty fields stays blocked until the answer is there.
        std::optional<bool> stored;
        bool keeps;
        // Unset means no objection, false that the passphrase is missing, and true that the
        // confirmation is missing or different.
        std::optional<bool> check;
        bool disabled;
        // Unset leaves the stored passphrase alone, which differs from an empty string. The value
        // is not checked against the confirmation: "abc" with "abd" still gives "abc", so
        // saveDisabled has to be asked first.
        std::optional<QString> sent; // what a save would hand over (a blocked save hands nothing)
    };
    const std::optional<QString> folder = QStringLiteral("/m");
    const QList<Case> cases {
        {"kept", custom(folder), true, true, std::nullopt, false, std::nullopt},
        {"keyring not answered yet", custom(folder), std::nullopt, false, false, true, ""},
        {"nothing stored", custom(folder), false, false, false, true, ""},
        {"only the confirmation", custom(folder, {}, "x"), true, false, false, true, ""},
        {"no confirmation", custom(folder, "x"), true, false, true, true, "x"},
        {"mismatch", custom(folder, "abc", "abd"), false, false, true, true, "abc"},
        {"equal, sent as typed", custom(folder, " pass ", " pass "), true, false, std::nullopt, false, " pass "},
        {"no folder", custom(std::nullopt, "p", "p"), false, false, std::nullopt, true, "p"},
        {"unencrypted", custom(folder, "a", "b", BackupEncryptionMode::None), false, false, std::nullopt, false,
            std::nullopt},
        {"managed ignores the fields",
            {BackupDestinationMode::AppManaged, std::nullopt, BackupEncryptionMode::Passphrase, "a", "b"}, false, false,
            std::nullopt, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Worked out once and passed on, so that the three calls below judge by the same answer.
        const bool keeps = keepsStoredPassphrase(c.choice, c.stored);
        EXPECT_EQ(keeps, c.keeps);
        EXPECT_EQ(passphraseCheck(c.choice, keeps), c.check);
        EXPECT_EQ(saveDisabled(c.choice, false, keeps), c.disabled);
        EXPECT_EQ(passphraseToSet(c.choice, keeps), c.sent);
    }
    EXPECT_TRUE(saveDisabled({}, true, false)); // a save in flight
}

TEST(BackupDestinationRulesTests, DisplayPathAndSaveOutcome)
{
    EXPECT_EQ(displayPath(QDir::homePath() + "/Documents"), "~/Documents/Tovanel Backups");
    // A slash at the end of the folder is not doubled when the subfolder is added.
    EXPECT_EQ(displayPath(QStringLiteral("/media/sync/")), "/media/sync/Tovanel Backups");
    EXPECT_EQ(saveOutcome(std::nullopt, false), SaveOutcome::Saved);
    // The paused answer leaves the change staged for the run after loading: a notice, not a failure.
    const QString paused = QStringLiteral("Backup paused — your collections and contexts are still loading.");
    EXPECT_EQ(saveOutcome(paused, true), SaveOutcome::Deferred);
    // The same sentence counts as a failure here: the flag decides, not the wording of the
    // message.
    EXPECT_EQ(saveOutcome(paused, false), SaveOutcome::Failed);
}

} // namespace
} // namespace tovanel
