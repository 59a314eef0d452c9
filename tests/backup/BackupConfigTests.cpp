/*
 * Exercises the backup settings: reading them from JSON and writing them back, working out the
 * interval between backups, turning exclusions into an export filter, and telling whether anything
 * changed since the last backup. Reading is tolerant key by key, and a config is refused when the
 * text is not a JSON object. The excluded sets change meaning with their scope mode: under
 * IncludeOnlySelected the same set holds what is to be kept, which the filter tests play through.
 */
#include "backup/BackupConfig.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

// A refused text is reported here and then replaced by a default config, so the test can go on.
// Without the check, a refusal would look just like a successful read of "{}".
BackupConfig read(const char* json)
{
    std::optional<BackupConfig> config = BackupConfig::fromJson(QByteArray(json));
    EXPECT_TRUE(config.has_value()) << json;
    return config.value_or(BackupConfig {});
}

// Going through the serialised bytes shows the keys and value types as they are stored, not as the
// struct holds them.
QJsonObject written(const BackupConfig& config)
{
    return QJsonDocument::fromJson(config.toJson()).object();
}

const QSet<ClipboardContentType> kAllKinds(allContentTypes().begin(), allContentTypes().end());

TEST(BackupConfigJson, DefaultsAndTolerantReading)
{
    EXPECT_EQ(read("{}"), BackupConfig {});
    // Unknown keys are ignored, and a "version" does not lead to a refusal.
    EXPECT_EQ(read(R"({"colour":"red","version":3})"), BackupConfig {});

    BackupConfig config = read(R"({"enabled":true,"frequency":"hourly"})");
    EXPECT_TRUE(config.enabled);
    // An unknown frequency falls back to Daily without touching "enabled" next to it.
    EXPECT_EQ(config.frequency, BackupFrequency::Daily);

    // One unreadable element drops the whole set; the other keys keep what was stored.
    config = read(R"({"excludedKinds":["image","video"],"keepLast":3,"kindScope":"includeOnlySelected"})");
    // An empty set together with IncludeOnlySelected sets no limit on kinds in the export filter,
    // so dropping the set does not leave a backup without content.
    EXPECT_TRUE(config.excludedKinds.isEmpty());
    EXPECT_EQ(config.keepLast, 3);
    EXPECT_EQ(config.kindScope, BackupScopeMode::IncludeOnlySelected);

    // Wrong types, nulls and malformed members each fall back alone.
    config = read(R"({"enabled":1,"keepLast":2.5,"customPath":null,"lastBackupDate":"yesterday",
        "excludedCollectionIDs":["not-a-uuid"],"excludedApps":[{"bundleID":"com.a"}],
        "customBookmark":"%%%","customFrequencyHours":"6","lastFailureMessage":"Boom"})");
    // Nothing but the failure message survives: 1 is no boolean, 2.5 no whole number, "6" is text,
    // and the app entry has no name.
    BackupConfig expected;
    expected.lastFailureMessage = QStringLiteral("Boom");
    EXPECT_EQ(config, expected);

    // "[]" and "\"text\"" are well-formed JSON, yet hold no object to read keys from.
    for (const char* bad : {"[]", "not json", "\"text\"", ""})
        EXPECT_FALSE(BackupConfig::fromJson(QByteArray(bad)).has_value()) << bad;
}

TEST(BackupConfigJson, WrittenFormRoundTrips)
{
    const QJsonObject defaults = written(BackupConfig {});
    // Twelve keys are written in any case; the seven optional ones below are left out while unset
    // instead of being written as null. A full config therefore has 12 + 7 = 19 keys.
    EXPECT_EQ(defaults.size(), 12);
    for (const char* key : {"customPath", "customBookmark", "lastBackupDate", "lastBackupBytes", "lastFailureMessage",
             "lastScopeChangeDate", "lastCollectionScopeFingerprint"})
        EXPECT_FALSE(defaults.contains(QLatin1String(key))) << key;
    EXPECT_EQ(defaults.value("destinationMode").toString(), "appManaged");
    EXPECT_EQ(defaults.value("customEncryption").toString(), "passphrase");
    EXPECT_EQ(defaults.value("keepLast").toInteger(), 7);

    BackupConfig full;
    full.enabled = true;
    full.destinationMode = BackupDestinationMode::CustomFolder;
    full.customPath = QStringLiteral("/home/ana/Backups");
    // The length is given because the first byte is zero and would otherwise end the string at
    // once. The three bytes 00 01 ff become "AAH/" in Base64.
    full.customBookmark = QByteArray("\x00\x01\xff", 3);
    full.frequency = BackupFrequency::Custom;
    full.customFrequencyHours = 6;
    // Zero is a value of its own and must come back as zero, not as the default of 7.
    full.keepLast = 0;
    full.customEncryption = BackupEncryptionMode::None;
    full.excludedKinds = {ClipboardContentType::Image, ClipboardContentType::File};
    const QUuid collection = QUuid::createUuid();
    full.excludedCollectionIDs = {collection};
    // The second app has no identifier and is known by its name alone; both forms must survive the
    // round trip.
    full.excludedApps = {{QStringLiteral("org.gimp"), QStringLiteral("GIMP")}, {QString(), QStringLiteral("Notes")}};
    full.kindScope = BackupScopeMode::IncludeOnlySelected;
    full.appScope = BackupScopeMode::IncludeOnlySelected;
    // A quarter second is exact in binary, so the comparison as a double below needs no tolerance.
    full.lastBackupDate = Timestamp::fromReferenceSeconds(789012345.25);
    // The size is beyond what 32 bits can hold, so a narrower type on the way would show.
    full.lastBackupBytes = 5'000'000'000;
    full.lastFailureMessage = QStringLiteral("The backup folder isn’t available.");
    full.lastScopeChangeDate = Timestamp::fromReferenceSeconds(789000000);
    full.lastCollectionScopeFingerprint = QStringLiteral("ab12");

    const QJsonObject object = written(full);
    EXPECT_EQ(object.size(), 19);
    EXPECT_EQ(object.value("customBookmark").toString(), "AAH/");
    EXPECT_EQ(object.value("lastBackupDate").toDouble(), 789012345.25);
    // Identifiers are stored in upper case and without braces, whereas QUuid writes lower case by
    // itself.
    EXPECT_EQ(object.value("excludedCollectionIDs").toArray().at(0).toString(),
        collection.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_EQ(BackupConfig::fromJson(full.toJson()), full);
}

TEST(BackupConfig, DueInterval)
{
    // The hours count for Custom alone: Daily with 1 hour still gives 86400 seconds. Custom hours
    // are held between 1 and 720, so 0 and -5 give 3600 seconds and 1000 gives 720 * 3600 =
    // 2592000.
    struct Case {
        BackupFrequency frequency;
        qint64 hours;
        double seconds;
    } cases[] = {
        {BackupFrequency::TwiceDaily, 24, 43200},
        {BackupFrequency::Daily, 1, 86400},
        {BackupFrequency::Weekly, 24, 604800},
        {BackupFrequency::Custom, 6, 21600},
        {BackupFrequency::Custom, 0, 3600},
        {BackupFrequency::Custom, -5, 3600},
        {BackupFrequency::Custom, 720, 2592000},
        {BackupFrequency::Custom, 1000, 2592000},
    };
    for (const Case& c : cases) {
        BackupConfig config;
        config.frequency = c.frequency;
        config.customFrequencyHours = c.hours;
        EXPECT_EQ(config.dueInterval(), c.seconds) << backupFrequencyRawValue(c.frequency).toStdString() << c.hours;
        // The limits apply to the result; the stored hours stay as they were entered.
        EXPECT_EQ(config.customFrequencyHours, c.hours);
    }
}

TEST(BackupConfig, ContentTypesInTheExportFilter)
{
    BackupConfig config;
    // An unset value means no limit on kinds, which is not the same as an empty set.
    EXPECT_FALSE(config.exportFilter().kinds.has_value());
    EXPECT_FALSE(config.excludesEveryContentType());

    config.excludedKinds = {ClipboardContentType::Image};
    EXPECT_EQ(config.exportFilter().kinds, (kAllKinds - QSet {ClipboardContentType::Image}));

    config.excludedKinds = kAllKinds;
    EXPECT_TRUE(config.excludesEveryContentType());
    // With every kind excluded, the filter holds an empty set, and nothing passes it.
    EXPECT_EQ(config.exportFilter().kinds, QSet<ClipboardContentType> {});

    // Switching the mode alone turns the same full set from "leave all out" into "take all".
    config.kindScope = BackupScopeMode::IncludeOnlySelected;
    EXPECT_FALSE(config.excludesEveryContentType());
    EXPECT_EQ(config.exportFilter().kinds, kAllKinds);

    config.excludedKinds.clear();
    // An empty selection lifts the limit instead of selecting nothing, so the mode alone can't
    // empty a backup.
    EXPECT_FALSE(config.exportFilter().kinds.has_value());
    EXPECT_FALSE(config.excludesEveryContentType());
}

TEST(BackupConfig, AppsAndFixedFieldsOfTheExportFilter)
{
    BackupConfig config;
    config.excludedCollectionIDs = {QUuid::createUuid()}; // the run adds the collection scope, not the filter
    ExportFilter filter = config.exportFilter();
    EXPECT_FALSE(filter.appScope.has_value());
    EXPECT_TRUE(filter.appSelection.isEmpty());
    EXPECT_TRUE(filter.includePrivate);
    EXPECT_FALSE(filter.pinnedOnly);
    EXPECT_EQ(filter.mode, ExportFilter::Mode::FullContent);
    EXPECT_FALSE(filter.exceptClipIDs || filter.exceptCollections || filter.onlyCollection || filter.dateRange
        || filter.notePredicate);

    // Both "com.a" entries stay in the set because their names differ, though they share a match
    // key. A set has no fixed order, so the filter sorts by identifier and then by name to give a
    // stable list.
    config.excludedApps = {{"com.b", "Beta"}, {"com.a", "Zed"}, {"com.a", "Alpha"}};
    config.appScope = BackupScopeMode::IncludeOnlySelected;
    filter = config.exportFilter();
    EXPECT_EQ(filter.appScope, ExportAppScope::IncludeOnlySelected);
    const QList<ExportAppRef> expected {{"com.a", "Alpha"}, {"com.a", "Zed"}, {"com.b", "Beta"}};
    EXPECT_EQ(filter.appSelection, expected);
}

TEST(BackupConfig, SameScopeLooksOnlyAtTheSixScopeFields)
{
    BackupConfig a;
    BackupConfig b;
    b.enabled = true;
    b.keepLast = 30;
    b.lastBackupDate = Timestamp::fromReferenceSeconds(1);
    EXPECT_TRUE(a.sameScope(b));
    // Each change is made to a fresh copy of `a`, so every field has to make the difference by
    // itself.
    const std::function<void(BackupConfig&)> changes[] = {
        [](BackupConfig& c) { c.excludedKinds.insert(ClipboardContentType::Code); },
        [](BackupConfig& c) { c.kindScope = BackupScopeMode::IncludeOnlySelected; },
        [](BackupConfig& c) { c.excludedCollectionIDs.insert(QUuid::createUuid()); },
        [](BackupConfig& c) { c.collectionScope = BackupScopeMode::IncludeOnlySelected; },
        [](BackupConfig& c) {
            c.excludedApps.insert({"", "Notes"});
        },
        [](BackupConfig& c) { c.appScope = BackupScopeMode::IncludeOnlySelected; },
    };
    for (const auto& change : changes) {
        BackupConfig changed = a;
        change(changed);
        EXPECT_FALSE(a.sameScope(changed));
    }
}

TEST(BackupConfig, NothingChangedSinceLastBackup)
{
    const Timestamp now = Timestamp::fromReferenceSeconds(1000);
    const auto at = [](double s) { return std::optional<Timestamp>(Timestamp::fromReferenceSeconds(s)); };
    // The result is true when both the change and the backup time are known, the change is not
    // later than the backup, the backup is not later than now (1000), and a scope change, if there
    // is one, is not later than the backup. An unknown time counts as changed.
    struct Case {
        std::optional<Timestamp> change, backup, scope;
        bool unchanged;
    } cases[] = {
        {at(500), at(500), std::nullopt, true}, // equal times count as unchanged
        {at(400), at(500), at(450), true}, {at(400), at(500), at(500), true}, {at(600), at(500), std::nullopt, false},
        {at(400), at(1100), std::nullopt, false}, // a last backup in the future
        {at(400), std::nullopt, std::nullopt, false}, {std::nullopt, at(500), std::nullopt, false},
        {at(400), at(500), at(501), false}, // the scope changed afterwards
    };
    for (const Case& c : cases)
        EXPECT_EQ(BackupConfig::nothingChangedSinceLastBackup(now, c.change, c.backup, c.scope), c.unchanged);
}

TEST(BackupConfig, LabelsKeysAndOptions)
{
    QStringList labels;
    for (BackupFrequency f : allBackupFrequencies())
        labels.append(backupFrequencyLabel(f));
    EXPECT_EQ(labels, QStringList({"Twice a day", "Daily", "Weekly", "Custom"}));
    EXPECT_EQ(BackupConfig::keepLastOptions(), (QList<qint64> {3, 7, 14, 30}));
    // The name serves as key when the identifier is empty. The prefixes keep the two apart: an app
    // merely named "com.a" gets "name:com.a", not "id:com.a". Lower case makes matching ignore
    // case.
    EXPECT_EQ((BackupExcludedApp {"", "Safari"}).matchKey(), "name:safari");
    EXPECT_EQ((BackupExcludedApp {"Com.Apple.Safari", "Anything"}).matchKey(), "id:com.apple.safari");
}

} // namespace
} // namespace tovanel
