/*
 * Fixes the exact wording shown for a backup's scope and for its failures. The tests are tables: a
 * row holds the inputs and the expected sentence, and a loop feeds it to the text functions, which
 * need no store or window. The scope tests run under a US English default locale, while the
 * failure sentences are compared without setting one. A change of wording, list order or plural
 * has to be made in these tables too.
 */
#include "backup/BackupTexts.h"

#include <QDir>
#include <QLocale>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

using Section = BackupExclusionSection;
constexpr auto Exclude = BackupScopeMode::ExcludeSelected;
constexpr auto Only = BackupScopeMode::IncludeOnlySelected;

// List joining such as "Work, Home, and Links" can follow the default locale, so the fixture pins
// it and puts the former one back for tests that run later in the same process.
class BackupTextsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // QLocale() copies the current default, so it has to be taken before setDefault replaces
        // it.
        m_saved = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

TEST_F(BackupTextsTest, Summary)
{
    using T = ClipboardContentType;
    const QSet<T> all(allContentTypes().begin(), allContentTypes().end());
    // A scope with nothing selected leaves nothing out in either mode, so the second row still
    // reads "Everything". Kinds come out in a fixed order, not in that of the set: {File, Image}
    // gives "Image and File". Selecting all kinds under Only also drops out of the sentence.
    // Counts appear under Exclude alone; under Only the text speaks of what lies outside, so 4
    // collections and 2 apps show no number in the last row.
    struct Case {
        QSet<T> kinds;
        BackupScopeMode kindScope;
        qint64 collections;
        BackupScopeMode collectionScope;
        qint64 apps;
        BackupScopeMode appScope;
        QString summary;
    } cases[] = {
        {{}, Exclude, 0, Exclude, 0, Exclude, "Everything"},
        {{}, Only, 0, Only, 0, Only, "Everything"},
        {{T::File, T::Image}, Exclude, 0, Exclude, 0, Exclude, "Excludes Image and File"},
        {all, Exclude, 0, Exclude, 0, Exclude, "Excludes Text, Link, Code, Image, Color, and File"},
        {{T::Text, T::Code}, Only, 0, Exclude, 3, Exclude, "Excludes other content types and 3 apps"},
        {all, Only, 1, Exclude, 0, Exclude, "Excludes 1 collection"},
        {{}, Exclude, 1, Only, 0, Exclude, "Excludes clips outside the chosen collections"},
        {{}, Exclude, 2, Exclude, 1, Exclude, "Excludes 2 collections and 1 app"},
        {{T::Link}, Exclude, 4, Only, 2, Only,
            "Excludes Link, clips outside the chosen collections, and clips from other apps"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BackupTexts::whatsIncludedSummary(
                      c.kinds, c.kindScope, c.collections, c.collectionScope, c.apps, c.appScope),
            c.summary);
    }
}

TEST_F(BackupTextsTest, SectionNotes)
{
    // Up to three names are spelled out, and from four on a count replaces them: "Work, Home, and
    // Links" but "4 collections". The caller's allKinds flag overrides that for content types:
    // with Only it reads like no restriction, with Exclude it warns that nothing would be left.
    // The other warning is for Only with no names, where the choice has no effect yet.
    struct Case {
        Section section;
        BackupScopeMode mode;
        QStringList names;
        bool allKinds;
        BackupSectionNote note;
    } cases[] = {
        {Section::Kinds, Exclude, {}, false, {"Backing up every content type.", false}},
        {Section::Collections, Exclude, {}, false, {"Backing up every collection.", false}},
        {Section::Apps, Exclude, {}, false, {"Backing up every app.", false}},
        {Section::Apps, Only, {}, false, {"Nothing is checked yet, so everything is still backed up.", true}},
        {Section::Collections, Exclude, {"Work", "Home", "Links"}, false,
            {"Backing up everything except clips in Work, Home, and Links. Collection definitions stay.", false}},
        {Section::Collections, Exclude, {"A", "B", "C", "D"}, false,
            {"Backing up everything except clips in 4 collections. Collection definitions stay.", false}},
        {Section::Collections, Only, {"Work"}, false,
            {"Backing up only clips in Work — clips outside them are left out.", false}},
        {Section::Apps, Only, {"GIMP", "Firefox"}, false,
            {"Backing up only clips from GIMP and Firefox. Clips with no known source app are kept.", false}},
        {Section::Apps, Exclude, {"A", "B", "C", "D", "E"}, false, {"Backing up every app except 5 apps.", false}},
        {Section::Kinds, Only, {"Text", "Link", "Code", "Image", "Color", "File"}, true,
            {"Backing up every content type.", false}},
        {Section::Kinds, Only, {"Image"}, false, {"Backing up only Image clips.", false}},
        {Section::Kinds, Exclude, {"Text", "Link", "Code", "Image", "Color", "File"}, true,
            {"Every content type is excluded — nothing would be backed up.", true}},
        {Section::Kinds, Exclude, {"Text", "Link", "Code", "Image"}, false,
            {"Backing up everything except 4 content types.", false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BackupTexts::exclusionSectionNote(c.section, c.mode, c.names, c.allKinds).text, c.note.text);
    // Text and flag are compared separately, so a failure tells which half differs. The expected
    // text is added here because a bare true or false would not identify the row.
    for (const Case& c : cases)
        EXPECT_EQ(BackupTexts::exclusionSectionNote(c.section, c.mode, c.names, c.allKinds).warning, c.note.warning)
            << c.note.text.toStdString();
}

TEST(BackupFailureText, SentencesByCase)
{
    const QString generic = "The backup couldn’t be completed. Try again.";
    // The details given to the errors, such as "x" or "busy", must not reach the user. A full disk
    // is the exception, as its path is what the user has to act on; a path under the home
    // directory is shortened to start with ~, while /media/usb stays whole.
    struct Case {
        StorageError error;
        QString sentence;
    } cases[] = {
        {StorageError::notImplemented("x"), "Backup isn’t available on the fallback store."},
        {StorageError::verificationFailed("x"), "The backup didn’t pass its integrity check. The file may be damaged."},
        {StorageError::importFailed("x"), "The backup couldn’t be imported. Your current history is unchanged."},
        {StorageError::decryptionFailed(), "Wrong passphrase, or the file is damaged."},
        {StorageError::definitionsUnreadable(),
            "Tovanel couldn’t read your collections and contexts this launch, so merging onto them isn’t safe. "
            "Relaunch and try again, or choose Replace to use the backup’s copies."},
        {StorageError::openFailed("x"), generic},
        {StorageError::migrationFailed("x"), generic},
        {StorageError::database(5, "busy"), generic},
        {StorageError::diskFull(QDir::homePath() + "/Backups"),
            "The disk holding ~/Backups is full. Free some space on it and try again."},
        {StorageError::diskFull("/media/usb"),
            "The disk holding /media/usb is full. Free some space on it and try again."},
    };
    // For these errors both functions have to agree, so a sentence changed in one must change in
    // the other.
    for (const Case& c : cases) {
        EXPECT_EQ(backupFlowErrorMessage(c.error), c.sentence);
        EXPECT_EQ(backupFailureText(c.error), c.sentence);
    }
    // Missing stored data is where the two part: the flow message stays generic, while the failure
    // text inserts the description it was given and adds that older backups were kept.
    EXPECT_EQ(backupFlowErrorMessage(StorageError::blobMissing("1 clip (Image)")), generic);
    EXPECT_EQ(backupFailureText(StorageError::blobMissing("1 clip (Image)")),
        "The backup stopped because stored data is missing for 1 clip (Image). No older backups were removed.");
}

} // namespace
} // namespace tovanel
