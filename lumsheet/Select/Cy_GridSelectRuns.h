// Cy_GridSelectRuns: the selected rows of a "multirow" grid as runs of
// consecutive rows, kept beside the datasets' select flags. The grid writes
// every flag it changes through a range operation, so it can apply the
// same operation here and publish its areas from the runs, at a cost in
// runs, instead of reading a million flags after each Shift move.
//
// Invariant: the runs are sorted, each has first <= last, and two runs
// never touch (a gap of at least one row lies between them).
#pragma once

#include <cstdint>
#include <vector>

class Cy_GridSelectRuns {
public:
    struct Run {
        int32_t first, last;
        bool operator==(const Run&) const = default;
    };

    const std::vector<Run>& Runs() const { return m_runs; }
    bool Empty() const { return m_runs.empty(); }
    void Clear() { m_runs.clear(); }
    // Rows from..to (either order, negative rows ignored) selected or not.
    void Set(int32_t from, int32_t to, bool selected);
    // Each row of from..to flipped.
    void Toggle(int32_t from, int32_t to);
    bool Contains(int32_t row) const;
    // The number of selected rows.
    int64_t RowCount() const;

private:
    // The first run that ends at or after row.
    std::vector<Run>::iterator FirstEndingFrom(int32_t row);
    std::vector<Run> m_runs;
};
