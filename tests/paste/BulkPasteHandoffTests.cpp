/*
 * Checks a slot that holds at most one bulk paste between the code that assembles it and the code
 * that takes it. Taking empties the slot, and abandoning moves a generation number, by which an
 * assembler still at work can tell that its result is no longer wanted.
 */
#include "paste/BulkPasteHandoff.h"
#include "paste/OneShotPasteFlags.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

BulkPastePayload payloadOf(const QString& text)
{
    BulkPastePayload payload;
    payload.item = {{QStringLiteral("public.utf8-plain-text"), text.toUtf8()}};
    payload.useIDs = {QUuid::createUuid()};
    return payload;
}

TEST(BulkPasteHandoff, TakeEmptiesTheSlotAndAStashReplacesAnEarlierOne)
{
    BulkPasteHandoff slot;
    EXPECT_FALSE(slot.take().has_value());
    slot.stash(payloadOf(QStringLiteral("first")));
    slot.stash(payloadOf(QStringLiteral("second")));
    const auto taken = slot.take();
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->item.first().data, "second");
    EXPECT_FALSE(slot.take().has_value());
}

TEST(BulkPasteHandoff, ClearingThePasteFlagsAbandonsAStashedAndAnAssemblingBulkPaste)
{
    BulkPasteHandoff slot;
    // All three start as true, so the comparison with a default value below fails if clear()
    // leaves one set.
    OneShotPasteFlags flags {true, true, true};
    slot.stash(payloadOf(QStringLiteral("ready")));
    slot.setAssembling(true);
    const qint64 startedAt = slot.generation();

    flags.clear(slot);

    EXPECT_EQ(flags, OneShotPasteFlags {});
    EXPECT_FALSE(slot.payload().has_value());
    EXPECT_FALSE(slot.assembling());
    // The assembler that remembered the generation sees it moved and does not stash.
    EXPECT_NE(slot.generation(), startedAt);
}

} // namespace
} // namespace tovanel
