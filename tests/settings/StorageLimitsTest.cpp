/*
 * Checks how storage limits are fitted to fixed steps and put into words: snapped() goes up to the
 * next step, nearestStep() to the closest, both stop at the ends of the list, and both return the
 * value unchanged when there are no steps.
 */
#include "settings/StorageLimits.h"

#include <gtest/gtest.h>

using namespace tovanel;
namespace SL = tovanel::StorageLimits;

TEST(StorageLimits, SnappingAndNearestStep)
{
    const auto& items = SL::itemSteps();
    const auto& days = SL::daySteps();
    EXPECT_EQ(SL::snapped(300, items), 500);
    EXPECT_EQ(SL::snapped(100, items), 100);
    EXPECT_EQ(SL::snapped(-3, items), 100);
    EXPECT_EQ(SL::snapped(20000, items), 10000);
    EXPECT_EQ(SL::snapped(42, {}), 42);

    // 175 lies 75 from both 100 and 250; the tie goes to the lower step.
    EXPECT_EQ(SL::nearestStep(175, items), 100);
    EXPECT_EQ(SL::nearestStep(300, items), 250);
    EXPECT_EQ(SL::nearestStep(12000, items), 10000);
    EXPECT_EQ(SL::nearestStep(2, days), 1);
    EXPECT_EQ(SL::nearestStep(0, days), 1);
    // min() minus 1 does not fit in a qint64, so the distance cannot come from a plain
    // subtraction.
    EXPECT_EQ(SL::nearestStep(std::numeric_limits<qint64>::min(), days), 1);
    EXPECT_EQ(SL::nearestStep(std::numeric_limits<qint64>::max(), days), 365);
    EXPECT_EQ(SL::nearestStep(42, {}), 42);
}

TEST(StorageLimits, Labels)
{
    EXPECT_EQ(SL::itemLimitLabel(10000), "Unlimited");
    EXPECT_EQ(SL::itemLimitLabel(99999), "Unlimited");
    EXPECT_EQ(SL::itemLimitLabel(9999), "9,999 items");
    EXPECT_EQ(SL::itemLimitLabel(2500), "2,500 items");
    // 364 is 52 whole weeks yet reads in days: dividing evenly by 7 is not enough.
    const struct {
        qint64 days;
        const char* label;
    } retention[] = {{365, "Never"}, {364, "364 days"}, {3, "3 days"}, {1, "1 day"}, {7, "1 week"}, {14, "2 weeks"},
        {30, "1 month"}, {90, "3 months"}, {180, "6 months"}};
    for (const auto& r : retention)
        EXPECT_EQ(SL::retentionLabel(r.days), QString::fromUtf8(r.label));
}
