// Cy_PushKeyIndex: the rows of a dataset by the text of one key column, so
// that finding the row a keyed record updates does not scan the dataset
// for every record. The table is a hint, never the answer: it is rebuilt
// when the dataset's rows move (its index stamp or row count changes) and
// every row it names is read again before it is believed; a key it does
// not know, or a row that no longer holds its key, sends the caller back to
// a scan.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class Cy_Dataset;

class Cy_PushKeyIndex {
public:
    // The rows whose cell in column col had text key (ASCII letters folded)
    // when the table was built, in row order; null when the table knows no
    // such row.
    const std::vector<int32_t>* Candidates(Cy_Dataset& dataset, int32_t col, const Cy_XString& key);
    // Drops the table (a cell of the indexed column was written, or a row it
    // named no longer held its key).
    void Invalidate() { m_dataset = Cy_ObjectPtr(); }
    // Whether writes to (dataset, col) must drop the table.
    bool Covers(const Cy_Dataset* dataset, int32_t col) const;

    static std::string Fold(const char* text, int length);

private:
    void Build(Cy_Dataset& dataset, int32_t col);

    Cy_ObjectPtr m_dataset;  // counted: a freed dataset's address is never taken for it
    int32_t m_col = -1;
    uint32_t m_stamp = 0;
    int32_t m_rowCount = -1;
    std::unordered_map<std::string, std::vector<int32_t>> m_rows;
};
