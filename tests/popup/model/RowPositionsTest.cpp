/*
 * Checks a sequence of row positions whose changes return a new value and leave the old one as it
 * was, though the two may share storage. A plain vector given the same insertions and removals
 * serves as the model, and both are compared after a long random run. Other checks cover when the
 * positions lie in one array that can be read in place, and when insertions split them into
 * several runs.
 */
#include "popup/model/values/RowPositions.h"

#include <gtest/gtest.h>
#include <numeric>
#include <random>

namespace tovanel::testing {
namespace {

// Reads through the index operator, so that row lookup is tested apart from toVector and span.
std::vector<int> read(const RowPositions& positions)
{
    std::vector<int> all;
    for (qsizetype row = 0; row < positions.size(); ++row)
        all.push_back(positions[row]);
    return all;
}

// Positions changed one row at a time read as a plain array changed alike would, and the positions before each change
// stay as they were (other rows share their runs).
TEST(RowPositions, ChangesRowByRowReadAsOneArrayChangedAlike)
{
    const struct {
        const char* name;
        RowPositions start;
        std::vector<int> model;
    } cases[] {
        {"one large array", RowPositions([] {
             // Filled from the back, so the values fall from 10,004 to 5 and mixing up a row with
             // its value shows.
             std::vector<int> values(10'000);
             std::iota(values.rbegin(), values.rend(), 5);
             return values;
         }()),
            [] {
                std::vector<int> values(10'000);
                std::iota(values.rbegin(), values.rend(), 5);
                return values;
            }()},
        {"a whole list's rows", RowPositions::identity(9'000),
            [] {
                std::vector<int> values(9'000);
                std::iota(values.begin(), values.end(), 0);
                return values;
            }()},
        {"a small array", RowPositions(std::vector<int> {7, 3, 9}), {7, 3, 9}},
        {"none", RowPositions(std::vector<int> {}), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fixed seed repeats the same changes on every run, so a failure can be reproduced.
        std::mt19937 random(17);
        RowPositions positions = c.start;
        std::vector<int> model = c.model;
        // Above every starting value and counted up from there, so values stay unique and rowOf
        // has one right answer.
        int next = 100'000;
        for (int change = 0; change < 3'000; ++change) {
            // Copied before the change and read after it: a write into a shared run would show up
            // here.
            const RowPositions before = positions;
            const std::vector<int> modelBefore = model;
            // Mostly insertions at a few places (as captures go), some anywhere, some removals.
            const unsigned kind = random() % 10;
            if (kind < 7 || model.empty()) {
                // Half the draws insert at row 20, or at the end of a shorter list, and two in ten
                // insert anywhere. The size plus one in the remainder allows the row past the
                // last.
                const qsizetype row = kind < 5 ? std::min<qsizetype>(20, static_cast<qsizetype>(model.size()))
                                               : static_cast<qsizetype>(random() % (model.size() + 1));
                positions = positions.inserted(row, next);
                // The counter moves on only here, after both sides have taken the same value.
                model.insert(model.begin() + row, next++);
            } else {
                const auto row = static_cast<qsizetype>(random() % model.size());
                positions = positions.erased(row);
                model.erase(model.begin() + row);
            }
            ASSERT_EQ(read(before), modelBefore);
            ASSERT_EQ(positions.size(), static_cast<qsizetype>(model.size()));
        }
        EXPECT_EQ(read(positions), model);
        EXPECT_EQ(positions.toVector(4), model);
        // The argument is spare room, so four more values fit without a reallocation.
        EXPECT_GE(positions.toVector(4).capacity(), model.size() + 4);
        if (!model.empty()) {
            EXPECT_EQ(positions.rowOf(model.back()), static_cast<qsizetype>(model.size()) - 1);
            EXPECT_EQ(positions.rowOf(model[model.size() / 2]), static_cast<qsizetype>(model.size() / 2));
        }
        EXPECT_FALSE(positions.rowOf(-1));
        // The span needs one contiguous array, hence the guard.
        if (positions.isSingleArray()) {
            EXPECT_EQ(std::vector<int>(positions.span().begin(), positions.span().end()), model);
        }
    }
}

TEST(RowPositions, AnArrayAsARankingGivesItIsReadInPlaceAndARunOfItsOwnGrowsUntilItSplits)
{
    std::vector<int> values(50'000);
    std::iota(values.begin(), values.end(), 0);
    const RowPositions ranked(values);
    ASSERT_TRUE(ranked.isSingleArray());
    EXPECT_EQ(std::vector<int>(ranked.span().begin(), ranked.span().end()), values);
    // The same rows as above, but not held as one array, so a caller must ask before taking the
    // span.
    EXPECT_FALSE(RowPositions::identity(50'000).isSingleArray());

    // Far more insertions at one place than a run holds.
    RowPositions changed = ranked;
    for (int i = 0; i < 3 * RowPositions::maxRunSize; ++i) {
        // Negative values can't clash with the 0 to 49,999 already there. Each goes in at row 10
        // and pushes the earlier ones back.
        changed = changed.inserted(10, -1 - i);
        values.insert(values.begin() + 10, -1 - i);
    }
    EXPECT_FALSE(changed.isSingleArray());
    EXPECT_EQ(read(changed), values);
    // The small array a few changes leave is read in place again.
    const RowPositions small = RowPositions(std::vector<int> {1, 2}).inserted(2, 3).erased(0);
    EXPECT_TRUE(small.isSingleArray());
    EXPECT_EQ(read(small), (std::vector<int> {2, 3}));
    EXPECT_TRUE(small.erased(0).erased(0).isEmpty());
}

} // namespace
} // namespace tovanel::testing
