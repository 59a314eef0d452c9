/*
 * Builds and edits an immutable sequence of row positions, held as one shared array or as a table
 * of runs pointing into shared arrays. An edit gets its runs from runsToChange, finds the row with
 * locate, replaces that one run with a changed copy and hands the list to fromRuns. There the
 * start rows and the directory are computed anew, unless the list amounts to one full array, which
 * goes back to the single-array form.
 */
#include "popup/model/values/RowPositions.h"

#include <algorithm>
#include <numeric>

namespace tovanel {

RowPositions::RowPositions(std::vector<int> positions)
    : RowPositions(std::make_shared<const std::vector<int>>(std::move(positions)))
{ }

RowPositions::RowPositions(std::shared_ptr<const std::vector<int>> values)
{
    const auto count = static_cast<qsizetype>(values->size());
    auto table = std::make_shared<Table>();
    if (count > 0)
        table->runs.push_back(Run {values, 0, count});
    table->starts = {0, count};
    // One entry is enough whatever the count, since operator[] reads a single array through
    // m_single and does not consult the directory.
    table->directory.assign(1, 0);
    m_single = values->data();
    m_size = count;
    m_table = std::move(table);
}

// A count of 5000 gives runs of 2048, 2048 and 904. From 1 to 2048 there is one run that fills its
// array, so fromRuns returns the single-array form.
RowPositions RowPositions::identity(qsizetype count)
{
    std::vector<Run> runs;
    runs.reserve(static_cast<std::size_t>((count + sliceSize - 1) / sliceSize));
    for (qsizetype first = 0; first < count; first += sliceSize) {
        std::vector<int> values(static_cast<std::size_t>(std::min(sliceSize, count - first)));
        std::iota(values.begin(), values.end(), static_cast<int>(first));
        const auto length = static_cast<qsizetype>(values.size());
        runs.push_back(Run {std::make_shared<const std::vector<int>>(std::move(values)), 0, length});
    }
    return fromRuns(std::move(runs));
}

std::vector<int> RowPositions::toVector(qsizetype room) const
{
    std::vector<int> all;
    all.reserve(static_cast<std::size_t>(m_size + room));
    if (m_table) {
        for (const Run& run : m_table->runs)
            all.insert(all.end(), run.data(), run.data() + run.count);
    }
    return all;
}

std::optional<qsizetype> RowPositions::rowOf(int position) const
{
    if (!m_table)
        return std::nullopt;
    const Table& table = *m_table;
    for (std::size_t run = 0; run < table.runs.size(); ++run) {
        const int* first = table.runs[run].data();
        const int* last = first + table.runs[run].count;
        const int* found = std::find(first, last, position);
        if (found != last)
            return table.starts[run] + (found - first);
    }
    return std::nullopt;
}

// A lone run longer than maxRunSize is cut by offset alone: 5000 positions become slices of 2048,
// 2048 and 904 over the same array. A shorter one stays whole and is copied in full by the edit.
std::vector<RowPositions::Run> RowPositions::runsToChange() const
{
    if (!m_table)
        return {};
    const std::vector<Run>& runs = m_table->runs;
    if (runs.size() != 1 || runs.front().count <= maxRunSize)
        return runs;
    const Run& whole = runs.front();
    std::vector<Run> slices;
    slices.reserve(static_cast<std::size_t>((whole.count + sliceSize - 1) / sliceSize));
    for (qsizetype first = 0; first < whole.count; first += sliceSize)
        slices.push_back(Run {whole.values, whole.offset + first, std::min(sliceSize, whole.count - first)});
    return slices;
}

// The loop stops at the last run, so a row equal to the size becomes that run's end, where an
// append goes. With counts 3 and 4, row 3 gives run 1, place 0, and row 7 gives run 1, place 4.
std::pair<std::size_t, qsizetype> RowPositions::locate(const std::vector<Run>& runs, qsizetype row)
{
    std::size_t run = 0;
    for (; run + 1 < runs.size() && row >= runs[run].count; ++run)
        row -= runs[run].count;
    return {run, row};
}

RowPositions RowPositions::inserted(qsizetype row, int position) const
{
    std::vector<Run> runs = runsToChange();
    if (runs.empty())
        return RowPositions(std::vector<int> {position});
    const auto [run, place] = locate(runs, row);
    const Run& target = runs[run];
    // Only this run is copied; the runs before and after stay shared with these positions.
    std::vector<int> values;
    values.reserve(static_cast<std::size_t>(target.count + 1));
    values.insert(values.end(), target.data(), target.data() + place);
    values.push_back(position);
    values.insert(values.end(), target.data() + place, target.data() + target.count);
    const auto at = runs.begin() + static_cast<std::ptrdiff_t>(run);
    if (static_cast<qsizetype>(values.size()) <= maxRunSize) {
        // The count is taken before the move, which leaves the vector empty.
        const auto count = static_cast<qsizetype>(values.size());
        *at = Run {std::make_shared<const std::vector<int>>(std::move(values)), 0, count};
    } else {
        // The smallest run to split has 4097 positions: 2048 stay in front and 2049 go behind,
        // copied out before resize drops them.
        const auto half = static_cast<std::ptrdiff_t>(values.size() / 2);
        std::vector<int> back(values.begin() + half, values.end());
        values.resize(static_cast<std::size_t>(half));
        const auto frontCount = static_cast<qsizetype>(values.size());
        const auto backCount = static_cast<qsizetype>(back.size());
        *at = Run {std::make_shared<const std::vector<int>>(std::move(values)), 0, frontCount};
        runs.insert(at + 1, Run {std::make_shared<const std::vector<int>>(std::move(back)), 0, backCount});
    }
    return fromRuns(std::move(runs));
}

// `row` must lie below size(), since its run is read without a check. Shrunken runs are not joined
// with their neighbours; an emptied one is dropped, and with no run left fromRuns returns an empty
// array.
RowPositions RowPositions::erased(qsizetype row) const
{
    std::vector<Run> runs = runsToChange();
    const auto [run, place] = locate(runs, row);
    const Run& target = runs[run];
    std::vector<int> values;
    values.reserve(static_cast<std::size_t>(target.count - 1));
    values.insert(values.end(), target.data(), target.data() + place);
    values.insert(values.end(), target.data() + place + 1, target.data() + target.count);
    const auto at = runs.begin() + static_cast<std::ptrdiff_t>(run);
    if (values.empty()) {
        runs.erase(at);
    } else {
        const auto count = static_cast<qsizetype>(values.size());
        *at = Run {std::make_shared<const std::vector<int>>(std::move(values)), 0, count};
    }
    return fromRuns(std::move(runs));
}

RowPositions RowPositions::fromRuns(std::vector<Run> runs)
{
    if (runs.empty())
        return RowPositions(std::vector<int>());
    // A run that is all of its array is read as one array.
    if (runs.size() == 1 && runs.front().offset == 0
        && runs.front().count == static_cast<qsizetype>(runs.front().values->size()))
        return RowPositions(runs.front().values);
    auto table = std::make_shared<Table>();
    // One entry more than there are runs: the total at the end stops the lookup loop of inRuns at
    // the last run.
    table->starts.resize(runs.size() + 1);
    qsizetype start = 0;
    for (std::size_t run = 0; run < runs.size(); ++run) {
        table->starts[run] = start;
        start += runs[run].count;
    }
    table->starts[runs.size()] = start;
    const auto blocks = static_cast<std::size_t>((start + (qsizetype(1) << directoryShift) - 1) >> directoryShift);
    table->directory.resize(std::max<std::size_t>(blocks, 1));
    table->directory[0] = 0;
    // `run` carries on from block to block because the starts ascend. With starts 0, 2048, 4096
    // and 5000, block 31 begins at row 1984 in run 0 and block 32 at row 2048 in run 1.
    std::size_t run = 0;
    for (std::size_t block = 0; block < blocks; ++block) {
        const qsizetype first = static_cast<qsizetype>(block) << directoryShift;
        while (table->starts[run + 1] <= first)
            ++run;
        table->directory[block] = static_cast<std::uint32_t>(run);
    }
    table->runs = std::move(runs);
    RowPositions positions;
    positions.m_size = start;
    positions.m_table = std::move(table);
    return positions;
}

} // namespace tovanel
