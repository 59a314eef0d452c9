/*
 * Tests what the user sees when choosing exclusions and managing archives: the app rows, the notes
 * under each section, list heights, and the titles and totals of the archive list. App rows come
 * from merging the clipboard history with the excluded apps, and the merged list is then used to
 * mark rows, list the excluded ones and word the note. Apps are matched by a key that ignores case
 * throughout, so spelling differences add no rows.
 */
#include "backup/BackupArchiveRows.h"
#include "backup/BackupExclusionRules.h"
#include "clipboard/ItemTextSupport.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

using namespace BackupExclusionRules;

// Reduces the options to their names, so a comparison covers which rows there are and in what
// order.
QStringList names(const QList<BackupAppOption>& options)
{
    QStringList result;
    for (const BackupAppOption& option : options)
        result.append(option.name);
    return result;
}

TEST(BackupExclusionRulesTests, AppOptionsAddExcludedAppsNoLongerSeenAndMatchByKey)
{
    const QList<BackupAppOption> history {
        {"org.gnome.TextEditor", "Text Editor"}, {"", "kitty"}, {"org.mozilla.firefox", "Firefox"}};
    // Two of these four match a history row despite their spelling, and two are gone from the
    // history, so three history rows grow to five.
    const QSet<BackupExcludedApp> excluded {
        {"ORG.MOZILLA.FIREFOX", "Web"}, {"", "Kitty"}, {"com.gone.App", "Archiver"}, {"", "zed"}};
    const QList<BackupAppOption> options = loadAppOptions(history, excluded);
    // One row per key, the history's name kept; the gone ones join in order by name, ignoring case.
    EXPECT_EQ(names(options), (QStringList {"Archiver", "Firefox", "kitty", "Text Editor", "zed"}));
    EXPECT_TRUE(isAppExcluded(options.at(1), excluded)); // case differs in the identifier
    EXPECT_TRUE(isAppExcluded(options.at(2), excluded)); // name only, case differs
    EXPECT_FALSE(isAppExcluded(options.at(3), excluded));
    // The name stands in for a missing identifier, and the history's spelling is kept in both
    // cases.
    EXPECT_EQ(options.at(2).id(), "kitty");
    EXPECT_EQ(options.at(1).id(), "org.mozilla.firefox");
    // The order of the full list is kept; just the row without a match is dropped.
    EXPECT_EQ(names(excludedOptions(options, excluded)), (QStringList {"Archiver", "Firefox", "kitty", "zed"}));

    EXPECT_EQ(appsSummary(0), "None excluded");
    EXPECT_EQ(appsSummary(1), "1 app excluded");
    EXPECT_EQ(appsSummary(3), "3 apps excluded");

    BackupConfig config;
    config.excludedApps = excluded;
    // Several excluded apps are given as a number, while a single one, as below, is called by its
    // name.
    EXPECT_EQ(appNote(config, options).text, "Backing up every app except 4 apps.");
    config.excludedApps = {{"", "kitty"}};
    EXPECT_EQ(appNote(config, options), (BackupSectionNote {"Backing up every app except kitty.", false}));
    EXPECT_TRUE(loadAppOptions({}, {}).isEmpty());
}

TEST(BackupExclusionRulesTests, SectionNotesWarnWhenNothingOrEverythingIsLeftOut)
{
    BackupConfig config;
    EXPECT_FALSE(kindNote(config).warning);
    for (ClipboardContentType kind : allContentTypes())
        config.excludedKinds.insert(kind);
    EXPECT_TRUE(kindNote(config).warning);
    EXPECT_TRUE(config.excludesEveryContentType());
    config.kindScope = BackupScopeMode::IncludeOnlySelected;
    // The same full set now means that everything is chosen, so there is nothing left to warn
    // about.
    EXPECT_FALSE(kindNote(config).warning);
    config.excludedKinds.clear();
    EXPECT_TRUE(kindNote(config).warning); // "Only these" with nothing checked

    const QUuid kept = QUuid::createUuid();
    const QUuid gone = QUuid::createUuid();
    // One collection has an empty name, and the other is not excluded; the identifier `gone` below
    // belongs to neither.
    const QList<BackupCollectionOption> collections {{kept, ""}, {QUuid::createUuid(), "Work"}};
    config.excludedCollectionIDs = {kept, gone};
    const BackupSectionNote note = collectionNote(config, collections);
    EXPECT_FALSE(note.warning);
    // An empty name reads "Untitled"; an identifier of a deleted collection names nothing.
    EXPECT_TRUE(note.text.contains("Untitled")) << note.text.toStdString();
    EXPECT_FALSE(note.text.contains(gone.toString()));
    // Just a truly empty name is replaced by "Untitled"; spaces are neither trimmed nor treated as
    // empty.
    EXPECT_EQ(collectionName("   "), "   ");
}

TEST(BackupExclusionRulesTests, ListHeightsScrollAndFadeFromTheirLimits)
{
    // Collection rows are 24 high and fit exactly up to five (120). From six on the height stays
    // at 132, five and a half rows, so a cut-off row hints that the list scrolls.
    EXPECT_EQ(collectionListHeight(1), 24);
    EXPECT_EQ(collectionListHeight(5), 120);
    EXPECT_EQ(collectionListHeight(6), 132);
    EXPECT_FALSE(collectionListScrolls(5));
    EXPECT_TRUE(collectionListScrolls(6));
    // App rows work out at 200 / 8 = 25 each; the ninth adds 12, half a row in whole numbers.
    EXPECT_EQ(appListHeight(8), 200);
    EXPECT_EQ(appListHeight(9), 212);
    EXPECT_FALSE(appListScrolls(8));
    EXPECT_TRUE(appListScrolls(9));
    using namespace BackupArchiveRows;
    EXPECT_EQ(listHeight(1, kArchiveRowHeight, kArchiveVisibleRows), 30);
    EXPECT_EQ(listHeight(8, kArchiveRowHeight, kArchiveVisibleRows), 240);
    // Eight and a half archive rows of 30 make 255, however many archives there are.
    EXPECT_EQ(listHeight(40, kArchiveRowHeight, kArchiveVisibleRows), 255);
    EXPECT_FALSE(scrolls(8, kArchiveVisibleRows));
    EXPECT_TRUE(scrolls(9, kArchiveVisibleRows));
}

TEST(BackupExclusionRulesTests, ArchiveRowsAndTheManageSubtitle)
{
    using namespace BackupArchiveRows;
    const BackupSnapshotFile dated {"Tovanel Backup 2026-01-02 03.04.05 (Studio).tovanelbak", "/b/x",
        Timestamp::fromReferenceSeconds(800000000), 2048, QStringLiteral("Studio")};
    // Date, size and host are all unknown here, so each function must cope with a file about which
    // nothing but name and path is known.
    const BackupSnapshotFile bare {
        "Tovanel Backup 2026-01-02 03.04.06.tovanelbak", "/b/y", std::nullopt, std::nullopt, std::nullopt};
    // Comparing for a difference leaves the wording of the dated title open.
    EXPECT_NE(title(dated), dated.name);
    EXPECT_EQ(title(bare), bare.name);
    EXPECT_EQ(foreignHost(dated, "Studio"), std::nullopt);
    EXPECT_EQ(foreignHost(dated, "Laptop"), "Studio");
    // An unknown host is not reported as foreign, matching the rotation rule that untagged
    // archives count as this computer's.
    EXPECT_EQ(foreignHost(bare, "Laptop"), std::nullopt);
    EXPECT_EQ(sizeText(bare), std::nullopt);

    EXPECT_EQ(manageSubtitle({}), "No backups here yet.");
    EXPECT_EQ(manageSubtitle({dated}), "1 backup · " + formatFileByteCount(2048));
    // The total is 2048 + 0 + 2048: a file of unknown size counts among the backups but adds no
    // bytes.
    EXPECT_EQ(manageSubtitle({dated, bare, dated}), "3 backups · " + formatFileByteCount(4096));
    EXPECT_EQ(manageSubtitle({bare}), "1 backup · " + formatFileByteCount(0));
}

} // namespace
} // namespace tovanel
