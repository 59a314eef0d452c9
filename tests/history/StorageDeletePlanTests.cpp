/*
 * Follows a storage deletion from the dialog's inputs to its result: inputs become date bounds,
 * bounds become deletion options, and these decide which clips go, whether the database may count
 * them and what the dialog says. Further tests cover the retry of a database count, driven by a
 * recording scheduler in place of real waits, and the summary line. The moment is passed in as an
 * argument, so date results do not depend on the clock.
 */
#include "history/DatabaseCountRetry.h"
#include "history/StorageDeletePlan.h"
#include "history/StorageSummary.h"

#include <functional>
#include <gtest/gtest.h>

namespace tovanel {
namespace {

using namespace StorageDeletePlan;

const Timestamp kNow = Timestamp::fromReferenceSeconds(800000000.0);

// Positive seconds lie in the past; a negative value gives a clip copied after kNow. Each clip
// gets a fresh identifier, so sets of identifiers tell them apart.
ClipboardEntry clipAt(double secondsBeforeNow, ClipboardContentType kind = ClipboardContentType::Text)
{
    ClipboardEntry entry;
    entry.id = QUuid::createUuid();
    entry.kind = kind;
    entry.copiedAt = kNow.addingSeconds(-secondsBeforeNow);
    return entry;
}

TEST(StorageDeletePlan, WindowStartIsInsideEndIsOutsideAndCustomBoundsAreSwapped)
{
    // The custom bounds are given in reverse, the later one as the start, and must come back in
    // order.
    Inputs inputs;
    inputs.preset = DeleteRangePreset::Custom;
    inputs.customFrom = kNow.addingSeconds(-10);
    inputs.customTo = kNow.addingSeconds(-100);
    const DateBounds bounds = windowBounds(inputs, kNow);
    EXPECT_EQ(bounds.from, kNow.addingSeconds(-100));
    EXPECT_EQ(bounds.to, kNow.addingSeconds(-10));

    inputs.keepPinnedAndAnnotated = false;
    const RangeDeletion::Options options = deleteOptions(inputs, bounds);
    // The three clips lie on the start, on the end and one second before the start: only the first
    // is deleted.
    EXPECT_TRUE(RangeDeletion::shouldDelete(clipAt(100), options));
    EXPECT_FALSE(RangeDeletion::shouldDelete(clipAt(10), options));
    EXPECT_FALSE(RangeDeletion::shouldDelete(clipAt(101), options));

    // The custom bounds are still set in the inputs, but the other presets must ignore them.
    inputs.preset = DeleteRangePreset::LastHour;
    EXPECT_EQ(windowBounds(inputs, kNow), (DateBounds {kNow.addingSeconds(-3600), std::nullopt}));
    inputs.preset = DeleteRangePreset::Everything;
    EXPECT_EQ(windowBounds(inputs, kNow), DateBounds {});
}

// The count the dialog states and the clips the deletion takes come from the moment of the press: a clip copied
// afterwards is outside the window even for a window without an end.
TEST(StorageDeletePlan, PressedBoundsCloseAnOpenEndAtThePress)
{
    Inputs inputs;
    inputs.keepPinnedAndAnnotated = false;
    const struct {
        DeleteRangePreset preset;
        DateBounds expected;
    } cases[] {
        {DeleteRangePreset::Last24Hours, {kNow.addingSeconds(-86400), kNow}},
        {DeleteRangePreset::Everything, {std::nullopt, kNow}},
        {DeleteRangePreset::OlderThan30Days, {std::nullopt, kNow.addingSeconds(-2592000)}},
    };
    // The press closes only an open end. The last case has an end of its own, 30 × 86400 = 2592000
    // seconds back, which must stay.
    for (const auto& test : cases) {
        inputs.preset = test.preset;
        EXPECT_EQ(pressedBounds(inputs, kNow), test.expected) << deleteRangePresetRawValue(test.preset).toStdString();
    }
    inputs.preset = DeleteRangePreset::Everything;
    const RangeDeletion::Options options = deleteOptions(inputs, pressedBounds(inputs, kNow));
    // The first clip is copied one second after the press, so of three clips two are removed.
    const QList<ClipboardEntry> history {clipAt(-1), clipAt(5), clipAt(50)};
    EXPECT_EQ(idsToDelete(history, options), (QSet<QUuid> {history[1].id, history[2].id}));
    EXPECT_EQ(previewCounts(history, options, false, std::nullopt).removes, 2);
}

TEST(StorageDeletePlan, OptionsJoinMembersAndRuleMatchesAndOnlyBareWindowsAreDatabaseCountable)
{
    const QUuid member = QUuid::createUuid();
    const QUuid matched = QUuid::createUuid();
    Inputs inputs;
    inputs.keepPinnedAndAnnotated = false;
    inputs.kindScope = DeleteKindScope::All;
    // The bounds stay the same throughout; each step below changes one other input to see whether
    // the database may still count.
    const DateBounds bounds {kNow.addingSeconds(-60), std::nullopt};

    RangeDeletion::Options options = deleteOptions(inputs, bounds);
    EXPECT_EQ(options.from, bounds.from);
    EXPECT_FALSE(options.kinds.has_value());
    EXPECT_TRUE(canCountInDatabase(options, false));
    // A kept rule makes the window undecidable by the database even before its matches are in.
    EXPECT_FALSE(canCountInDatabase(options, true));

    // Chosen members and the matches of smart rules end up in one set of identifiers, and
    // keepMatching stays empty.
    inputs.keepIDs = {member};
    inputs.smartKeepMatchIDs = QSet<QUuid> {matched};
    options = deleteOptions(inputs, bounds);
    EXPECT_EQ(options.keepIDs, (QSet<QUuid> {member, matched}));
    EXPECT_TRUE(options.keepMatching.isEmpty());
    EXPECT_FALSE(canCountInDatabase(options, false));

    // A kept identifier outside the history still keeps the database out.
    inputs.keepIDs = {QUuid::createUuid()};
    inputs.smartKeepMatchIDs.reset();
    EXPECT_FALSE(canCountInDatabase(deleteOptions(inputs, bounds), false));

    // Untouched inputs keep pinned and annotated clips, which alone rules out a count by the
    // database.
    Inputs toggled;
    EXPECT_FALSE(canCountInDatabase(deleteOptions(toggled, bounds), false));
    // So does a limit to some kinds, even with nothing kept.
    Inputs images;
    images.keepPinnedAndAnnotated = false;
    images.kindScope = DeleteKindScope::Images;
    options = deleteOptions(images, bounds);
    EXPECT_EQ(options.kinds, deleteKindScopeKinds(DeleteKindScope::Images));
    EXPECT_FALSE(canCountInDatabase(options, false));
}

TEST(StorageDeletePlan, CountsFromTheDatabaseOrFromMemoryWithTheKeptClips)
{
    // Four clips fall within the last hour and the fifth, two hours old, does not. The pinned and
    // the noted one are kept when the toggle is on; an empty note does not make a clip annotated.
    ClipboardEntry pinned = clipAt(10);
    pinned.isPinned = true;
    ClipboardEntry noted = clipAt(20);
    noted.note = QStringLiteral("keep");
    ClipboardEntry emptyNote = clipAt(30);
    emptyNote.note = QString();
    const ClipboardEntry image = clipAt(40, ClipboardContentType::Image);
    const ClipboardEntry old = clipAt(7200);
    const QList<ClipboardEntry> history {pinned, noted, emptyNote, image, old};
    const DateBounds lastHour {kNow.addingSeconds(-3600), std::nullopt};

    Inputs bare;
    bare.keepPinnedAndAnnotated = false;
    const RangeDeletion::Options bareOptions = deleteOptions(bare, lastHour);
    // Without a database count the clips in memory are counted.
    EXPECT_EQ(previewCounts(history, bareOptions, true, std::nullopt), (Counts {4, 0}));
    // The database also holds rows never loaded into memory.
    EXPECT_EQ(previewCounts(history, bareOptions, true, 9), (Counts {9, 0}));
    // A negative count from the database is raised to zero.
    EXPECT_EQ(previewCounts(history, bareOptions, true, -3), (Counts {0, 0}));

    Inputs keeping;
    const RangeDeletion::Options keepOptions = deleteOptions(keeping, lastHour);
    // These options cannot be counted by the database, so its 9 is ignored: the empty-note clip
    // and the image go, the other two are kept.
    EXPECT_EQ(previewCounts(history, keepOptions, false, 9), (Counts {2, 2}));

    Inputs imagesOnly = keeping;
    imagesOnly.kindScope = DeleteKindScope::Images;
    // Only the image is within the scope, and its identifier is kept. The pinned and noted texts
    // are of another kind, so they do not add to the keeps.
    imagesOnly.keepIDs = {image.id};
    EXPECT_EQ(previewCounts(history, deleteOptions(imagesOnly, lastHour), false, std::nullopt), (Counts {0, 1}));
}

TEST(StorageDeletePlan, LabelTitlesAndMessages)
{
    // With nothing to remove, the kept clips go unmentioned.
    EXPECT_EQ(countLabel({0, 3}), QStringLiteral("No clips match this selection."));
    EXPECT_EQ(countLabel({1, 0}), QStringLiteral("Removes 1 clip."));
    EXPECT_EQ(countLabel({12, 0}), QStringLiteral("Removes 12 clips."));
    EXPECT_EQ(countLabel({12, 3}), QStringLiteral("Removes 12 clips · keeps 3."));

    // Only the image scope states a size, and only one that is known and above zero. Units are
    // decimal: 2500000 bytes read 2.5 MB.
    const struct {
        DeleteKindScope scope;
        Counts counts;
        std::optional<qint64> bytes;
        const char* title;
    } titles[] {
        {DeleteKindScope::All, {5, 0}, 2000000, "Delete 5 clips?"},
        {DeleteKindScope::All, {1, 0}, std::nullopt, "Delete 1 clip?"},
        {DeleteKindScope::Images, {3, 0}, std::nullopt, "Delete 3 image clips?"},
        {DeleteKindScope::Images, {3, 0}, 0, "Delete 3 image clips?"},
        {DeleteKindScope::Images, {3, 0}, 2500000, "Delete 3 image clips (2.5 MB)?"},
        {DeleteKindScope::NonImages, {4, 0}, 2500000, "Delete 4 non-image clips?"},
    };
    for (const auto& test : titles)
        EXPECT_EQ(confirmTitle(test.scope, test.counts, test.bytes), QString::fromUtf8(test.title));

    // The range is named only for a limited scope. A count of kept clips replaces the general
    // sentence about pinned and annotated ones, which itself needs the toggle and a limited scope.
    const struct {
        DeleteKindScope scope;
        qint64 keeps;
        bool toggle;
        const char* message;
    } messages[] {
        {DeleteKindScope::All, 0, true, "This can’t be undone."},
        {DeleteKindScope::All, 2, true, "2 clips are kept by your keep rules. This can’t be undone."},
        {DeleteKindScope::Images, 0, true,
            "Range: Last 7 days. Pinned and annotated clips are kept. This can’t be "
            "undone."},
        {DeleteKindScope::NonImages, 0, false, "Range: Last 7 days. This can’t be undone."},
        {DeleteKindScope::Images, 1, false,
            "Range: Last 7 days. 1 clip is kept by your keep rules. This can’t be "
            "undone."},
    };
    for (const auto& test : messages) {
        EXPECT_EQ(confirmMessage(test.scope, DeleteRangePreset::Last7Days, {5, test.keeps}, test.toggle),
            QString::fromUtf8(test.message));
    }
    // The preset's own title ends in an ellipsis, and the full stop still follows it.
    EXPECT_EQ(confirmMessage(DeleteKindScope::Images, DeleteRangePreset::Custom, {5, 0}, false),
        QStringLiteral("Range: Custom range…. This can’t be undone."));
}

TEST(StorageDeletePlan, BreakdownAndReclaimedBytes)
{
    // A bucket holds the number of clips, their bytes and a flag that puts a tilde before the
    // size.
    QMap<DeleteKindScope, StorageKindUsage::Bucket> usage {
        {DeleteKindScope::Images, {3, 1200000, false}},
        {DeleteKindScope::NonImages, {1, 2000, true}},
    };
    EXPECT_EQ(kindBreakdownText(DeleteKindScope::All, usage),
        QStringLiteral("Images · 3 clips · 1.2 MB   Non-images · 1 clip · ~2 KB"));
    EXPECT_EQ(kindBreakdownText(DeleteKindScope::NonImages, usage), QStringLiteral("Non-images · 1 clip · ~2 KB"));
    // A scope without a bucket gives an empty text, not a line with zeros.
    usage.remove(DeleteKindScope::Images);
    EXPECT_EQ(kindBreakdownText(DeleteKindScope::Images, usage), QString());
    EXPECT_EQ(kindBreakdownText(DeleteKindScope::All, {}), QString());

    // Only the first clip contributes, with both of its files: 700 + 50 = 750. The second one's
    // file has no known size and adds nothing, and the third, 9000 seconds old, is outside the
    // window of 3600.
    ClipboardEntry image = clipAt(10, ClipboardContentType::Image);
    image.blobFilename = QStringLiteral("a.png");
    image.richBlobFilename = QStringLiteral("a.rich");
    ClipboardEntry missing = clipAt(20, ClipboardContentType::Image);
    missing.blobFilename = QStringLiteral("gone.png");
    ClipboardEntry outside = clipAt(9000, ClipboardContentType::Image);
    outside.blobFilename = QStringLiteral("b.png");
    const QList<ClipboardEntry> history {image, missing, outside};
    Inputs inputs;
    inputs.kindScope = DeleteKindScope::Images;
    const RangeDeletion::Options options = deleteOptions(inputs, {kNow.addingSeconds(-3600), std::nullopt});
    // With no sizes at all the result is unknown rather than zero.
    EXPECT_EQ(reclaimBytes(history, options, {}), std::nullopt);
    const StorageKindUsage::BlobSizes sizes {{"a.png", 700}, {"a.rich", 50}, {"b.png", 9999}};
    EXPECT_EQ(reclaimBytes(history, options, sizes), 750);
}

TEST(StorageDeletePlan, CountIdentityIgnoresTheClockForRollingPresetsAndPathFollowsCountability)
{
    // The two starts are ten minutes apart, as if the clock had moved on between two looks at the
    // same preset. The identity says "rolling" in place of the bounds, so both give the same text.
    const DateBounds early {kNow.addingSeconds(-3600), std::nullopt};
    const DateBounds later {kNow.addingSeconds(-3000), std::nullopt};
    EXPECT_EQ(databaseCountIdentity(DeleteRangePreset::LastHour, early, true, false, 10, 0),
        QStringLiteral("lastHour|rolling|true|false|10|0"));
    EXPECT_EQ(databaseCountIdentity(DeleteRangePreset::LastHour, early, true, false, 10, 0),
        databaseCountIdentity(DeleteRangePreset::LastHour, later, true, false, 10, 0));
    // Custom bounds are part of the identity, as Unix seconds with three decimals, so changing
    // either one asks for a new count.
    const DateBounds custom {Timestamp::fromUnixSeconds(1000), Timestamp::fromUnixSeconds(2000.5)};
    EXPECT_EQ(databaseCountIdentity(DeleteRangePreset::Custom, custom, false, true, 3, 2),
        QStringLiteral("custom|1000.000|2000.500|false|true|3|2"));
    EXPECT_EQ(databaseCountRetryDelaysMs(), (QList<int> {120, 240, 360}));
    EXPECT_EQ(deletionPath(true), DeletionPath::databaseRange);
    EXPECT_EQ(deletionPath(false), DeletionPath::matchingIDs);
}

// A scheduler that only records: the test decides when the waits end.
struct FakeScheduler {
    // Waits pile up as a record of the delays asked for, while pending loses each call as it
    // fires.
    QList<int> waits;
    QList<std::function<void()>> pending;
    void fire()
    {
        // The call is taken off the list before it runs, because it may append the next wait.
        // There must be one pending.
        auto call = pending.takeFirst();
        call();
    }
};

TEST(DatabaseCountRetry, RetriesThreeTimesAfterGrowingWaitsThenGivesUp)
{
    FakeScheduler scheduler;
    // Four empty answers cover the first attempt and three retries. QList::value returns an empty
    // answer past the end, so a fifth attempt would show up in the count instead of reading out of
    // range.
    QList<std::optional<qint64>> answers {std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    int attempts = 0;
    std::optional<qint64> found;
    DatabaseCountRetry::Steps steps {
        [&](std::function<void(std::optional<qint64>)> answer) { answer(answers.value(attempts++)); },
        [] { return true; },
        [&](int ms, std::function<void()> call) {
            scheduler.waits.append(ms);
            scheduler.pending.append(std::move(call));
        },
    };
    DatabaseCountRetry::run(steps, CancellationToken(), [&](qint64 count) { found = count; });
    // Firing one wait may queue another, so the loop runs until a round leaves none.
    while (!scheduler.pending.isEmpty())
        scheduler.fire();
    EXPECT_EQ(scheduler.waits, (QList<int> {120, 240, 360}));
    EXPECT_EQ(attempts, 4);
    EXPECT_FALSE(found);

    // A count on the second retry ends it there.
    FakeScheduler second;
    // The steps capture these by reference, so setting them again prepares the second run; only
    // the scheduling step needs replacing, to record into its own scheduler.
    answers = {std::nullopt, std::nullopt, 42};
    attempts = 0;
    steps.after = [&](int ms, std::function<void()> call) {
        second.waits.append(ms);
        second.pending.append(std::move(call));
    };
    DatabaseCountRetry::run(steps, CancellationToken(), [&](qint64 count) { found = count; });
    while (!second.pending.isEmpty())
        second.fire();
    // The first attempt and the first retry find nothing; the second retry gets 42, and no third
    // wait is asked for.
    EXPECT_EQ(second.waits, (QList<int> {120, 240}));
    EXPECT_EQ(found, 42);
}

TEST(DatabaseCountRetry, NoDatabaseOrCancelStopsWithoutCounting)
{
    FakeScheduler scheduler;
    int attempts = 0;
    // Captured by reference, so the test can make the database appear between its two runs.
    bool database = false;
    DatabaseCountRetry::Steps steps {
        [&](std::function<void(std::optional<qint64>)> answer) {
            ++attempts;
            answer(std::nullopt);
        },
        [&] { return database; },
        [&](int ms, std::function<void()> call) {
            scheduler.waits.append(ms);
            scheduler.pending.append(std::move(call));
        },
    };
    // The one attempt gives no count, and with no database no retry is queued. The callback fails
    // the test if a count is ever reported.
    DatabaseCountRetry::run(steps, CancellationToken(), [](qint64) { FAIL(); });
    EXPECT_EQ(attempts, 1);
    EXPECT_TRUE(scheduler.pending.isEmpty());

    database = true;
    CancellationToken token;
    DatabaseCountRetry::run(steps, token, [](qint64) { FAIL(); });
    // The second run has already made its attempt and queued a wait. Firing that wait after the
    // cancel must neither count again nor queue more, so the total stays at two.
    token.cancel();
    scheduler.fire();
    EXPECT_EQ(attempts, 2);
    EXPECT_TRUE(scheduler.pending.isEmpty());
}

TEST(StorageSummary, CountWithAndWithoutLimitAndSize)
{
    // The limit is named at 1000 but left out at 10000 and 12000. An unknown size is left out as
    // well, whereas a size of zero is written as Zero KB.
    EXPECT_EQ(StorageSummary::line(120, 10000, std::nullopt), QStringLiteral("120 items"));
    EXPECT_EQ(StorageSummary::line(1, 12000, std::nullopt), QStringLiteral("1 item"));
    EXPECT_EQ(StorageSummary::line(120, 1000, std::nullopt), QStringLiteral("120 of 1000 items"));
    EXPECT_EQ(StorageSummary::line(120, 1000, 3400000), QStringLiteral("120 of 1000 items · 3.4 MB on disk"));
    EXPECT_EQ(StorageSummary::line(0, 10000, 0), QStringLiteral("0 items · Zero KB on disk"));
}

} // namespace
} // namespace tovanel
