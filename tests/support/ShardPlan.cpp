/*
 * Divides the registered googletest cases among shards by weight and narrows the filter to one
 * shard's part. The environment names the shard count, this shard's index and optionally a weights
 * file. Each process lists all its cases, computes the whole plan and takes its own row, without
 * talking to the others. That works only while the processes see the same cases, weights and
 * count, so the planning must stay deterministic.
 */
#include "support/ShardPlan.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace tovanel::testing {

// Greedy: heaviest case first, each onto the lightest shard so far. Weights 5, 4, 3, 2 on two
// shards give 5 to the first, 4 and 3 to the second (7), then 2 to the first (7).
std::vector<std::vector<std::string>> planShards(std::vector<WeightedCase> cases, int shards)
{
    // At least one shard, because the search for the lightest needs a non-empty list.
    std::vector<std::vector<std::string>> plan(static_cast<size_t>(std::max(shards, 1)));
    // Ties are broken by name, not by the order the cases came in: every shard computes the plan by itself.
    std::sort(cases.begin(), cases.end(), [](const WeightedCase& a, const WeightedCase& b) {
        return a.weight != b.weight ? a.weight > b.weight : a.name < b.name;
    });
    std::vector<double> load(plan.size(), 0);
    for (const WeightedCase& c : cases) {
        // min_element returns the first of equal loads, so ties go to the lowest index in every
        // process.
        const auto lightest = std::min_element(load.begin(), load.end()) - load.begin();
        plan[static_cast<size_t>(lightest)].push_back(c.name);
        load[static_cast<size_t>(lightest)] += c.weight;
    }
    return plan;
}

std::map<std::string, double> readShardWeights(const std::string& path)
{
    std::map<std::string, double> weights;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        // Without a "#", find returns npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream fields(line);
        double seconds = 0;
        std::string name;
        // Text after the name is ignored, and a name listed twice keeps its last weight.
        if (fields >> seconds >> name && seconds >= 0)
            weights[name] = seconds;
    }
    return weights;
}

std::string shardFilter(
    const std::string& filter, const std::vector<std::string>& all, const std::vector<std::string>& keep)
{
    std::string others;
    for (const std::string& name : all) {
        if (std::find(keep.begin(), keep.end(), name) == keep.end())
            others += (others.empty() ? "" : ":") + name;
    }
    // Nothing to exclude: the filter stays as it is, without a dangling "-".
    if (others.empty())
        return filter;
    // The first "-" starts the negative patterns, and later ones are joined by ":". So "*" becomes
    // "*-A.one:B.three", while "*-B.*" becomes "*-B.*:A.two:B.three".
    const size_t negative = filter.find('-');
    if (negative == std::string::npos)
        return filter + "-" + others;
    return filter + (negative + 1 == filter.size() ? "" : ":") + others;
}

namespace {

// Returns -1 for an unset, empty or unusable value; `present` tells the first two from the last.
// Trailing text as in "12x" is refused, and so is an overflowing number, which strtol clamps far
// above the limit.
int environmentNumber(const char* name, bool* present)
{
    const char* value = std::getenv(name);
    *present = value && *value;
    if (!*present)
        return -1;
    char* end = nullptr;
    const long number = std::strtol(value, &end, 10);
    return *end == '\0' && number >= 0 && number < 10000 ? static_cast<int>(number) : -1;
}

} // namespace

void applyShardPlanFromEnvironment()
{
    bool countSet = false;
    bool indexSet = false;
    const int count = environmentNumber("TOVANEL_TEST_SHARDS", &countSet);
    const int index = environmentNumber("TOVANEL_TEST_SHARD", &indexSet);
    if (!countSet && !indexSet)
        return;
    // Setting only one of the two variables also ends here, since the other reads as -1. With a
    // count of 4 the valid indexes are 0 to 3.
    if (count < 1 || index < 0 || index >= count) {
        // Running nothing would pass unnoticed.
        std::fprintf(stderr, "TOVANEL_TEST_SHARDS and TOVANEL_TEST_SHARD name no shard (%s of %s)\n",
            std::getenv("TOVANEL_TEST_SHARD") ? std::getenv("TOVANEL_TEST_SHARD") : "none",
            std::getenv("TOVANEL_TEST_SHARDS") ? std::getenv("TOVANEL_TEST_SHARDS") : "none");
        std::exit(2);
    }

    std::map<std::string, double> weights;
    if (const char* path = std::getenv("TOVANEL_TEST_WEIGHTS"); path && *path) {
        weights = readShardWeights(path);
        if (weights.empty())
            std::fprintf(stderr, "no case weights in %s: every case counts alike\n", path);
    }
    std::vector<WeightedCase> cases;
    std::vector<std::string> all;
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    // Walks every registered case, including those the current filter leaves out, so the plan does
    // not depend on the filter.
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const ::testing::TestSuite& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const std::string name = std::string(suite.name()) + "." + suite.GetTestInfo(t)->name();
            all.push_back(name);
            const auto known = weights.find(name);
            cases.push_back({name, known != weights.end() ? known->second : kUnlistedCaseWeight});
        }
    }
    const std::vector<std::string> mine = planShards(cases, count)[static_cast<size_t>(index)];
    double expected = 0;
    for (const WeightedCase& c : cases) {
        if (std::find(mine.begin(), mine.end(), c.name) != mine.end())
            expected += c.weight;
    }
    std::printf("Shard %d of %d: %zu of %zu cases, about %.0f s by their weights\n", index + 1, count, mine.size(),
        all.size(), expected);
    // Must happen before RUN_ALL_TESTS, which reads the filter when it selects the cases.
    GTEST_FLAG_SET(filter, shardFilter(GTEST_FLAG_GET(filter), all, mine));
}

} // namespace tovanel::testing
