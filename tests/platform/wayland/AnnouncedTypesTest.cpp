/*
 * Checks that a flood of announced types is held to a limit without losing the known types,
 * wherever they come in the offer.
 */
#include "platform/wayland/AnnouncedTypes.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

TEST(AnnouncedTypesTest, AHugeOfferKeepsTheKnownTypesAndTheFirstOthersWithinTheLimit)
{
    struct Case {
        const char* name;
        int others;
        int limit;
        qsizetype considered;
    };
    // The expected size counts distinct types with the two known ones included, so 3 others give
    // 5, and a limit of 256 leaves room for at most 254 others.
    const QList<Case> cases {
        {"within the limit", 3, 256, 3 + 2},
        {"ten thousand", 10'000, 256, 256},
        {"a hundred thousand", 100'000, 256, 256},
    };
    for (const Case& example : cases) {
        AnnouncedTypes types(example.limit);
        types.add("TARGETS");
        for (int index = 0; index < example.others; ++index) {
            types.add(QStringLiteral("application/x-flood-%1").arg(index).toUtf8().constData());
            types.add("application/x-flood-0"); // repeated: counted once
        }
        // Known types after the flood still count.
        types.add("text/plain;charset=utf-8");
        // By now the larger cases have passed their limit, so the known types need a place that
        // the flood could not use up.
        types.add("image/png");
        const QStringList considered = types.considered();
        EXPECT_EQ(considered.size(), example.considered) << example.name;
        EXPECT_TRUE(considered.contains(QStringLiteral("text/plain;charset=utf-8"))) << example.name;
        EXPECT_TRUE(considered.contains(QStringLiteral("image/png"))) << example.name;
        EXPECT_FALSE(considered.contains(QStringLiteral("TARGETS"))) << example.name;
        EXPECT_EQ(considered.first(), QStringLiteral("application/x-flood-0")) << example.name;
        EXPECT_EQ(considered.count(QStringLiteral("application/x-flood-0")), 1) << example.name;
        // Each add() counts here, repeats and TARGETS too: 3 others make 2 * 3 + 3 = 9.
        EXPECT_EQ(types.heard(), 2 * example.others + 3) << example.name;
    }
}

} // namespace
} // namespace tovanel
