#pragma once

// Spreads a test program's cases over the ctest entries that run it side by side. googletest's own sharding takes
// every n-th case by its place in the program, so two long cases can land in one shard and make it the one everyone
// waits for; here each case weighs what it took last time (a weights file kept beside the tests), and the heaviest
// go first, each onto the shard that is lightest so far.

#include <map>
#include <string>
#include <vector>

namespace tovanel::testing {

struct WeightedCase {
    std::string name; // "Suite.Case", as googletest names it
    double weight = 0;
};

// What a case that the weights file does not list counts as: about what a short end-to-end case takes.
inline constexpr double kUnlistedCaseWeight = 10;

// The names of the cases each of `shards` shards runs (at least one shard). Every case is in exactly one of them; the
// plan is the same for the same cases whatever order they come in, so every shard, planning alone, agrees with the
// others.
std::vector<std::vector<std::string>> planShards(std::vector<WeightedCase> cases, int shards);

// The weights file: one case a line, "<seconds> <Suite.Case>"; blank lines and lines from "#" on are skipped, and
// so is a line that does not read as a weight and a name. Empty when the file cannot be read.
std::map<std::string, double> readShardWeights(const std::string& path);

// googletest's filter that runs, of the cases `filter` selects, only those named in `keep` out of `all`: the others
// are added to its negative patterns.
std::string shardFilter(
    const std::string& filter, const std::vector<std::string>& all, const std::vector<std::string>& keep);

// With TOVANEL_TEST_SHARDS (the number of shards) and TOVANEL_TEST_SHARD (this one, from 0) in the environment,
// narrows googletest's filter to this shard's cases, weighed by the file TOVANEL_TEST_WEIGHTS names (when set), and
// says which shard runs. Call after InitGoogleTest; does nothing without the two variables.
void applyShardPlanFromEnvironment();

} // namespace tovanel::testing
