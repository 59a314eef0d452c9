/*
 * Checks how LimitSignals decides whether an entry is exempt from the limits and how many days it
 * has left. Exemption by pin, note or membership applies only while keepForever is set, and an
 * exempt entry reports kNeverExpires.
 */
#include "history/LimitSignals.h"

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

ClipboardEntry entryCopiedAt(Timestamp copiedAt)
{
    ClipboardEntry entry;
    entry.id = QUuid::createUuid();
    entry.copiedAt = copiedAt;
    // About 11.6 days older than copiedAt, so a countdown wrongly based on createdAt would miss
    // the expected values below.
    entry.createdAt = copiedAt.addingSeconds(-1000000);
    return entry;
}

} // namespace

TEST(LimitSignals, KeptItems)
{
    const Timestamp now = Timestamp::fromReferenceSeconds(1e8);
    ClipboardEntry pinned = entryCopiedAt(now);
    pinned.isPinned = true;
    ClipboardEntry spaceNote = entryCopiedAt(now);
    spaceNote.note = QString(" ");
    ClipboardEntry emptyNote = entryCopiedAt(now);
    emptyNote.note = QString("");
    ClipboardEntry member = entryCopiedAt(now);

    LimitSignals limits {100, 7, true, {member.id}, 4};
    EXPECT_TRUE(limits.isKept(pinned));
    EXPECT_TRUE(limits.isKept(spaceNote));
    EXPECT_FALSE(limits.isKept(emptyNote));
    EXPECT_TRUE(limits.isKept(member));
    EXPECT_EQ(limits.daysUntilExpiry(pinned, now), LimitSignals::kNeverExpires);

    limits.keepForever = false;
    for (const auto& entry : {pinned, spaceNote, member})
        EXPECT_FALSE(limits.isKept(entry));
    EXPECT_EQ(limits.daysUntilExpiry(pinned, now), 7);
}

TEST(LimitSignals, DaysUntilExpiry)
{
    const Timestamp now = Timestamp::fromReferenceSeconds(1e8);
    const double day = 86400;
    LimitSignals limits {std::nullopt, 7, false, {}, 0};
    // 7 - 6.5 leaves half a day, which rounds up to 1; from exactly 7 days on the result stays at
    // 0.
    EXPECT_EQ(limits.daysUntilExpiry(entryCopiedAt(now.addingSeconds(-6.5 * day)), now), 1);
    EXPECT_EQ(limits.daysUntilExpiry(entryCopiedAt(now.addingSeconds(-7 * day)), now), 0);
    EXPECT_EQ(limits.daysUntilExpiry(entryCopiedAt(now.addingSeconds(-10 * day)), now), 0);
    // A copy time this far ahead gives a day count no integer can hold, and the answer is
    // kNeverExpires.
    EXPECT_EQ(limits.daysUntilExpiry(entryCopiedAt(now.addingSeconds(1e300)), now), LimitSignals::kNeverExpires);
    limits.retentionDays = 1;
    EXPECT_EQ(limits.daysUntilExpiry(entryCopiedAt(now.addingSeconds(-1)), now), 1);
    limits.retentionDays = std::nullopt;
    EXPECT_EQ(limits.daysUntilExpiry(entryCopiedAt(now.addingSeconds(-1000 * day)), now), LimitSignals::kNeverExpires);
}
