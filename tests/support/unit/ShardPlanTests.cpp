// The shard plan: every case runs in exactly one shard, long cases are spread out rather than piled up, and every
// shard, planning alone from the cases in whatever order, comes to the same plan.

#include "support/ShardPlan.h"

#include <QTemporaryDir>

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <numeric>
#include <random>

namespace tovanel::testing {
namespace {

std::vector<WeightedCase> cases(const std::vector<double>& weights)
{
    std::vector<WeightedCase> result;
    for (size_t i = 0; i < weights.size(); ++i)
        result.push_back({"Suite.Case" + std::to_string(i), weights[i]});
    return result;
}

double loadOf(const std::vector<std::string>& shard, const std::vector<WeightedCase>& all)
{
    double load = 0;
    for (const WeightedCase& c : all)
        if (std::find(shard.begin(), shard.end(), c.name) != shard.end())
            load += c.weight;
    return load;
}

struct PlanCase {
    std::vector<double> weights;
    int shards;
};

TEST(ShardPlanTest, EveryCaseRunsOnceTheHeaviestShardStaysNearTheMeanAndTheOrderDoesNotMatter)
{
    const std::vector<PlanCase> table {
        // Two long cases next to each other, as googletest's every-n-th sharding would put them in one shard of 2.
        {{100, 10, 90, 10, 10, 10, 10, 10, 10, 10, 10, 10}, 2},
        {{92, 70, 45, 36, 34, 30, 25, 24, 15, 14, 13, 10, 7, 6, 6, 5, 5, 5, 5, 4, 3, 3, 2, 2, 1, 1}, 6},
        {{10, 10, 10, 10, 10, 10, 10}, 3}, // equal weights: the tie goes by name
        {{5, 3}, 4}, // more shards than cases: some run nothing
        {{}, 3},
        {{7}, 1},
    };
    std::mt19937 random(7);
    for (const PlanCase& row : table) {
        const std::vector<WeightedCase> all = cases(row.weights);
        const auto plan = planShards(all, row.shards);
        ASSERT_EQ(plan.size(), size_t(row.shards));

        std::vector<std::string> seen;
        for (const auto& shard : plan)
            seen.insert(seen.end(), shard.begin(), shard.end());
        std::sort(seen.begin(), seen.end());
        std::vector<std::string> names;
        for (const WeightedCase& c : all)
            names.push_back(c.name);
        std::sort(names.begin(), names.end());
        EXPECT_EQ(seen, names) << "shards " << row.shards;

        // No shard is heavier than an even share plus the heaviest case.
        const double total = std::accumulate(row.weights.begin(), row.weights.end(), 0.0);
        const double heaviest = row.weights.empty() ? 0 : *std::max_element(row.weights.begin(), row.weights.end());
        for (const auto& shard : plan)
            EXPECT_LE(loadOf(shard, all), total / row.shards + heaviest) << "shards " << row.shards;

        std::vector<WeightedCase> shuffled = all;
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        auto again = planShards(shuffled, row.shards);
        auto sorted = [](std::vector<std::vector<std::string>> p) {
            for (auto& shard : p)
                std::sort(shard.begin(), shard.end());
            return p;
        };
        EXPECT_EQ(sorted(again), sorted(plan)) << "shards " << row.shards;
    }
}

TEST(ShardPlanTest, TheTwoLongestCasesGoToDifferentShards)
{
    const std::vector<WeightedCase> all = cases({100, 10, 90, 10, 10, 10, 10, 10, 10, 10, 10, 10});
    const auto plan = planShards(all, 2);
    const auto shardOf = [&](const std::string& name) {
        for (size_t i = 0; i < plan.size(); ++i)
            if (std::find(plan[i].begin(), plan[i].end(), name) != plan[i].end())
                return int(i);
        return -1;
    };
    EXPECT_NE(shardOf("Suite.Case0"), shardOf("Suite.Case2"));
    // The short ones fill in behind them, each onto the lighter shard.
    EXPECT_EQ(loadOf(plan[0], all), 150);
    EXPECT_EQ(loadOf(plan[1], all), 140);
}

TEST(ShardPlanTest, TheFilterRunsOnlyTheShardsCasesOfWhatItSelected)
{
    const std::vector<std::string> all {"A.one", "A.two", "B.three"};
    struct Row {
        std::string filter;
        std::vector<std::string> keep;
        std::string expected;
    };
    const std::vector<Row> table {
        {"*", {"A.two"}, "*-A.one:B.three"},
        {"A.*", {"A.two"}, "A.*-A.one:B.three"},
        {"*-B.*", {"A.one"}, "*-B.*:A.two:B.three"},
        {"*-", {"A.one", "A.two"}, "*-B.three"},
        {"*", {"A.one", "A.two", "B.three"}, "*"},
        {"*", {}, "*-A.one:A.two:B.three"},
    };
    for (const Row& row : table)
        EXPECT_EQ(shardFilter(row.filter, all, row.keep), row.expected) << row.filter;
}

TEST(ShardPlanTest, TheWeightsFileSkipsCommentsAndLinesThatReadAsNoWeight)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.filePath(QStringLiteral("weights.txt")).toStdString();
    std::ofstream(path) << "# seconds, case\n"
                           "92 HistoryList.Walks   # the longest\n"
                           "\n"
                           "slow Popup.Opens\n"
                           "-3 Popup.Negative\n"
                           "4.5 Popup.Opens\n"
                           "7\n";
    const std::map<std::string, double> expected {{"HistoryList.Walks", 92}, {"Popup.Opens", 4.5}};
    EXPECT_EQ(readShardWeights(path), expected);
    EXPECT_TRUE(readShardWeights(path + ".missing").empty());
}

} // namespace
} // namespace tovanel::testing
