#pragma once

#include <QtGlobal>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace tovanel {

// The positions of listed rows in the list they are taken from, in row order: the one array a ranking hands over, or
// that array in runs once rows were put in or taken out one at a time.
//
// A capture while the popup shows a hundred thousand rows puts one row in. With one array, each capture copied all
// the positions into fresh pages (the old rows stay shared by the views and the ladder, so nothing can change in
// place): about half the capture's time on the GUI thread. Here a change copies the run it touches (a few thousand
// positions at most) and the table of runs; the other runs stay shared with the rows before the change. Reading a
// row in a single array is an offset, as before; in runs it is a lookup in a small directory (one entry per 64 rows)
// and a step or two through the run starts.
//
// Immutable once made, so safe to read and copy on any thread.
class RowPositions {
public:
    // A single array is cut into runs of this many positions at its first change; a run that grows past
    // `maxRunSize` splits in two.
    static constexpr qsizetype sliceSize = 2048;
    static constexpr qsizetype maxRunSize = 4096;

    RowPositions() = default;
    explicit RowPositions(std::vector<int> positions);
    // 0, 1, 2 ... count - 1, already in runs: the rows of a whole list about to change.
    static RowPositions identity(qsizetype count);

    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    int operator[](qsizetype row) const { return m_single ? m_single[row] : inRuns(row); }
    // Whether the positions lie in one array, which `span` reads without a copy.
    bool isSingleArray() const { return m_single != nullptr || m_size == 0; }
    std::span<const int> span() const { return {m_single, static_cast<std::size_t>(m_size)}; }
    // Every position in one array with room for `room` more.
    std::vector<int> toVector(qsizetype room = 0) const;

    // The positions with `position` put in before `row` (`size()` appends).
    RowPositions inserted(qsizetype row, int position) const;
    // The positions without the one at `row`.
    RowPositions erased(qsizetype row) const;
    // The first row that holds `position`, read from the front.
    std::optional<qsizetype> rowOf(int position) const;

private:
    static constexpr int directoryShift = 6;

    // `count` positions of `values` from `offset` on.
    struct Run {
        std::shared_ptr<const std::vector<int>> values;
        qsizetype offset = 0;
        qsizetype count = 0;
        const int* data() const { return values->data() + offset; }
    };
    struct Table {
        std::vector<Run> runs;
        std::vector<qsizetype> starts; // each run's first row, then the size
        std::vector<std::uint32_t> directory; // the run of every 64th row
    };

    int inRuns(qsizetype row) const
    {
        const Table& table = *m_table;
        std::size_t run = table.directory[static_cast<std::size_t>(row >> directoryShift)];
        while (table.starts[run + 1] <= row)
            ++run;
        return table.runs[run].data()[row - table.starts[run]];
    }
    // The runs to change: a single array is cut into slices of itself, nothing copied.
    std::vector<Run> runsToChange() const;
    // The run that holds `row` (the last one for the end) and the row's place in it.
    static std::pair<std::size_t, qsizetype> locate(const std::vector<Run>& runs, qsizetype row);
    static RowPositions fromRuns(std::vector<Run> runs);
    explicit RowPositions(std::shared_ptr<const std::vector<int>> values);

    std::shared_ptr<const Table> m_table;
    const int* m_single = nullptr; // the one array's positions, when there is one
    qsizetype m_size = 0;
};

} // namespace tovanel
